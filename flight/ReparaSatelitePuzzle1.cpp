/*
 * Runs a repair puzzle in which components are dragged from a tray onto the resistor of a circuit
 * board. SSCommand2 opens the tray if the specialist it needs is in the Contratados table. Each
 * drop lights a lamp and scores by what was dropped just before it, and SSCommand1 judges the sum.
 * Comp3, Comp2 and Comp1 dropped in that order make the six points that end the program after a
 * closing message; a failed test clears the score for a new try.
 */
#include "flight/ReparaSatelitePuzzle1.h"
#include "media/Pictures.h"

ORX_REGISTER_FORM(ReparaSatelitePuzzle1)

namespace {
QPixmap pic(const QString& control) { return media::namedPicture("ReparaSatelitePuzzle1/" + control); }
// bgr takes red from the low byte, so 0x00FFFF further down is yellow and not cyan.
const QColor kWhite = ui::bgr(0xFFFFFF);
const QColor kBlack = ui::bgr(0x000000);
const QColor kYellow = ui::bgr(0x00FFFF);
}  // namespace

const QString ReparaSatelitePuzzle1::kMensagemFinal = QStringLiteral(
    "Optimo trabalho o SATELITE esta agora novamente ACTIVO - A sua próxima missão é dar Suporte ás "
    "Estações Comerciais. Terá o apoio da ORX e a orientação do Cm. Terbo. "
    "A continuação desta aventura, com as Estações Comerciais, chegará em breve. "
    "Contamos consigo, Comandante. "
    "Escreva-nos e conte-nos como correu a sua missão: a Equipa Lumora gosta de ouvir os seus Comandantes. "
    "Até à próxima.");

ReparaSatelitePuzzle1::ReparaSatelitePuzzle1(ui::GameContext& ctx) : Form(ctx, screens::ReparaSatelitePuzzle1) {}

// Makes one draggable piece of the tray, so SSPanel1, its parent, must exist already. The drop
// handler knows a piece by its Tag and not by its name: Picture3 carries Comp2 and scores just as
// Componente2 does.
ui::PictureBox* ReparaSatelitePuzzle1::piece(ui::PictureBox*& slot, const QString& name, const QString& tag,
                                             double left, double top) {
    make(slot, name, SSPanel1)->Move(left, top, 510, 510);
    slot->setBorderStyle(0);
    slot->setBackColor(ui::bgr(0x404040));
    slot->setPicture(pic(name));
    slot->Tag = tag;
    // With automatic dragging a press on the piece starts the drag, so the pieces need no mouse
    // handler; DragIcon is what follows the pointer.
    slot->DragMode = ui::vbAutomatic;
    slot->DragIcon = pic(name);
    return slot;
}

