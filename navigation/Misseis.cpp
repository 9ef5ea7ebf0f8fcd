// The lasers' missiles: an asteroid clicked becomes the target, the key D fires. A destroyed
// asteroid explodes in the info image and comes back at one of the four re-entry spots; only
// the dangerous one pays the commander a marksmanship prize.
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "navigation/Navigation.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

// The target stays chosen until the next shot, whatever happens meanwhile.
void Navigation::asteroidClick(int target) {
    AlvoMissil = target;
    media::playSound(ctx(), 1026);
}

// With no target the shot is lost: nothing happens here and no sound plays.
void Navigation::DisparoMissil() {
    if (AlvoMissil < 1 || AlvoMissil > 4) return;
    const int alvo = AlvoMissil;
    ui::Image* const asteroides[] = {Asteroide1, Asteroide2, Asteroide3, Asteroide4};
    toReentrySpot(asteroides[alvo - 1]);
    RotasNavegacao& f = form();
    f.ImgEfeitos->setVisible(true);
    Timer1ExplodAstro->setEnabled(true);
    AlvoMissil = 0;
    if (alvo == 1) {
        // money and experience in one commit of the commander's row, each held at its range
        f.DataCmd.Refresh();
        const QString nome = f.DataCmd.getText("Nome");
        f.addToCommander(2000, 10);
        f.DataCmd.Refresh();
        f.MsgStatus->setCaption(QStringLiteral("Premio de pericia atribuido ao Comandante: ") + nome +
                                QStringLiteral(" de: ") + QStringLiteral("€ 2.000 mais 10 Pontos. Verba: ") +
                                QString::number(f.DataCmd.getInt("Verba")) + QStringLiteral(" Pontos Exp.: ") +
                                QString::number(f.DataCmd.getInt("Experiencia")));
    }
    media::playSound(ctx(), 1024);
}
