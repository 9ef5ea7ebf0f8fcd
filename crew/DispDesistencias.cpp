/*
 * Runs the window in which a crew member, found through a random profession, threatens to leave
 * unless the contract is raised. build lays out the controls with the offer hidden, Form_Load
 * opens the commander's and the crew's views, and BotIniciar_Click puts the crew view on a
 * matching row. The two answers then work on what that step left behind: paying takes ValorExigido
 * from the commander's money, refusing deletes the current crew row. DecisaoTomada records that an
 * answer was given, and Form_Unload reads it.
 */
#include "crew/DispDesistencias.h"

#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <algorithm>

ORX_REGISTER_FORM(DispDesistencias)

namespace {

// One possible demand. valor is both the sum printed after texto and the sum that BotPagar_Click
// takes from the commander.
struct Exigencia {
    const char* profissao;
    int32_t valor;
    const char* texto;
};

// Draw 1 to 6: who protests, how much more they want and how they say it.
const Exigencia kExigencias[6] = {
    {"Eng. Sistemas", 22000,
     "Cmd. estou a passar mal ou aumenta o valor do meu contrato ou vou-me embora. Quero mais: "},
    {"Medicina", 16000,
     "Cmd. as suas indecisões...  ou aumenta o valor do meu contrato ou vou-me embora. Quero mais: "},
    {"Cientista", 18000,
     "Cmd. isto vai de mal a pior ou aumenta o valor do meu contrato ou vou-me embora. Quero mais: "},
    {"Co-Piloto", 12000,
     "Cmd. tenho muita pena mas ou aumenta o valor do meu contrato ou vou-me embora. Quero mais: "},
    {"Piloto", 25000,
     "Cmd. isto não está a dar... ou aumenta o valor do meu contrato ou vou-me embora. Quero mais: "},
    {"Eng. Naval", 21800,
     "Cmd. voce vai me desculpar mas ou aumenta o valor do meu contrato ou vou-me embora. Quero mais: "},
};

QPixmap janela(const QString& control) { return media::namedPicture(QStringLiteral("DispDesistencias/") + control); }

}  // namespace

DispDesistencias::DispDesistencias(ui::GameContext& ctx) : Form(ctx, screens::DispDesistencias) {}

