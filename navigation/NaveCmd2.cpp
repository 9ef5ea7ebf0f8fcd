// The other commander's ship: its detection where the ship is, and the meeting that hands the
// flight over to the trade with its commander.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"

void Navigation::detectOtherShip() {
    media::playSound(ctx(), 1086);  // SomDeteccao
    form().NavCmd2Presente = 1;
    vars().NaveCmd2Detectada = 1;
    MudaNaveCmd2();
    ImgNavCmd2->setVisible(true);
    form().MsgTripulantes->setCaption(QStringLiteral("Vessa: Nave Detectada no Sistema."));
}

// Once per appearance the meeting saves the game and opens the trade window over the flight
// screen, and the other ship leaves; every meeting sends its image to a spot.
void Navigation::DescobreNavCmd2() {
    if (!metShip(ImgNavCmd2)) return;
    RotasNavegacao& f = form();
    if (f.NavCmd2Presente == 1) {
        if (ui::Form* troca = ctx().forms().find(screens::DispNaveCmd2)) {
            // the window trades from the stored rows: the running reserves go there first
            f.saveGame();
            vars().ReactivaElementos = 0;
            DesactivaElementos();
            troca->Show();
            f.NavCmd2Presente = 0;
            ImgNavCmd2->setVisible(false);
        }
    }
    showEffect(1245);
    moveToSpot(ImgNavCmd2, {Spot::Right, Spot::Bottom, Spot::Top, Spot::Left});
}
