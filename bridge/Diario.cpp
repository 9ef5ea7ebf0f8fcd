/*
 * Builds the diary window in code and then reacts to clicks, pointer moves and a timer. A click in
 * either file list goes through openFile, which loads the file into the text box; only a diary
 * that loaded also reveals the commander's header and the status line. The header names come from
 * a view bound in Form_Load, after build has made the labels. The timer moves and recolours the
 * status line from three shared colour levels, and pointer moves copy the game date into its
 * labels.
 */
#include "bridge/Diario.h"

#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <QFile>
#include <QListWidget>
#include <QStringDecoder>

ORX_REGISTER_FORM(Diario)

namespace {

// The palette is copied, changed and put back, so the colour roles not named here keep their
// values. Both lists pass through this function and so look alike.
void lightList(ui::FileListBox* l) {
    QPalette p = l->inner()->palette();
    p.setColor(QPalette::Base, ui::colors::black());
    p.setColor(QPalette::Text, ui::bgr(0xE0FFFF));
    p.setColor(QPalette::Highlight, ui::rgb(40, 70, 140));
    p.setColor(QPalette::HighlightedText, ui::colors::white());
    l->inner()->setPalette(p);
    l->inner()->setFont(ui::gameFont(QStringLiteral("Arial"), 9, true));
}

}  // namespace

