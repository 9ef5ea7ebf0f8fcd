// The lasers' missiles: an asteroid clicked is the target, the key D fires; the target explodes
// and comes back at a re-entry spot, and only the dangerous asteroid pays the commander.
#include "ContactKit.h"

using nav_test::at;
using nav_test::Contact;
using nav_test::placeOf;

namespace {

// Where a destroyed asteroid comes back, by the draw 1 to 4 (Left, Top).
const nav::Place kSpots[] = {at(16.722, 5.503), at(9.737, 7.408), at(9.737, 1.27), at(1.482, 5.503)};

void pressD(Contact& s) {
    int key = 68;
    s.f().buttonKeyDown(key, 0);
}

}  // namespace

class TestMissiles : public QObject {
    Q_OBJECT
private slots:
    // The dangerous asteroid: one click, two shots. The first destroys it (the explosion, the
    // re-entry spot, the prize once); the second, with no target, only spends the lasers' energy.
    void prizeForTheDangerousAsteroid() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.setRow("Nave", "IndPesquisa", QStringLiteral("Laser"), {{"Estado", 100}});
        s.setCommander({{"Nome", QStringLiteral("Vasco")}, {"Verba", 5000}, {"Experiencia", 7}});
        s.vars.NivelEnergia = 90;
        f.ImgEfeitos->setVisible(false);
        n.Asteroide1->click();
        QCOMPARE(s.sound.played.back(), 1026);
        s.draws({Contact::pick(3, 4)});
        pressD(s);
        QCOMPARE(s.vars.NivelEnergia, 88.0);
        QCOMPARE(f.MsgRelatorio->Caption(), QStringLiteral("Lasers activos. "));
        QCOMPARE(placeOf(n.Asteroide1), kSpots[2]);
        QVERIFY(f.ImgEfeitos->Visible());
        QVERIFY(n.Timer1ExplodAstro->Enabled());
        QCOMPARE(s.commander("Verba").toLongLong(), 7000);
        QCOMPARE(s.commander("Experiencia").toInt(), 17);
        QCOMPARE(f.MsgStatus->Caption(),
                 QStringLiteral("Premio de pericia atribuido ao Comandante: Vasco de: € 2.000 mais 10 Pontos. "
                                "Verba: 7000 Pontos Exp.: 17"));
        const QList<int> tiro(s.sound.played.end() - 3, s.sound.played.end());
        QCOMPARE(tiro, (QList<int>{1026, 49, 1024}));

        s.sound.played.clear();
        s.draws({Contact::pick(1, 4)});
        pressD(s);
        QCOMPARE(s.vars.NivelEnergia, 86.0);
        QCOMPARE(placeOf(n.Asteroide1), kSpots[2]);
        QCOMPARE(s.commander("Verba").toLongLong(), 7000);
        QCOMPARE(s.commander("Experiencia").toInt(), 17);
        QCOMPARE(s.sound.played, (std::vector<int>{49}));
    }

    // The other three come back at the drawn spot and pay nothing; the last click is the target.
    void otherAsteroids_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("spot");
        QTest::newRow("asteroid 2, right") << 2 << 1;
        QTest::newRow("asteroid 3, bottom") << 3 << 2;
        QTest::newRow("asteroid 4, top") << 4 << 3;
        QTest::newRow("asteroid 2, left") << 2 << 4;
    }
    void otherAsteroids() {
        QFETCH(int, target);
        QFETCH(int, spot);
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        ui::Image* const asteroides[] = {n.Asteroide1, n.Asteroide2, n.Asteroide3, n.Asteroide4};
        s.setCommander({{"Verba", 5000}, {"Experiencia", 7}});
        f.MsgStatus->setCaption(QString());
        n.Asteroide1->click();
        asteroides[target - 1]->click();  // replaces the first target
        const nav::Place primeiro = placeOf(n.Asteroide1);
        s.draws({Contact::pick(spot, 4)});
        n.DisparoMissil();
        QCOMPARE(placeOf(asteroides[target - 1]), kSpots[spot - 1]);
        QCOMPARE(placeOf(n.Asteroide1), primeiro);
        QCOMPARE(n.AlvoMissil, 0);
        QCOMPARE(s.commander("Verba").toLongLong(), 5000);
        QCOMPARE(s.commander("Experiencia").toInt(), 7);
        QCOMPARE(f.MsgStatus->Caption(), QString());
        QCOMPARE(s.sound.played.back(), 1024);
    }

    // Lasers worn out or too little energy: the shot is refused and the target kept.
    void refusedShotKeepsTheTarget_data() {
        QTest::addColumn<int>("estado");
        QTest::addColumn<double>("energia");
        QTest::addColumn<QString>("message");
        QTest::newRow("lasers at 60") << 60 << 90.0 << "Problemas com os Lasers - Lasers bloqueados. ";
        QTest::newRow("energy 74.5") << 61 << 74.5 << "Lasers inactivos - Energia insuficiente. ";
    }
    void refusedShotKeepsTheTarget() {
        QFETCH(int, estado);
        QFETCH(double, energia);
        QFETCH(QString, message);
        Contact s;
        Navigation& n = s.nav();
        s.setRow("Nave", "IndPesquisa", QStringLiteral("Laser"), {{"Estado", estado}});
        s.vars.NivelEnergia = energia;
        n.Asteroide1->click();
        const nav::Place antes = placeOf(n.Asteroide1);
        pressD(s);
        QCOMPARE(s.f().MsgRelatorio->Caption(), message);
        QCOMPARE(s.vars.NivelEnergia, energia);
        QCOMPARE(placeOf(n.Asteroide1), antes);
        QCOMPARE(n.AlvoMissil, 1);
        QCOMPARE(s.heard(1024), 0);
    }

    // The prize holds money and experience at their columns' tops instead of wrapping them.
    void prizeHeldAtItsRange() {
        Contact s;
        Navigation& n = s.nav();
        s.setCommander({{"Nome", QStringLiteral("Vasco")}, {"Verba", qint64(2147483000)}, {"Experiencia", 32760}});
        n.Asteroide1->click();
        s.draws({Contact::pick(1, 4)});
        n.DisparoMissil();
        QCOMPARE(s.commander("Verba").toLongLong(), qint64(2147483647));
        QCOMPARE(s.commander("Experiencia").toInt(), 32767);
        QVERIFY(s.f().MsgStatus->Caption().endsWith(QStringLiteral("Verba: 2147483647 Pontos Exp.: 32767")));
    }
};

QTEST_MAIN(TestMissiles)
#include "test_missiles.moc"
