// The flight screen's frame: its load, console switches, help line, footer picture, counters,
// mouse-over help, hand-overs with their saves, the keyboard shortcuts and the lasers.
#include "FlightTestKit.h"
#include "media/Pictures.h"
#include <QtTest>

using flight_test::Voo;

namespace {

// A flight form that counts the steps of interest, so a test can assert how often a hand-over
// stopped the flight, hid the objects or fired, without looking inside those steps.
class RotasContadas : public flight_test::TracedFlight {
public:
    // Handlers are stored in the base's on table under the step's name as text. A misspelt name
    // would still compile, and its counter would simply stay at 0. The counters' initialisers run
    // before this body, so each handler finds them set.
    explicit RotasContadas(ui::GameContext& c) : TracedFlight(c) {
        on["DesactivaElementos"] = [this] { ++paragens; };
        on["EscondeObj"] = [this] { ++escondidos; };
        on["DisparoMissil"] = [this] { ++disparos; };
        // Besides the key, the steering handler looks at whether a flight screen is already
        // visible. That one flag proves the order: if a shortcut opened its screen before steering
        // ran, it would turn true and stay true.
        on["Cursores"] = [this] {
            teclasAoVolante << int(ctx().vars.TeclaPremida);
            for (const QString& n : flight_test::ecrasDoVoo())
                if (ui::Form* f = ctx().forms().created(n); f && f->Visible()) ecraJaMostradoAoVolante = true;
        };
    }
    int paragens = 0, escondidos = 0, disparos = 0;
    QList<int> teclasAoVolante;    // TeclaPremida as steering saw it
    bool ecraJaMostradoAoVolante = false;
};

using VooC = Voo<RotasContadas>;

// The number a saved row holds, if any.
std::optional<double> gravado(testing_support::TestGameWithDb& g, const char* tabela, const char* indice,
                              const char* chave, const char* coluna) {
    // Selects the index first, because Seek looks the key up through it. A missing row and a null
    // column both give an empty result, so callers can tell "never saved" from a saved zero.
    data::View v(g.d(), QString::fromLatin1(tabela));
    v.Index(QString::fromLatin1(indice));
    v.Seek("=", QString::fromLatin1(chave));
    if (v.NoMatch() || v.isNull(QString::fromLatin1(coluna))) return std::nullopt;
    return v.getNumber(QString::fromLatin1(coluna));
}
// Calendar and alert values live as rows of Variaveis, one per key, with the number in ValorNum.
std::optional<double> variavelGravada(testing_support::TestGameWithDb& g, const char* chave) {
    return gravado(g, "Variaveis", "IndVar", chave, "ValorNum");
}
// Reserves live in a different table with its own index, so a hand-over can save these without
// touching the calendar. The key tests depend on that split.
std::optional<double> reservaGravada(testing_support::TestGameWithDb& g, const char* chave) {
    return gravado(g, "NaveStocks", "IndStock", chave, "Stock");
}

// A game worth saving: every saved value differs from what the fixture file holds.
void poeJogo(state::GameVariables& v) {
    // The numbers differ from one another, so a value written under the wrong key is noticed. The
    // vitamin level is negative on purpose: it must be saved and displayed as -3, not clamped to
    // 0.
    v.DiaJogo = 17;
    v.MesJogo = 4;
    v.AnoJogo = 2006;
    v.AlertaBV = 1;
    v.PrazoBV = 35;
    v.NivelMinerais = 250;
    v.NivelVitaminas = -3;
    v.NivelEnergia = 61;
    v.NivelAgua = 42;
    v.NivelOxigenio = 77;
}

// An empty optional compares unequal to a number, so a row that was not saved makes this false
// instead of raising an error.
bool gravouReservas(testing_support::TestGameWithDb& g) {
    return reservaGravada(g, "BMinerais") == 250.0 && reservaGravada(g, "BVitaminas") == -3.0 &&
           reservaGravada(g, "DECosmica") == 61.0 && reservaGravada(g, "RAgua") == 42.0 &&
           reservaGravada(g, "ROxigenio") == 77.0;
}

// The full save: calendar, BV alert and reserves. Note the key names: PrazoBV (35) is expected
// under "diaBV", not under its own name.
bool gravouTudo(testing_support::TestGameWithDb& g) {
    return variavelGravada(g, "dia") == 17.0 && variavelGravada(g, "mes") == 4.0 &&
           variavelGravada(g, "ano") == 2006.0 && variavelGravada(g, "AlertaBV") == 1.0 &&
           variavelGravada(g, "diaBV") == 35.0 && gravouReservas(g);
}

// Samples one key from each table as a sign that no save ran. It works only while the fixture has
// no number for "dia" and "RAgua"; giving either one a value there would break every test that
// calls this.
bool nadaGravado(testing_support::TestGameWithDb& g) {
    return !variavelGravada(g, "dia") && !reservaGravada(g, "RAgua");
}

ui::Form* ecra(testing_support::TestGameWithDb& g, const char* nome) {
    return g.c().forms().created(QString::fromLatin1(nome));
}
// A screen that has not been created counts as not shown, so callers need no null check of their
// own.
bool mostrado(testing_support::TestGameWithDb& g, const char* nome) {
    ui::Form* f = ecra(g, nome);
    return f && f->Visible();
}

// Sets the state of the Laser row before a test fires. Edit has to come before set, and Update
// writes the row. A QVERIFY that fails in here marks the test failed but returns only from this
// helper, so the caller's remaining lines still run.
void poeLaser(testing_support::TestGameWithDb& g, int estado) {
    data::View v(g.d(), "Nave");
    v.Index("IndPesquisa");
    v.Seek("=", QStringLiteral("Laser"));
    QVERIFY(!v.NoMatch());
    v.Edit();
    v.set("Estado", estado);
    QVERIFY(v.Update());
}

// Gives 0 when nothing has played, which lets data rows use 0 to mean "no sound expected".
int ultimoSom(const testing_support::TestGame& g) { return g.sound.played.empty() ? 0 : g.sound.played.back(); }

}  // namespace

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this by name before each test function, and again before each data row.
    void init();
    void exitsToScreensNotBuiltStayInactive();
    void windowAndLoadValues();
    void loadRunsOncePerRun();
    void channelSwitches_data();
    void channelSwitches();
    void helpLineRunsAndBrightens();
    void footerPictureRunsThroughItsCells();
    void countersShowTheReserves();
    void mouseOverHelp_data();
    void mouseOverHelp();
    void platformIconHover();
    void arrivalAtAPlatformShowsItsPrompt();
    void monthlyLinesHideUnderTheMouse();
    void bridgeButtonSavesEverythingAndHides();
    void artefactLabelSavesAndOpensOverTheFlight();
    void windowsThatSaveNothing_data();
    void windowsThatSaveNothing();
    void stationLabelOpensTheMessages();
    void stationLabelWithDirectAccessGoesToTheDock();
    void stationMessagesShowTheContactRow();
    void keys_data();
    void keys();
    void keypadSteeringRunsFirstAndShortcutsIgnoreIt();
    void keysWorkAsSoonAsTheScreenOpens();
    void keysWorkAfterAClickOnAnyControl_data();
    void keysWorkAfterAClickOnAnyControl();
    void lasers_data();
    void lasers();
    void otherScreensHideAtGameOver();
};

