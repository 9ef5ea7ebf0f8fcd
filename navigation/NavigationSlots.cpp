// The sector objects that the flight screen's clock and exits act on, and the navigation
// routines they call. The navigation fills these in; until then each routine does nothing.
// A routine that gets its own file leaves this one.
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"

namespace {

QPixmap desenho(const char* controlo) {
    return media::namedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(controlo));
}

}  // namespace

void RotasNavegacao::buildSectorObjects() {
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
        o.img->setPicture(desenho(o.nome));
        o.img->setVisible(false);
    }
    makeTimer(TimerMovNavDoida, "TimerMovNavDoida", 200, false);
    makeTimer(Timer1ExplodAstro, "Timer1ExplodAstro", 250, false);
}

void RotasNavegacao::ActivaElementos() {}
void RotasNavegacao::DesactivaElementos() {}
void RotasNavegacao::EleAleatorio() {}
void RotasNavegacao::ActivarSonar() {}
void RotasNavegacao::AumentaMinerais() {}
void RotasNavegacao::Cursores() {}
void RotasNavegacao::DisparoMissil() {}
void RotasNavegacao::EscondeObj() {}
