/*
 * Shows the collected artefacts one row at a time and lets the player spend a unit of the one in
 * view. The navigator arrows move the DataArtefactos view, whose bound controls show the row, and
 * each reposition clears the message line. The use button reads the name and count of that row,
 * applyEffect picks the effect by name, and the effect writes to the crew, stock or commander
 * view. The count goes down only after applyEffect returns true. The stock effects also raise the
 * reserves held in the game variables, which must stay in step with the table.
 */
#include "bridge/DispArtefactos.h"

#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <QPainter>
#include <QPolygonF>

ORX_REGISTER_FORM(DispArtefactos)

namespace {

// An arrow of the navigator: a triangle pointing left or right, with a stop bar at the far end
// for the first and last buttons.
QPixmap setaNavegador(int sentido, bool ate) {
    QPixmap p(18, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(Qt::black);
    // The base lies 8 pixels behind the tip, on the side away from the direction. A plain left
    // arrow has its tip at 5 and its base at 13; with the stop bar they are at 6 and 14, which
    // leaves x 3 to 5 for the bar. The right arrows mirror this: 13 and 5, or 12 and 4 with the
    // bar at 13 to 15.
    const double ponta = sentido < 0 ? (ate ? 6 : 5) : (ate ? 12 : 13), base = ponta - sentido * 8;
    g.drawPolygon(QPolygonF({QPointF(ponta, 7), QPointF(base, 2.5), QPointF(base, 11.5)}));
    if (ate) g.drawRect(QRectF(sentido < 0 ? 3 : 13, 2.5, 2, 9));
    return p;
}

}  // namespace

void DispArtefactos::build() {
    setCaption(QStringLiteral("Artefactos recolhidos"));
    setBorderStyle(ui::bsFixedToolWindow);
    setShowInTaskbar(false);
    setTwipsGeometry(2700, 1500, 6600, 5280);
    setBackColor(ui::colors::black());

    // The background ends at 4890, so the navigator bar of 390 fills the rest of the 5280 form
    // height. A change to one of these figures needs the same change in buildNavigator.
    make(FundoArt, QStringLiteral("FundoArt"))->Move(0, 0, 6600, 4890);
    FundoArt->setStretch(true);
    FundoArt->setPicture(media::namedPicture(QStringLiteral("DispArtefactos/FundoArt")));

    make(LabelNomArt, QStringLiteral("LabelNomArt"))->Move(300, 180, 6000, 480);
    LabelNomArt->setFontSpec(QStringLiteral("Arial"), 18, true);
    LabelNomArt->setForeColor(ui::bgr(0xFFC0E0));
    LabelNomArt->setAlignment(ui::vbCenter);

    make(ImageArt, QStringLiteral("ImageArt"))->Move(360, 810, 2250, 2250);
    ImageArt->BorderStyle = 1;
    ImageArt->setStretch(true);

    make(LabelNumArt, QStringLiteral("LabelNumArt"))->Move(360, 3150, 2250, 390);
    LabelNumArt->setFontSpec(QStringLiteral("Arial"), 14.25, true);
    LabelNumArt->setForeColor(ui::colors::yellow());
    LabelNumArt->setAlignment(ui::vbCenter);

    make(LabelDescreve, QStringLiteral("LabelDescreve"))->Move(2880, 810, 3420, 2250);
    LabelDescreve->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelDescreve->setForeColor(ui::colors::white());
    LabelDescreve->WordWrap = true;
    LabelDescreve->setCaption(QStringLiteral("Descrição"));

    const QPixmap face = media::namedPicture(QStringLiteral("DispArtefactos/BotUsaArt"));
    make(BotUsaArt, QStringLiteral("BotUsaArt"))->Move(4095, 3180, 1050, 690);
    BotUsaArt->setPicture(face);
    BotUsaArt->Click = [this] { BotUsaArt_Click(); };

    make(LabelInfo, QStringLiteral("LabelInfo"))->Move(240, 4200, 6120, 330);
    LabelInfo->setFontSpec(QStringLiteral("Arial"), 9.75, true);
    LabelInfo->setForeColor(ui::colors::white());
    LabelInfo->setAlignment(ui::vbCenter);

    buildNavigator();
}

// The view's own bar along the bottom edge: its arrows at both ends, its caption between.
void DispArtefactos::buildNavigator() {
    const double topo = 4890, altura = 390, largura = 6600, seta = 390;
    make(DataArtefactosBarra, QStringLiteral("DataArtefactos"))->Move(0, topo, largura, altura);
    DataArtefactosBarra->setBackColor(ui::colors::lightGrey());
    DataArtefactosBarra->setBevels(1, 0, 1, 0);
    struct Seta {
        ui::SSCommand*& botao;
        const char* nome;
        double left;
        int sentido;
        bool ate;
        void (DispArtefactos::*accao)();
    };
    // With a bar 6600 wide and buttons 390 wide, the left pair stands at 0 and 390 and the right
    // pair at 5820 and 6210. The caption made after the loop takes the 5040 between them, from 780
    // on.
    const Seta setas[] = {
        {DataArtefactosPrimeiro, "DataArtefactosPrimeiro", 0, -1, true, &DispArtefactos::DataArtefactos_Primeiro},
        {DataArtefactosAnterior, "DataArtefactosAnterior", seta, -1, false, &DispArtefactos::DataArtefactos_Anterior},
        {DataArtefactosSeguinte, "DataArtefactosSeguinte", largura - 2 * seta, 1, false,
         &DispArtefactos::DataArtefactos_Seguinte},
        {DataArtefactosUltimo, "DataArtefactosUltimo", largura - seta, 1, true, &DispArtefactos::DataArtefactos_Ultimo},
    };
    for (const Seta& s : setas) {
        make(s.botao, QString::fromLatin1(s.nome), DataArtefactosBarra)->Move(s.left, 0, seta, altura);
        s.botao->setPicture(setaNavegador(s.sentido, s.ate));
        s.botao->setFocusPolicy(Qt::NoFocus);
        // The member pointer is copied so that the handler owns its value: the table s refers to
        // is gone by the time a button is clicked.
        auto accao = s.accao;
        s.botao->Click = [this, accao] { (this->*accao)(); };
    }
    make(DataArtefactosLegenda, QStringLiteral("DataArtefactosLegenda"), DataArtefactosBarra)
        ->Move(2 * seta, 90, largura - 4 * seta, altura - 90);
    DataArtefactosLegenda->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25);
    DataArtefactosLegenda->setCaption(QString(32, QLatin1Char(' ')) + QStringLiteral("Apresenta Artefactos encontrados"));
}

