/*
 * Lays out the farewell window and ties it to the end of the program: loading starts the farewell
 * music, a click stops it and ends the program, and unloading takes the same path unless the
 * program has already ended.
 */
#include "app/Despedida.h"

#include "media/Music.h"
#include "media/Pictures.h"
#include "media/Routines.h"

ORX_REGISTER_FORM(Despedida)

void Despedida::build() {
    setCaption(QStringLiteral("ORX Via-Tarsa  -  um jogo da Equipa Lumora"));
    setTwipsGeometry(1500, 600, 7710, 8250);
    centreOnScreen();
    setBorderStyle(ui::bsFixedToolWindow);
    setMinMaxButtons(false, false);
    setBackColor(ui::colors::black());

    make(ImageDespedida, QStringLiteral("ImageDespedida"))->Move(210, 240);
    ImageDespedida->setPicture(media::namedPicture(QStringLiteral("Despedida/Picture")));
    make(LabelObrigado, QStringLiteral("LabelObrigado"))->Move(210, 6480, 7200, 1020);
    LabelObrigado->setCaption(QStringLiteral("Obrigado por ter jogado ORX Via-Tarsa, Comandante! Siga as novidades "
                                             "da Equipa Lumora: novas missões esperam por si."));
    LabelObrigado->setFontSpec(QStringLiteral("Arial"), 11.25, true);
    LabelObrigado->setForeColor(ui::colors::white());
    LabelObrigado->setAlignment(ui::vbCenter);
    LabelObrigado->WordWrap = true;

    // The form, the picture and the text share one handler, so it does not matter which of them
    // receives the click.
    Click = [this] { Form_Click(); };
    ImageDespedida->Click = [this] { Form_Click(); };
    LabelObrigado->Click = [this] { Form_Click(); };
}

void Despedida::Form_Load() {
    media::ParaSom(ctx());
    media::playFarewellMusic(ctx());
}

void Despedida::Form_Click() {
    media::stopMusic();
    ctx().endProgram();
}

// Closing the window by its title bar ends the program as a click does: it is the last window.
void Despedida::Form_Unload(int&) {
    // A click may already have ended the program by the time the window unloads; the check keeps
    // the ending from running twice.
    if (!ctx().ended()) Form_Click();
}
