// The supplementary deposits day by day on the clock: growth, the label's level colours, the
// break at 100, the pour into the reserves, the help over the labels; and the solar panels'
// danger line.
#include "CrewLifeKit.h"
#include <QtTest>

using vida_test::Dias;

namespace {

// The values are written blue, green, red from the high byte down, so 0x0000FF is red and 0x80C0FF
// is orange, not light blue.
QColor cor(uint32_t bgr) { return ui::bgr(bgr); }

// A game whose clock runs only the deposits' day.
struct Depositos : Dias {
    // "S" is a fitted module and "N" one not fitted. With Suplementos alone running, no other
    // routine of the day touches the reserves, so the tests can expect exact sums.
    Depositos(const char* dsm, const char* eps) {
        modulo("DSM", dsm);
        modulo("EPS", eps);
        soCorrem({"Suplementos"});
    }
    // Each day adds one unit to a fitted deposit, so the days given to successive calls add up to
    // the level until it breaks or is poured out.
    void dias(int n) {
        for (int i = 0; i < n; ++i) dia();
    }
};

const QString kQuebraDSM = QStringLiteral("[DSM] - Quebra nos recursos Suplementares por excesso.");
const QString kQuebraEPS = QStringLiteral("[EPS] - Quebra nos recursos Suplementares por excesso.");

}  // namespace

