// The satellite repair: the technician check, the drops, the scoring and the end.
#include "DbFixture.h"
#include "flight/ReparaSatelitePuzzle1.h"
#include <QtTest>

using testing_support::TestGameWithDb;
using testing_support::crewRow;

namespace {

// Sets up a game with a crew, opens the repair form and lets the tests drop pieces on it as a
// player would. The usual course is a click on SSCommand2 to open the tray, pieces dropped onto
// Resistor, which change the lamp, the signal text and the score, and a click on SSCommand1 to
// activate the satellite. A score of 6 ends the game through the onEnd callback, while a score of
// 3 fails and is reset. The form belongs to the game held in g, so f is never deleted here and is
// valid only as long as g lives.
struct Puzzle {
    TestGameWithDb g;
    ReparaSatelitePuzzle1* f = nullptr;
    bool ended = false;
    explicit Puzzle(bool technician = true) {
        // A pilot is aboard in every test, so in the case without a technician the crew is not
        // empty and the check has to look at the speciality.
        g.insert("Contratados", crewRow("Ana Lopes", "Piloto", "Ponte de Comando [Navegação]"));
        if (technician) g.insert("Contratados", crewRow("Rui Sá", "Eng. Sis. Comunicação", "Sem Posto", 10));
        // The callback keeps the address of this object, so a Puzzle must not be copied or moved
        // after it is built.
        g.c().onEnd = [this] { ended = true; };
        f = g.c().forms().get<ReparaSatelitePuzzle1>(screens::ReparaSatelitePuzzle1);
        f->Show();
    }
    // places the pieces named by their tags' types, each from a distinct piece of that type
    void place(const QString& types) {
        // The index is the type of the piece; entry 0 is empty so that a digit can be used
        // directly. There are one piece of type 1, four of type 2 and three of type 3, and the
        // strings may not ask for more.
        QList<ui::PictureBox*> pool[4] = {{},
                                          {f->Componente1},
                                          {f->Componente2, f->Picture3, f->Picture6, f->Picture7},
                                          {f->Componente3, f->Picture4, f->Picture5}};
        for (QChar c : types) {
            const int t = c.digitValue();
            // A failure here leaves only place(), so the calling test goes on with fewer pieces
            // dropped.
            QVERIFY2(!pool[t].isEmpty(), "no piece of that type left");
            // Taking the piece out of the pool keeps it from being dropped twice: "221" uses
            // Componente2, then Picture3, then Componente1.
            pool[t].takeFirst()->dropOnto(f->Resistor);
        }
    }
};

}  // namespace

class PuzzleTest : public QObject {
    Q_OBJECT
private slots:
    void noTechnicianKeepsTrayClosed() {
        Puzzle p(false);
        p.f->SSCommand2->click();
        QCOMPARE(p.f->Text1->Text(), QString("Não têm a bordo o Técnico Necessário para dar inicio á reparação"));
        QVERIFY(p.f->SSPanel1->isHidden());
    }

    void technicianOfAnyStateOpensTray() {
        Puzzle p;
        QVERIFY(p.f->SSPanel1->isHidden());
        QCOMPARE(p.f->Text1->Text(), QString("Substitua o(s) componente(s) avariado(s) no Satelite\n"));
        p.f->SSCommand2->click();
        QCOMPARE(p.f->Text1->Text(), QString("Inicio de Reparação"));
        QVERIFY(!p.f->SSPanel1->isHidden());
    }

