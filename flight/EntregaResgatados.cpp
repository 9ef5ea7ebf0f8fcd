// The rescue panel, over the systems panel: the rescue of a ship in distress (mode 1, the
// navigation's) and the delivery of the rescued at Zona X (mode 2): the quarantined member's
// card, the hand-over to the station and its reward.
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "data/Database.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include "ui/Colors.h"
#include <algorithm>

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

const QString kQuarentena = QStringLiteral("Quarentena no Bloco de Prevenção");
const QString kForaDeQuarentena =
    QStringLiteral("Info CPU3: O tripulante não se encontra de quarentena, nestas condições a ORX não recebe o tripulante");
const QString kSemCondicoes =
    QStringLiteral("Info CPU3: Não existem as condições necessárias para se proceder á transferência");

constexpr qint64 kPremioVerba = 25000;
constexpr qint64 kPremioExperiencia = 150;

// The first member in quarantine, on the crew view; a failed lookup is a failed step.
bool achaQuarentena(data::View& tripulantes, bool& falhou) {
    tripulantes.Index("IndArea");
    falhou |= !tripulantes.Seek("=", kQuarentena);
    return !tripulantes.NoMatch() && tripulantes.hasRow();
}

// A photo that is there but does not load is a failed step; no photo leaves the picture empty.
bool mostraFoto(ui::Image* imagem, const QByteArray& foto) {
    QPixmap px;
    if (!foto.isEmpty() && !px.loadFromData(foto)) return false;
    imagem->setPicture(px);
    return true;
}

}  // namespace

void RotasNavegacao::buildRescuePanel() {
    make(PainelResgate, "PainelResgate")->Move(cm(4560), cm(6120), cm(4095), cm(2535));
    PainelResgate->setBackColor(ui::colors::black());
    PainelResgate->setBevels(2, 1, 1, 2);
    PainelResgate->Alignment = 6;  // the title along the top
    PainelResgate->setForeColor(ui::bgr(0xC0FFC0));
    PainelResgate->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    PainelResgate->setCaption(QStringLiteral(" Resgate de Tripulantes em perigo"));
    QWidget* p = PainelResgate;

    make(FotoResgatado, "FotoResgatado", p)->Move(150, 330, 1350, 1350);
    FotoResgatado->setStretch(true);
    FotoResgatado->setPicture(media::pictureLater(315));  // the panel opens on a rescue

    // the profession gets two lines: Vessa's instructions are longer
    const struct { ui::Label*& l; const char* nome; double top, altura; uint32_t cor; } linhas[] = {
        {LabelNome, "LabelNome", 360, 240, 0xFFFF},       {LabelProf, "LabelProf", 600, 450, 0xFFFFC0},
        {LabelVida, "LabelVida", 1080, 225, 0xC0FFC0},    {LabelStress, "LabelStress", 1305, 225, 0xC0FFC0},
        {LabelFadiga, "LabelFadiga", 1530, 225, 0xC0FFC0},
    };
    for (const auto& l : linhas) {
        make(l.l, l.nome, p)->Move(1620, l.top, 2325, l.altura);
        l.l->setForeColor(ui::bgr(l.cor));
    }
    LabelNome->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);

    // The two modes share the places of their buttons; only one mode's show at a time.
    const struct { ui::SSCommand*& b; const char* nome; double left; } botoes[] = {
        {BotInfoResg, "BotInfoResg", 1620},   {BotInfoEntrega, "BotInfoEntrega", 1620},
        {BotResgate, "BotResgate", 2400},     {BotEntrega, "BotEntrega", 2400},
        {BotAbandona, "BotAbandona", 3180},
    };
    for (const auto& b : botoes) {
        make(b.b, b.nome, p)->Move(b.left, 1800, 720, 480);
        b.b->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/") + QLatin1String(b.nome)));
        b.b->setVisible(false);
        forwardKeys(b.b);
    }
    make(BotFechaPainelResgate, "BotFechaPainelResgate", p)->Move(3615, 120, 360, 360);
    BotFechaPainelResgate->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/BotFechaPainelResgate")));
    forwardKeys(BotFechaPainelResgate);

    BotInfoEntrega->Click = [this] { BotInfoEntrega_Click(); };
    BotEntrega->Click = [this] { BotEntrega_Click(); };
    BotAbandona->Click = [this] { BotAbandona_Click(); };
    BotFechaPainelResgate->Click = [this] { BotFechaPainelResgate_Click(); };
    PainelResgate->setVisible(false);
}