class TestDepositos : public QObject {
    Q_OBJECT
private slots:
    // The calls stop on both sides of each colour limit: pale at 1, green from 2 to 51, orange
    // from 52 to 76, red from 77. The days 1, 1, 49, 1, 24, 1 and 22 make 99, and one more breaks
    // the deposit.
    void aFittedDepositGrowsColoursAndBreaks() {
        Depositos g("S", "N");
        CrewLife& v = g.vida();
        const QString antes = g.f().InfoBordo2->Caption();
        g.dias(1);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("1"));
        QCOMPARE(v.DepS01->ForeColor, cor(0xC0FFFF));
        QCOMPARE(v.DispDS02->Caption(), QStringLiteral("0"));
        g.dias(1);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("2"));
        QCOMPARE(v.DepS01->ForeColor, cor(0x00FF00));
        g.dias(49);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("51"));
        QCOMPARE(v.DepS01->ForeColor, cor(0x00FF00));
        g.dias(1);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("52"));
        QCOMPARE(v.DepS01->ForeColor, cor(0x80C0FF));
        g.dias(24);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("76"));
        QCOMPARE(v.DepS01->ForeColor, cor(0x80C0FF));
        g.dias(1);
        QCOMPARE(v.DepS01->ForeColor, cor(0x0000FF));
        g.dias(22);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("99"));
        // At 99 the deposit is still whole, and no message has replaced the one read at the start.
        QCOMPARE(g.f().InfoBordo2->Caption(), antes);
        g.dias(1);  // the hundredth unit breaks the deposit: it is lost
        QCOMPARE(g.f().InfoBordo2->Caption(), kQuebraDSM);
        // The display is written before the deposit is emptied, so on the day of the break it
        // shows 100 while the counter is already 0.
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("100"));
        QCOMPARE(v.DepositoDSM, 0);
        g.dias(1);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("1"));
        QCOMPARE(v.DepS01->ForeColor, cor(0xC0FFFF));
        QCOMPARE(v.DispDS02->Caption(), QStringLiteral("0"));
    }

    // One deposit breaks a day: the minerals' on the hundredth, the energy's the day after.
    void bothFullOnOneDay() {
        Depositos g("S", "S");
        g.dias(99);
        QCOMPARE(g.vida().DispDS02->Caption(), QStringLiteral("99"));
        g.dias(1);
        QCOMPARE(g.f().InfoBordo2->Caption(), kQuebraDSM);
        // Both reached 100 on this day, but the break of the minerals leaves the energy for
        // tomorrow: its deposit is still full.
        QCOMPARE(g.vida().DepositoEPS, int16_t(100));
        g.dias(1);
        QCOMPARE(g.f().InfoBordo2->Caption(), kQuebraEPS);
        // The waiting deposit grows once more before it breaks, from 100 to 101, while the
        // minerals have started again at 1.
        QCOMPARE(g.vida().DispDS02->Caption(), QStringLiteral("101"));
        QCOMPARE(g.vida().DepositoEPS, int16_t(0));
        QCOMPARE(g.vida().DispDS01->Caption(), QStringLiteral("1"));
    }

    // The five units are lost on the first day that finds the module taken out; they are not kept
    // for a later fitting.
    void unfittingEmptiesTheDeposit() {
        Depositos g("N", "S");
        g.dias(5);
        QCOMPARE(g.vida().DepositoEPS, int16_t(5));
        g.modulo("EPS", "N");
        g.dias(1);
        QCOMPARE(g.vida().DepositoEPS, int16_t(0));
        QCOMPARE(g.vida().DispDS02->Caption(), QStringLiteral("0"));
    }

    void pouringIntoTheReserves() {
        Depositos g("S", "N");
        // 99 is the most a deposit holds without breaking, so the pour is the largest possible on
        // a whole one.
        g.dias(99);
        CrewLife& v = g.vida();
        g.vars.NivelMinerais = 90;
        v.DepS01->click();
        // The reserve of 90 takes the full 99 units.
        QCOMPARE(g.vars.NivelMinerais, 189.0);  // no upper bound
        QCOMPARE(v.DepositoDSM, 0);
        QCOMPARE(v.DepS01->ForeColor, cor(0xC0FFFF));
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("99"));  // rewritten only by the next day
        QVERIFY(g.sound.played.empty());
        g.dias(1);
        // Counted from the emptied deposit: 0 and one day make 1, not 100.
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("1"));

        // a module not fitted pours nothing
        const double energia = g.vars.NivelEnergia;
        v.DepS02->click();
        // The click answers on the display alone; the word stays until the next day writes the
        // level, 0, over it.
        QCOMPARE(v.DispDS02->Caption(), QStringLiteral("inactivo"));
        QCOMPARE(g.vars.NivelEnergia, energia);
        g.dias(1);
        QCOMPARE(v.DispDS02->Caption(), QStringLiteral("0"));
    }

    // Hovering writes the help on the Legenda and must leave the label's own caption alone. The
    // help is fixed text: the last label's says [on] while its caption is "off".
    void helpOverTheLabels() {
        Depositos g("S", "N");
        CrewLife& v = g.vida();
        const struct {
            ui::Label* l;
            const char* ajuda;
            const char* caption;
        } casos[] = {
            {v.DepS01, "Deposito Suplementar Minerais", "DSM"},
            {v.DepS02, "Energética Provisão Solar", "EPS"},
            {v.DispDS01, "DSM[on] clique/transfira Minerais->Stock", "on"},
            {v.DispDS02, "EPS[on] clique/transfira Energia->Stock", "off"},
        };
        for (const auto& c : casos) {
            c.l->hover();
            QCOMPARE(g.f().Legenda->Caption(), QString::fromUtf8(c.ajuda));
            QCOMPARE(c.l->Caption(), QString::fromUtf8(c.caption));
        }
        // The first day replaces the "on" with the level, so the captions in the table hold only
        // before a day has run.
        g.dias(1);
        QCOMPARE(v.DispDS01->Caption(), QStringLiteral("1"));
    }

    // The line lies at 20, included, and negative energy counts as below it. The last row is under
    // the line at 3, but without the research there is no warning.
    void solarPanelsDangerLine_data() {
        QTest::addColumn<QString>("pesquisa");
        QTest::addColumn<double>("energia");
        QTest::addColumn<bool>("escrita");
        QTest::newRow("research done, 20") << "S" << 20.0 << true;
        QTest::newRow("research done, below 0") << "S" << -5.0 << true;
        QTest::newRow("research done, 21") << "S" << 21.0 << false;
        QTest::newRow("no research") << "N" << 3.0 << false;
    }
    void solarPanelsDangerLine() {
        QFETCH(QString, pesquisa);
        QFETCH(double, energia);
        QFETCH(bool, escrita);
        Dias g;
        auto* alerta = g.f().AlertaVermelho;
        // The text may already hold something, so the rows without a warning compare with what was
        // there before.
        const QString antes = alerta->Text();
        g.vars.PesquisaIA = pesquisa;
        g.vars.NivelEnergia = energia;
        g.vida().ControVentoSolarPBordo();
        QCOMPARE(alerta->Text(),
                 escrita ? QStringLiteral("Perigo: Paineis Solares(PS) - decréscimo perigoso de energia.") : antes);
        QVERIFY(!alerta->Visible());  // left as it was
    }
};

QTEST_MAIN(TestDepositos)
#include "test_depositos.moc"