// Containers are made before what lies on them, since each is passed on as the parent. Positions
// inside a container count from its own corner.
void ReparaSatelitePuzzle1::build() {
    setCaption(QStringLiteral("Reparação e activação do Satelite"));
    setBorderStyle(ui::bsFixedToolWindow);
    setControlBox(true);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setBackColor(kBlack);
    // Sizes are in twips, 15 to a pixel at 96 dpi, so the form measures 793 by 543 pixels there.
    setTwipsGeometry(0, 0, 11895, 8145);
    centreOnScreen();

    // the circuit board and what sits on it
    make(Picture1, "Picture1")->Move(1245, 1860, 4260, 4260);
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(ui::bgr(0x204010));
    Picture1->setPicture(pic("Picture1"));
    // Each row is x1, y1, x2, y2 on the board, and belongs to the name at the same index below.
    const double tracks[10][4] = {
        {720, 840, 3000, 1080},  {1650, 2250, 2000, 1940}, {2225, 1940, 3000, 1200}, {3495, 1080, 3900, 1080},
        {3900, 1080, 3900, 2500}, {3900, 2500, 3650, 2500}, {1200, 2700, 1700, 2950}, {2150, 2950, 2520, 3840},
        {1150, 3000, 1150, 2450}, {3400, 2950, 3400, 3840}};
    // The names skip 9 and 10, so an index does not follow from the number: Linhas[8] is Line11.
    const char* lineNames[10] = {"Line1", "Line2", "Line3", "Line4", "Line5", "Line6", "Line7", "Line8", "Line11", "Line12"};
    for (int i = 0; i < 10; ++i) {
        make(Linhas[i], lineNames[i], Picture1)->setPoints(tracks[i][0], tracks[i][1], tracks[i][2], tracks[i][3]);
        Linhas[i]->setBorderColor(kWhite);
    }
    make(Resistor, "Resistor", Picture1)->Move(3000, 840, 495, 480);
    Resistor->setStretch(true);
    Resistor->BorderStyle = 1;
    Resistor->setPicture(pic("Resistor"));
    make(Led, "Led", Picture1)->Move(480, 720, 225, 225);
    Led->setPicture(pic("Led"));
    make(Image4, "Image4", Picture1)->Move(930, 2000);
    Image4->setPicture(pic("Image4"));
    make(Image5, "Image5", Picture1)->Move(3500, 2250);
    Image5->setPicture(pic("Image5"));
    make(Image7, "Image7", Picture1)->Move(930, 3000);
    Image7->setPicture(pic("Image7"));
    make(Image8, "Image8", Picture1)->Move(1700, 2720);
    Image8->setPicture(pic("Image8"));
    // The three lamps share one spot on the board, so only one may be visible at a time. They
    // start hidden, and Resistor_DragDrop hides the other two whenever it shows one.
    for (auto [slot, name] : {std::pair{&Led2, "Led2"}, {&Led3, "Led3"}, {&Led4, "Led4"}}) {
        make(*slot, name, Picture1)->Move(2000, 1830, 225, 225);
        (*slot)->setStretch(true);
        (*slot)->setPicture(pic(name));
        (*slot)->hide();
    }
    make(Text2, "Text2", Picture1)->Move(2520, 3840, 1695, 360);
    Text2->setLocked(true);
    Text2->setAlignment(ui::vbCenter);
    Text2->setColors(kWhite, kBlack);
    Text2->setFontSpec("MS Sans Serif", 8.25, true);

    // the tray of spare components, closed until a technician opens it
    make(SSPanel1, "SSPanel1")->Move(7290, 5340, 3855, 1935);
    SSPanel1->setBevels(2, 1, 2, 2);
    SSPanel1->hide();
    // Two rows of four, 900 twips apart: one Comp1, four Comp2 and three Comp3. As Comp1 is there
    // only once, a wrong drop of it leaves no second one to try until the tray is opened again.
    piece(Componente1, "Componente1", "Comp1", 240, 240);
    piece(Componente2, "Componente2", "Comp2", 1140, 240);
    piece(Componente3, "Componente3", "Comp3", 2040, 240);
    piece(Picture3, "Picture3", "Comp2", 2940, 240);
    piece(Picture4, "Picture4", "Comp3", 240, 1140);
    piece(Picture5, "Picture5", "Comp3", 1140, 1140);
    piece(Picture6, "Picture6", "Comp2", 2040, 1140);
    piece(Picture7, "Picture7", "Comp2", 2940, 1140);

    // legend of the lamps
    make(SSPanel2, "SSPanel2")->Move(6885, 180, 4530, 975);
    SSPanel2->setBevels(2, 1, 1, 2);
    // The rows hold the addresses of the member pointers, because the controls do not exist yet
    // when the table is filled; make stores them through these.
    struct LegendRow { ui::Image** img; ui::Label** lbl; const char* imgName; const char* lblName; const char* text; double left; };
    const LegendRow legend[3] = {{&Image3, &Label7, "Image3", "Label7", "Sinal fraco", 240},
                                 {&Image2, &Label6, "Image2", "Label6", "Sinal medio", 1740},
                                 {&Image1, &Label5, "Image1", "Label5", "Sinal forte", 3240}};
    for (const auto& row : legend) {
        make(*row.img, row.imgName, SSPanel2)->Move(row.left, 380, 225, 225);
        (*row.img)->setPicture(pic(row.imgName));
        make(*row.lbl, row.lblName, SSPanel2)->Move(row.left + 300, 390, 1100, 255);
        (*row.lbl)->setCaption(row.text);
    }

    make(Picture2, "Picture2")->Move(6855, 1155, 4560, 2760);
    Picture2->setBorderStyle(0);
    Picture2->setPicture(pic("Picture2"));
    make(Text1, "Text1", nullptr, true, 0)->Move(6915, 4185, 4455, 960);
    Text1->setLocked(true);
    Text1->setAlignment(ui::vbCenter);
    Text1->setColors(kWhite, kBlack);
    Text1->setText(QStringLiteral("Substitua o(s) componente(s) avariado(s) no Satelite\n"));
    make(Text3, "Text3")->Move(8445, 7515, 1200, 285);
    Text3->setText(QStringLiteral("Testes"));
    Text3->hide();

    make(SSCommand2, "SSCommand2")->Move(7275, 7410, 600, 600);
    SSCommand2->setPicture(pic("SSCommand2"));
    make(SSCommand1, "SSCommand1")->Move(10530, 7455, 570, 570);
    SSCommand1->setPicture(pic("SSCommand1"));

    SSCommand2->Click = [this] { SSCommand2_Click(); };
    SSCommand1->Click = [this] { SSCommand1_Click(); };
    SSCommand1->MouseMove = [this](int, int, double, double) { SSCommand1_MouseMove(); };
    SSPanel1->MouseMove = [this](int, int, double, double) { SSPanel1_MouseMove(); };
    // The resistor is the only control given a drop handler here, so a piece released elsewhere is
    // neither hidden nor counted.
    Resistor->DragDrop = [this](ui::Control* src, double, double) { Resistor_DragDrop(src); };

    // Must be open before the first click on SSCommand2, which searches it.
    DataVerTecnico.open(*this, "Contratados");
}

