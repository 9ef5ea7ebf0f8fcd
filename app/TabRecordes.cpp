/*
 * Builds a fixed-size window that shows one row of the Recordes view at a time, as six captions
 * with a value label beside each. build() creates the controls and gives each button a click that
 * calls its handler; Form_Load() then opens DataRecorde and binds the value labels to its fields.
 * From there the navigation handlers only move the view's current row and write no label
 * themselves. Form_Load() needs the labels that build() creates, so build() has to come first.
 */
#include "app/TabRecordes.h"

#include "media/Pictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

ORX_REGISTER_FORM(TabRecordes)

namespace {

// A blank prefix that centres the text in the width, as the window's captions are written.
QString centrada(const QString& s, const QFont& font, int widthPx) {
    const QFontMetrics fm(font);
    const int blank = std::max(1, fm.horizontalAdvance(QLatin1Char(' ')));
    // Whole blanks only, so the text can sit up to one blank left of centre: 300 px of width, 200
    // px of text and a 4 px blank give 100 / 2 / 4 = 12 blanks. Text wider than the label gives a
    // negative count, which becomes no prefix at all.
    const int n = std::max(0, (widthPx - fm.horizontalAdvance(s)) / 2 / blank);
    return QString(n, QLatin1Char(' ')) + s;
}

// The navigator's arrows: a bar and a triangle, one or the other, pointing either way.
QPixmap seta(bool paraTras, bool comBarra) {
    QPixmap p(18, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::black);
    g.setPen(Qt::NoPen);
    QPainterPath tri;
    // The triangle moves two pixels right when a bar is drawn, which leaves room for the bar on
    // the left of a backward arrow. With the bar, the backward tip is at x 6 and the bar covers 3
    // to 5; the forward tip is at 14, where its bar begins.
    const double x0 = comBarra ? 6 : 4, x1 = comBarra ? 15 : 13;
    if (paraTras) {
        tri.moveTo(x1, 2);
        tri.lineTo(x0, 7);
        tri.lineTo(x1, 12);
    } else {
        tri.moveTo(x0 - 1, 2);
        tri.lineTo(x1 - 1, 7);
        tri.lineTo(x0 - 1, 12);
    }
    g.drawPath(tri);
    if (comBarra) g.drawRect(paraTras ? QRectF(3, 2, 2, 10) : QRectF(14, 2, 2, 10));
    return p;
}

}  // namespace

