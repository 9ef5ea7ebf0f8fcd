// The places: each numbered sector a jump draws, deep space across an edge after the exit
// animation, each planet zone and sub-zone with its platform's arrival prompt, the numbers that
// name no zone, and the solar chart.
#include "NavigationTestKit.h"
#include "StandInScreen.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include "ui/Form.h"

using nav_test::at;
using nav_test::placeOf;
using nav_test::Sector;

namespace {

bool shows(const ui::Image* i, int picture) { return i->Picture().cacheKey() == media::picture(picture).cacheKey(); }

// The arrival prompt as the flight screen sees it: it notes the platform number each time it is
// shown, and steps aside at once so that the next showing is seen too.
class Prompt : public ui::Form {
public:
    explicit Prompt(ui::GameContext& c) : Form(c, screens::OpenPc) {}
    static QList<int>& numbers() {
        static QList<int> n;
        return n;
    }

protected:
    void build() override { setTwipsGeometry(0, 0, 3000, 2000); }
    void Form_Activate() override {
        numbers() << int(ctx().vars.NumPC);
        Hide();
    }
};

// A small background is centred and drifts; a large one fills the picture and keeps still.
void placedAsItsSize(Sector& s, bool large) {
    Navigation& n = s.nav();
    QCOMPARE(placeOf(s.f().ImageGrelha), large ? at(0.026, 0.026) : at(6.853, 2.725));
    QCOMPARE(s.running(n.TimerMovGrelha), !large);
}

}  // namespace