// The card of the first member in quarantine, and whether the hand-over may go ahead. Each
// step is tried even when one before it failed; a failure keeps this button for another try.
void RotasNavegacao::BotInfoEntrega_Click() {
    media::playSound(ctx(), 33);  // SomAccao
    bool falhou = false;
    if (!achaQuarentena(SaudeTripulantes, falhou)) {
        MsgStatus->setCaption(kForaDeQuarentena);
        LabelNome->setCaption(QStringLiteral("Tripulante fora de quarentena"));
        LabelProf->setCaption(QStringLiteral("analise de dados impossivel"));
        EntregaEncerrada = 0;
        BotEntrega->setVisible(false);
    } else {
        const qint64 saude = SaudeTripulantes.getInt("Saude");
        falhou |= !mostraFoto(FotoResgatado, SaudeTripulantes.getPicture("Foto"));
        LabelNome->setCaption(SaudeTripulantes.getText("Nome"));
        LabelProf->setCaption(SaudeTripulantes.getText("Profissao"));
        LabelVida->setCaption(QStringLiteral("Saude: ") + QString::number(saude));
        LabelStress->setCaption(QStringLiteral("Stress: ") + SaudeTripulantes.getText("Stress"));
        LabelFadiga->setCaption(QStringLiteral("Fadiga: ") + QString::number(SaudeTripulantes.getInt("Fadiga")));
        // the delivery is disarmed at the first sight of a quarantined member, alive or dead
        EntregaEncerrada = 1;
        if (saude <= 0) {
            MsgStatus->setCaption(QStringLiteral(
                "Info CPU3: O tripulante está morto! Não pode efectuar a transferência para a ORX neste local "));
            BotEntrega->setVisible(false);
        } else {
            MsgStatus->setCaption(QStringLiteral("Info CPU3: O tripulante está pronto para transferência"));
            BotEntrega->setVisible(true);
        }
    }
    if (!falhou) BotInfoEntrega->setVisible(false);
}

void RotasNavegacao::BotEntrega_Click() {
    media::playSound(ctx(), 33);  // SomAccao
    EntregaZonaX();
    navigation().ActivaElementos();
    PainelResgate->setVisible(false);
}

// The hand-over: the member leaves the crew, joins the station's pool as a rescued person
// who can be hired, and the commander is rewarded. The three writes stand or fall together:
// a failure leaves the member aboard, unpaid, and the delivery armed for another try.
void RotasNavegacao::EntregaZonaX() {
    media::playSound(ctx(), 45);  // SomEntrega
    bool falhou = false;
    if (!achaQuarentena(SaudeTripulantes, falhou)) {
        MsgStatus->setCaption(kForaDeQuarentena);
        EntregaEncerrada = 0;
    } else {
        NomeEntregue = SaudeTripulantes.getText("Nome");
        ProfEntregue = SaudeTripulantes.getText("Profissao");
        SaudeEntregue = state::toInt16(double(SaudeTripulantes.getInt("Saude")));
        FotoEntregue = SaudeTripulantes.getPicture("Foto");
        ValorEntregue = int32_t(std::clamp<qint64>(SaudeTripulantes.getInt("Valor"), INT32_MIN, INT32_MAX));

        if (SaudeEntregue < 1) {
            MsgStatus->setCaption(
                QStringLiteral("Info CPU3: O tripulante está morto! Esta transferência não contempla mortos "));
            EntregaEncerrada = 1;  // the body stays aboard, in quarantine
        } else if (handOverToStation()) {
            DataCmd.Refresh();
            MsgRelatorio->setCaption(
                QStringLiteral("Premio da ORX atribuido pelo Resgate: Pontos Exp. 150 / € 25000 - Crédito = ") +
                QString::number(DataCmd.getInt("Verba")));
            EntregaEncerrada = 1;
        } else {
            EntregaEncerrada = 0;
            falhou = true;
        }
    }
    if (falhou) {
        MsgStatus->setCaption(kSemCondicoes);
        ctx().MsgBox(kSemCondicoes, ui::vbExclamation, QStringLiteral("Entrega dos Resgatados á ORX"));
    }
}

// The crew row out, the pool row in and the reward, in one transaction; false when any of
// them could not be written, and then none of them is.
bool RotasNavegacao::handOverToStation() {
    bool ok = false;
    {
        data::Transaction tx(*ctx().db);
        ok = tx.ok() && SaudeTripulantes.Delete();
        if (ok) SaudeTripulantes.MoveLast();
        ok = ok && TripulanteMorto.Refresh() && TripulanteMorto.AddNew() &&
             TripulanteMorto.set("Nome", NomeEntregue) && TripulanteMorto.set("Profissao", ProfEntregue) &&
             TripulanteMorto.set("Saude", 100) && TripulanteMorto.set("Stress", 0) &&
             TripulanteMorto.set("Fadiga", 0) && TripulanteMorto.set("StatusA", "Disponivel") &&
             TripulanteMorto.set("StatusB", "Resgatado") && TripulanteMorto.set("Area", "ORX") &&
             TripulanteMorto.set("Foto", FotoEntregue) && TripulanteMorto.set("Valor", int(ValorEntregue)) &&
             TripulanteMorto.Update();
        if (!ok) TripulanteMorto.CancelUpdate();
        ok = ok && addToCommander(kPremioVerba, kPremioExperiencia) && tx.commit();
    }
    if (!ok) {
        // the rows the views stood on may be back or gone again
        SaudeTripulantes.Refresh();
        TripulanteMorto.Refresh();
        DataCmd.Refresh();
    }
    return ok;
}

void RotasNavegacao::BotAbandona_Click() {
    media::playSound(ctx(), 33);  // SomAccao
    ResgateEncerrado = 1;
    navigation().ActivaElementos();
    PainelResgate->setVisible(false);
}

// Closing only hides the panel: the sector stays stopped and nothing is armed or disarmed.
void RotasNavegacao::BotFechaPainelResgate_Click() {
    media::playSound(ctx(), 7);  // SomFechaPainel
    PainelResgate->setVisible(false);
}
