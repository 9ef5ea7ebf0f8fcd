/*
 * Shows a small prompt with two labels acting as buttons: one brings up the market window and
 * leaves the prompt open, the other closes the prompt. The build step makes the background first,
 * then the labels over it, and ties their events to the handlers. Hover works as a pair of steps:
 * a label colours itself and explains itself in the Info line, and the background's handler undoes
 * both when the pointer returns to it.
 */
#include "trade/OpenPc.h"
#include "media/Pictures.h"
#include "media/Routines.h"

ORX_REGISTER_FORM(OpenPc)

namespace {

constexpr int16_t SomClique = 8;
const QColor kAtRest = ui::rgb(192, 255, 255);
const QColor kPointed = ui::rgb(255, 0, 0);

}  // namespace

OpenPc::OpenPc(ui::GameContext& c) : Form(c, screens::OpenPc) {}

void OpenPc::build() {
    setCaption(QStringLiteral("Plataforma Comercial detectada"));
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(true);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(3300, 2700, 4500, 2700);
    setBackColor(ui::colors::black());

    make(ImageOpBase, QStringLiteral("ImageOpBase"))->Move(0, 0, 4500, 2700);
    ImageOpBase->setStretch(true);
    ImageOpBase->setPicture(media::namedPicture(QStringLiteral("OpenPc/ImageOpBase")));
    ImageOpBase->MouseMove = [this](int, int, double, double) { ImageOpBase_MouseMove(); };

    make(Info, QStringLiteral("Info"))->Move(120, 1740, 4260, 255);
    Info->setCaption(QStringLiteral("Plataforma encontrada."));
    Info->setAlignment(ui::vbCenter);
    Info->setFontSpec(QStringLiteral("Arial"), 9, true);
    Info->setForeColor(ui::colors::white());

    // References to the members, so make fills OpenBase and CloseBase through the table. The two
    // are placed evenly: 720 is free on the left, and 2580 + 1200 = 3780 leaves 720 of the 4500 on
    // the right.
    const struct { ui::Label*& l; const char* nome; const char* texto; double left; } botoes[] = {
        {OpenBase, "OpenBase", "Entra", 720},
        {CloseBase, "CloseBase", "Ignora", 2580},
    };
    for (const auto& b : botoes) {
        make(b.l, QString::fromLatin1(b.nome))->Move(b.left, 2130, 1200, 330);
        b.l->setCaption(QString::fromLatin1(b.texto));
        b.l->setAlignment(ui::vbCenter);
        b.l->setFontSpec(QStringLiteral("Arial"), 12, true);
        b.l->setForeColor(kAtRest);
    }
    // Attached after the loop, since both pointers are null until it has run.
    OpenBase->Click = [this] { OpenBase_Click(); };
    CloseBase->Click = [this] { CloseBase_Click(); };
    OpenBase->MouseMove = [this](int, int, double, double) { OpenBase_MouseMove(); };
    CloseBase->MouseMove = [this](int, int, double, double) { CloseBase_MouseMove(); };
}

// The prompt stays open under the market; a second "Entra" only brings the market forward.
void OpenPc::OpenBase_Click() {
    ui::Form* mercado = ctx().forms().find(screens::BasesEspaciais);
    // Without a market form nothing happens at all, not even the click sound, and the prompt
    // stays.
    if (!mercado) return;
    media::playSound(ctx(), SomClique);
    mercado->Show();
}

void OpenPc::CloseBase_Click() {
    media::playSound(ctx(), SomClique);
    Unload();
}

void OpenPc::ImageOpBase_MouseMove() {
    OpenBase->setForeColor(kAtRest);
    CloseBase->setForeColor(kAtRest);
    // The opening text does not come back: after the first move over the background, Info stays
    // blank until a button is pointed at.
    Info->setCaption(QStringLiteral(" "));
}

void OpenPc::CloseBase_MouseMove() {
    // Touches only its own label; the 660 twips of background between the buttons let
    // ImageOpBase_MouseMove reset it on the way to the other.
    CloseBase->setForeColor(kPointed);
    Info->setCaption(QStringLiteral("Ignorar Plataforma."));
}

void OpenPc::OpenBase_MouseMove() {
    OpenBase->setForeColor(kPointed);
    Info->setCaption(QStringLiteral("Acede a Plataforma."));
}