// Before any stand-in exists: a screen the game has not got leaves its exit doing nothing.
void TestFrame::exitsToScreensNotBuiltStayInactive() {
    VooC g;
    auto& f = g.f();
    // Each screen is paired with the actions that lead to it, both click and key where there are
    // two. LabelSabota is enabled first because loading leaves it disabled, and a disabled label
    // would make the check prove nothing.
    const std::vector<std::pair<const char*, std::function<void()>>> saidas = {
        {screens::PonteComando, [&] { f.BotaoPComando->click(); f.BotaoPComando->pressKey(Qt::Key_1); }},
        {screens::GereTripulantes, [&] { f.Reservas->pressKey(Qt::Key_3); }},
        {screens::ReparaNave, [&] { f.Reservas->pressKey(Qt::Key_4); }},
        {screens::DispDadosGerais, [&] { f.Reservas->click(); f.Reservas->pressKey(Qt::Key_S); }},
        {screens::Diario, [&] { f.BotDiario->click(); }},
        {screens::DispFichaCmd, [&] { f.BotCmdFicha->click(); }},
        {screens::DispArtefactos, [&] { f.LabelArtefacto->click(); }},
        {screens::eCommerce, [&] { f.LabelSabota->setEnabled(true); f.LabelSabota->click(); }},
        {screens::OpenPc, [&] { f.ImagePC->click(); }},
    };
    poeJogo(g.vars);
    // Starts at 1 because a hand-over to the bridge clears it to 0; finding 1 at the end shows
    // that no exit got that far.
    g.vars.ReactivaElementos = 1;
    int faltam = 0;
    for (const auto& [nome, saida] : saidas) {
        // Only exits whose screen is unknown to the registry are tried; the others would really
        // open something and upset the checks below.
        if (ui::FormRegistry::known(QString::fromLatin1(nome))) continue;
        ++faltam;
        saida();
    }
    // With no exit tried, the checks below would pass without testing anything, so the test
    // reports a skip instead.
    if (faltam == 0) QSKIP("every screen these exits open is built");
    QVERIFY(f.Visible());
    QVERIFY(nadaGravado(g));
    QVERIFY(g.sound.played.empty());
    QCOMPARE(f.paragens, 0);
    QCOMPARE(g.vars.ReactivaElementos, int16_t(1));
}

// The first test sees the game's own screens; every later one sees stand-ins.
void TestFrame::init() {
    // The exception is matched by the function's name as text, so renaming that test means
    // changing this string too.
    if (QByteArray(QTest::currentTestFunction()) != "exitsToScreensNotBuiltStayInactive")
        testing_support::registerStandIns(flight_test::ecrasDoVoo());
}