void TabRecordes::build() {
    setCaption(QString(30, QLatin1Char(' ')) + QStringLiteral("Tabela de [Recordes] do jogo ORX Via - Tarsa"));
    setTwipsGeometry(1200, 1200, 7635, 6045);
    centreOnScreen();
    setBorderStyle(ui::bsFixedToolWindow);
    setMinMaxButtons(false, false);
    setBackColor(ui::colors::black());

    // valor is a reference to the member pointer, so the label made in the loop is stored in the
    // form's own field, where Form_Load() later finds it to bind.
    struct Linha {
        const char* legenda;
        ui::Label*& valor;
        const char* nome;
    };
    const Linha linhas[] = {
        {"Lugar na Tabela", LabelLugar, "LabelLugar"},
        {"Nome do Comandante", LabelNome, "LabelNome"},
        {"Nº de conhecimentos adquiridos no jogo", LabelConhecimentos, "LabelConhecimentos"},
        {"Nivel de experiência atingida", LabelExperiencia, "LabelExperiencia"},
        {"Verba acumulada", LabelVerba, "LabelVerba"},
        {"Total de Pontuação", LabelTPontos, "LabelTPontos"},
    };
    // Rows are 570 twips apart, from 420 for the first to 3270 for the sixth, which ends at 3690,
    // clear of the bar at 4020.
    double topo = 420;
    for (const Linha& l : linhas) {
        ui::Label* legenda = makeLoose<ui::Label>(nullptr);
        legenda->Move(360, topo, 4140, 420);
        legenda->setCaption(QString::fromUtf8(l.legenda));
        legenda->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        legenda->setForeColor(ui::colors::white());
        make(l.valor, QString::fromLatin1(l.nome))->Move(4620, topo, 2640, 420);
        l.valor->setFontSpec(QStringLiteral("Arial"), 9.75, true);
        l.valor->setForeColor(ui::bgr(0x80FFFF));
        topo += 570;
    }
    // a name of 25 of the widest letters takes both lines of its row
    LabelNome->breakLongWords = true;
    // 450 is still under the row pitch of 570, so the taller name label does not reach the row
    // below.
    LabelNome->setHeight(450);

    // the view's own bar: light grey, its arrows at both ends, its caption between them
    make(DataRecordeBarra, QStringLiteral("DataRecorde"))->Move(360, 4020, 6900, 390);
    DataRecordeBarra->setBackColor(ui::colors::lightGrey());
    DataRecordeBarra->setBevels(1, 0, 1, 0);
    // Two arrows of 390 twips at each end of the 6900 wide bar: the left pair starts at 0 and 390,
    // the right pair at 6120 and 6510. The caption takes the 5340 between them.
    const double seta_w = 390;
    make(DataRecordePrimeiro, QStringLiteral("DataRecordePrimeiro"), DataRecordeBarra)->Move(0, 0, seta_w, 390);
    make(DataRecordeAnterior, QStringLiteral("DataRecordeAnterior"), DataRecordeBarra)->Move(seta_w, 0, seta_w, 390);
    make(DataRecordeSeguinte, QStringLiteral("DataRecordeSeguinte"), DataRecordeBarra)
        ->Move(6900 - 2 * seta_w, 0, seta_w, 390);
    make(DataRecordeUltimo, QStringLiteral("DataRecordeUltimo"), DataRecordeBarra)->Move(6900 - seta_w, 0, seta_w, 390);
    DataRecordePrimeiro->setPicture(seta(true, true));
    DataRecordeAnterior->setPicture(seta(true, false));
    DataRecordeSeguinte->setPicture(seta(false, false));
    DataRecordeUltimo->setPicture(seta(false, true));
    for (ui::SSCommand* b : {DataRecordePrimeiro, DataRecordeAnterior, DataRecordeSeguinte, DataRecordeUltimo})
        b->setFocusPolicy(Qt::NoFocus);
    DataRecordePrimeiro->Click = [this] { DataRecorde_Primeiro(); };
    DataRecordeAnterior->Click = [this] { DataRecorde_Anterior(); };
    DataRecordeSeguinte->Click = [this] { DataRecorde_Seguinte(); };
    DataRecordeUltimo->Click = [this] { DataRecorde_Ultimo(); };
    make(DataRecordeLegenda, QStringLiteral("DataRecordeLegenda"), DataRecordeBarra)
        ->Move(2 * seta_w, 0, 6900 - 4 * seta_w, 390);
    DataRecordeLegenda->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25);
    // The font and the width have to be set before this, as centrada() measures with both. A later
    // change to either needs the caption computed again.
    DataRecordeLegenda->setCaption(centrada(QStringLiteral("Visualização dos Recordes  da tabela"),
                                            DataRecordeLegenda->font(), DataRecordeLegenda->width()));
    DataRecordeLegenda->setTop(90);

    const QPixmap fecha = media::namedPicture(QStringLiteral("TabRecordes/FechaRecordes"));
    make(FechaRecordes, QStringLiteral("FechaRecordes"))->Move(2985, 4740, 1530, 510);
    FechaRecordes->setPicture(fecha);
    // With a picture, the button is resized to it plus six pixels each way and centred on x 3772.
    // Without one it keeps the size and place given above, so the window can still be closed.
    if (!fecha.isNull())
        FechaRecordes->Move(3772 - ui::pxToTwips(fecha.width() + 6) / 2, 4740, ui::pxToTwips(fecha.width() + 6),
                            ui::pxToTwips(fecha.height() + 6));
    FechaRecordes->Click = [this] { FechaRecordes_Click(); };
}

void TabRecordes::Form_Load() {
    // the places in stored order, the first shown; the window only reads them
    if (!DataRecorde.open(*this, "Recordes")) return;
    // The binds follow a successful open; if the open fails, the labels stay unbound.
    DataRecorde.setReadOnly(true);
    DataRecorde.bind(LabelLugar, "Lugar");
    DataRecorde.bind(LabelNome, "Nome");
    DataRecorde.bind(LabelConhecimentos, "Conhecimentos");
    DataRecorde.bind(LabelExperiencia, "Experiencia");
    DataRecorde.bind(LabelVerba, "Verba");
    DataRecorde.bind(LabelTPontos, "TotPontos");
}

void TabRecordes::FechaRecordes_Click() { Unload(); }

// The bar never leaves the places: past either end it stays on the last one it showed.
void TabRecordes::DataRecorde_Primeiro() { DataRecorde.MoveFirst(); }
void TabRecordes::DataRecorde_Ultimo() { DataRecorde.MoveLast(); }

void TabRecordes::DataRecorde_Anterior() {
    DataRecorde.MovePrevious();
    // Stepping back from the first place lands before the rows, where there is nothing to show, so
    // the view is put back on the first. Seguinte does the same at the other end with Eof and
    // MoveLast.
    if (DataRecorde.Bof()) DataRecorde.MoveFirst();
}

void TabRecordes::DataRecorde_Seguinte() {
    DataRecorde.MoveNext();
    if (DataRecorde.Eof()) DataRecorde.MoveLast();
}