void DispArtefactos::Form_Load() {
    // The handler is attached before the view opens, so a reposition during opening already
    // reaches it.
    DataArtefactos.Reposition = [this] { DataArtefactos_Reposition(); };
    if (DataArtefactos.open(*this, "Artefactos")) {
        DataArtefactos.bind(LabelNomArt, "Nome");
        DataArtefactos.bind(ImageArt, "Imagem");
        DataArtefactos.bind(LabelNumArt, "NumArt");
        DataArtefactos.bind(LabelDescreve, "Descreve");
    }
    // The results of these four openings are not tested here because each effect checks isOpen()
    // on its view before using it.
    DataContract.open(*this, "Contratados");
    DataStkNave.open(*this, "NaveStocks");
    DataVerbaCmd.open(*this, "Comandante");
    DataAndroide.open(*this, "GenteSos");
}

// ---------------------------------------------------------------- navigator

void DispArtefactos::DataArtefactos_Reposition() {
    // A message belongs to the artefact it was given for, so it goes when another row comes into
    // view.
    if (LabelInfo) LabelInfo->setCaption(QString());
}

// The bar never leaves the artefacts: past either end it stays on the last one it showed.
void DispArtefactos::DataArtefactos_Primeiro() { DataArtefactos.MoveFirst(); }
void DispArtefactos::DataArtefactos_Ultimo() { DataArtefactos.MoveLast(); }

void DispArtefactos::DataArtefactos_Anterior() {
    DataArtefactos.MovePrevious();
    // MovePrevious from the first row lands before the table, where there is no row to show;
    // MoveFirst brings the view back. DataArtefactos_Seguinte does the same at the other end.
    if (DataArtefactos.Bof()) DataArtefactos.MoveFirst();
}

void DispArtefactos::DataArtefactos_Seguinte() {
    DataArtefactos.MoveNext();
    if (DataArtefactos.Eof()) DataArtefactos.MoveLast();
}

// ---------------------------------------------------------------- use

