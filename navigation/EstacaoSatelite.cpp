// The station and the lost satellite, the campaign's story: the first contact with the station,
// the satellite's photograph and its finding, the satellite report at the station, and the
// "SAT" label that opens the satellite's repair.
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "navigation/Navigation.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"

// The station stands in the cell (7, 1) of every place, shown or not. The first meeting
// makes contact (the station's dock opens from the bridge); once the mission is given and the
// satellite photographed, the next meeting delivers the report. Both stop the ship, so each
// runs once a meeting.
void Navigation::DescobreORX() {
    RotasNavegacao& f = form();
    if (!metShip(f.ORX)) return;
    auto& v = vars();
    if (v.ContactoEstacao == QStringLiteral("N")) {
        DesactivaElementos();
        f.SSPanelChaves->setVisible(true);
        showEffect(1260);
        f.ORX->setVisible(true);
        f.InfoBordo2->setCaption(QStringLiteral("Estação Espacial ORX."));
        v.ContactoEstacao = QStringLiteral("S");
        v.NaEstacao = 1;
        media::playSound(ctx(), 34);
        return;
    }
    if (v.EtapaMissao != 2 || v.FotoSatelite != QStringLiteral("S")) return;
    DesactivaElementos();
    f.SSPanelChaves->setVisible(true);
    f.InfoBordo->setCaption(QStringLiteral("Contacto da ORX."));
    f.DataChave.Index("IndContacto");
    f.DataChave.Seek("=", QStringLiteral("Satelite Z5"));
    if (f.DataChave.NoMatch()) {
        // the stage stays at 2: the next meeting tries again
        f.InfoBordo2->setCaption(
            QStringLiteral("Falhou o contacto com a Estação Espacial. Relatório Médico Negativo."));
        return;
    }
    v.EtapaMissao = 3;
    f.DataCameras.Index("IndCamera");
    f.DataCameras.Seek("=", QStringLiteral("CameraORX2"));
    f.InfoBordo2->setCaption(
        QStringLiteral("Contacto estabelecido com a Estação Espacial. Relatório Médico Positivo."));
}

// Every step in the satellite's cell turns it and shows the two conductors; the first meeting
// photographs it, and the first one after the probes located it ends the search.
void Navigation::DescobreSatelite() {
    if (!metShip(Satelite)) return;
    RotasNavegacao& f = form();
    auto& v = vars();
    Portal->setVisible(true);
    Portal2->setVisible(true);
    v.DirSatelite = ctx().draw(4, 1);
    f.InfoBordo2->setCaption(QStringLiteral("Sinais de Satelite ."));
    if (v.SateliteDetectado == 1) {
        showEffect(1247);
        v.SateliteDetectado = 0;
        f.ActivaRecordes();
        f.FimMissaoSat();
    }
    if (v.FotoSatelite == QStringLiteral("N")) {
        f.DataCameras.Index("IndCamera");
        f.DataCameras.Seek("=", QStringLiteral("CameraSatelite"));
        v.FotoSatelite = QStringLiteral("S");
    }
}

// ---- The "SAT" label ----------------------------------------------------------------------------

void Navigation::LabelSatelite_Click() {
    ui::Form* puzzle = ctx().forms().find(screens::ReparaSatelitePuzzle1);
    if (!puzzle) return;
    media::playSound(ctx(), 140);  // SomAbrePainel
    DesactivaElementos();
    puzzle->Show();
    ActivaElementos();
}
