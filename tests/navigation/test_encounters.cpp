// The finds of the sector: the hyperspace field, the magnetic field and its artefacts, the
// capsule and its analysis through "CAP", the medical kit and the survival kit.
#include "ContactKit.h"
#include "data/SaveGame.h"
#include "media/Pictures.h"
#include "ui/Colors.h"

using nav_test::at;
using nav_test::Contact;
using nav_test::placeOf;

namespace {

// The four spots a find taken goes to, by the draw 1 to 4 (Left, Top).
const nav::Place kSpots[] = {at(16.722, 5.503), at(9.737, 7.408), at(9.737, 1.27), at(1.482, 5.503)};

}  // namespace

// Drives the navigation through its contacts with finds and compares the outcome with exact texts,
// pictures, sounds and table rows. Each test builds its own Contact, which holds the sector, the
// game variables and the tables, so nothing carries over between tests or data rows. A test first
// sets flags and rows, then calls meet to bring ship and find together, and steps with forward.
// Random outcomes are scripted: draws must be called before the step or the click that uses them,
// and its picks are taken in the order given. The capsule needs one stage more, since its step
// only enables "CAP" and the click on it does the analysis.
class TestEncounters : public QObject {
    Q_OBJECT
private slots:
    // Every step in the field's cell hurts a crew member and a module again; the field opens
    // the hyperspace search and stays where it is.
    void hyperspaceField() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        auto* pesquisa = new ui::SSCommand(f.window());  // the hyperspace search's button
        pesquisa->setVisible(false);
        // The test supplies the button itself and hands it over before the first step, hidden, so
        // that the later check on its visibility shows the field's effect.
        n.SSCommandPesquisaSondas = pesquisa;
        // The image starts hidden, yet the contact must still happen; the field shows itself when
        // met.
        n.ImageHPon->setVisible(false);
        s.meet(n.ImageHPon);
        s.forward(4);
        // Four steps give four hits, so the contact must not be limited to the first step in the
        // cell.
        QCOMPARE(s.crew().count("RetiraSaudeMet"), 4);
        QCOMPARE(s.crew().count("AvariaNave"), 4);
        QCOMPARE(s.heard(3), 4);
        QVERIFY(s.shows(f.ImgEfeitos, 1241));
        QVERIFY(s.footer(1440, 450));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Existência de Energia/Hiperespaço"));
        QVERIFY(pesquisa->Visible());
        QVERIFY(n.ImageHPon->Visible());
        QCOMPARE(placeOf(n.ImageHPon), at(15.2, 3.2));
    }

    // With the artefact search off the field only shows its picture, step after step; with it
    // on, one step counts one artefact and sends the field away.
    void magneticField() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.meet(n.ImgCampMag);
        // No draws are queued for these steps: with the search off there is neither an artefact
        // nor a new place to pick.
        s.forward(3);
        QVERIFY(s.shows(f.ImgEfeitos, 1263));
        QCOMPARE(placeOf(n.ImgCampMag), at(15.2, 3.2));
        QVERIFY(s.sound.played.empty());
        QCOMPARE(s.row("Artefactos", "IndArt", "Artefacto7", "NumArt").toInt(), 0);

        f.PesquisaArtefactos = 1;
        // The first pick, 7 of 10, names the artefact and the second, 2 of 4, the new spot. Draws
        // count from 1 and kSpots from 0, so a draw of 2 means kSpots[1], at 9.737, 7.408.
        // Swapping the two picks would break both checks.
        s.draws({Contact::pick(7, 10), Contact::pick(2, 4)});
        s.forward();
        QCOMPARE(s.vars.ArtefactoEncontrado, QStringLiteral("Artefacto7"));
        QCOMPARE(s.row("Artefactos", "IndArt", "Artefacto7", "NumArt").toInt(), 1);
        QCOMPARE(s.heard(1033), 1);
        QVERIFY(s.shows(f.ImgEfeitos, 1262));
        QCOMPARE(f.LabelArtefacto->ForeColor, ui::bgr(0xC0C0FF));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Vessa: Artefacto detectado."));
        QCOMPARE(placeOf(n.ImgCampMag), kSpots[1]);
        // A normal find opens no message box; the box is kept for the missing row tested below.
        QVERIFY(s.messages.shown.empty());

        // the search stays on: every later meeting finds another
        s.meet(n.ImgCampMag);
        s.draws({Contact::pick(7, 10), Contact::pick(4, 4)});
        s.forward();
        // The same artefact drawn twice adds up in its one row, from 1 to 2, instead of being
        // refused or drawn again.
        QCOMPARE(s.row("Artefactos", "IndArt", "Artefacto7", "NumArt").toInt(), 2);
        QCOMPARE(placeOf(n.ImgCampMag), kSpots[3]);
    }

    // An artefact the table lacks is damaged data: nothing is counted or reported as found,
    // the player is told, and the field still goes away.
    void missingArtefactIsNotReported() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        // The row must be gone before the step, because the draw below picks exactly this
        // artefact, 10 of 10.
        s.deleteRow("Artefactos", "IndArt", QStringLiteral("Artefacto10"));
        f.PesquisaArtefactos = 1;
        // Emptied first, so that any report of a find written during the step would show up in the
        // comparison below.
        f.InfoBordo2->setCaption(QString());
        s.meet(n.ImgCampMag);
        s.draws({Contact::pick(10, 10), Contact::pick(3, 4)});
        s.forward();
        // The name is stored even though its row is missing, so a filled ArtefactoEncontrado alone
        // does not prove that an artefact was counted.
        QCOMPARE(s.vars.ArtefactoEncontrado, QStringLiteral("Artefacto10"));
        QCOMPARE(s.heard(1033), 0);
        QCOMPARE(f.LabelArtefacto->ForeColor, ui::bgr(0xFFFFC0));
        QCOMPARE(f.InfoBordo2->Caption(), QString());
        // The picture is 1263, the one shown with the search off, and not the 1262 of an artefact
        // found.
        QVERIFY(s.shows(f.ImgEfeitos, 1263));
        QCOMPARE(s.messages.shown.size(), size_t(1));
        QCOMPARE(s.messages.last().prompt, QStringLiteral("Arquivo Corrompido!"));
        // The second draw is still used after the failure: 3 of 4 sends the field to kSpots[2].
        QCOMPARE(placeOf(n.ImgCampMag), kSpots[2]);
        // The nine remaining rows must stay at 0, which rules out the count landing on another
        // artefact.
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(s.row("Artefactos", "IndArt", QStringLiteral("Artefacto%1").arg(k), "NumArt").toInt(), 0);
    }

    // Met, the capsule is picked up on every step in its cell and "CAP" is enabled; it stays
    // where it is. Without an active laboratory the first click loses it, until it is met again.
    void capsuleWithoutLaboratory() {
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.setRow("Nave", "IndPesquisa", QStringLiteral("Laboratorio"), {{"Activo", "N"}});
        QVERIFY(!n.LabelCapsula->isEnabled());
        QCOMPARE(n.LabelCapsula->Caption(), QStringLiteral("CAP"));
        s.meet(n.ImgCapsula);
        s.forward(2);
        QCOMPARE(s.heard(42), 2);
        QVERIFY(n.ImgCapsula->Visible());
        QCOMPARE(placeOf(n.ImgCapsula), at(15.2, 3.2));
        QVERIFY(n.LabelCapsula->isEnabled());
        QVERIFY(s.footer(1435, 200));
        QCOMPARE(f.MsgStatus->Caption(), QStringLiteral("Info CPU3: Recolha a Capsula Encontrada"));
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("[Capsula Encontrada]"));

        // Read after the steps and before the click, so the later comparison covers the two clicks
        // alone.
        const double energia = s.vars.NivelEnergia;
        n.LabelCapsula->click();
        QVERIFY(!n.LabelCapsula->isEnabled());
        QCOMPARE(f.MsgStatus->Caption(),
                 QStringLiteral("Não existe Laboratório activo para analisar o conteúdo da Cápsula encontrada"));
        // The refused click plays 42 once more, after the two steps, but not 39, which is heard
        // only when an analysis gives a result.
        QCOMPARE(s.heard(42), 3);
        QCOMPARE(s.heard(39), 0);
        n.LabelCapsula->click();  // disabled: nothing
        QCOMPARE(s.heard(42), 3);
        QCOMPARE(s.vars.NivelEnergia, energia);
        // The ship is still in the capsule's cell, so one more step counts as a new meeting and
        // enables "CAP" again.
        s.forward();
        QVERIFY(n.LabelCapsula->isEnabled());
    }

    // With the laboratory active a coin of 1 gives one of twelve resources, with no upper limit.
    void capsuleResources_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("reserve");  // state::Reserve
        QTest::addColumn<double>("gain");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("picture");
        using R = state::Reserve;
        // A row's position is its draw, so the order matters. Draws 5 and 9 hold the same content,
        // and dropping one of them would shift every row after it. The space that ends each
        // message is part of the text compared.
        const struct {
            int reserve;
            double gain;
            const char* message;
            int picture;
        } rows[] = {
            {int(R::Energia), 25, "A Capsula continha: 25% de Energia ", 1252},
            {int(R::Oxigenio), 6, "A Capsula continha: 6% de Oxigénio ", 1229},
            {int(R::Minerais), 10, "A Capsula continha: 10% de Minerais ", 1230},
            {int(R::Energia), 12, "A Capsula continha: 12% de Energia ", 1252},
            {int(R::Agua), 5, "A Capsula continha: 5% de Agua ", 1227},
            {int(R::Vitaminas), 4, "A Capsula continha: 4% de Comida ", 1228},
            {int(R::Oxigenio), 2, "A Capsula continha: 2% de Oxigénio ", 1229},
            {int(R::Vitaminas), 7, "A Capsula continha: 7% de Comida ", 1228},
            {int(R::Agua), 5, "A Capsula continha: 5% de Agua ", 1227},
            {int(R::Energia), 5, "A Capsula continha: 5% de Energia ", 1252},
            {int(R::Oxigenio), 15, "A Capsula continha: 15% de Oxigénio ", 1229},
            {int(R::Minerais), 25, "A Capsula continha: 25% de Minerais ", 1230},
        };
        int d = 1;
        for (const auto& r : rows) {
            // The values must follow the order and the types of the columns above. The messages go
            // through fromUtf8 because they are plain char strings with accented letters.
            QTest::addRow("draw %d", d) << d << r.reserve << r.gain << QString::fromUtf8(r.message) << r.picture;
            ++d;
        }
    }
    void capsuleResources() {
        QFETCH(int, draw);
        QFETCH(int, reserve);
        QFETCH(double, gain);
        QFETCH(QString, message);
        QFETCH(int, picture);
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.setRow("Nave", "IndPesquisa", QStringLiteral("Laboratorio"), {{"Activo", "S"}});
        // Starting at 90 lets the larger gains pass 100, which shows that the capsule has no upper
        // limit, and a change to a wrong reserve is seen as well.
        for (state::Reserve r : state::kReserves) s.vars.setReserve(r, 90);
        s.meet(n.ImgCapsula);
        s.forward();
        // The balance is taken before the click, to show that a coin of 1 leaves the money alone.
        const qint64 verba = s.commander("Verba").toLongLong();
        // The coin comes first, 1 of 2 for resources, and then the content out of twelve.
        s.draws({Contact::pick(1, 2), Contact::pick(draw, 12)});
        n.LabelCapsula->click();
        // Draw 1 gives 25 of Energia, so that reserve must read 115 and the others 90. Draw 7
        // gives 2 of Oxigenio, which makes 92.
        for (state::Reserve r : state::kReserves)
            QCOMPARE(s.vars.reserve(r), int(r) == reserve ? 90 + gain : 90.0);
        QCOMPARE(f.MsgStatus->Caption(), message);
        QVERIFY(s.shows(f.ImgEfeitos, picture));
        // Qt gives equal cache keys to copies of one image, so this compares identity and not
        // pixels; it passes only while media::picture hands out the same image for 855 each time.
        QCOMPARE(n.Nave->Picture().cacheKey(), media::picture(855).cacheKey());
        QVERIFY(!n.LabelCapsula->isEnabled());
        QCOMPARE(s.commander("Verba").toLongLong(), verba);
        const QList<int> sons(s.sound.played.begin(), s.sound.played.end());
        // Only the last two sounds belong to the click, 42 and then 39; the step before it has
        // already played 42 once.
        QCOMPARE(sons.mid(sons.size() - 2), (QList<int>{42, 39}));
    }

    // A coin of 2 gives one of six sums, credited at once, the balance in the message.
    void capsuleMoney_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("euros");
        // Indexed by the draw less 1: draw 3 is sums[2], 400 euros.
        const int sums[] = {1000, 1500, 400, 500, 250, 150};
        for (int d = 1; d <= 6; ++d) QTest::addRow("draw %d", d) << d << sums[d - 1];
    }
    void capsuleMoney() {
        QFETCH(int, draw);
        QFETCH(int, euros);
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        s.setRow("Nave", "IndPesquisa", QStringLiteral("Laboratorio"), {{"Activo", "S"}});
        s.setCommander({{"Verba", 5000}});
        s.meet(n.ImgCapsula);
        s.forward();
        // After a coin of 2 the second draw is out of six, not twelve.
        s.draws({Contact::pick(2, 2), Contact::pick(draw, 6)});
        n.LabelCapsula->click();
        QCOMPARE(s.commander("Verba").toLongLong(), 5000 + euros);
        // The balance in the text already includes the sum: draw 3 must read 400 and then 5400.
        QCOMPARE(f.MsgStatus->Caption(), QStringLiteral("A Capsula continha € %1 - Crédito: € %2").arg(euros).arg(5000 + euros));
        QVERIFY(s.shows(f.ImgEfeitos, 1264));
        // The reserves start at 100 in a new Contact, and money must not touch them.
        for (state::Reserve r : state::kReserves) QCOMPARE(s.vars.reserve(r), 100.0);
    }

    // The medical kit clears any virus; it restores the first member of the drawn profession
    // when one is aboard with some health left.
    void medicalKit_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("saude");  // of the member of that profession aboard; -1 nobody
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("profissao");
        QTest::newRow("the pilot restored") << 5 << 40 << true << "Piloto";
        QTest::newRow("the doctor restored") << 2 << 3 << true << "Medicina";
        QTest::newRow("the commander restored") << 7 << 60 << true << "Comandante";
        QTest::newRow("no pilot aboard") << 5 << -1 << false << "Piloto";
        // Together with the doctor's row at 3, this fixes the limit: health 3 is still restored,
        // health 2 is not.
        QTest::newRow("health 2: too late") << 4 << 2 << false << "Co-Piloto";
    }
    void medicalKit() {
        QFETCH(int, draw);
        QFETCH(int, saude);
        QFETCH(bool, restored);
        QFETCH(QString, profissao);
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        if (saude >= 0) {
            // With -1 nobody is inserted, and the drawn profession finds no one aboard.
            s.insert(QStringLiteral("Contratados"),
                     testing_support::crewRow(QStringLiteral("Ana"), profissao, QStringLiteral("Ponte"), saude));
            s.setRow("Contratados", "IndContratado", QStringLiteral("Ana"),
                     {{"Stress", 70}, {"Fadiga", 55}, {"StatusB", QStringLiteral("Doente")}});
        }
        s.vars.VirusABordo = 1;
        s.meet(n.ImgMedKit);
        // The profession is drawn first, out of seven, and the kit's new spot second; 3 of 4 is
        // kSpots[2].
        s.draws({Contact::pick(draw, 7), Contact::pick(3, 4)});
        s.forward();
        QCOMPARE(s.vars.VirusABordo, int16_t(0));
        QCOMPARE(s.heard(24), 1);
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Descoberto Kit Médico"));
        QVERIFY(s.shows(f.ImgEfeitos, 1244));
        QVERIFY(s.footer(1439, 350));
        // A member too ill to be restored gets the same text as an empty post; only a real
        // recovery names the profession.
        QCOMPARE(f.MsgRelatorio->Caption(),
                 restored ? QStringLiteral("Nave Descontaminada de qualquer tipo de virus e ") + profissao +
                                QStringLiteral(" totalmente restabelecido atravez do Kit Médico encontrado.")
                          : QStringLiteral("Nave Descontaminada de qualquer tipo de virus atravez do Kit Médico."));
        if (saude >= 0) {
            const auto campo = [&](const char* c) { return s.row("Contratados", "IndContratado", "Ana", c); };
            // A restored member goes to full health with stress and fatigue at 0; otherwise the
            // row must keep the 70, 55 and "Doente" set above.
            QCOMPARE(campo("Saude").toInt(), restored ? 100 : saude);
            QCOMPARE(campo("Stress").toInt(), restored ? 0 : 70);
            QCOMPARE(campo("Fadiga").toInt(), restored ? 0 : 55);
            QCOMPARE(campo("StatusB").toString(), restored ? QStringLiteral("Activo[+]") : QStringLiteral("Doente"));
        }
        // Unlike the capsule and the hyperspace field, the kit is used up by one step: it is
        // hidden and moved.
        QVERIFY(!n.ImgMedKit->Visible());
        QCOMPARE(placeOf(n.ImgMedKit), kSpots[2]);
    }

    // The survival kit's ten contents: reserves with no upper limit, cargo with no capacity
    // check, or the decontamination artefact.
    void survivalKit_data() {
        QTest::addColumn<int>("draw");
        QTest::addColumn<double>("agua");
        QTest::addColumn<double>("oxigenio");
        QTest::addColumn<double>("alimentos");
        // Names the stock row that should grow, spelled exactly as in IndStock, because the test
        // compares it with the five goods' names.
        QTest::addColumn<QString>("carga");
        QTest::addColumn<int>("unidades");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("picture");
        // Draw 1 is the one content that fills two reserves, 10 of water and 15 of oxygen.
        QTest::newRow("1") << 1 << 10.0 << 15.0 << 0.0 << "" << 0
                           << "Este kit continha 10 unid. agua e 15 unid. oxigénio" << 1229;
        QTest::newRow("2") << 2 << 0.0 << 0.0 << 5.0 << "" << 0 << "Este kit continha 5 unid. alimentos" << 1228;
        QTest::newRow("3") << 3 << 20.0 << 0.0 << 0.0 << "" << 0 << "Este kit continha 20 unid. agua " << 1227;
        QTest::newRow("4") << 4 << 0.0 << 25.0 << 0.0 << "" << 0 << "Este kit continha 25 unid. oxigenio" << 1229;
        QTest::newRow("5") << 5 << 0.0 << 0.0 << 0.0 << "" << 0 << "Este kit continha um artefacto [Descontaminação]"
                           << 1262;
        QTest::newRow("6") << 6 << 0.0 << 0.0 << 0.0 << "CDs Audio" << 10 << "Este kit continha 10 CDs Audio" << 1231;
        QTest::newRow("7") << 7 << 0.0 << 0.0 << 0.0 << "Eq. Audio" << 5 << "Este kit continha 5 unidades de Eq. Audio"
                           << 1248;
        QTest::newRow("8") << 8 << 0.0 << 0.0 << 0.0 << "Livros" << 25 << "Este kit continha 25 Livros" << 1234;
        QTest::newRow("9") << 9 << 0.0 << 0.0 << 0.0 << "Medicamentos" << 2
                           << "Este kit continha 2 Caixas de Medicamentos" << 1232;
        QTest::newRow("10") << 10 << 0.0 << 0.0 << 0.0 << "Revistas" << 22 << "Este kit continha 22 Revistas" << 1233;
    }
    void survivalKit() {
        QFETCH(int, draw);
        QFETCH(double, agua);
        QFETCH(double, oxigenio);
        QFETCH(double, alimentos);
        QFETCH(QString, carga);
        QFETCH(int, unidades);
        QFETCH(QString, message);
        QFETCH(int, picture);
        Contact s;
        Navigation& n = s.nav();
        RotasNavegacao& f = s.f();
        auto* descontamina = new ui::Label(f.window());  // "DES", the crew life's
        // Starts disabled, so that the check at the end can tell draw 5, which enables it, from
        // the other nine.
        descontamina->setEnabled(false);
        s.crew().LabelDescontamina = descontamina;
        // a full hold: the kit ignores the capacity
        s.setRow("NaveStocks", "IndStock", QStringLiteral("Upgrades"), {{"Stock", 0}});
        for (const char* k : {"CDs Audio", "Eq. Audio", "Livros", "Medicamentos", "Revistas"})
            s.setRow("NaveStocks", "IndStock", QString::fromLatin1(k), {{"Stock", 7}});
        s.meet(n.ImgEqSobrevive);
        s.draws({Contact::pick(draw, 10), Contact::pick(4, 4)});
        s.forward();
        QCOMPARE(s.heard(12), 1);
        QCOMPARE(f.InfoBordo2->Caption(), QStringLiteral("Descoberto E.Q. Sobrevivência"));
        QVERIFY(s.footer(1434, 600));
        QVERIFY(s.shows(f.ImgEfeitos, picture));
        QCOMPARE(f.MsgRelatorio->Caption(), message);
        // The reserves start at 100, so draw 1 must leave water at 110 and oxygen at 115, both
        // above 100.
        QCOMPARE(s.vars.NivelAgua, 100 + agua);
        // Oxygen is a 16-bit integer and QCOMPARE wants both sides of one type, hence the cast.
        QCOMPARE(double(s.vars.NivelOxigenio), 100 + oxigenio);
        QCOMPARE(s.vars.NivelVitaminas, 100 + alimentos);
        QCOMPARE(s.vars.NivelEnergia, 100.0);
        // Only the drawn goods may grow: draw 9 takes Medicamentos from 7 to 9 and leaves the
        // other four at 7.
        for (const char* k : {"CDs Audio", "Eq. Audio", "Livros", "Medicamentos", "Revistas"})
            QCOMPARE(s.row("NaveStocks", "IndStock", QString::fromLatin1(k), "Stock").toInt(),
                     QString::fromLatin1(k) == carga ? 7 + unidades : 7);
        QCOMPARE(descontamina->isEnabled(), draw == 5);
        QVERIFY(!n.ImgEqSobrevive->Visible());
        QCOMPARE(placeOf(n.ImgEqSobrevive), kSpots[3]);
    }

    // Oxygen is a 16-bit reserve: finds hold it at its top instead of wrapping it round.
    void oxygenHeldAtItsRange() {
        Contact s;
        Navigation& n = s.nav();
        // Draw 4 adds 25, which would make 32785, past the 32767 that 16 bits can hold; wrapped
        // round it would be -32751.
        s.vars.NivelOxigenio = 32760;
        s.meet(n.ImgEqSobrevive);
        s.draws({Contact::pick(4, 10), Contact::pick(1, 4)});
        s.forward();
        QCOMPARE(s.vars.NivelOxigenio, int16_t(32767));

        s.setRow("Nave", "IndPesquisa", QStringLiteral("Laboratorio"), {{"Activo", "S"}});
        s.meet(n.ImgCapsula);
        s.forward();
        // The capsule is a second way to gain oxygen and needs the same limit: coin 1 and draw 11
        // add 15 to a reserve already at its top.
        s.draws({Contact::pick(1, 2), Contact::pick(11, 12)});
        n.LabelCapsula->click();
        QCOMPARE(s.vars.NivelOxigenio, int16_t(32767));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc include after this line must stay, or
// the test will not link.
QTEST_MAIN(TestEncounters)
#include "test_encounters.moc"
