/*
 * Builds the commander's card from one table that pairs each caption and value label with a field.
 * build walks the table to make and place the labels, and Form_Load walks it again to bind the
 * values, so a new line needs a table row and its two members. The photo comes from a second view,
 * and either view can fail to open without stopping the other.
 */
#include "bridge/DispFichaCmd.h"

#include "media/Pictures.h"

ORX_REGISTER_FORM(DispFichaCmd)

namespace {

struct Linha {
    // Pointers to members let the constant table exist without a form; build and Form_Load apply
    // them to this.
    ui::Label* DispFichaCmd::*legenda;
    const char* nomeLegenda;
    const char* texto;
    ui::Label* DispFichaCmd::*valor;
    const char* nomeValor;
    const char* campo;
    bool nome = false;   // a name of up to 25 letters: on a line of its own under its caption
};

// Rows appear on the card from top to bottom in this order.
const Linha kLinhas[] = {
    {&DispFichaCmd::Labelnome, "Labelnome", "Nome Cmd.:", &DispFichaCmd::LabelNomeDisp, "LabelNomeDisp", "Nome", true},
    {&DispFichaCmd::Labelidade, "Labelidade", "Idade:", &DispFichaCmd::LabelDispIdade, "LabelDispIdade", "Idade"},
    {&DispFichaCmd::Labelverba, "Labelverba", "Verba disponivel:", &DispFichaCmd::LabelDispVerba, "LabelDispVerba",
     "Verba"},
    {&DispFichaCmd::Labelconhecimentos, "Labelconhecimentos", "Nº de conhecimentos adquiridos:",
     &DispFichaCmd::LabelDispConhec, "LabelDispConhec", "Conhecimentos"},
    {&DispFichaCmd::Labelexperiencia, "Labelexperiencia", "Experiência adquirida:", &DispFichaCmd::LabelDispExp,
     "LabelDispExp", "Experiencia"},
    {&DispFichaCmd::Labelnave, "Labelnave", "Nome Nave:", &DispFichaCmd::LabelDispNave, "LabelDispNave", "NomeNave",
     true},
    {&DispFichaCmd::Labelcompanhia, "Labelcompanhia", "Companhia:", &DispFichaCmd::LabelDispComp, "LabelDispComp",
     "Companhia", true},
};

}  // namespace

void DispFichaCmd::build() {
    setCaption(QString(28, QLatin1Char(' ')) + QStringLiteral("Ficha de Comandante"));
    setBorderStyle(ui::bsFixedToolWindow);
    setShowInTaskbar(false);
    setTwipsGeometry(3000, 2100, 6600, 4500);
    setBackColor(ui::colors::black());
    setPicture(media::namedPicture(QStringLiteral("DispFichaCmd/Background")));
    MouseMove = [this](int, int, double, double) { Form_MouseMove(); };

    make(FotoCmd, QStringLiteral("FotoCmd"))->Move(4980, 360, 1320, 1320);
    FotoCmd->setStretch(true);
    FotoCmd->BorderStyle = 1;

    const QColor amarelo = ui::bgr(0xC0FFFF);
    const QString arial = QStringLiteral("Arial");
    // Figures beside their captions; names, as wide as 25 capital W, under theirs and clear of the photo.
    double topo = 360;
    for (const Linha& l : kLinhas) {
        ui::Label* legenda = make(this->*l.legenda, QString::fromLatin1(l.nomeLegenda));
        legenda->Move(300, topo, 2790, 270);
        // The captions hold accented letters such as "Nº" and "ê", so they are decoded as UTF-8;
        // the control names are plain ASCII.
        legenda->setCaption(QString::fromUtf8(l.texto));
        ui::Label* valor = make(this->*l.valor, QString::fromLatin1(l.nomeValor));
        if (l.nome) {
            // A name ends at 450 + 4500 = 4950, just short of the photo at 4980. Its extra line
            // moves topo by 270 before the usual 360: the first row starts at 360, its value sits
            // at 630 and the next row starts at 990.
            valor->Move(450, topo + 270, 4500, 270);
            topo += 270;
        } else {
            valor->Move(3150, topo, 1740, 270);
        }
        for (ui::Label* c : {legenda, valor}) {
            c->setFontSpec(arial, 8.25, true);
            c->setForeColor(amarelo);
        }
        topo += 360;
    }
}

void DispFichaCmd::Form_Load() {
    // the card only reads: neither view may store anything
    if (DataFichaCmd.open(*this, "Comandante")) {
        DataFichaCmd.setReadOnly(true);
        for (const Linha& l : kLinhas) DataFichaCmd.bind(this->*l.valor, l.campo);
    }
    if (DataFotoCmd.open(*this, "Contratados")) {
        DataFotoCmd.setReadOnly(true);
        DataFotoCmd.bind(FotoCmd, "Foto");
    }
}

// The commander's figures move under other screens; the photo does not.
void DispFichaCmd::Form_MouseMove() {
    // The view stays closed when Form_Load could not open it, hence the test.
    if (DataFichaCmd.isOpen()) DataFichaCmd.Refresh();
}