void TestFrame::windowAndLoadValues() {
    // Builds the form by hand instead of through VooC, because the variables must be set before
    // the load runs. NaEstacao and ContaFimJogo get non-zero values so that the zeros checked
    // later can only come from the load.
    testing_support::TestGameWithDb g;
    g.vars.newGame();
    g.vars.ReactivaElementos = 1;  // the bridge asks for it before the first load
    g.vars.NaEstacao = 1;
    g.vars.ContaFimJogo = 120;
    poeJogo(g.vars);
    RotasNavegacao f(g.c());
    f.Show();
    // Pins how many random numbers the load takes. Adding or removing a draw shifts every later
    // one in the sequence, so a change to this count should be deliberate.
    QCOMPARE(g.random.draws, 23);
    QCOMPARE(f.Caption(), QString(78, QLatin1Char(' ')) + QStringLiteral("Rotas de Navegação"));
    QVERIFY(!f.controlBox());
    QCOMPARE(f.scale().twipsPerUnit, ui::kTwipsPerCm);
    QCOMPARE(f.window()->pos(), QPoint(0, 20));
    // the frame's twips reach the screen through the form's centimetres
    QCOMPARE(f.InfoBordo->geometry().topLeft(), QPoint(40, 320));
    QCOMPARE(f.BotaoPComando->geometry().topLeft(), QPoint(192, 440));
    QCOMPARE(f.PanelAvisoRuptura->geometry(), QRect(304, 408, 273, 169));

    // These were 1, 1 and 120 before the load, apart from ReactoresActivos, which has to come out
    // as 1.
    QCOMPARE(g.vars.ReactivaElementos, int16_t(0));
    QCOMPARE(g.vars.NaEstacao, int16_t(0));
    QCOMPARE(g.vars.ReactoresActivos, int16_t(1));
    QCOMPARE(g.vars.ContaFimJogo, int16_t(0));
    QCOMPARE(g.vars.DestinoHP, QStringLiteral("INACTIVO"));
    QCOMPARE(f.CelulaTabGraf, int16_t(2));
    QCOMPARE(f.TabGrafActivo, int16_t(1));
    QCOMPARE(f.ResgateEncerrado, 1);
    QCOMPARE(f.EntregaEncerrada, 1);
    QCOMPARE(f.IntervaloOptimizado, int16_t(245));
    QCOMPARE(f.PSOperacionais, 1);
    QCOMPARE(f.SRMOperacional, int16_t(1));
    QCOMPARE(f.DrawWidth, 1);
    QVERIFY(f.TimerContaTempo->Enabled());
    QCOMPARE(f.TimerContaTempo->Interval(), 1000);
    QVERIFY(!f.TimerFimJogo->Enabled());
    QVERIFY(f.TimerAjuda->Enabled());
    QVERIFY(f.TimerMovTabGraf->Enabled());
    QCOMPARE(f.TimerMovTabGraf->Interval(), 850);
    // The picture shown must agree with CelulaTabGraf, which the load leaves at 2; the footer test
    // counts on from there.
    QCOMPARE(f.PicTab->Picture().toImage(), f.PictureClip1.GraphicCell(2).toImage());
    QVERIFY(!f.LabelSabota->Enabled());
    // The failure message carries the control's name, since a bare failure in a loop would not say
    // which one was visible.
    for (ui::Control* c : std::initializer_list<ui::Control*>{f.InfoBordo, f.InfoBordo2, f.MsgRelatorio, f.MsgTripulantes,
                                                              f.MsgStatus, f.MsgMensais, f.Msg2Mensais, f.SSPanelChaves,
                                                              f.SSPanelJogoPerdido, f.AlertaVermelho, f.ImagePC, f.ORX})
        QVERIFY2(!c->Visible(), qPrintable(c->Name));
    QCOMPARE(f.MsgRelatorio->Caption(), QStringLiteral("[3º]-Sistema de Comunicação Activo"));
    QCOMPARE(f.InfoAjuda->Caption(), QStringLiteral("Consulte o dia 1 no Diário de bordo para obter ajuda."));
    // the reserve counters read the reserves at once, before any day has passed
    const std::pair<ui::Label*, const char*> contadores[] = {
        {f.LabelDispRupturaEnergia, "61"}, {f.LabelDispRupturaOxigenio, "77"}, {f.LabelDispRupturaVitamina, "-3"},
        {f.LabelDispRupturaMineral, "250"}, {f.LabelDispRupturaAgua, "42"}};
    for (const auto& [contador, valor] : contadores) QCOMPARE(contador->Caption(), QString::fromLatin1(valor));
    // The colour in the trailing note is written blue, green, red, so C0 E0 FF becomes red FF,
    // green E0, blue C0 in QColor.
    QCOMPARE(f.Legenda->ForeColor, QColor(0xFF, 0xE0, 0xC0));   // &HC0E0FF
}

void TestFrame::loadRunsOncePerRun() {
    VooC g;
    auto& f = g.f();
    // Gives three fields values that differ from a fresh load, then hides and shows the form in
    // both available ways. If showing it loaded it again, ContaFimJogo would return to 0 and the
    // draws would rise above 23.
    f.EstadoSC1 = 1;
    f.AcessoDirectoORX = 1;
    g.vars.ContaFimJogo = 7;
    f.Hide();
    f.setVisible(true);
    f.Show();
    QCOMPARE(f.EstadoSC1, 1);
    QCOMPARE(f.AcessoDirectoORX, int16_t(1));
    QCOMPARE(g.vars.ContaFimJogo, int16_t(7));
    QCOMPARE(g.random.draws, 23);
}

void TestFrame::channelSwitches_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 5; ++n) QTest::addRow("SC%d", n) << n;
}

