#pragma once
// The navigation's part of the flight screen: the sector picture's objects and contacts, the
// steering, the portals and the encounters. Its routines and controls that the frame, the
// clock, the economy and the crew life use are those of NavigationOwner; the rest, and the
// variables only the navigation uses, are its own; its routines live in files by group
// (navigation/<Group>.cpp).
#include "flight/NavigationOwner.h"
#include <QString>
#include <cstdint>

class Navigation : public NavigationOwner {
public:
    explicit Navigation(RotasNavegacao& form);

    void buildOnSector() override;
    void load() override;

    // ---- Flight-form variables of the navigation (load values in load()) --------------------
    int ZonaCosmica = 0;
    int ProximaZona = 0;
    int16_t SubZonaPendente = 0;
    QString NomeZona;
    QString ZonaSOS;
    int AlvoMissil = 0;
    int16_t FaseExplosao = 0;
    int Asteroide1Activo = 0, Asteroide2Activo = 0, Asteroide3Activo = 0;
    int16_t Asteroide4Activo = 0;
    int FasePortal = 0;
    int16_t DestinoSalto = 0;
    int16_t FaseSaidaSector = 0;
    int16_t FaseBNegro = 0, FasePoeira = 0;
    int IntervaloNave = 0;
    int AlturaGrelha = 0, LarguraGrelha = 0;
    int16_t TamanhoGrelha = 0;
    int16_t DireccaoGrelha = 0;
    int16_t NivelCampoForcas = 0;
};
