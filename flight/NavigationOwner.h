#pragma once
// What the flight screen's frame, clock and economy, and the crew life, need of the navigation:
// the routines they call, by their own names, and the controls they touch. The navigation
// (navigation/Navigation.h) fills it in; a program built without it gets this class itself,
// whose routines do nothing and whose controls stay null.
#include "flight/FlightOwner.h"

namespace ui {
class Image;
class Label;
class SSCommand;
class Timer;
}  // namespace ui

class NavigationOwner : public FlightOwner {
public:
    using Factory = ui::PartFactory<NavigationOwner, RotasNavegacao>;
    using FlightOwner::FlightOwner;

    // ---- Called by the frame and the clock --------------------------------------------------
    virtual void ActivaElementos() {}
    virtual void DesactivaElementos() {}   // every hand-over and the lost game
    virtual void EleAleatorio() {}         // every tick
    virtual void ActivarSonar() {}         // daily
    virtual void AumentaMinerais() {}      // daily
    virtual void Cursores() {}             // first on every key of a 3-D button
    virtual void DisparoMissil() {}        // the lasers key
    virtual void EscondeObj() {}           // direct access to the station

    // ---- Called by the crew life ------------------------------------------------------------
    virtual void CampoBloqueio() {}
    virtual void MudaNaveCmd2() {}

    // ---- Controls the frame, the clock, the economy and the crew life touch -----------------
    ui::Image* ImgCapsula = nullptr;
    ui::Image* ObjSos = nullptr;
    ui::Image* ZonaX = nullptr;
    ui::Image* Buraco1 = nullptr;
    ui::Image* ImgMedKit = nullptr;
    ui::Image* ImgEqSobrevive = nullptr;
    ui::Image* ImgNavCmd2 = nullptr;
    ui::Image* MoveDir = nullptr;          // steering arrows of the navigation's footer panel
    ui::Image* MoveTraz = nullptr;
    ui::SSCommand* BotVelNave = nullptr;  // the speed panel's button (the crew life shows it: "IP")
    ui::Timer* TimerMovNavDoida = nullptr;
    ui::Timer* Timer1ExplodAstro = nullptr;
    ui::SSCommand* SSCommandPesquisaSondas = nullptr;  // the hyperspace jump (the sector's finds)
    ui::Label* LabelSatelite = nullptr;                // "SAT" (the satellite found)
    // Shown and hidden every tick by the crew life's module checks, as their modules allow.
    ui::Label* LabelCam = nullptr;        // "HP": the cameras (module "ModHP")
    ui::SSCommand* Pesquisa = nullptr;    // the research ("Laboratorio")
    ui::SSCommand* InfoSondas = nullptr;  // the probes' reports ("Sondas")
};