void TestFrame::channelSwitches() {
    QFETCH(int, n);
    VooC g;
    auto& f = g.f();
    // The two arrays run in parallel: switch n and its channel both sit at index n - 1.
    ui::Label* sw[] = {f.LabelSC1, f.LabelSC2, f.LabelSC3, f.LabelSC4, f.LabelSC5};
    ui::Label* canal[] = {f.InfoBordo, f.InfoBordo2, f.MsgRelatorio, f.MsgTripulantes, f.MsgStatus};
    // A lambda, not a variable, because the states are copied into the array at each call; a
    // single copy would miss the change made by the next click.
    auto estado = [&] {
        const int e[] = {f.EstadoSC1, f.EstadoSC2, f.EstadoSC3, f.EstadoSC4, f.EstadoSC5};
        return e[n - 1];
    };
    sw[n - 1]->click();
    QCOMPARE(ultimoSom(g), 1402);
    QCOMPARE(estado(), 1);
    QVERIFY(canal[n - 1]->Visible());
    QCOMPARE(sw[n - 1]->ForeColor, ui::bgr(0xFFFF));
    // Switching one channel on must leave the other four hidden, as the switches are independent.
    for (int i = 0; i < 5; ++i)
        if (i != n - 1) QVERIFY(!canal[i]->Visible());
    sw[n - 1]->click();
    QCOMPARE(estado(), 0);
    QVERIFY(!canal[n - 1]->Visible());
    QCOMPARE(sw[n - 1]->ForeColor, ui::bgr(0xC0C0C0));
    // One sound per click, for switching off as well as on.
    QCOMPARE(int(g.sound.played.size()), 2);
    // hidden, the channel keeps being written
    canal[n - 1]->setCaption(QStringLiteral("Vessa: relatório"));
    sw[n - 1]->click();
    QCOMPARE(canal[n - 1]->Caption(), QStringLiteral("Vessa: relatório"));
}

void TestFrame::helpLineRunsAndBrightens() {
    VooC g;
    auto& f = g.f();
    const double inicio = f.InfoAjuda->Left();
    // Later steps are fired by hand through the fake timers, so the real pace is checked only
    // here.
    QCOMPARE(f.TimerAjuda->effectiveInterval(), 16);
    g.timers.fire(f.TimerAjuda);
    QCOMPARE(f.InfoAjuda->Left(), inicio + 0.1);
    QCOMPARE(f.InfoAjuda->ForeColor, QColor(5, 5, 5));
    // One tick has been fired already, so this brings the total to 51. Each adds 5 to all three
    // colour parts, and 51 x 5 = 255, which is full white.
    for (int i = 1; i < 51; ++i) g.timers.fire(f.TimerAjuda);
    QCOMPARE(f.InfoAjuda->ForeColor, QColor(255, 255, 255));
    g.timers.fire(f.TimerAjuda);  // all three at 255: back to the dark
    QCOMPARE(f.InfoAjuda->ForeColor, QColor(5, 5, 5));
    // 52 ticks of 0.1 make 5.2. The small tolerance is there because 0.1 has no exact binary form
    // and the error grows with repeated adding.
    QVERIFY(qAbs(f.InfoAjuda->Left() - (inicio + 5.2)) < 1e-9);

    f.InfoAjuda->setLeft(14.5);  // not yet beyond
    g.timers.fire(f.TimerAjuda);
    QVERIFY(qAbs(f.InfoAjuda->Left() - 14.6) < 1e-9);
    // The limit is tested against the position before the step: 14.5 still moves on to 14.6, while
    // 14.6 sends the line back. The returning tick also takes its step, so the line ends at 0.1
    // minus its width, not at minus its width.
    g.timers.fire(f.TimerAjuda);  // re-enters from the left edge
    QVERIFY(qAbs(f.InfoAjuda->Left() - (0.1 - f.InfoAjuda->Width())) < 1e-9);
}

void TestFrame::footerPictureRunsThroughItsCells() {
    VooC g;
    auto& f = g.f();
    QList<int> celulas;
    for (int i = 0; i < 9; ++i) {
        g.timers.fire(f.TimerMovTabGraf);
        celulas << f.CelulaTabGraf;
        QCOMPARE(f.PicTab->Picture().toImage(), f.PictureClip1.GraphicCell(f.CelulaTabGraf).toImage());
    }
    // The strip has nine cells, 0 to 8. Counting goes on from the loaded cell 2, wraps after 8,
    // and nine ticks end where they began.
    QCOMPARE(celulas, (QList<int>{3, 4, 5, 6, 7, 8, 0, 1, 2}));
    // an event puts another strip at another pace
    f.changeFooterStrip(1452, 600);
    QCOMPARE(f.TimerMovTabGraf->Interval(), 600);
    g.timers.fire(f.TimerMovTabGraf);
    // Changing the strip does not restart the count, so the next tick shows cell 3 of the new one.
    // If picture 1452 cannot be had, a blank image is expected instead.
    QCOMPARE(f.PicTab->Picture().toImage(), media::picture(1452).isNull()
                                                ? QImage()
                                                : f.PictureClip1.GraphicCell(3).toImage());
    // stopped by crew life, the picture stands on its cell until it is switched on again
    f.TabGrafActivo = 0;
    const QImage parada = f.PicTab->Picture().toImage();
    g.timers.fire(f.TimerMovTabGraf);
    g.timers.fire(f.TimerMovTabGraf);
    QCOMPARE(f.CelulaTabGraf, int16_t(3));
    QCOMPARE(f.PicTab->Picture().toImage(), parada);
    // Resuming gives cell 4, straight after 3: the ticks that fired while stopped were not
    // counted.
    f.TabGrafActivo = 1;
    g.timers.fire(f.TimerMovTabGraf);
    QCOMPARE(f.CelulaTabGraf, int16_t(4));
}