void DispArtefactos::BotUsaArt_Click() {
    if (!DataArtefactos.isOpen()) return;
    // Without a current row the name is empty and the count 0, which leads to the same "not
    // available" answer as an artefact with no units left.
    const QString nome = DataArtefactos.hasRow() ? DataArtefactos.getText("Nome") : QString();
    const int64_t numArt = DataArtefactos.hasRow() ? DataArtefactos.getInt("NumArt") : 0;
    if (numArt < 1) {
        media::playSound(ctx(), SomSeleccao);
        LabelInfo->setCaption(QStringLiteral("Este Artefacto não está disponivel "));
        return;
    }
    media::playSound(ctx(), SomUsoArtefacto);
    // Only restoreCrew can return false. The other effects count as used even when they find no
    // matching row.
    if (!applyEffect(nome)) return;

    // the unit is spent on the row that was in view, whatever the effect found
    if (DataArtefactos.Edit() && DataArtefactos.set("NumArt", qlonglong(numArt - 1)) && DataArtefactos.Update())
        LabelNumArt->setCaption(QString::number(numArt - 1));
}

// Names are compared exactly, and an unknown one shows its message yet still returns true, so its
// unit is spent. Artefacto8 and Artefacto9 name the same android: using the second after the first
// changes that crew member's profession and adds no one.
bool DispArtefactos::applyEffect(const QString& nome) {
    if (nome == QLatin1String("Artefacto1")) return restoreCrew();
    if (nome == QLatin1String("Artefacto2"))
        stimulateEngineer(QStringLiteral("Eng. Sistemas"), QStringLiteral("Não existe nenhum Eng. Sist. a bordo"));
    else if (nome == QLatin1String("Artefacto3"))
        stimulateEngineer(QStringLiteral("Eng. Naval"), QStringLiteral("Não existe nenhum Eng. Naval a bordo"));
    else if (nome == QLatin1String("Artefacto4"))
        reviveCommander();
    else if (nome == QLatin1String("Artefacto5"))
        NaveOK();
    else if (nome == QLatin1String("Artefacto6"))
        addMinerals();
    else if (nome == QLatin1String("Artefacto7"))
        activateAndroid(QStringLiteral("Androide-S.K101"), QStringLiteral("Navegador"), QStringLiteral("Androide2"));
    else if (nome == QLatin1String("Artefacto8"))
        activateAndroid(QStringLiteral("Androide-S.K102"), QStringLiteral("Professor"), QStringLiteral("Androide"));
    else if (nome == QLatin1String("Artefacto9"))
        activateAndroid(QStringLiteral("Androide-S.K102"), QStringLiteral("Eng. Quimico"), QStringLiteral("Androide"));
    else if (nome == QLatin1String("Artefacto10"))
        addMoney();
    else
        LabelInfo->setCaption(QStringLiteral("Artefacto não encontrado "));
    return true;
}

// Every crew row, the dead and the commander alike. A failing step ends the walk with the
// message; the rows already written stay written and the unit is not spent.
bool DispArtefactos::restoreCrew() {
    data::View& v = DataContract;
    bool ok = v.isOpen();
    // The count is taken once, before the walk, and bounds it, so the edits made on the way cannot
    // lengthen it. An empty table fails at hasRow() and ends in the message.
    const int n = ok ? v.RecordCount() : 0;
    ok = ok && v.MoveFirst() && v.hasRow();
    for (int feitos = 0; ok && feitos < n; ++feitos) {
        ok = v.Edit() && v.set("Saude", 100) && v.set("Stress", 0) && v.set("Fadiga", 0) &&
             v.set("StatusB", "Activo[+]") &&
             v.set("Area", QStringLiteral("Refeitorio [efusivo] sob o efeito do Artefacto")) && v.Update();
        // The step forward is skipped after the last row: with three rows it runs after the first
        // and the second only. Moving past the end would make hasRow() false and turn a complete
        // walk into a failure.
        if (ok && feitos + 1 < n) ok = v.MoveNext() && v.hasRow();
    }
    if (!ok) {
        ctx().MsgBox(QStringLiteral("Artefacto inoperacional ."), ui::vbInformation | ui::vbOKOnly,
                     QStringLiteral("Informação Interna"));
        return false;
    }
    v.Refresh();
    v.MoveFirst();
    return true;
}

// Helps a single engineer, the row Seek finds for the profession, even when several share it. The
// index must be chosen before Seek, since the search runs on the current index.
void DispArtefactos::stimulateEngineer(const QString& profissao, const QString& recusa) {
    data::View& v = DataContract;
    if (!v.isOpen()) return;
    v.Index("IndProf");
    v.Seek("=", profissao);
    if (v.NoMatch()) {
        LabelInfo->setCaption(recusa);
        return;
    }
    const int64_t qi = v.getInt("QI");
    // The chain stops at the first step that fails, so Update is reached only when every field was
    // set. QI rises by 10 with no upper limit here, from 95 to 105 for example, and rises again
    // with each further unit.
    v.Edit() && v.set("QI", qlonglong(qi + 10)) && v.set("Stress", 0) && v.set("Fadiga", 0) &&
        v.set("StatusB", "Activo[+]") && v.set("Area", QStringLiteral("Quarto [efusivo] sob o efeito do Artefacto")) &&
        v.Update();
}

