// The flight screen's ways out: the footer's buttons and labels and the keyboard shortcuts.
// Every way out first stops the sector's moving objects. A screen that is not part of the
// game yet leaves its way out inactive.
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "data/SaveGame.h"
#include "state/GameVariables.h"
#include "ui/Colors.h"

namespace {

// Looks a screen up by name. Callers test the result for null before they do anything else, so a
// way out without its screen has no side effects.
ui::Form* ecra(ui::GameContext& ctx, const char* nome) { return ctx.forms().find(QString::fromLatin1(nome)); }

}  // namespace

// Must run after the nine controls have been made, since each pointer is dereferenced here.
void RotasNavegacao::wireHandOvers() {
    BotaoPComando->Click = [this] { BotaoPComando_Click(); };
    LabelArtefacto->Click = [this] { LabelArtefacto_Click(); };
    Reservas->Click = [this] { Reservas_Click(); };
    BotDiario->Click = [this] { BotDiario_Click(); };
    BotCmdFicha->Click = [this] { BotCmdFicha_Click(); };
    LabelSabota->Click = [this] { LabelSabota_Click(); };
    ImagePC->Click = [this] { ImagePC_Click(); };
    LabelActivaPaineOrx->Click = [this] { LabelActivaPaineOrx_Click(); };
    FechaSSPanelChaves->Click = [this] { FechaSSPanelChaves_Click(); };
}

// A save that could not be written is told at once: the player would lose the game since.
void RotasNavegacao::warnIfNotSaved(bool saved) {
    if (!saved) ctx().MsgBox(QStringLiteral("Não foi possível gravar o jogo."), ui::vbExclamation);
}

// The three wrappers differ only in what they write. A failed save raises the message and returns
// normally, so the caller still goes on to its screen.
void RotasNavegacao::GravaTabVariaveis() { warnIfNotSaved(data::GravaTabVariaveis(ctx())); }
void RotasNavegacao::GravaTabACNave() { warnIfNotSaved(data::GravaTabACNave(ctx())); }
void RotasNavegacao::saveGame() { warnIfNotSaved(data::saveGame(ctx())); }

void RotasNavegacao::BotaoPComando_Click() {
    ui::Form* ponte = ecra(ctx(), screens::PonteComando);
    if (!ponte) return;
    saveGame();
    media::playSound(ctx(), 25);  // SomAbreEcra
    // The ways out that save also clear this flag before stopping the objects; the windows that
    // save nothing leave it as it is.
    ctx().vars.ReactivaElementos = 0;
    navigation().DesactivaElementos();
    // The bridge is made visible before this form hides, so there is no moment with neither of
    // them on view.
    ponte->setVisible(true);
    Hide();
    ponte->Show();
}

void RotasNavegacao::LabelArtefacto_Click() {
    ui::Form* artefactos = ecra(ctx(), screens::DispArtefactos);
    if (!artefactos) return;
    media::playSound(ctx(), 140);  // SomAbrePainel
    LabelArtefacto->setForeColor(ui::bgr(0xFFFFC0));
    // Reset ahead of saveGame, so that the save runs with PesquisaArtefactos already at 0.
    PesquisaArtefactos = 0;
    saveGame();
    ctx().vars.ReactivaElementos = 0;
    navigation().DesactivaElementos();
    artefactos->Show();
}

// The windows that open over the flight screen and save nothing.
void RotasNavegacao::Reservas_Click() {
    if (ui::Form* f = ecra(ctx(), screens::DispDadosGerais)) {
        media::playSound(ctx(), 133);  // SomPainelNave
        navigation().DesactivaElementos();
        f->Show();
    }
}

void RotasNavegacao::BotDiario_Click() {
    if (ui::Form* f = ecra(ctx(), screens::Diario)) {
        media::playSound(ctx(), 132);
        navigation().DesactivaElementos();
        f->Show();
    }
}

void RotasNavegacao::BotCmdFicha_Click() {
    if (ui::Form* f = ecra(ctx(), screens::DispFichaCmd)) {
        media::playSound(ctx(), 18);
        navigation().DesactivaElementos();
        f->Show();
    }
}

// Each cosmos-data event allows one visit to the data sale.
void RotasNavegacao::LabelSabota_Click() {
    if (ui::Form* f = ecra(ctx(), screens::eCommerce)) {
        media::playSound(ctx(), 140);
        // Disabled only once the screen is known to exist; otherwise a click that opens nothing
        // would use up the visit.
        LabelSabota->setEnabled(false);
        navigation().DesactivaElementos();
        f->Show();
    }
}

void RotasNavegacao::ImagePC_Click() {
    if (ui::Form* f = ecra(ctx(), screens::OpenPc)) f->Show();
}