void TestFrame::countersShowTheReserves() {
    VooC g;
    poeJogo(g.vars);
    // The form loaded before poeJogo changed the reserves, so the counters have to be refreshed by
    // an explicit call.
    g.f().MostraValoresNave();
    QCOMPARE(g.f().LabelDispRupturaEnergia->Caption(), QStringLiteral("61"));
    QCOMPARE(g.f().LabelDispRupturaOxigenio->Caption(), QStringLiteral("77"));
    QCOMPARE(g.f().LabelDispRupturaVitamina->Caption(), QStringLiteral("-3"));
    QCOMPARE(g.f().LabelDispRupturaMineral->Caption(), QStringLiteral("250"));
    QCOMPARE(g.f().LabelDispRupturaAgua->Caption(), QStringLiteral("42"));
}

void TestFrame::mouseOverHelp_data() {
    QTest::addColumn<QString>("controlo");
    QTest::addColumn<int>("acesso");
    QTest::addColumn<QString>("legenda");
    // Texts are read as UTF-8 because several carry accents; Latin-1 decoding would garble "Mês".
    const std::pair<const char*, const char*> linhas[] = {
        {"ORX", "ORX"}, {"LabelDia", "Dia"}, {"LabelMes", "Mês"}, {"LabelAno", "Ano"},
        {"BotaoPComando", "Activa Ponte-Comando"}, {"Reservas", "Activa Stocks"},
        {"BotDiario", "Activa Diàrio de Bordo"}, {"BotCmdFicha", "Activa Ficha-Comandante"},
        {"LabelArtefacto", "Artefactos encontrados"}, {"LabelSabota", "Alerta - provavel Violação do Sistema"},
        {"LabelSC1", "Sistema de Comunicação[1] on/off"}, {"LabelSC5", "Sistema de Comunicação[5] on/off"},
    };
    for (auto [c, t] : linhas) QTest::newRow(c) << QString::fromUtf8(c) << 0 << QString::fromUtf8(t);
    // The same label appears twice because its help depends on AcessoDirectoORX, as its click
    // does.
    QTest::newRow("ORX label, messages") << "LabelActivaPaineOrx" << 0 << "Mensagens da ORX";
    QTest::newRow("ORX label, direct access") << "LabelActivaPaineOrx" << 1 << "Acesso directo a ORX";
}

void TestFrame::mouseOverHelp() {
    QFETCH(QString, controlo);
    QFETCH(int, acesso);
    QFETCH(QString, legenda);
    VooC g;
    g.f().AcessoDirectoORX = int16_t(acesso);
    ui::Control* c = g.f().control(controlo);
    // Controls are looked up by name, so a wrong name in the table fails here instead of crashing
    // on the next line.
    QVERIFY(c);
    c->setEnabled(true);  // the INF label is disabled until data arrive
    c->hover();
    QCOMPARE(g.f().Legenda->Caption(), legenda);
}

void TestFrame::platformIconHover() {
    VooC g;
    auto& f = g.f();
    f.ImagePC->hover();
    QCOMPARE(f.Legenda->Caption(), QStringLiteral("Plataforma Comercial"));
    QCOMPARE(f.MsgRelatorio->Caption(), QStringLiteral("Plataforma Comercial detectada"));
    QVERIFY(f.ImgEfeitos->Visible());
    QCOMPARE(f.ImgEfeitos->Picture().toImage(), media::picture(83).toImage());
    // the channels themselves do nothing under the mouse
    f.Legenda->setCaption(QString());
    for (ui::Label* l : {f.InfoBordo, f.InfoBordo2, f.MsgRelatorio, f.MsgTripulantes, f.MsgStatus}) l->hover();
    QCOMPARE(f.Legenda->Caption(), QString());
}

// The navigation's platform zones call this on arrival; the icon then shows the prompt again.
void TestFrame::arrivalAtAPlatformShowsItsPrompt() {
    VooC g;
    auto& f = g.f();
    poeJogo(g.vars);
    f.arriveAtPlatform(4);
    QVERIFY(f.ImagePC->Visible());
    QCOMPARE(g.vars.NumPC, int16_t(4));
    QVERIFY(mostrado(g, screens::OpenPc));
    testing_support::StandInScreen* prompt = testing_support::standIn(g.c(), screens::OpenPc);
    QCOMPARE(prompt->activations, 1);
    // another arrival while the prompt is open only brings it forward, with the new number
    f.arriveAtPlatform(6);
    QCOMPARE(g.vars.NumPC, int16_t(6));
    // Still 1 after the second arrival: the open prompt is reused, though NumPC has already moved
    // from 4 to 6.
    QCOMPARE(prompt->activations, 1);
    // Unloading the prompt forces the click to open it again. The icon keeps the last platform, so
    // NumPC stays 6, and opening the prompt neither saves nor stops the flight.
    ecra(g, screens::OpenPc)->Unload();
    f.ImagePC->click();
    QVERIFY(mostrado(g, screens::OpenPc));
    QCOMPARE(g.vars.NumPC, int16_t(6));
    QVERIFY(nadaGravado(g));
    QCOMPARE(f.paragens, 0);
}

void TestFrame::monthlyLinesHideUnderTheMouse() {
    VooC g;
    for (ui::Label* l : {g.f().MsgMensais, g.f().Msg2Mensais}) {
        // The load leaves both lines hidden, so each is shown first; otherwise the check would
        // pass without the hover doing anything.
        l->setVisible(true);
        l->hover();
        QVERIFY(!l->Visible());
    }
}

