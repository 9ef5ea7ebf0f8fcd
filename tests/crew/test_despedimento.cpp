// Dismissal: who may be let go, the boxes the commander reads on every path, and a roster
// that forgets the dismissed at once.
#include "CrewFixture.h"
#include <QtTest>

using namespace crew_test;

namespace {

const QString kMembro = QStringLiteral("Ana Costa");
// Opens the sequence of boxes in each test that presses the button or calls its handler.
const QString kPergunta = QStringLiteral("Quer mesmo despedir este elemento da tripulação ?");
// Closes the sequence whether the member was dismissed, refused or spared, as long as there was a
// current row.
const QString kAguarda = QStringLiteral("A tripulação aguarda ordens Comandante .");
const QString kDespedido = QStringLiteral("O tripulante aguarda transferência para a ORX, e deixa de estar disponivel "
                                          "para qualquer acção !");

}  // namespace

class TestDespedimento : public QObject {
    Q_OBJECT

private slots:
    // Health and status are crossed so that each refusal is reached, with the values beside the
    // limit: at 50 an idle member may go, at 49 the same member counts as sick.
    void regrasDoDespedimento_data() {
        QTest::addColumn<QString>("profissao");
        QTest::addColumn<int>("saude");
        QTest::addColumn<QString>("statusB");
        QTest::addColumn<bool>("despedido");
        QTest::addColumn<QString>("recusa");   // empty: no refusal box

        const QString doente =
            QStringLiteral("O tripulante encontra-se doente. não o pode despedir, deve trata-lo primeiro  !");
        QTest::newRow("health 50, idle") << "Piloto" << 50 << "Inactivo" << true << "";
        QTest::newRow("health 49, idle") << "Piloto" << 49 << "Inactivo" << false << doente;
        // Being at work at health 50 gives the sick text, while at 80 the dismissal is refused
        // with no box to explain it. The two rows differ in health alone.
        QTest::newRow("health 50, at work") << "Piloto" << 50 << "Activo" << false << doente;
        QTest::newRow("health 80, at work") << "Piloto" << 80 << "Activo" << false << "";
        // Death by status is not enough for the death text: at health 0 the sick text still comes
        // first, and the row at -5 gets the other one.
        QTest::newRow("dead at health 0") << "Piloto" << 0 << "Morto" << false << doente;
        QTest::newRow("dead below 0")
            << "Piloto" << -5 << "Morto" << false
            << "O tripulante faleceu. não o pode despedir, deve levar o corpo para a ORX  !";
        // Health 80 raises no objection, so the status alone refuses. The trailing blank in the
        // text is part of the comparison.
        QTest::newRow("rescued")
            << "Medicina" << 80 << "Resgatado" << false
            << "Não pode despedir este tripulante tem de entrega-lo á ORX em Zona expecifica! Ou o tripulante não se "
               "encontra Inactivo de forma a ser despedido! ";
        // Idle at health 100 would pass the other tests; the profession by itself is enough to
        // refuse.
        QTest::newRow("an idle crewman whose profession reads Comandante")
            << "Comandante" << 100 << "Inactivo" << false << "Não se pode despedir a si mesmo Comandante! ";
    }

    void regrasDoDespedimento() {
        QFETCH(QString, profissao);
        QFETCH(int, saude);
        QFETCH(QString, statusB);
        QFETCH(bool, despedido);
        QFETCH(QString, recusa);

        Tripulacao t;
        // The three numbers are health, stress and fatigue in that order. Stress and fatigue stay
        // at 10 throughout, so they play no part in the outcome.
        t.add({kMembro, profissao, QStringLiteral("A Bordo"), saude, 10, 10, statusB});
        t.mostra(kMembro);
        // Showing the member may itself raise boxes and sounds. Both records are emptied so that
        // position 0 belongs to the dismissal.
        t.messages.clear();
        t.sound.played.clear();
        // The answer must be waiting before the click, since the handler asks its question while
        // the click is still running.
        t.messages.answers = {ui::vbYes};
        t.ecra->BotaoDespede->click();

        QCOMPARE(t.sound.played.at(0), 27);
        QCOMPARE(t.sound.played.at(1), 107);
        QCOMPARE(t.messages.shown.front().prompt, kPergunta);
        QCOMPARE(t.messages.shown.front().title, QStringLiteral("Despedimentos"));
        // The second button is the default, so pressing Enter without reading answers No.
        QCOMPARE(t.messages.shown.front().style, ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2);
        QCOMPARE(t.aboard(kMembro), !despedido);
        // The expected boxes are gathered in the order they appear, and the comparison covers the
        // whole list: an extra box fails as surely as a missing one.
        QStringList esperado{kPergunta};
        if (despedido) esperado << kDespedido;
        if (!recusa.isEmpty()) esperado << recusa;
        esperado << kAguarda;
        QCOMPARE(t.prompts(), esperado);
        QCOMPARE(t.played(109), despedido);
        // The refusal stands right after the question, hence position 1. Nobody is dismissed in
        // the rows that have a refusal text.
        if (!recusa.isEmpty()) QCOMPARE(t.messages.shown[1].title, QStringLiteral("Despedimento Inválido!"));
    }