// The platform number is stored before the screen opens. Image and number are set even when the
// screen is not there, and ImagePC_Click can later open the same screen without being told the
// platform again.
void RotasNavegacao::arriveAtPlatform(int16_t platform) {
    ImagePC->setVisible(true);
    ctx().vars.NumPC = platform;
    if (ui::Form* f = ecra(ctx(), screens::OpenPc)) f->Show();
}

void RotasNavegacao::LabelActivaPaineOrx_Click() {
    // Without the portal, the click opens the key panel on this form. OfertaDoSector is where the
    // flag becomes 1.
    if (AcessoDirectoORX != 1) {
        media::playSound(ctx(), 140);
        navigation().DesactivaElementos();
        SSPanelChaves->setVisible(true);
        return;
    }
    // The artefact's portal takes the ship straight to the station's dock.
    ui::Form* estacao = ecra(ctx(), screens::ConstrucaoORX);
    // Leaves AcessoDirectoORX at 1, so the portal is not spent on a trip that did not happen.
    if (!estacao) return;
    NavigationOwner& nav = navigation();
    // A plain NavigationOwner keeps these pointers null, hence the test inside the loop.
    for (ui::Image* i : {nav.ImgMedKit, nav.ImgEqSobrevive, nav.ImgNavCmd2})
        if (i) i->setVisible(false);
    // Cleared along with the hiding of ImgNavCmd2, and before saveGame, so that the save runs with
    // the ship's state already changed.
    NavCmd2Presente = 0;
    navigation().EscondeObj();
    saveGame();
    ctx().vars.ReactivaElementos = 0;
    navigation().DesactivaElementos();
    estacao->setVisible(true);
    Hide();
    estacao->Show();
    // The portal serves one trip: the next click opens the key panel, unless another find has set
    // the flag again.
    AcessoDirectoORX = 0;
    LabelActivaPaineOrx->setForeColor(ui::bgr(0xC0FFC0));
}

void RotasNavegacao::FechaSSPanelChaves_Click() {
    media::playSound(ctx(), 7);  // SomFechaPainel
    SSPanelChaves->setVisible(false);
}

// ---- Keys ------------------------------------------------------------------------------------

void RotasNavegacao::forwardKeys(ui::SSCommand* button) {
    // A button with the focus receives the keys itself, so each button passed here hands them on
    // to the shared handler.
    button->KeyDown = [this](int& keyCode, int shift) { buttonKeyDown(keyCode, shift); };
}

// The key must be stored first, because AtalhosTeclado reads it from TeclaPremida and not from a
// parameter. Cursores runs in between, so the shortcuts see whatever that variable holds after it.
void RotasNavegacao::buttonKeyDown(int& keyCode, int) {
    ctx().vars.TeclaPremida = keyCode;
    navigation().Cursores();
    AtalhosTeclado();
}

void RotasNavegacao::AtalhosTeclado() {
    switch (int(ctx().vars.TeclaPremida)) {
    case 49: shortcutToScreen(screens::PonteComando); break;     // 1
    case 51: shortcutToScreen(screens::GereTripulantes); break;  // 3
    case 52: shortcutToScreen(screens::ReparaNave); break;       // 4
    case 83:                                                     // S
        // Opens the same screen as Reservas_Click, with sound 25 in place of 133. Like that click,
        // it saves nothing and leaves ReactivaElementos alone.
        if (ui::Form* f = ecra(ctx(), screens::DispDadosGerais)) {
            media::playSound(ctx(), 25);
            navigation().DesactivaElementos();
            f->Show();
        }
        break;
    case 68: fireLasers(); break;                                // D
    default: break;
    }
}

// The keys 1, 3 and 4 save the reserves only and bring their screen over the flight screen.
void RotasNavegacao::shortcutToScreen(const QString& screen) {
    ui::Form* f = ctx().forms().find(screen);
    if (!f) return;
    GravaTabACNave();
    media::playSound(ctx(), 25);
    ctx().vars.ReactivaElementos = 0;
    navigation().DesactivaElementos();
    f->Show();
}

// The condition of the lasers is tested before the energy, so damaged lasers report their own
// problem even when energy is short too. A condition of 61 is enough to fire, 60 is not. Firing at
// an energy of 75 leaves 73, so the next press is refused for lack of energy.
void RotasNavegacao::fireLasers() {
    auto& v = ctx().vars;
    DataNaveStatus.Index("IndPesquisa");
    DataNaveStatus.Seek("=", QStringLiteral("Laser"));
    if (state::toInt16(double(DataNaveStatus.getInt("Estado"))) <= 60) {
        MsgRelatorio->setCaption(QStringLiteral("Problemas com os Lasers - Lasers bloqueados. "));
    } else if (v.NivelEnergia >= 75) {
        v.NivelEnergia -= 2;
        MsgRelatorio->setCaption(QStringLiteral("Lasers activos. "));
        media::playSound(ctx(), 49);
        navigation().DisparoMissil();
    } else {
        MsgRelatorio->setCaption(QStringLiteral("Lasers inactivos - Energia insuficiente. "));
    }
}