void TestFrame::bridgeButtonSavesEverythingAndHides() {
    VooC g;
    auto& f = g.f();
    poeJogo(g.vars);
    // Set to 1 so that the 0 checked below is the hand-over's doing.
    g.vars.ReactivaElementos = 1;
    f.BotaoPComando->click();
    QVERIFY(gravouTudo(g));
    QCOMPARE(ultimoSom(g), 25);
    QCOMPARE(g.vars.ReactivaElementos, int16_t(0));
    QCOMPARE(f.paragens, 1);
    QVERIFY(mostrado(g, screens::PonteComando));
    QVERIFY(!f.Visible());
    // hidden, the clock goes on
    g.dia();
    // Day 17 becomes 18 although the flight form is hidden, so hiding it must not stop the game's
    // clock.
    QCOMPARE(g.vars.DiaJogo, 18.0);
}

void TestFrame::artefactLabelSavesAndOpensOverTheFlight() {
    VooC g;
    auto& f = g.f();
    poeJogo(g.vars);
    f.PesquisaArtefactos = 1;
    f.LabelArtefacto->setForeColor(ui::bgr(0xFF80FF));  // found one
    g.vars.ReactivaElementos = 1;
    f.LabelArtefacto->click();
    // Looks at the first sound played, not the last, so it stays true if opening the window adds a
    // sound of its own.
    QCOMPARE(g.sound.played.front(), 140);
    QCOMPARE(f.LabelArtefacto->ForeColor, ui::bgr(0xFFFFC0));
    // The visit clears the mark of a find: both the flag and the label's colour return to their
    // resting values.
    QCOMPARE(f.PesquisaArtefactos, int16_t(0));
    QVERIFY(gravouTudo(g));
    QCOMPARE(g.vars.ReactivaElementos, int16_t(0));
    QCOMPARE(f.paragens, 1);
    QVERIFY(mostrado(g, screens::DispArtefactos));
    // Unlike the bridge button, this hand-over saves everything yet leaves the flight on screen.
    QVERIFY(f.Visible());
}

void TestFrame::windowsThatSaveNothing_data() {
    QTest::addColumn<QString>("controlo");
    QTest::addColumn<QString>("janela");
    QTest::addColumn<int>("som");
    QTest::addColumn<int>("paragens");
    QTest::newRow("stocks") << "Reservas" << screens::DispDadosGerais << 133 << 1;
    QTest::newRow("diary") << "BotDiario" << screens::Diario << 132 << 1;
    QTest::newRow("commander card") << "BotCmdFicha" << screens::DispFichaCmd << 18 << 1;
    QTest::newRow("cosmos data") << "LabelSabota" << screens::eCommerce << 140 << 1;
    // The one row with 0 sounds and 0 stops: the platform prompt opens silently and does not halt
    // the flight.
    QTest::newRow("platform prompt") << "ImagePC" << screens::OpenPc << 0 << 0;
}

void TestFrame::windowsThatSaveNothing() {
    QFETCH(QString, controlo);
    QFETCH(QString, janela);
    QFETCH(int, som);
    QFETCH(int, paragens);
    VooC g;
    auto& f = g.f();
    poeJogo(g.vars);
    g.vars.ReactivaElementos = 1;
    ui::Control* c = f.control(controlo);
    // Some of these controls are disabled or hidden after the load, so both are set before the
    // click.
    c->setEnabled(true);
    c->setVisible(true);
    c->click();
    QVERIFY(nadaGravado(g));
    QCOMPARE(ultimoSom(g), som);
    QCOMPARE(f.paragens, paragens);
    // These windows leave the flag at 1, whereas the exits that save clear it to 0.
    QCOMPARE(g.vars.ReactivaElementos, int16_t(1));
    QVERIFY(g.c().forms().created(janela)->Visible());
    QVERIFY(f.Visible());
    if (controlo == "LabelSabota") {  // one visit per cosmos-data event
        QVERIFY(!f.LabelSabota->Enabled());
        g.c().forms().created(janela)->Hide();
        // The first visit disabled the label. With the window hidden again, a second click must
        // not bring it back.
        f.LabelSabota->click();
        QVERIFY(!g.c().forms().created(janela)->Visible());
    }
}

void TestFrame::stationLabelOpensTheMessages() {
    VooC g;
    auto& f = g.f();
    poeJogo(g.vars);
    f.LabelActivaPaineOrx->click();
    QCOMPARE(ultimoSom(g), 140);
    QCOMPARE(f.paragens, 1);
    QVERIFY(f.SSPanelChaves->Visible());
    // Without direct access the label only opens the message panel: the flight stops, but nothing
    // is saved and the form stays.
    QVERIFY(nadaGravado(g));
    f.FechaSSPanelChaves->click();
    QCOMPARE(ultimoSom(g), 7);
    QVERIFY(!f.SSPanelChaves->Visible());
}