class TestPlaces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ui::FormRegistry::registerFactory(screens::OpenPc,
                                          [](ui::GameContext& c) { return std::unique_ptr<ui::Form>(new Prompt(c)); });
    }
    void init() { Prompt::numbers().clear(); }

    // ---- Numbered sectors -------------------------------------------------------------------

    void numberedSectors_data() {
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("background");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QString>("also");  // ship, campOn, campOff, hpMoving, hpStill, hpUnseen, conductor, station
        const struct {
            int n;
            const char* label;
            int bg;
            const char* also;
        } rows[] = {
            {1, "SECTOR:[001]", 62, "ship"},      {2, "SECTOR:[002]", 63, "campOn"},
            {3, "SECTOR:[003]", 64, ""},          {4, "SECTOR:[004]", 65, "hpMoving"},
            {5, "SECTOR:[005]", 66, ""},          {6, "SECTOR:[006]", 67, "ship campOff"},
            {7, "SECTOR:[007]", 68, ""},          {8, "SECTOR:[008]", 69, "conductor"},
            {9, "SECTOR:[009]", 70, ""},          {10, "SECTOR:[010]", 71, "ship"},
            {11, "SECTOR:[011]", 72, "hpStill"},  {12, "SECTOR:[012]", 73, ""},
            {13, "SECTOR:[013]", 74, ""},         {14, "SECTOR:[014]", 75, ""},
            {15, "SECTOR:[015]", 76, ""},         {16, "SECTOR:[016]", 77, ""},
            {17, "SECTOR:[017]", 78, "hpUnseen"}, {18, "SECTOR:[018]", 79, "station"},
            {19, "SECTOR:[150]", 150, ""},        {20, "SECTOR:[151]", 151, ""},
            {21, "SECTOR:[152]", 152, ""},        {22, "SECTOR:[153]", 153, ""},
            {23, "SECTOR:[154]", 154, ""},        {24, "SECTOR:[155]", 155, ""},
            {25, "SECTOR:[156]", 156, ""},        {26, "SECTOR:[157]", 157, ""},
            {27, "SECTOR:[158]", 158, ""},        {28, "SECTOR:[159]", 159, ""},
            {29, "SECTOR:[160]", 160, ""},        {30, "SECTOR:[161]", 161, ""},
            {31, "SECTOR:[162]", 162, ""},        {32, "SECTOR:[163]", 163, ""},
            {33, "SECTOR:[164]", 164, ""},        {34, "SECTOR:[165]", 165, "ship"},
            {35, "SECTOR:[166]", 166, ""},
        };
        const QList<int> large{78, 154, 158, 160, 161, 166};
        for (const auto& r : rows)
            QTest::newRow(r.label) << r.n << QString::fromLatin1(r.label) << r.bg << large.contains(r.bg)
                                   << QString::fromLatin1(r.also);
    }
    // From a place with the station, the field shown and moving, the magnetic field's mover
    // running unless the sector starts it, and the conductor's stopped where the sector starts it.
    void numberedSectors() {
        QFETCH(int, sector);
        QFETCH(QString, label);
        QFETCH(int, background);
        QFETCH(bool, large);
        QFETCH(QString, also);
        const QStringList extras = also.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.vars.NaEstacao = 1;
        f.ORX->setVisible(true);
        n.ImageHPon->setVisible(true);
        n.TimerMovimentoHP->setEnabled(true);
        n.TimerMovimentoCampMag->setEnabled(!extras.contains("campOn"));
        n.TimerMovimentoCondutor->setEnabled(!extras.contains("conductor"));
        n.ImgNavCmd2->setVisible(false);
        s.vars.NumPC = 3;
        f.ImagePC->setVisible(true);
        n.NomeZona = QStringLiteral("SATURNO");
        s.draws({Sector::pick(sector, 35), Sector::pick(2, 5)});

        n.GeraSectores();

        QCOMPARE(s.vars.SectorSorteado, int16_t(sector));
        QCOMPARE(f.MsgDispSector->Caption(), label);
        QVERIFY(shows(f.ImageGrelha, background));
        placedAsItsSize(s, large);
        const bool ship = extras.contains("ship");
        const std::vector<int> sounds = ship ? std::vector<int>{1097, 1086} : std::vector<int>{1097};
        QCOMPARE(s.sound.played, sounds);
        QCOMPARE(n.ImgNavCmd2->Visible(), ship);
        QCOMPARE(f.NavCmd2Presente, int16_t(ship));
        QCOMPARE(s.vars.NaveCmd2Detectada, int16_t(ship));
        if (ship) {
            QVERIFY(shows(n.ImgNavCmd2, 885));
            QCOMPARE(f.MsgTripulantes->Caption(), QStringLiteral("Vessa: Nave Detectada no Sistema."));
        }
        const bool station = extras.contains("station");
        QCOMPARE(f.ORX->Visible(), station);
        QCOMPARE(s.vars.NaEstacao, int16_t(station));
        QCOMPARE(n.ImageHPon->Visible(), extras.contains("hpMoving") || extras.contains("hpStill"));
        QCOMPARE(s.running(n.TimerMovimentoHP), extras.contains("hpMoving") || extras.contains("hpUnseen"));
        QCOMPARE(s.running(n.TimerMovimentoCampMag), !extras.contains("campOff"));
        QVERIFY(s.running(n.TimerMovimentoCondutor));
        // what the sector does not name stays as the jump left it
        QCOMPARE(s.vars.NumPC, int16_t(3));
        QVERIFY(f.ImagePC->Visible());
        QCOMPARE(n.NomeZona, QStringLiteral("SATURNO"));
    }

    // ---- Deep space ---------------------------------------------------------------------------

    // Out of the station's sector across the top edge: the ship goes on from the centre, hidden,
    // while the ten frames play on the animation's timer; the last one draws deep space. The
    // station is left at the crossing (the bridge would otherwise dock in deep space).
    void edgeCrossingLandsInDeepSpace() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.draws({Sector::pick(18, 35)});
        n.GeraSectores();
        QCOMPARE(s.vars.NaEstacao, int16_t(1));
        n.MoveNaveFrente->setEnabled(true);
        s.shipAt(9.155, 0.33);
        s.run(n.MoveNaveFrente, 1);
        QCOMPARE(n.FaseSaidaSector, int16_t(1));
        QCOMPARE(s.vars.NaEstacao, int16_t(0));

        s.draws({Sector::pick(3, 4), Sector::pick(7, 20)});  // the layout, then the background
        for (int frame = 0; frame < 10; ++frame) {
            s.run(n.AnimaMovPortais, 1);
            if (frame < 9) {  // the tenth frame gives way to deep space in the same tick
                QVERIFY2(shows(f.ImageGrelha, 1267 + frame), qPrintable(QString::number(frame)));
                QCOMPARE(placeOf(f.ImageGrelha), at(7.382, 3.413));
                QVERIFY(!n.Nave->Visible());
                for (ui::Image* i : {n.ImgCondutor, n.ImageHPon, n.Asteroide1, n.VentoSolar2, n.Poeira2, n.ImgCapsula,
                                     n.NavSOS, n.ImgEqSobrevive, n.ImgMedKit, n.Buraco1})
                    QVERIFY2(!i->Visible(), qPrintable(i->Name));
                s.run(n.MoveNaveFrente, 1);  // the ship goes on meanwhile
            }
        }
        QCOMPARE(n.FaseSaidaSector, int16_t(0));
        QVERIFY(shows(f.ImageGrelha, 1147));
        placedAsItsSize(s, true);
        QVERIFY(n.Nave->Visible());
        QVERIFY(!f.ORX->Visible());
        QCOMPARE(placeOf(n.Nave), at(9.155, 4.63 - 0.9));
        QCOMPARE(placeOf(n.Asteroide1), at(16.722, 5.503));  // layout 3
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("SECTOR:[018]"));
        QCOMPARE(s.vars.NaEstacao, int16_t(0));

        // an animation idle does nothing, tick after tick
        s.run(n.AnimaMovPortais, 3);
        QVERIFY(shows(f.ImageGrelha, 1147));
    }

    // An edge crossed again while the frames play starts them over; a small deep space is
    // centred; deep space leaves the other ship, the platform icon and the movers as they were.
    void edgeCrossedAgainStartsTheFramesOver() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        f.ImagePC->setVisible(true);
        s.vars.NumPC = 2;
        f.NavCmd2Presente = 1;
        n.MoveNaveEsq->setEnabled(true);
        s.shipAt(0.212, 3.0);
        s.run(n.MoveNaveEsq, 1);
        s.run(n.AnimaMovPortais, 5);
        QVERIFY(shows(f.ImageGrelha, 1271));
        s.shipAt(0.212, 3.0);
        s.run(n.MoveNaveEsq, 1);
        QCOMPARE(n.FaseSaidaSector, int16_t(1));
        s.run(n.AnimaMovPortais, 1);
        QVERIFY(shows(f.ImageGrelha, 1267));
        s.draws({Sector::pick(1, 4), Sector::pick(1, 20)});
        s.run(n.AnimaMovPortais, 9);
        QVERIFY(shows(f.ImageGrelha, 1141));
        placedAsItsSize(s, false);
        QCOMPARE(f.NavCmd2Presente, int16_t(1));
        QCOMPARE(s.vars.NumPC, int16_t(2));
        QVERIFY(!f.ImagePC->Visible());  // the layout hides it, as every new layout does
    }

    // A jump that ends at the station while the exit frames still play: the frames finish last,
    // deep space wins, and the station is left with the place.
    void jumpToTheStationOvertakenByDeepSpace() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        n.ZonaCosmica = 3;
        n.FasePortal = 1;
        n.DestinoSalto = 2;
        s.run(n.AnimaMovPortais, 20);
        n.MoveNaveDir->setEnabled(true);
        s.shipAt(17.78, 4.0);
        s.run(n.MoveNaveDir, 1);
        QCOMPARE(n.FaseSaidaSector, int16_t(1));
        s.draws({Sector::pick(1, 9)});  // the Earth's sub-zone: the station itself
        s.run(n.AnimaMovPortais, 6);
        QCOMPARE(n.FasePortal, 0);
        QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("TERRA"));
        QVERIFY(f.ORX->Visible());
        QCOMPARE(s.vars.NaEstacao, int16_t(1));
        s.run(n.AnimaMovPortais, 4);
        QCOMPARE(n.FaseSaidaSector, int16_t(0));
        QVERIFY(!f.ORX->Visible());
        QCOMPARE(s.vars.NaEstacao, int16_t(0));
    }

    // ---- Planet zones ---------------------------------------------------------------------------

    void planetZones_data() {
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("subZone");  // 0: the zone has none
        QTest::addColumn<QString>("planet");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("background");
        QTest::addColumn<bool>("station");
        QTest::addColumn<int>("rotaLeft");
        QTest::addColumn<int>("rotaTop");
        QTest::addColumn<QList<int>>("prompts");  // NumPC at each showing of the prompt
        const struct {
            int zone, sub;
            const char* planet;
            const char* label;
            int bg;
            bool station;
            int left, top;
            QList<int> prompts;
        } rows[] = {
            {1, 0, "MERCURIO", "MERCURIO", 450, false, 2640, 2490, {}},
            {2, 0, "VENUS", "VENUS", 500, false, 1770, 1755, {}},
            {7, 0, "URANO", "URANO", 700, false, 3705, 3360, {}},
            {8, 0, "NEPTUNO", "NEPTUNO", 750, false, 3480, 3885, {4}},
            {9, 0, "PLUTÃO", "PLUTÃO", 800, false, 1680, 4425, {5}},
            {3, 1, "TERRA", "TERRA", 400, true, 3105, 2085, {}},
            {3, 2, "TERRA", "LUA", 401, false, 2715, 1950, {}},
            {3, 3, "TERRA", "APOLLO13", 402, true, 2715, 1950, {}},
            {3, 4, "TERRA", "STATION V", 403, true, 2715, 1950, {}},
            {3, 5, "TERRA", "DISCOVERY", 404, true, 2715, 1950, {}},
            {3, 6, "TERRA", "BACCHUS", 405, true, 2715, 1950, {}},
            {3, 7, "TERRA", "VESTA", 406, true, 2715, 1950, {}},
            {3, 8, "TERRA", "IDA", 407, true, 2715, 1950, {}},
            {3, 9, "TERRA", "GASPRA", 408, true, 2715, 1950, {}},
            {4, 10, "TARSA", "TARSA", 550, false, 3225, 2805, {1}},
            {4, 11, "TARSA", "PHOBOS", 551, false, 3225, 2805, {1}},
            {4, 12, "TARSA", "DEIMOS", 552, false, 3225, 2805, {1, 6}},
            {4, 13, "TARSA", "CASTALIA", 553, false, 3225, 2805, {1}},
            {4, 14, "TARSA", "GEOGRAPHOS", 554, false, 3225, 2805, {1}},
            {4, 15, "TARSA", "TOUTALIS", 555, false, 3225, 2805, {1}},
            {4, 16, "TARSA", "KY", 556, false, 3225, 2805, {1}},
            {5, 17, "JUPITER", "JUPITER", 600, false, 2160, 915, {2}},
            {5, 18, "JUPITER", "AMALTHEA", 601, false, 2160, 915, {2}},
            {5, 19, "JUPITER", "IO", 602, false, 2160, 915, {2}},
            {5, 20, "JUPITER", "EUROPA", 603, false, 2160, 915, {2}},
            {5, 21, "JUPITER", "CANYMEDE", 604, false, 2160, 915, {2}},
            {5, 22, "JUPITER", "CALISTO", 605, false, 2160, 915, {2}},
            {6, 23, "SATURNO", "SATURNO", 650, false, 2805, 765, {3}},
            {6, 24, "SATURNO", "PROMETHEUS", 651, false, 2805, 765, {3}},
            {6, 25, "SATURNO", "EPIMETHEUS", 652, false, 2805, 765, {3}},
            {6, 26, "SATURNO", "JANUS", 653, false, 2805, 765, {3}},
            {6, 27, "SATURNO", "TETHYS", 654, false, 2805, 765, {3}},
            {6, 28, "SATURNO", "DIONE", 655, false, 2805, 765, {3}},
        };
        for (const auto& r : rows)
            QTest::newRow(r.label) << r.zone << r.sub << QString::fromUtf8(r.planet) << QString::fromUtf8(r.label)
                                   << r.bg << r.station << r.left << r.top << r.prompts;
    }
    void planetZones() {
        QFETCH(int, zone);
        QFETCH(int, subZone);
        QFETCH(QString, planet);
        QFETCH(QString, label);
        QFETCH(int, background);
        QFETCH(bool, station);
        QFETCH(int, rotaLeft);
        QFETCH(int, rotaTop);
        QFETCH(QList<int>, prompts);
        // the planet's sound, and the first sub-zone of its block with how many it has
        const struct {
            int sound, first, count;
        } planets[10] = {{0, 0, 0},     {1096, 0, 0},  {1095, 0, 0}, {1094, 1, 9}, {1093, 10, 7},
                         {1092, 17, 6}, {1091, 23, 6}, {1090, 0, 0}, {1089, 0, 0}, {1088, 0, 0}};
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.vars.NaEstacao = 1;
        s.vars.NumPC = 9;  // a number no zone gives: kept where the zone has no platform
        f.ORX->setVisible(!station);
        n.ZonaCosmica = zone;
        if (subZone) s.draws({Sector::pick(subZone - planets[zone].first + 1, planets[zone].count)});

        n.ZonaSolar();

        QCOMPARE(n.NomeZona, planet);
        QCOMPARE(f.MsgDispSector->Caption(), label);
        QVERIFY(shows(f.ImageGrelha, background));
        placedAsItsSize(s, background == 400 || background == 402 || background == 404 || background == 700);
        QCOMPARE(f.ORX->Visible(), station);
        QCOMPARE(s.vars.NaEstacao, int16_t(station));
        QCOMPARE(n.Rota->Left(), double(rotaLeft));
        QCOMPARE(n.Rota->Top(), double(rotaTop));
        const int sound = planets[zone].sound;
        const std::vector<int> sounds = subZone ? std::vector<int>{sound, sound} : std::vector<int>{sound};
        QCOMPARE(s.sound.played, sounds);
        QCOMPARE(n.ZonaCosmica, subZone ? subZone : zone);
        QCOMPARE(n.SubZonaPendente, int16_t(subZone ? 1 : 0));
        QCOMPARE(Prompt::numbers(), prompts);
        QCOMPARE(s.vars.NumPC, int16_t(prompts.isEmpty() ? 9 : prompts.back()));
        QCOMPARE(f.ImagePC->Visible(), !prompts.isEmpty());
    }

    // A number that names no zone draws nothing, unless a sub-zone is still pending from an
    // earlier arrival and the number names one; the background is placed again in every case.
    void numbersWithNoZone_data() {
        QTest::addColumn<int>("zona");
        QTest::addColumn<int>("pending");
        QTest::addColumn<QString>("label");  // "": nothing drawn
        QTest::addColumn<int>("sound");
        QTest::newRow("10, nothing pending") << 10 << 0 << "" << 0;
        QTest::newRow("0, nothing pending") << 0 << 0 << "" << 0;
        QTest::newRow("-2, nothing pending") << -2 << 0 << "" << 0;
        QTest::newRow("10 pending: TARSA") << 10 << 1 << "TARSA" << 1093;
        QTest::newRow("19 pending: IO") << 19 << 1 << "IO" << 1092;
        QTest::newRow("28 pending: DIONE") << 28 << 1 << "DIONE" << 1091;
        QTest::newRow("29 pending") << 29 << 1 << "" << 0;
        QTest::newRow("0 pending") << 0 << 1 << "" << 0;
    }
    void numbersWithNoZone() {
        QFETCH(int, zona);
        QFETCH(int, pending);
        QFETCH(QString, label);
        QFETCH(int, sound);
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.vars.NaEstacao = 1;
        n.ZonaCosmica = zona;
        n.SubZonaPendente = int16_t(pending);
        n.NomeZona = QStringLiteral("URANO");
        nav::putAt(*f.ImageGrelha, nav::at(3, 3));
        const qint64 before = f.ImageGrelha->Picture().cacheKey();

        n.ZonaSolar();

        QCOMPARE(s.vars.NaEstacao, int16_t(0));
        QCOMPARE(n.NomeZona, QStringLiteral("URANO"));
        QCOMPARE(n.SubZonaPendente, int16_t(pending));
        QCOMPARE(n.ZonaCosmica, zona);
        if (label.isEmpty()) {
            QCOMPARE(f.MsgDispSector->Caption(), QStringLiteral("TERRA"));  // the design's
            QCOMPARE(f.ImageGrelha->Picture().cacheKey(), before);
            QVERIFY(s.sound.played.empty());
        } else {
            QCOMPARE(f.MsgDispSector->Caption(), label);
            QCOMPARE(s.sound.played, std::vector<int>{sound});
        }
        placedAsItsSize(s, label.isEmpty());  // the design's background is large, the sub-zones' small
        QVERIFY(Prompt::numbers().isEmpty());
    }

    // ---- The solar chart ------------------------------------------------------------------------

    void solarChart() {
        Sector s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        QVERIFY(!n.SSPanelMapaSolar->Visible());
        QCOMPARE(n.LabelMapa->Caption(), QStringLiteral("MAP"));
        // a click on its letters is its own: no other label of the footer reaches into it
        for (const auto& c : f.controls()) {
            const auto* l = dynamic_cast<const ui::Label*>(c.data());
            if (l && l != n.LabelMapa && l->parentWidget() == n.LabelMapa->parentWidget())
                QVERIFY2(!l->geometry().intersects(n.LabelMapa->geometry()), qPrintable(l->Name));
        }
        n.LabelMapa->MouseMove(0, 0, 0, 0);
        QCOMPARE(f.Legenda->Caption(), QStringLiteral("Activa Mapa Solar"));
        n.LabelMapa->click();
        QCOMPARE(s.playedLast(), 140);
        QVERIFY(n.SSPanelMapaSolar->Visible());
        QCOMPARE(n.ImageMapaSolar->Left(), 75.0);
        QCOMPARE(n.ImageMapaSolar->Width(), 4830.0);
        QCOMPARE(n.Rota->Width(), 495.0);
        QVERIFY(!shows(n.ImageMapaSolar, 1080));
        n.ImageMapaSolar->click();
        QVERIFY(shows(n.ImageMapaSolar, 1080));

        // the marker stays at the last zone through sectors and deep space
        n.ZonaCosmica = 8;
        n.ZonaSolar();
        s.draws({Sector::pick(5, 35)});
        n.GeraSectores();
        QCOMPARE(n.Rota->Left(), 3480.0);
        QCOMPARE(n.Rota->Top(), 3885.0);
        n.Rota->click();  // nothing
        QVERIFY(n.SSPanelMapaSolar->Visible());

        // the game goes on under the chart, and its button takes the keypad's steering
        int tecla = 104;
        n.FechaMapa->KeyDown(tecla, 0);
        QVERIFY(s.running(n.MoveNaveFrente));
        n.FechaMapa->click();
        QCOMPARE(s.playedLast(), 7);
        QVERIFY(!n.SSPanelMapaSolar->Visible());
    }
};

QTEST_MAIN(TestPlaces)
#include "test_places.moc"