    void scoring_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("score");
        // The full sequence, and the highest score in the table. The two rows below put an extra
        // piece in front of or inside it and still reach 6.
        QTest::newRow("3 2 1") << "321" << 6;
        QTest::newRow("3 3 2 1") << "3321" << 6;
        QTest::newRow("2 3 2 1") << "2321" << 6;
        // A piece of type 2 after the complete sequence costs two points, from 6 down to 4; a type
        // 3 in the same place, in the next row, costs nothing.
        QTest::newRow("3 2 1 2") << "3212" << 4;
        QTest::newRow("3 2 1 3") << "3213" << 6;
        QTest::newRow("2 1") << "21" << 3;
        // The same three pieces as the full sequence, but in reverse they score 1 instead of 6:
        // the order counts, not the set.
        QTest::newRow("1 2 3") << "123" << 1;
        QTest::newRow("3 1") << "31" << 1;
    }
    void scoring() {
        QFETCH(QString, order);
        QFETCH(int, score);
        Puzzle p;
        p.f->SSCommand2->click();
        p.place(order);
        QCOMPARE(int(p.f->PontosReparacao), score);
    }

    void dropsShowTheirLampAndSignal() {
        Puzzle p;
        p.f->SSCommand2->click();
        // The lamps run against the piece types: type 3 lights Led2 with signal 1, type 2 Led3
        // with signal 2, type 1 Led4 with signal 3. Each new lamp puts out the one before.
        p.f->Componente3->dropOnto(p.f->Resistor);
        QVERIFY(p.f->Componente3->isHidden());
        QVERIFY(!p.f->Led2->isHidden() && p.f->Led3->isHidden() && p.f->Led4->isHidden());
        QCOMPARE(p.f->Text2->Text(), QString("Satelite [Sinal(1)]"));
        // Picture6 is another piece of type 2, which shows that the lamp follows the type and not
        // one particular control.
        p.f->Picture6->dropOnto(p.f->Resistor);
        QVERIFY(p.f->Led2->isHidden() && !p.f->Led3->isHidden());
        QCOMPARE(p.f->Text2->Text(), QString("Satelite [Sinal(2)]"));
        p.f->Componente1->dropOnto(p.f->Resistor);
        QVERIFY(!p.f->Led4->isHidden() && p.f->Led3->isHidden());
        QCOMPARE(p.f->Text2->Text(), QString("Satelite [Sinal(3)]"));
        QCOMPARE(p.f->Text2->inner()->palette().color(QPalette::Text), ui::bgr(0x00FFFF));
    }

    void dropElsewhereDoesNothing() {
        Puzzle p;
        p.f->SSCommand2->click();
        p.f->Componente3->dropOnto(p.f->Picture2);
        // No target at all, as when a piece is let go outside every control. It must stay in the
        // tray and score nothing, just as when dropped on the wrong picture.
        p.f->Componente3->dropOnto(nullptr);
        QVERIFY(!p.f->Componente3->isHidden());
        QCOMPARE(int(p.f->PontosReparacao), 0);
    }

    void failedActivationResetsScore() {
        Puzzle p;
        p.f->SSCommand2->click();
        p.place("221");
        QCOMPARE(int(p.f->PontosReparacao), 3);
        // The score of 3 is short of the 6 that activates. UltimoComponente is cleared along with
        // the score, so the next attempt does not continue the old sequence.
        p.f->SSCommand1->click();
        QCOMPARE(p.f->Text2->Text(), QString("Satelite [Inactivo]"));
        QCOMPARE(int(p.f->PontosReparacao), 0);
        QCOMPARE(int(p.f->UltimoComponente), 0);
        QVERIFY(p.f->Componente1->isHidden());  // placed pieces stay out until the tray is refilled
        QVERIFY(!p.ended);
        p.f->SSCommand2->click();
        QVERIFY(!p.f->Componente1->isHidden() && !p.f->Componente2->isHidden() && !p.f->Componente3->isHidden());
        QVERIFY(p.f->Picture3->isHidden());  // the other pieces keep their visibility
        // place() builds its pool afresh and starts with the three Componente pieces, which are
        // exactly those the refill has brought back.
        p.place("321");
        QCOMPARE(int(p.f->PontosReparacao), 6);
    }

    void refillMidSequenceKeepsScore() {
        Puzzle p;
        p.f->SSCommand2->click();
        p.place("32");
        p.f->SSCommand2->click();
        QCOMPARE(int(p.f->PontosReparacao), 3);
        // 3 points from before the refill and 3 for this piece make 6, so the refill must also
        // leave the memory of the last piece alone.
        p.f->Componente1->dropOnto(p.f->Resistor);
        QCOMPARE(int(p.f->PontosReparacao), 6);
    }

    void hoversShowTheirTexts() {
        Puzzle p;
        p.f->SSCommand2->click();
        p.place("32");
        // Passing over the panel blanks the signal text only; the points earned so far stay.
        p.f->SSPanel1->hover();
        QCOMPARE(p.f->Text2->Text(), QString("Satelite [        ]"));
        QCOMPARE(int(p.f->PontosReparacao), 3);
        p.f->SSCommand1->hover();
        QCOMPARE(p.f->Text1->Text(), QString("Activa Satelite"));
    }

    void successShowsFinalTextAndEnds() {
        Puzzle p;
        p.f->SSCommand2->click();
        p.place("321");
        p.f->SSCommand1->click();
        QCOMPARE(p.f->Text2->Text(), QString("Satelite [Activo]"));
        // The message must be read after the activation click. Only its beginning, one phrase and
        // its end are checked, so the text between them can change without failing the test.
        const auto& box = p.g.messages.last();
        QCOMPARE(box.title, QString("Informação da Equipa Lumora"));
        QCOMPARE(box.style, int(ui::vbOKOnly + ui::vbInformation));
        QVERIFY(box.prompt.startsWith("Optimo trabalho o SATELITE esta agora novamente ACTIVO - A sua próxima missão é "
                                      "dar Suporte ás Estações Comerciais. Terá o apoio da ORX e a orientação do Cm. Terbo."));
        QVERIFY(box.prompt.contains("Contamos consigo, Comandante."));
        QVERIFY(box.prompt.endsWith("Até à próxima."));
        QVERIFY(p.ended);
    }

    void reopeningStartsFromTheDesign() {
        Puzzle p;
        p.f->SSCommand2->click();
        // One dropped piece hides Componente3, lights Led2 and writes a signal text, so each check
        // after the reopening has something to undo.
        p.place("3");
        p.f->Unload();
        p.f->Show();
        QVERIFY(p.f->SSPanel1->isHidden());
        QVERIFY(!p.f->Componente3->isHidden());
        QVERIFY(p.f->Led2->isHidden());
        QCOMPARE(p.f->Text2->Text(), QString());
    }
};

QTEST_MAIN(PuzzleTest)
#include "test_puzzle.moc"