void TestFrame::stationLabelWithDirectAccessGoesToTheDock() {
    VooC g;
    auto& f = g.f();
    poeJogo(g.vars);
    f.AcessoDirectoORX = 1;
    f.NavCmd2Presente = 1;
    // The colour, the three pictures and NavCmd2Presente get values that the docking has to undo,
    // so each check below sees a real change.
    f.LabelActivaPaineOrx->setForeColor(ui::bgr(0x0000FF));
    for (ui::Image* i : {f.navigation().ImgMedKit, f.navigation().ImgEqSobrevive, f.navigation().ImgNavCmd2}) i->setVisible(true);
    g.vars.ReactivaElementos = 1;
    f.LabelActivaPaineOrx->click();
    QVERIFY(g.sound.played.empty());
    for (ui::Image* i : {f.navigation().ImgMedKit, f.navigation().ImgEqSobrevive, f.navigation().ImgNavCmd2}) QVERIFY(!i->Visible());
    QCOMPARE(f.NavCmd2Presente, int16_t(0));
    QCOMPARE(f.escondidos, 1);
    QVERIFY(gravouTudo(g));
    QCOMPARE(g.vars.ReactivaElementos, int16_t(0));
    QCOMPARE(f.paragens, 1);
    QVERIFY(mostrado(g, screens::ConstrucaoORX));
    QVERIFY(!f.Visible());
    // Direct access is used up by the docking, and the label's colour goes back with it.
    QCOMPARE(f.AcessoDirectoORX, int16_t(0));
    QCOMPARE(f.LabelActivaPaineOrx->ForeColor, ui::bgr(0xC0FFC0));
    QVERIFY(!f.SSPanelChaves->Visible());
}

void TestFrame::stationMessagesShowTheContactRow() {
    VooC g;
    // The lookup ignores case, but the caption shows the key as the row spells it, with its
    // capital M.
    g.f().showStationMessage(QStringLiteral("melhoramentos"));  // keys match whatever the case
    QVERIFY(g.f().SSPanelChaves->Visible());
    QCOMPARE(g.f().LabelNomeChave->Caption(), QStringLiteral("Melhoramentos"));
}

void TestFrame::keys_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("ecra");
    QTest::addColumn<bool>("gravaReservas");
    QTest::addColumn<bool>("limpaReactiva");
    QTest::newRow("1 bridge") << int(Qt::Key_1) << screens::PonteComando << true << true;
    QTest::newRow("3 crew") << int(Qt::Key_3) << screens::GereTripulantes << true << true;
    QTest::newRow("4 repair") << int(Qt::Key_4) << screens::ReparaNave << true << true;
    QTest::newRow("S stocks") << int(Qt::Key_S) << screens::DispDadosGerais << false << false;
    // A control row: an unassigned digit still reaches the steering but must not save, sound or
    // open anything.
    QTest::newRow("2 nothing") << int(Qt::Key_2) << "" << false << false;
}

void TestFrame::keys() {
    QFETCH(int, tecla);
    QFETCH(QString, ecra);
    QFETCH(bool, gravaReservas);
    QFETCH(bool, limpaReactiva);
    // every key-forwarding button of the frame does the same
    for (const char* botao : {"BotaoPComando", "BotCmdFicha", "Reservas"}) {
        // A new game for each button, so that counters, sounds and saved rows from the previous
        // button cannot carry over.
        VooC g;
        auto& f = g.f();
        poeJogo(g.vars);
        g.vars.ReactivaElementos = 1;
        f.control<ui::SSCommand>(botao)->pressKey(Qt::Key(tecla));
        // Steering sees every key exactly once, including those that also serve as shortcuts.
        QCOMPARE(f.teclasAoVolante.size(), 1);
        QCOMPARE(gravouReservas(g), gravaReservas);
        QVERIFY(!variavelGravada(g, "dia"));  // the calendar is not saved by a key
        QCOMPARE(g.vars.ReactivaElementos, int16_t(limpaReactiva ? 0 : 1));
        // Key 1 and a click on the bridge button differ here: the click hides the flight and saves
        // the calendar too, the key does neither.
        QVERIFY(f.Visible());  // the screen comes over the flight screen
        if (ecra.isEmpty()) {
            QVERIFY(g.sound.played.empty());
            QCOMPARE(f.paragens, 0);
            continue;
        }
        QCOMPARE(ultimoSom(g), 25);
        QCOMPARE(f.paragens, 1);
        QVERIFY2(g.c().forms().created(ecra)->Visible(), botao);
    }
}

void TestFrame::keypadSteeringRunsFirstAndShortcutsIgnoreIt() {
    VooC g;
    auto& f = g.f();
    // The keypad modifier makes this a steering key: 104 is the Windows code for keypad 8 (96 +
    // 8). The plain 1 further down gives 49, its character code, and is both steered and taken as
    // a shortcut.
    f.BotaoPComando->pressKey(Qt::Key_8, Qt::KeypadModifier);
    QCOMPARE(f.teclasAoVolante, QList<int>{104});
    QVERIFY(g.sound.played.empty());
    f.BotaoPComando->pressKey(Qt::Key_1);
    QCOMPARE(f.teclasAoVolante, (QList<int>{104, 49}));
    QVERIFY(!f.ecraJaMostradoAoVolante);  // steering ran before the shortcut showed the bridge
    QVERIFY(mostrado(g, screens::PonteComando));
    QCOMPARE(g.vars.TeclaPremida, 49.0);
}

// The player types a shortcut without first clicking a button: one of them holds the focus.
void TestFrame::keysWorkAsSoonAsTheScreenOpens() {
    VooC g;
    auto& f = g.f();
    // Asks the window which child holds its focus, which works even when the window is not the
    // active one on the desktop. No button is clicked beforehand, so the form itself must have
    // given one the focus.
    QWidget* foco = f.window()->focusWidget();
    QVERIFY(foco);
    QTest::keyClick(foco, Qt::Key_S);
    QCOMPARE(f.teclasAoVolante, QList<int>{83});
    QVERIFY(mostrado(g, screens::DispDadosGerais));
}