    // The commander is found by name: a commander's row under any profession stays aboard.
    void oComandanteEReconhecidoPeloNome() {
        Tripulacao t;
        t.setCrew(kComandante, "Profissao", QStringLiteral("Geologo"));
        // Idle and with another profession, the commander's row offers neither status nor
        // profession as a ground for refusing, which leaves the name.
        t.setCrew(kComandante, "StatusB", QStringLiteral("Inactivo"));
        t.mostra(kComandante);
        t.messages.clear();
        t.messages.answers = {ui::vbYes};
        t.ecra->BotaoDespede->click();
        QVERIFY(t.aboard(kComandante));
        QCOMPARE(t.prompts(), (QStringList{kPergunta, "Não se pode despedir a si mesmo Comandante! ", kAguarda}));
    }

    void responderNaoNaoDespedeNinguem() {
        Tripulacao t;
        // Health 90 and idle, a member who would be let go on a Yes; the answer is what saves her.
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 90, 10, 10, QStringLiteral("Inactivo")});
        t.mostra(kMembro);
        t.messages.clear();
        t.messages.answers = {ui::vbNo};
        t.ecra->BotaoDespede->click();
        QVERIFY(t.aboard(kMembro));
        QVERIFY(t.played(110));
        QCOMPARE(t.prompts(), (QStringList{kPergunta, "Elemento activo! ", kAguarda}));
        QCOMPARE(t.messages.shown[1].title, QStringLiteral("Operação anulada !"));
    }

    // After a dismissal the count drops, the navigator stands on the first row and the name is
    // gone from the list; nobody is chosen.
    void depoisDoDespedimentoAListaEsqueceONome() {
        Tripulacao t;
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 90, 10, 10, QStringLiteral("Inactivo")});
        t.add({QStringLiteral("Bruno Lima"), QStringLiteral("Medicina"), QStringLiteral("A Bordo")});
        t.mostra(kMembro);
        // Two members added plus the commander, who is counted as well.
        QCOMPARE(t.warn(), QStringLiteral("Nº de Tripulantes a Bordo: 3"));
        t.messages.answers = {ui::vbYes};
        t.ecra->BotaoDespede->click();

        QVERIFY(!t.aboard(kMembro));
        QCOMPARE(t.warn(), QStringLiteral("Nº de Tripulantes a Bordo: 2"));
        QCOMPARE(t.ecra->TextNome->Text(), kComandante);
        QCOMPARE(t.nomes(), (QStringList{"Bruno Lima", kComandante}));
        // The chooser is blank although the commander is on display: the screen returned to the
        // first row by itself, without anyone being picked.
        QCOMPARE(t.ecra->ComboEscolheTripulante->Text(), QString());
        // the member on display is a real row: orders act on it
        QVERIFY(t.ecra->ListArea4->isEnabled());
        QVERIFY(t.ecra->BotaoDespede->isEnabled());
    }

    // With nobody on display there is nobody to order or dismiss.
    void semTripulanteEscolhidoNaoHaOrdens() {
        Tripulacao t;
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo")});
        t.open();
        t.chama();
        QVERIFY(t.ecra->ListArea1->isEnabled());
        // a name that is no longer aboard: its row is gone under the list
        {
            data::View v(*t.db, "Contratados");
            // The index is chosen first because Seek searches on the current index, and Delete
            // then acts on the row that was found.
            v.Index("IndContratado");
            v.Seek("=", kMembro);
            QVERIFY(v.Delete());
        }
        t.escolhe(kMembro);
        // The order lists are numbered from 1 to 5, not from 0.
        for (int l = 1; l <= 5; ++l) QVERIFY(!t.ecra->orderList(l)->isEnabled());
        QVERIFY(!t.ecra->BotaoDespede->isEnabled());
        QCOMPARE(t.ecra->TextNome->Text(), QString());
        // The free function mostra compares a picture with its number; it is not the fixture's
        // method of that name, which puts a member on display.
        QVERIFY(mostra(t.ecra->ImageAreas, 1182));
        // choosing a member aboard gives the orders back
        t.escolhe(kComandante);
        QVERIFY(t.ecra->ListArea1->isEnabled());
        QVERIFY(t.ecra->BotaoDespede->isEnabled());
    }

    void semLinhaActualODespedimentoEInvalido() {
        Tripulacao t;
        t.open();
        t.chama();
        t.ecra->DataTripulantes.Index("IndContratado");
        // Nobody has this name, so the record set is left with no current row, which is the state
        // the handler must cope with.
        t.ecra->DataTripulantes.Seek("=", QStringLiteral("Ninguém"));
        t.messages.clear();
        // Answering Yes carries the handler past the question, to the point where it would need a
        // row to delete.
        t.messages.answers = {ui::vbYes};
        // the button is disabled with no one on display; the handler still holds if reached
        t.ecra->BotaoDespede_Click();
        QVERIFY(t.played(108));
        // The usual closing box does not appear; the last text says there is no crew aboard, and
        // the controls checked below are switched off to match.
        QCOMPARE(t.prompts(), (QStringList{kPergunta, "Despedimento inválido", "Tripulação a Bordo inexistente Comandante."}));
        QCOMPARE(t.messages.shown[1].title, QStringLiteral("Não existem tripulantes para despedir !"));
        QVERIFY(!t.ecra->ListProfissoes->isEnabled());
        QVERIFY(!t.ecra->LabelAvisoNTripulantes->isVisibleTo(t.ecra->window()));
    }
};

// Runs the slots above in the order they are declared, under a widget application.
QTEST_MAIN(TestDespedimento)
#include "test_despedimento.moc"
