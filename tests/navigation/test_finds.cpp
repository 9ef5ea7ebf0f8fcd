// The orbital view's frames, the portal chart, the daily sonar and the geologist's find.
#include "ExplorationKit.h"
#include "data/View.h"

using nav_test::Expedicao;

namespace {

const QString kSonar = QStringLiteral("[Activar Sonar]-para detecção B.Negros");
const QString kGeologia = QStringLiteral("Estudo - Geologia [obtenção Minerios preciosos]");

}  // namespace

class TestFinds : public QObject {
    Q_OBJECT
private slots:
    // Two frames alternate on every tick of 300 ms, round and round.
    void orbitalViewAlternates() {
        Expedicao e;
        Navigation& n = e.nav();
        data::View& frames = e.f().DataOrbital;
        QCOMPARE(frames.RecordCount(), 2);
        QCOMPARE(n.TimerOrbital->Interval(), 300);
        n.TimerOrbital->setEnabled(true);
        const data::RowId primeiro = frames.Bookmark();
        std::vector<data::RowId> vistos;
        for (int i = 0; i < 4; ++i) {
            e.step(n.TimerOrbital);
            vistos.push_back(frames.Bookmark());
        }
        QVERIFY(vistos[0] != primeiro);
        QCOMPARE(vistos[1], primeiro);
        QCOMPARE(vistos[2], vistos[0]);
        QCOMPARE(vistos[3], primeiro);
        QVERIFY(e.messages.shown.empty());
        QVERIFY(e.running(n.TimerOrbital));
    }

    // With one frame or none, the box once, the view off before it shows, and off it stays however
    // often the sector starts it again.
    void tooFewOrbitalFrames() {
        for (int apagadas : {1, 2}) {
            Expedicao e;
            Navigation& n = e.nav();
            {
                data::View v(*e.db, QStringLiteral("Orbital1"));
                for (int i = 0; i < apagadas; ++i) QVERIFY(v.MoveFirst() && v.Delete());
            }
            e.f().DataOrbital.Refresh();
            bool ligadoNaCaixa = true;
            e.messages.onShow = [&](const auto&) { ligadoNaCaixa = e.running(n.TimerOrbital); };
            n.TimerOrbital->setEnabled(true);
            e.timers.advance(300);
            QCOMPARE(int(e.messages.shown.size()), 1);
            QCOMPARE(e.messages.last().prompt, QStringLiteral("Elementos insuficientes para a animação."));
            QCOMPARE(e.messages.last().title, QStringLiteral("Não é possivel efectuar esta animação !"));
            QCOMPARE(e.messages.last().style, ui::vbExclamation + ui::vbOKOnly);
            QVERIFY(!ligadoNaCaixa);
            QVERIFY(!e.running(n.TimerOrbital));
            n.TimerOrbital->setEnabled(true);  // the sector starts again
            e.timers.advance(3000);
            QCOMPARE(int(e.messages.shown.size()), 1);
            QVERIFY(!e.running(n.TimerOrbital));
        }
    }

    // The zone a hovered portal leads to; outside 1..9 it is unknown.
    void portalChart_data() {
        QTest::addColumn<int>("zona");
        QTest::addColumn<QString>("texto");
        const char* const zonas[] = {"DESCONHECIDA", "MERCURIO", "VENUS",   "TERRA",  "TARSA",       "JUPITER",
                                     "SATURNO",      "URANO",    "NEPTUNO", "PLUTÃO", "DESCONHECIDA"};
        for (int z = 0; z <= 10; ++z)
            QTest::addRow("%d", z) << z
                                   << QStringLiteral("[Portal Cosmico]Proxima Zona -> ") + QString::fromUtf8(zonas[z]);
        QTest::newRow("-1") << -1 << QStringLiteral("[Portal Cosmico]Proxima Zona -> DESCONHECIDA");
    }
    void portalChart() {
        QFETCH(int, zona);
        QFETCH(QString, texto);
        Expedicao e;
        e.nav().ProximaZona = zona;
        e.nav().CartaSolar();
        QCOMPARE(e.f().MsgRelatorio->Caption(), texto);
    }

    // The sonar shows the black hole when the first astrophysicist in the profession's order works
    // at the sonar post; the other one's post does not count, and it is never hidden here.
    void sonar_data() {
        QTest::addColumn<QString>("primeiro");  // posts of the astrophysicists, in the index's order
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("mostra");
        QTest::newRow("at the sonar") << kSonar << QString() << true;
        QTest::newRow("elsewhere") << "Ponte Comando" << QString() << false;
        QTest::newRow("only the second at the sonar") << "Ponte Comando" << kSonar << false;
        QTest::newRow("none aboard") << QString() << QString() << false;
    }
    void sonar() {
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        QFETCH(bool, mostra);
        Expedicao e;
        if (!primeiro.isEmpty()) e.aboard(QStringLiteral("Alda Reis"), QStringLiteral("AstroFisica"), primeiro);
        if (!segundo.isEmpty()) e.aboard(QStringLiteral("Bento Sa"), QStringLiteral("AstroFisica"), segundo);
        Navigation& n = e.nav();
        n.Buraco1->setVisible(false);
        n.ActivarSonar();
        QCOMPARE(n.Buraco1->Visible(), mostra);
        n.Buraco1->setVisible(true);
        n.ActivarSonar();
        QVERIFY(n.Buraco1->Visible());
    }

    // The geologist at the study post finds 25 while the last beacon named SATURNO and 50 for URANO,
    // every day, into the minerals' stock row too; anywhere else, or off the post, nothing.
    void geologist_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("zonaSOS");
        QTest::addColumn<double>("ganho");
        QTest::newRow("URANO") << kGeologia << "URANO" << 50.0;
        QTest::newRow("SATURNO") << kGeologia << "SATURNO" << 25.0;
        QTest::newRow("TERRA") << kGeologia << "TERRA" << 0.0;
        QTest::newRow("no beacon yet") << kGeologia << " " << 0.0;
        QTest::newRow("off the post") << "Ponte Comando"
                                      << "URANO" << 0.0;
    }
    void geologist() {
        QFETCH(QString, area);
        QFETCH(QString, zonaSOS);
        QFETCH(double, ganho);
        Expedicao e;
        e.aboard(QStringLiteral("Otavio Barcelos"), QStringLiteral("Geologo"), area);
        e.grava("NaveStocks", "BMinerais", {{"Stock", 40}});
        Navigation& n = e.nav();
        n.ZonaSOS = zonaSOS;
        e.vars.NivelMinerais = 40;
        e.f().MsgStatus->setCaption(QStringLiteral("-"));
        n.AumentaMinerais();
        n.AumentaMinerais();  // the next day as well
        QCOMPARE(e.vars.NivelMinerais, 40 + 2 * ganho);
        QCOMPARE(double(e.inteiro("NaveStocks", "BMinerais", "Stock")), 40 + 2 * ganho);
        QCOMPARE(e.f().MsgStatus->Caption(),
                 ganho > 0 ? QStringLiteral("Geologo: Minerais preciosos detectados ...") : QStringLiteral("-"));
    }
};

QTEST_MAIN(TestFinds)
#include "test_finds.moc"