// Works on the crew row whose profession is Comandante, not on the Comandante table. It restores
// the same figures as stimulateEngineer plus health, leaves QI alone, and gives no message when
// there is no such row.
void DispArtefactos::reviveCommander() {
    data::View& v = DataContract;
    if (!v.isOpen()) return;
    v.Index("IndProf");
    v.Seek("=", QStringLiteral("Comandante"));
    if (v.NoMatch()) return;
    v.Edit() && v.set("Saude", 100) && v.set("Stress", 0) && v.set("Fadiga", 0) && v.set("StatusB", "Activo[+]") &&
        v.set("Area", QStringLiteral("P.Comando [efusivo] sob o efeito do Artefacto")) && v.Update();
}

void DispArtefactos::NaveOK() {
    data::View& v = DataStkNave;
    if (!v.isOpen()) return;
    v.Refresh();
    v.Index("IndStock");
    state::GameVariables& vars = ctx().vars;
    for (state::Reserve r : state::kReserves) {
        v.Seek("=", QString::fromLatin1(state::stockKey(r)));
        // The reserve in the game variables is raised first and the table then receives that
        // total, not its own old value plus 200. A reserve of 350 becomes 550 in both places, even
        // if the table held something else before.
        vars.setReserve(r, vars.reserve(r) + 200);
        if (v.NoMatch()) continue;   // a missing row is never written in another's place
        v.Edit() && v.set("Stock", vars.reserve(r)) && v.Update();
    }
}

void DispArtefactos::addMinerals() {
    data::View& v = DataStkNave;
    if (!v.isOpen()) return;
    v.Index("IndStock");
    v.Seek("=", QStringLiteral("BMinerais"));
    state::GameVariables& vars = ctx().vars;
    // As in NaveOK, memory leads and the table follows: the 500 are added even when the BMinerais
    // row is missing, but not when the table is closed, as the method has then already returned.
    vars.NivelMinerais = vars.NivelMinerais + 500;
    if (v.NoMatch()) return;
    v.Edit() && v.set("Stock", vars.NivelMinerais) && v.Update();
}

// An android joins as an ordinary crew row, or an existing one takes the new profession.
void DispArtefactos::activateAndroid(const QString& chave, const QString& profissao, const QString& foto) {
    QByteArray imagem;
    // The photo is optional. If the table is closed or has no such entry, imagem stays empty and
    // the android still joins.
    if (DataAndroide.isOpen()) {
        DataAndroide.Index("IndNomSos");
        DataAndroide.Seek("=", foto);
        if (!DataAndroide.NoMatch()) imagem = DataAndroide.getPicture("Foto");
    }
    data::View& v = DataContract;
    if (!v.isOpen()) return;
    v.Index("IndContratado");
    v.Seek("=", chave);
    // An android already aboard keeps its health, its other figures and its photo; only the
    // profession changes. This also prevents a second row under the same name.
    if (!v.NoMatch()) {
        v.Edit() && v.set("Profissao", profissao) && v.Update();
        return;
    }
    // its figures start at zero rather than empty, as every other crew row's do
    v.AddNew() && v.set("Nome", chave) && v.set("Profissao", profissao) && v.set("Saude", 100) &&
        v.set("Stress", 0) && v.set("Fadiga", 0) && v.set("QI", 0) && v.set("ExpTrip", 0) && v.set("Valor", 0) &&
        v.set("StatusB", "Activo") && v.set("Area", QStringLiteral("P.Comando - Sistemas Digitais")) &&
        v.set("Foto", imagem) && v.Update();
}

// The money as it stands at the click: other screens may have changed it since the window opened.
void DispArtefactos::addMoney() {
    data::View& v = DataVerbaCmd;
    // The tests run in this order because only an open view can be refreshed, and the row must be
    // checked after the refresh, which may have changed what is there.
    if (!v.isOpen() || !v.Refresh() || !v.hasRow()) return;
    const int64_t verba = v.getInt("Verba");
    // The sum starts from the balance just read, so 50000 becomes 250000, and it is kept in 64
    // bits to leave room for repeated use.
    v.Edit() && v.set("Verba", qlonglong(verba + 200000)) && v.Update();
}