// A click on a label, a picture, the sector or the form itself leaves the keyboard where it was:
// none of them takes the focus, so the shortcuts go on working ("click the asteroid, then D").
void TestFrame::keysWorkAfterAClickOnAnyControl_data() {
    QTest::addColumn<QString>("alvo");  // the control clicked; empty for the form's background
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("ecra");  // the screen the key brings; empty for the lasers
    const std::pair<const char*, const char*> alvos[] = {{"a label", "MsgStatus"},
                                                         {"the sector", "ImageGrelha"},
                                                         {"a picture", "ORX"},
                                                         {"a picture box", "PicBaseTab"},
                                                         {"the form", ""}};
    const std::tuple<const char*, int, const char*> teclas[] = {{"1", Qt::Key_1, "PonteComando"},
                                                                {"3", Qt::Key_3, "GereTripulantes"},
                                                                {"4", Qt::Key_4, "ReparaNave"},
                                                                {"S", Qt::Key_S, "DispDadosGerais"},
                                                                {"D", Qt::Key_D, ""}};
    // Every target is combined with every key, 5 x 5 = 25 rows, each with its own name in the
    // report.
    for (const auto& [que, nome] : alvos)
        for (const auto& [rotulo, tecla, ecra] : teclas)
            QTest::addRow("%s, then %s", que, rotulo)
                << QString::fromLatin1(nome) << tecla << QString::fromLatin1(ecra);
}

void TestFrame::keysWorkAfterAClickOnAnyControl() {
    QFETCH(QString, alvo);
    QFETCH(int, tecla);
    QFETCH(QString, ecra);
    VooC g;
    auto& f = g.f();
    // State 61 and energy 100 are enough for the lasers to fire, so the D rows can tell a lost key
    // from a refused shot.
    poeLaser(g, 61);
    g.vars.NivelEnergia = 100;
    QWidget* janela = f.window();
    QWidget* clicado = alvo.isEmpty() ? janela : f.control(alvo);
    QVERIFY(clicado);
    // Targets such as ORX are hidden by the load and have to be shown before they can be clicked.
    clicado->setVisible(true);
    QTest::mouseClick(clicado, Qt::LeftButton, {}, alvo.isEmpty() ? QPoint(2, 2) : clicado->rect().center());
    // QTest sends a key straight to the widget it is given, so the test must find the focus
    // itself. Falling back to the window avoids a null widget when no child holds it.
    QWidget* foco = janela->focusWidget() ? janela->focusWidget() : janela;
    QTest::keyClick(foco, Qt::Key(tecla));
    QCOMPARE(f.teclasAoVolante.size(), 1);
    if (ecra.isEmpty()) {
        QCOMPARE(f.MsgRelatorio->Caption(), QStringLiteral("Lasers activos. "));
        QCOMPARE(f.disparos, 1);
    } else {
        QVERIFY(mostrado(g, ecra.toLatin1().constData()));
    }
}

void TestFrame::lasers_data() {
    QTest::addColumn<int>("estado");
    QTest::addColumn<double>("energia");
    QTest::addColumn<QString>("relatorio");
    QTest::addColumn<double>("energiaDepois");
    QTest::addColumn<int>("disparos");
    // The rows sit on either side of both limits: state 60 blocks and 61 works, energy 74 is
    // refused and 75 fires. A shot costs 2, so 75 becomes 73, while a refusal costs nothing.
    QTest::newRow("blocked at 60") << 60 << 100.0 << "Problemas com os Lasers - Lasers bloqueados. " << 100.0 << 0;
    QTest::newRow("no energy at 74") << 61 << 74.0 << "Lasers inactivos - Energia insuficiente. " << 74.0 << 0;
    QTest::newRow("fire at 75") << 61 << 75.0 << "Lasers activos. " << 73.0 << 1;
}

void TestFrame::lasers() {
    QFETCH(int, estado);
    QFETCH(double, energia);
    QFETCH(QString, relatorio);
    QFETCH(double, energiaDepois);
    QFETCH(int, disparos);
    VooC g;
    poeLaser(g, estado);
    g.vars.NivelEnergia = energia;
    g.f().Reservas->pressKey(Qt::Key_D);
    QCOMPARE(g.f().MsgRelatorio->Caption(), relatorio);
    QCOMPARE(g.vars.NivelEnergia, energiaDepois);
    QCOMPARE(g.f().disparos, disparos);
    // Only a real shot makes a sound; both refusals are reported in text alone.
    QCOMPARE(ultimoSom(g), disparos ? 49 : 0);
    QVERIFY(nadaGravado(g));
}

void TestFrame::otherScreensHideAtGameOver() {
    VooC g;
    // Every screen is opened first, so that what is hidden afterwards was hidden by FechaAreas.
    for (const QString& n : flight_test::ecrasDoVoo()) g.c().forms().find(n)->Show();
    g.f().FechaAreas();
    for (const char* n : {screens::PonteComando, screens::ReparaNave, screens::GereTripulantes, screens::ConstrucaoORX})
        QVERIFY(!mostrado(g, n));
    // Only the four work areas close; the windows that lie over the flight stay open, as does the
    // flight itself.
    for (const char* n : {screens::DispDadosGerais, screens::Diario, screens::OpenPc}) QVERIFY(mostrado(g, n));
    QVERIFY(g.f().Visible());
}

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(TestFrame)
#include "test_frame.moc"