void ReparaSatelitePuzzle1::SSCommand2_Click() {
    // Seek searches the index in use, so IndProf has to be selected before the profession is
    // looked up.
    DataVerTecnico.Index("IndProf");
    DataVerTecnico.Seek("=", QStringLiteral("Eng. Sis. Comunicação"));
    if (DataVerTecnico.NoMatch()) {
        Text1->setText(QStringLiteral("Não têm a bordo o Técnico Necessário para dar inicio á reparação"));
        return;
    }
    Text1->setText(QStringLiteral("Inicio de Reparação"));
    // Opening the tray again brings back these three, one of each kind and enough for a solution.
    // The other five stay hidden once dropped, and the score and the last component are not
    // touched.
    Componente1->show();
    Componente2->show();
    Componente3->show();
    Led2->hide();
    Led3->hide();
    Led4->hide();
    SSPanel1->show();
}

void ReparaSatelitePuzzle1::Resistor_DragDrop(ui::Control* source) {
    if (!source) return;
    // A drop uses the piece up, whether or not it scores.
    source->hide();
    const QString tag = source->Tag;
    if (tag == QLatin1String("Comp1")) {
        Led4->show();
        Led2->hide();
        Led3->hide();
        Text2->setColors(kYellow, kBlack);
        Text2->setText(QStringLiteral("Satelite [Sinal(3)]"));
        // Scores only straight after Comp2; otherwise an earlier 3 is overwritten with 0. Starting
        // from zero, the order 3, 2, 1 brings the sum to 1, then 3, then 6, while 1, 2, 3 gives 0,
        // 0 and 1.
        PontosComp1 = UltimoComponente == 2 ? 3 : 0;
        UltimoComponente = 1;
    } else if (tag == QLatin1String("Comp2")) {
        Led3->show();
        Led2->hide();
        Led4->hide();
        Text2->setText(QStringLiteral("Satelite [Sinal(2)]"));
        // Scores only straight after Comp3, so a second Comp2 in a row turns the 2 back into 0.
        PontosComp2 = UltimoComponente == 3 ? 2 : 0;
        UltimoComponente = 2;
    } else if (tag == QLatin1String("Comp3")) {
        Led2->show();
        Led3->hide();
        Led4->hide();
        Text2->setText(QStringLiteral("Satelite [Sinal(1)]"));
        // Comp3 opens the sequence and scores whatever came before it; the points of the other two
        // are kept.
        PontosComp3 = 1;
        UltimoComponente = 3;
    }
    // The sum is made afresh from the three scores instead of being added to, so a repeated
    // component cannot count twice.
    PontosReparacao = int16_t(PontosComp3 + PontosComp1 + PontosComp2);
}

void ReparaSatelitePuzzle1::SSCommand1_Click() {
    // Taken before the reset below, which clears the points. Six is the highest sum, 3 + 2 + 1,
    // and needs all three scores.
    const bool repaired = PontosReparacao == 6;
    Text2->setText(repaired ? QStringLiteral("Satelite [Activo]") : QStringLiteral("Satelite [Inactivo]"));
    // Each test clears the score, passed or failed, so a new try has to begin with Comp3 again.
    // The lamp and the dropped pieces stay as they are until SSCommand2 is clicked.
    PontosComp3 = PontosComp2 = PontosComp1 = 0;
    UltimoComponente = 0;
    PontosReparacao = 0;
    if (!repaired) return;
    ctx().MsgBox(kMensagemFinal, ui::vbOKOnly + ui::vbInformation, QStringLiteral("Informação da Equipa Lumora"));
    // Comes after the message box, which waits for the player to close it.
    ctx().endProgram();
}

void ReparaSatelitePuzzle1::SSCommand1_MouseMove() { Text1->setText(QStringLiteral("Activa Satelite")); }

// Moving over the tray blanks only the signal reading in the text; the lit lamp and the points
// remain.
void ReparaSatelitePuzzle1::SSPanel1_MouseMove() { Text2->setText(QStringLiteral("Satelite [        ]")); }