void DispDesistencias::build()
{
    setCaption(QStringLiteral("Desistencias de tripulantes"));
    setTwipsGeometry(30, 360, 11910, 8550);
    setBorderStyle(ui::bsFixedToolWindow);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setBackColor(ui::colors::black());
    setPicture(janela(QStringLiteral("Background")));

    // as wide as the heading's plate, for the widest commander's name
    make(LabelConvocatoria, "LabelConvocatoria")->Move(480, 240, 10950, 420);
    LabelConvocatoria->setCaption(QStringLiteral("Convocatória"));
    LabelConvocatoria->setAlignment(ui::vbCenter);
    LabelConvocatoria->setForeColor(ui::bgr(0x0000FF));
    LabelConvocatoria->setFontSpec(QStringLiteral("Arial"), 14.25);

    make(FotoVessa, "FotoVessa")->Move(480, 960, 2700, 3240);
    FotoVessa->setStretch(true);
    FotoVessa->setPicture(janela(QStringLiteral("FotoVessa")));

    // One name serves as the control's name and as the key of its picture, so renaming a button
    // here also changes the picture it asks for.
    const auto botao = [this](ui::SSCommand*& slot, const char* nome, double l, double t) {
        make(slot, QString::fromLatin1(nome))->Move(l, t, 1800, 525);
        slot->setPicture(janela(QString::fromLatin1(nome)));
    };
    botao(BotIniciar, "BotIniciar", 930, 4440);
    botao(BotPagar, "BotPagar", 3600, 4800);
    botao(BotRegeitar, "BotRegeitar", 5640, 4800);
    botao(BotSair, "BotSair", 9540, 7380);
    // Only BotIniciar can be pressed at first. Its handler shows either the exit or the two
    // answers, and an answer carried out shows the exit.
    for (ui::SSCommand* b : {BotPagar, BotRegeitar, BotSair}) b->hide();
    BotIniciar->Click = [this] { BotIniciar_Click(); };
    BotPagar->Click = [this] { BotPagar_Click(); };
    BotRegeitar->Click = [this] { BotRegeitar_Click(); };
    BotSair->Click = [this] { BotSair_Click(); };

    const auto rotulo = [this](ui::Label*& slot, const char* nome, const QString& texto, double l, double t,
                               double w, QColor cor) {
        make(slot, QString::fromLatin1(nome))->Move(l, t, w, 285);
        slot->setCaption(texto);
        slot->setForeColor(cor);
        // Hidden until BotIniciar_Click has found a row, so placeholders such as "profissão" are
        // not seen before then.
        slot->hide();
    };
    const QColor verde = ui::bgr(0xC0FFC0);
    rotulo(Label1, "Label1", QStringLiteral("Nome:"), 3600, 1080, 1950, verde);
    rotulo(Label2, "Label2", QStringLiteral("Profissão:"), 3600, 1500, 1950, verde);
    rotulo(Label3, "Label3", QStringLiteral("Valor do Contrato:"), 3600, 1920, 1950, verde);
    rotulo(LabelDispNome, "LabelDispNome", QStringLiteral("nome"), 5610, 1080, 3900, ui::colors::white());
    rotulo(LabelDispProf, "LabelDispProf", QStringLiteral("profissão"), 5610, 1500, 3900, ui::colors::white());
    rotulo(LabelDispValor, "LabelDispValor", QStringLiteral("0"), 5610, 1920, 3900, ui::colors::white());

    make(Foto, "Foto")->Move(9720, 960, 1620, 1620);
    Foto->setStretch(true);
    Foto->hide();

    make(LabelInformar, "LabelInformar")->Move(3600, 2880, 7740, 1680);
    LabelInformar->setBackColor(ui::bgr(0xC0E0FF));
    LabelInformar->BorderStyle = 1;
    LabelInformar->WordWrap = true;
    LabelInformar->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelInformar->hide();

    // The name is read on mouse movement rather than during build, because DataCredCmd is opened
    // in Form_Load. Until the first movement the heading stays plain.
    MouseMove = [this](int, int, double, double) {
        LabelConvocatoria->setCaption(QStringLiteral("Convocatória ao Cmd. ") + DataCredCmd.getText("Nome"));
    };
}

void DispDesistencias::Form_Load()
{
    // Cleared on each load, so an answer given in an earlier showing does not count for this one.
    DecisaoTomada = 0;
    ValorExigido = 0;
    DataCredCmd.open(*this, "Comandante");
    // The controls are bound only to a view that opened. After that they follow its current row,
    // which is why BotIniciar_Click moves the row and never fills them itself.
    if (DataDesiste.open(*this, "Contratados")) {
        DataDesiste.bind(LabelDispNome, "Nome");
        DataDesiste.bind(LabelDispProf, "Profissao");
        DataDesiste.bind(LabelDispValor, "Valor");
        DataDesiste.bind(Foto, "Foto");
    }
}