void Diario::build() {
    setCaption(QStringLiteral("Diario de Bordo"));
    setBorderStyle(ui::bsSizable);
    setMinMaxButtons(false, false);
    setTwipsGeometry(1800, 1200, 9000, 6750);
    setBackColor(ui::colors::white());
    setPicture(media::namedPicture(QStringLiteral("Diario/Background")));
    MouseMove = [this](int, int, double, double) { showDate(); };

    make(RichTextBoxDocumento, QStringLiteral("RichTextBoxDocumento"))->Move(240, 240, 8520, 3420);
    RichTextBoxDocumento->setFontSpec(QStringLiteral("Courier New"), 9);
    RichTextBoxDocumento->setColors(ui::bgr(0x400000), ui::bgr(0xFFFFFF));
    RichTextBoxDocumento->MouseMove = [this](int, int, double, double) { showDate(); };

    const QString arial = QStringLiteral("Arial");
    const QColor tinta = ui::bgr(0x602000);
    make(Label1, QStringLiteral("Label1"))->Move(240, 3780, 5400, 255);
    Label1->setFontSpec(arial, 8.25, true);
    Label1->setForeColor(tinta);
    Label1->setCaption(QStringLiteral("     Diário          Informação recolhida do Cosmo"));

    const QString pasta = ctx().gameFolder;
    make(File1, QStringLiteral("File1"))->Move(240, 4050, 1530, 2040);
    File1->setPattern(QStringLiteral("*.dia;*.orx"));
    File1->setPath(pasta);
    lightList(File1);
    File1->Click = [this] { File1_Click(); };
    File1->MouseMove = [this](int, int, double, double) { showDate(); };

    make(File2, QStringLiteral("File2"))->Move(1830, 4050, 3810, 2040);
    File2->setPattern(QStringLiteral("*.cos"));
    File2->setPath(pasta);
    lightList(File2);
    File2->Click = [this] { File2_Click(); };

    // date of the game, shown when the pointer passes
    make(DataBordoLb1, QStringLiteral("DataBordoLb1"))->Move(5880, 3780, 1200, 255);
    DataBordoLb1->setCaption(QStringLiteral("Data Actual:"));
    // Each entry holds a reference to the pointer member itself, so make() in the loop below fills
    // the form's own field and not a copy of it.
    struct Campo {
        ui::Label*& label;
        const char* nome;
        double left, width;
        const char* inicio;
    };
    const Campo campos[] = {
        {DataBordoLbDia, "DataBordoLbDia", 7080, 330, "00"},
        {DataBordoLbMes, "DataBordoLbMes", 7440, 330, "00"},
        {DataBordoLbAno, "DataBordoLbAno", 7800, 600, "0000"},
    };
    for (const Campo& c : campos) {
        make(c.label, QString::fromLatin1(c.nome))->Move(c.left, 3780, c.width, 255);
        c.label->setCaption(QString::fromLatin1(c.inicio));
        c.label->setAlignment(ui::vbCenter);
    }

    // the commander's header, once a diary is open; a name of 25 of the widest letters takes
    // two lines of the column
    struct Linha {
        ui::Label*& label;
        const char* nome;
        double top, height;
        QString texto;
    };
    const Linha linhas[] = {
        {DiarioCmdLb1, "DiarioCmdLb1", 4200, 255, QStringLiteral("Diário de bordo do Cmd.:")},
        {DiarioCmdLb2, "DiarioCmdLb2", 4455, 390, QString()},
        {DiarioCmdLb3, "DiarioCmdLb3", 4860, 255, QStringLiteral("Ao comando da nave    :")},
        {DiarioCmdLb4, "DiarioCmdLb4", 5115, 390, QString()},
    };
    for (const Linha& l : linhas) {
        make(l.label, QString::fromLatin1(l.nome))->Move(5880, l.top, 2880, l.height);
        l.label->setCaption(l.texto);
        l.label->hide();
    }
    for (ui::Label* l : {DiarioCmdLb2, DiarioCmdLb4}) {
        l->setForeColor(ui::bgr(0x000080));
        l->breakLongWords = true;
    }
    for (ui::Label* l : {DataBordoLb1, DataBordoLbDia, DataBordoLbMes, DataBordoLbAno, DiarioCmdLb1, DiarioCmdLb2,
                         DiarioCmdLb3, DiarioCmdLb4}) {
        l->setFontSpec(arial, 8.25, true);
        // The two name labels were given their own colour just above; without this test the common
        // ink colour would overwrite it.
        if (l != DiarioCmdLb2 && l != DiarioCmdLb4) l->setForeColor(tinta);
    }

    make(LabelInfo, QStringLiteral("LabelInfo"))->Move(0, 6240, 3300, 390);
    LabelInfo->setFontSpec(QStringLiteral("Arial Narrow"), 12, true);
    LabelInfo->setCaption(QStringLiteral("Diàrio de Bordo activo."));
    LabelInfo->setForeColor(ui::rgb(0, 0, 0));
    LabelInfo->hide();

    // never shown: the lists keep the game folder
    make(Drive1, QStringLiteral("Drive1"))->Move(5880, 5520, 1500, 300);
    make(Dir1, QStringLiteral("Dir1"))->Move(5880, 5880, 1500, 600);
    make(Text1, QStringLiteral("Text1"))->Move(7440, 5520, 1320, 285);
    Text1->setText(QStringLiteral("*.dia "));
    // The path is set before the Change handlers are attached, so this first setting cannot run
    // them and Text1 keeps its "*.dia " text. Afterwards a drive change passes to Dir1, whose own
    // handler moves File1 and Text1; File2 is not part of that chain.
    Dir1->setPath(pasta);
    Drive1->Change = [this] { Dir1->setPath(Drive1->Drive()); };
    Dir1->Change = [this] {
        File1->setPath(Dir1->Path());
        Text1->setText(Dir1->Path());
    };
    make(BotCriaDoc, QStringLiteral("BotCriaDoc"))->Move(7440, 5880, 1320, 390);
    BotCriaDoc->setCaption(QStringLiteral("Actualizar"));
    for (ui::Control* c : std::initializer_list<ui::Control*>{Drive1, Dir1, Text1, BotCriaDoc}) c->hide();

    makeTimer(Timer1, QStringLiteral("Timer1"), 10, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

// The view is read-only because this window only displays the commander's row. When the table does
// not open, the two name labels stay as empty as build left them.
void Diario::Form_Load() {
    Vermelho = Verde = Azul = 0;
    if (DataCmdDiario.open(*this, "Comandante")) {
        DataCmdDiario.setReadOnly(true);
        DataCmdDiario.bind(DiarioCmdLb2, "Nome");
        DataCmdDiario.bind(DiarioCmdLb4, "NomeNave");
    }
}

// The labels hold zeros from build until the pointer first passes over the form, the text box or
// File1. Nothing refreshes them between moves, so a date that changes meanwhile appears at the
// next one.
void Diario::showDate() {
    const state::GameVariables& v = ctx().vars;
    DataBordoLbDia->setCaption(QString::number(qint64(v.DiaJogo)));
    DataBordoLbMes->setCaption(QString::number(qint64(v.MesJogo)));
    DataBordoLbAno->setCaption(QString::number(v.AnoJogo));
}

// The click sound comes first, whatever the outcome. An empty selection then returns false in
// silence, while any other refusal tells the player why.
bool Diario::openFile(const ui::FileListBox* lista, const QString& filtro) {
    media::playSound(ctx(), SomMusica);
    const QString nome = lista->FileName();
    if (nome.isEmpty()) return false;
    CommonDialog1.Filter = filtro;
    CommonDialog1.InitDir = lista->Path();
    CommonDialog1.FileName = lista->Path() + media::kPathSeparator + nome;

    // This reason serves both a name that fails the check below and a file that cannot be read;
    // only the TooLarge result replaces it.
    QString porque = QStringLiteral("não pode ser lido");
    // only names the list offers, inside its own folder
    if (!nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) && nome != QLatin1String("..")) {
        // the diary and cosmos writers write Windows-1252
        const auto r = RichTextBoxDocumento->LoadFile(CommonDialog1.FileName, "windows-1252", kLargestDocument);
        if (r == ui::RichTextBox::LoadResult::Loaded) return true;
        if (r == ui::RichTextBox::LoadResult::TooLarge) porque = QStringLiteral("é demasiado grande para ser mostrado");
    }
    // Both values go into one arg() call, which fills the places in a single pass: a file name
    // that itself contains "%2" is shown as it is.
    ctx().MsgBox(QStringLiteral("O documento \"%1\" %2.").arg(nome, porque), ui::vbExclamation | ui::vbOKOnly,
                 QStringLiteral("Diario de Bordo"));
    return false;
}

void Diario::File1_Click() {
    // Leaving early keeps the header as it was: hidden if no diary has been opened yet, still
    // visible if an earlier one was. The labels are not hidden again when a cosmos file is opened
    // later.
    if (!openFile(File1, QStringLiteral("Dia: *.dia|*.orx"))) return;
    for (ui::Label* l : {LabelInfo, DiarioCmdLb1, DiarioCmdLb2, DiarioCmdLb3, DiarioCmdLb4}) l->show();
}

void Diario::File2_Click() { openFile(File2, QStringLiteral("Inf: *.cos")); }

// Runs whether or not the status line is visible, so the line may appear at any point of its path
// and at any brightness. From 0 the levels climb by 5 to 255 in 51 ticks; the next tick resets
// them and adds 5 at once, so later rounds start at 5.
void Diario::Timer1_Timer() {
    if (Vermelho == 255 && Verde == 255 && Azul == 255) Vermelho = Verde = Azul = 0;
    // the line leaves at the right edge and comes back in from the left
    const double largura = ui::pxToTwips(clientSizePx().width());
    if (LabelInfo->Left() > largura) LabelInfo->setLeft(-LabelInfo->Width());
    LabelInfo->setLeft(LabelInfo->Left() + 50);
    ModifyColor();
    LabelInfo->setForeColor(ui::rgb(Vermelho, Verde, Azul));
}

// The three levels move together, which keeps the colour a shade of grey. The step must divide 255
// evenly, because Timer1_Timer restarts the cycle only when it meets exactly 255. The sums are
// computed as int and narrowed back, and the restart keeps them far below the int16_t limit.
void Diario::ModifyColor() {
    Vermelho = int16_t(Vermelho + 5);
    Verde = int16_t(Verde + 5);
    Azul = int16_t(Azul + 5);
}
