// The navigation's controls on the sector picture and its variables' load values.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"

ORX_REGISTER_FORM_PART(NavigationOwner, Navigation)

Navigation::Navigation(RotasNavegacao& form) : NavigationOwner(form) {}

void Navigation::buildOnSector() {
    // Design places in centimetres; all hidden when the form loads.
    const struct { ui::Image*& img; const char* nome; double left, top, w, h; } objectos[] = {
        {ImgCapsula, "ImgCapsula", 1.905, 1.111, 0.556, 0.609},
        {ObjSos, "ObjSos", 2.09, 3.016, 0.847, 0.847},
        {ZonaX, "ZonaX", 5.741, 3.81, 0.661, 0.714},
        {ImgMedKit, "ImgMedKit", 10.054, 6.191, 0.344, 0.397},
        {ImgEqSobrevive, "ImgEqSobrevive", 9.34, 2.566, 0.635, 0.635},
        {ImgNavCmd2, "ImgNavCmd2", 6.773, 2.117, 0.847, 0.847},
        {Buraco1, "Buraco1", 0, 0, 0.847, 0.847},
    };
    for (const auto& o : objectos) {
        make(o.img, o.nome)->Move(o.left, o.top, o.w, o.h);
        o.img->setStretch(true);
        o.img->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(o.nome)));
        o.img->setVisible(false);
    }
    makeTimer(TimerMovNavDoida, "TimerMovNavDoida", 200, false);
    makeTimer(Timer1ExplodAstro, "Timer1ExplodAstro", 250, false);
}

void Navigation::load() {
    ZonaCosmica = 3;
    ProximaZona = 0;
    SubZonaPendente = 0;
    NomeZona = QString();
    ZonaSOS = QStringLiteral(" ");
    AlvoMissil = 0;
    FaseExplosao = 0;
    Asteroide1Activo = Asteroide2Activo = Asteroide3Activo = 1;
    Asteroide4Activo = 1;
    FasePortal = 0;
    DestinoSalto = 0;
    FaseSaidaSector = 0;
    FaseBNegro = FasePoeira = 0;
    IntervaloNave = 260;
    AlturaGrelha = LarguraGrelha = 0;
    TamanhoGrelha = 0;
    DireccaoGrelha = 0;
    NivelCampoForcas = 0;
}