void DispDesistencias::BotIniciar_Click()
{
    media::playSound(ctx(), 27);
    BotIniciar->hide();
    DataCredCmd.Refresh();
    DataDesiste.Refresh();
    // The draw runs from 1 and the array from 0, so a 4 picks index 3, the Co-Piloto with 12000.
    // The clamp keeps the index inside the table even if a random source returned 1.0, which would
    // draw 7.
    const Exigencia& x = kExigencias[std::clamp(ctx().draw(6, 1), 1, 6) - 1];
    ValorExigido = x.valor;
    // Seek searches through the current index, so the index has to be chosen first.
    DataDesiste.Index("IndProf");
    DataDesiste.Seek("=", QString::fromUtf8(x.profissao));
    // The commander never resigns from the commander's own ship, whatever the profession reads.
    const bool comandante = !DataDesiste.NoMatch() && DataDesiste.getText("Nome") == DataCredCmd.getText("Nome");
    // With nobody to make the demand, Vessa gives a general warning instead and only the exit is
    // offered; no money or row changes.
    if (DataDesiste.NoMatch() || comandante) {
        LabelInformar->setCaption(QStringLiteral(
            "Vessa: Lamento informa-lo meu Cmd. mas a tripulação encontra-se descontente,com os mantimentos "
            "escassos... seja mais realista no seu comando ou ainda temos um motim a bordo..."));
        LabelInformar->show();
        BotSair->show();
        return;
    }
    // Tested after NoMatch, since only a found row has a status to read. A dead crew member makes
    // no demand, so this too leads straight to the exit.
    if (DataDesiste.getText("StatusB") == QLatin1String("Morto")) {
        LabelInformar->setCaption(QStringLiteral(
            "Vessa: Lamento informa-lo meu Cmd. mas a tripulação encontra-se muito preocupada e já começamos a ter "
            "baixas..."));
        LabelInformar->show();
        BotSair->show();
        return;
    }
    // The element type is spelled out because the list mixes labels with an image, and they share
    // only the base class.
    for (ui::Control* c : std::initializer_list<ui::Control*>{Label1, Label2, Label3, Foto, LabelDispNome,
                                                              LabelDispProf, LabelDispValor})
        c->show();
    // For the Piloto the message ends in "Quero mais: 25000 €".
    LabelInformar->setCaption(QString::fromUtf8(x.texto) + QString::number(ValorExigido) + QStringLiteral(" €"));
    LabelInformar->show();
    BotPagar->show();
    BotRegeitar->show();
}

void DispDesistencias::BotPagar_Click()
{
    media::playSound(ctx(), 27);
    BotPagar->hide();
    // The money is read again and written at once; nothing holds it back from going negative.
    DataCredCmd.Refresh();
    if (DataCredCmd.Edit()) {
        // Widening to 64 bits first keeps the subtraction from overflowing. A Verba of 10000 less
        // 22000 is stored as -12000.
        DataCredCmd.set("Verba", qlonglong(DataCredCmd.getInt("Verba")) - ValorExigido);
        DataCredCmd.Update();
    }
    BotSair->show();
    // Keeps Form_Unload from showing its message about an undecided commander.
    DecisaoTomada = 1;
    BotRegeitar->hide();
}

void DispDesistencias::BotRegeitar_Click()
{
    bool erro = false;
    media::playSound(ctx(), 27);
    DecisaoTomada = 1;
    // With no current row there is nothing to delete. The player is told that the crew member had
    // second thoughts, and erro stays false, so the exit still appears.
    if (!DataDesiste.hasRow()) {
        media::playSound(ctx(), 108);
        ctx().MsgBox(QStringLiteral("Tripulante arrependido..."), ui::vbExclamation, QStringLiteral("Info. Vessa"));
    } else {
        // Refusing costs the crew member: the row that BotIniciar_Click found is deleted. If that
        // fails, both answers stay on screen and the player can try again or pay.
        erro = !DataDesiste.Delete();
        if (!erro) BotRegeitar->hide();
    }
    if (erro) {
        ctx().MsgBox(QStringLiteral("ERRO nas comunicações..."), ui::vbInformation,
                     QStringLiteral("Informação do Sistema"));
    } else {
        BotSair->show();
        BotPagar->hide();
    }
}

void DispDesistencias::backToScreen()
{
    ui::Form* ecra = ctx().forms().find(screens::GereTripulantes);
    // Once the program has ended no window may come back, and a screen that was not found is
    // skipped.
    if (ecra && !ctx().ended()) ecra->setVisible(true);
}

void DispDesistencias::BotSair_Click()
{
    media::playSound(ctx(), 27);
    backToScreen();
    Unload();
}

// Also covers closing without the exit button. The message appears only when neither answer was
// given, and the crew screen returns only if it already exists and is loaded, so closing this
// window does not load it.
void DispDesistencias::Form_Unload(int&)
{
    if (DecisaoTomada == 0)
        ctx().MsgBox(
            QStringLiteral("Problemas com a tripulação! Seja um Comandante decente  e assuma as suas responsabilidades."),
            ui::vbInformation, QStringLiteral("Informação da Vessa: Comandante destituido pela tripulação."));
    // The close box leaves the window as its exit button does: the crew screen comes back.
    if (ui::Form* ecra = ctx().forms().created(screens::GereTripulantes); ecra && ecra->isLoaded())
        backToScreen();
}
