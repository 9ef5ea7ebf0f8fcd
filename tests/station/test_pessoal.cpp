// The personnel office: handing over the dead, and hiring from the station's pool.
#include "DockFixture.h"
#include <QListWidget>
#include <QtTest>

using namespace doca_test;

namespace {

const QString kEntrega = QStringLiteral("Entrega de Corpo a ORX");
// These people must be in the new game's pool already, because candidato changes a row and does
// not add one.
const QString kKarim = QStringLiteral("Karim Haddad");
const QString kGaspar = QStringLiteral("Gaspar Meireles");
const QString kDaniela = QStringLiteral("Daniela Rebelo");

// Clicks the name as a player would, so the dock's own selection code runs. QFAIL records the
// failure but returns from this helper alone; the calling test carries on.
void escolhe(ConstrucaoORX& d, const QString& nome) {
    for (int i = 0; i < d.ListNomes->ListCount(); ++i)
        if (d.ListNomes->List(i) == nome) return d.ListNomes->clickItem(i);
    QFAIL(qPrintable("not in the list: " + nome));
}

}  // namespace

class TestPessoal : public QObject {
    Q_OBJECT

private slots:
    // Two dead members ask twice; the commander at health 0 is still alive and never asked for.
    void twoDeadGiveTwoBoxesAndTheCommanderIsNeverOffered() {
        Doca t;
        t.setCommander("Verba", 100000);
        t.setCommander("Experiencia", 30);
        {
            data::View v(*t.db, "Contratados");
            v.Index("IndContratado");
            v.Seek("=", kComandante);
            // Health is changed directly in the row and StatusB stays "Activo". Going through
            // addCrew with 0 would have marked the commander "Morto", which is a different case.
            QVERIFY(v.Edit() && v.set("Saude", 0) && v.Update());
        }
        // One body at exactly 0 and one below it, with a healthy member between them, so that the
        // pass over the crew must skip a row and go on.
        t.addCrew("Ana Costa", "Piloto", "Camara Mortuaria", 0);
        t.addCrew("Bruno Lima", "Eng. Sistemas", "Ponte de Comando [Navegação]");
        t.addCrew("Carla Dias", "Medicina", "Camara Mortuaria", -7);
        t.open();
        ConstrucaoORX& d = *t.doca;
        // Answers are used in the order the boxes appear and must be in place before the click,
        // since the questions are asked while it is handled.
        t.messages.answers = {ui::vbYes, ui::vbYes};
        d.LabelContracta->click();

        QCOMPARE(t.boxesTitled(kEntrega), 2);
        for (const auto& m : t.messages.shown) {
            if (m.title != kEntrega) continue;
            QCOMPARE(m.prompt, QStringLiteral("Ser-lhe-a descontado: 25.000€ para comparticipação das despesas do "
                                              "funeral. Quer entregar o Corpo ?"));
            // The second button, No, is the default, so pressing Enter without reading does not
            // give the body away.
            QCOMPARE(m.style, ui::vbYesNo | ui::vbCritical | ui::vbDefaultButton2);
        }
        QVERIFY(!t.aboard("Ana Costa"));
        QVERIFY(!t.aboard("Carla Dias"));
        QVERIFY(t.aboard("Bruno Lima"));
        QVERIFY(t.aboard(kComandante));
        // Two bodies at 25000 each: 100000 - 50000 = 50000. Experience falls by 10 for each, from
        // 30 to 10.
        QCOMPARE(t.verba(), 50000);
        QCOMPARE(t.commander("Experiencia"), 10);
        // the count is taken after the hand-overs
        QCOMPARE(int(t.vars.TotTripulantes), 2);
        QCOMPARE(d.LabelTotTripulantes->Caption(), QStringLiteral("2"));
        QCOMPARE(d.LabelTripText->Caption(), QStringLiteral("Tripulantes:"));
        QVERIFY(d.ListNomes->Visible());
        QCOMPARE(d.ListNomes->ListCount(), 32);
    }

    void aDeclinedBodyStaysAboard() {
        Doca t;
        t.setCommander("Verba", 100000);
        t.addCrew("Ana Costa", "Piloto", "Camara Mortuaria", 0);
        t.addCrew("Carla Dias", "Medicina", "Camara Mortuaria", 0);
        t.open();
        t.messages.answers = {ui::vbYes, ui::vbNo};
        t.doca->LabelContracta->click();
        QCOMPARE(t.boxesTitled(kEntrega), 2);
        QVERIFY(!t.aboard("Ana Costa"));
        QVERIFY(t.aboard("Carla Dias"));
        // Only the accepted hand-over is charged: 100000 - 25000 = 75000. Experience starts at 0
        // in a new game and drops by 10 once, hence -10.
        QCOMPARE(t.verba(), 75000);
        QCOMPARE(t.commander("Experiencia"), -10);
        QVERIFY(t.played(1181));
        QCOMPARE(t.boxesTitled("Operação anulada !"), 1);
        QCOMPARE(t.messages.last().prompt, QStringLiteral("O corpo permanece na Nave! "));
        // reopening asks again for the one left
        t.messages.clear();
        // The body that stayed must be offered again on the next click, and the one handed over
        // must not, so a single answer is enough.
        t.messages.answers = {ui::vbNo};
        t.doca->LabelContracta->click();
        QCOMPARE(t.boxesTitled(kEntrega), 1);
    }

    void hireCopiesTheCandidateAboard() {
        Doca t;
        // A purse of 1 is the smallest that passes the check, far below the fee of 150000.
        t.setCommander("Verba", 1);
        t.candidato(kKarim, "Piloto", 150000);
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelContracta->click();
        // Hiring stays disabled until a name has been chosen.
        QVERIFY(!d.BotaoContracto->Enabled());
        escolhe(d, kKarim);
        QCOMPARE(d.LabelProfissao->Caption(), QStringLiteral("Piloto"));
        QCOMPARE(d.LabelValor->Caption(), QStringLiteral("150000"));
        QVERIFY(d.BotaoContracto->Enabled());
        QVERIFY(d.ImageFoto->Visible());
        // Queued before the click because the hire draws its number then; the result is the QI of
        // 50 checked below.
        t.random.push({0.3});   // r = 3: the lowest intelligence
        d.BotaoContracto->click();

        QVERIFY(t.aboard(kKarim));
        data::View v(*t.db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", kKarim);
        QCOMPARE(v.getText("Profissao"), QStringLiteral("Piloto"));
        // Both status columns and the area are given by the hire, while health, stress, fatigue
        // and fee must equal the figures candidato wrote.
        QCOMPARE(v.getText("StatusA"), QStringLiteral("Contratado"));
        QCOMPARE(v.getText("StatusB"), QStringLiteral("Inactivo"));
        QCOMPARE(v.getText("Area"), QStringLiteral("A Bordo"));
        QCOMPARE(v.getInt("QI"), 50);
        QCOMPARE(v.getInt("Saude"), 90);
        QCOMPARE(v.getInt("Stress"), 10);
        QCOMPARE(v.getInt("Fadiga"), 5);
        QCOMPARE(v.getInt("Valor"), 150000);
        QCOMPARE(v.Fields("ExpTrip"), QVariant(qlonglong(0)));   // unwritten: the table's 0, not empty
        // The pool row is kept and marked as taken. Its area reads "a Bordo" with a small letter,
        // unlike the "A Bordo" of the crew row, so the two texts cannot share one comparison.
        QCOMPARE(t.poolStatus(kKarim), QStringLiteral("Contratado"));
        QCOMPARE(t.poolStatus(kKarim, "Area"), QStringLiteral("a Bordo"));
        // the purse only has to be above 0
        QCOMPARE(t.verba(), -149999);
        QCOMPARE(int(t.vars.TotTripulantes), 2);
        QVERIFY(!d.BotaoContracto->Enabled());
        QVERIFY(!d.ImageFoto->Visible());

        // the same person again: no longer available
        escolhe(d, kKarim);
        // The purse is filled again so that the refusal can come from the person's status and not
        // from the negative balance.
        t.setCommander("Verba", 500000);
        d.BotaoContracto->click();
        QVERIFY(d.LabelTripLotada->Visible());
        QCOMPARE(d.LabelTripLotada->Caption(), QStringLiteral("Indisponivel"));
        QVERIFY(t.played(119));
        QCOMPARE(t.verba(), 500000);
    }

    // The arrow keys move the highlight as a click does: the office hires the name highlighted.
    void theHighlightedNameIsHired() {
        Doca t;
        // The two candidates differ in profession and fee, so the labels show which of them the
        // office has selected.
        t.candidato(kKarim, "Piloto", 150000);
        t.candidato(kGaspar, "Medicina", 20000);
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelContracta->click();
        escolhe(d, kKarim);
        // The key goes to the inner list widget, where the keyboard is handled. Down moves one
        // row, so this relies on kGaspar standing right after kKarim in the list.
        QTest::keyClick(d.ListNomes->inner(), Qt::Key_Down);
        QCOMPARE(d.ListNomes->Text(), kGaspar);
        // The hire works from this field, so it must follow the highlight along with the labels.
        QCOMPARE(d.NomeSeleccionado, kGaspar);
        QCOMPARE(d.LabelProfissao->Caption(), QStringLiteral("Medicina"));
        QCOMPARE(d.LabelValor->Caption(), QStringLiteral("20000"));
        d.BotaoContracto->click();
        QVERIFY(t.aboard(kGaspar));
        QVERIFY(!t.aboard(kKarim));
    }

    void emptyPurseRefusesEveryHire() {
        Doca t;
        // At exactly 0 even a fee of 10 is refused. Together with the purse of 1 that could pay
        // 150000, this fixes the limit.
        t.setCommander("Verba", 0);
        t.candidato(kGaspar, "Eng. Sistemas", 10);
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelContracta->click();
        escolhe(d, kGaspar);
        d.BotaoContracto->click();
        QCOMPARE(d.LabelTripLotada->Caption(), QStringLiteral("Verba Esgotada"));
        QVERIFY(t.played(118));
        QVERIFY(!t.aboard(kGaspar));
        QCOMPARE(t.poolStatus(kGaspar), QStringLiteral("Disponivel"));
        // the next name blanks the refusal
        escolhe(d, kDaniela);
        // The cleared caption is a single space, not an empty text.
        QCOMPARE(d.LabelTripLotada->Caption(), QStringLiteral(" "));
    }

    // A member of that name is aboard (a rescued specialist, say): nothing may be written.
    void duplicateNameIsRefusedWithNothingWritten() {
        Doca t;
        t.setCommander("Verba", 300000);
        t.candidato(kDaniela, "Medicina", 40000);
        // The same name now stands in the pool as available and in the crew table, which is what
        // the hire has to notice.
        t.addCrew(kDaniela, "Medicina", "Quarentena no Bloco de Prevenção");
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelContracta->click();
        escolhe(d, kDaniela);
        // Both counts are taken after the name is chosen, so any difference later would come from
        // the hire itself.
        const int before = t.crewCount();
        const int draws = t.random.draws;
        d.BotaoContracto->click();
        QCOMPARE(t.messages.last().prompt, QStringLiteral("Tripulante já seleccionado! A bordo da Nave."));
        QCOMPARE(t.messages.last().title, QStringLiteral("Informação do CPU de Bordo"));
        QVERIFY(t.messages.last().style & ui::vbInformation);
        QCOMPARE(t.verba(), 300000);
        QCOMPARE(t.poolStatus(kDaniela), QStringLiteral("Disponivel"));
        QCOMPARE(t.poolStatus(kDaniela, "Area"), QStringLiteral("ORX"));
        QCOMPARE(t.crewCount(), before);
        // No random number may be used either: the duplicate has to be found before the
        // intelligence is drawn.
        QCOMPARE(t.random.draws, draws);
        data::View v(*t.db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", kDaniela);
        // The member already aboard keeps the old area; the hire must not overwrite it with "A
        // Bordo".
        QCOMPARE(v.getText("Area"), QStringLiteral("Quarentena no Bloco de Prevenção"));
    }

    void theSeventeenthIsRefused() {
        Doca t;
        t.setCommander("Verba", 1000000);
        // The commander is already one row, so 14 more make 15 and leave exactly one place.
        for (int i = 1; i <= 14; ++i) t.addCrew(QStringLiteral("Tripulante %1").arg(i), "Piloto", "A Bordo");
        QCOMPARE(t.crewCount(), 15);
        t.candidato(kKarim, "Piloto", 1000);
        t.candidato(kGaspar, "Eng. Sistemas", 1000);
        t.open();
        ConstrucaoORX& d = *t.doca;
        d.LabelContracta->click();
        QCOMPARE(d.LabelTotTripulantes->Caption(), QStringLiteral("15"));
        escolhe(d, kKarim);
        d.BotaoContracto->click();
        QVERIFY(t.aboard(kKarim));
        // The sixteenth member is still accepted; the limit is met at this count and the next hire
        // is refused.
        QCOMPARE(t.crewCount(), 16);
        QCOMPARE(d.LabelTotTripulantes->Caption(), QStringLiteral("16"));
        escolhe(d, kGaspar);
        d.BotaoContracto->click();
        QCOMPARE(d.LabelTripLotada->Caption(), QStringLiteral("Tripulação Lotada"));
        QVERIFY(t.played(117));
        QVERIFY(!t.aboard(kGaspar));
        QCOMPARE(t.crewCount(), 16);
        // One fee of 1000 was paid: 1000000 - 1000 = 999000. The refused hire costs nothing.
        QCOMPARE(t.verba(), 999000);
        QCOMPARE(t.poolStatus(kGaspar), QStringLiteral("Disponivel"));
    }

    // Sixteen rows with one body: handing it over makes room at once.
    void handingOverABodyMakesRoomInTheSameVisit() {
        Doca t;
        t.setCommander("Verba", 1000000);
        for (int i = 1; i <= 14; ++i) t.addCrew(QStringLiteral("Tripulante %1").arg(i), "Piloto", "A Bordo");
        // The body fills the sixteenth place, since the dead count as rows: commander, 14 members
        // and Ana Costa.
        t.addCrew("Ana Costa", "Piloto", "Camara Mortuaria", 0);
        QCOMPARE(t.crewCount(), 16);
        t.candidato(kKarim, "Piloto", 1000);
        t.open();
        ConstrucaoORX& d = *t.doca;
        t.messages.answers = {ui::vbYes};
        d.LabelContracta->click();
        // Room is made during the click that opens the office, so the hire below finds 15 and
        // brings the crew back to 16.
        QCOMPARE(t.crewCount(), 15);
        escolhe(d, kKarim);
        d.BotaoContracto->click();
        QVERIFY(t.aboard(kKarim));
        QCOMPARE(t.crewCount(), 16);
    }

    void emptyPoolAndUnknownName() {
        Doca t;
        t.open();
        ConstrucaoORX& d = *t.doca;
        {
            // The pool is emptied with the dock already open, because the office looks at it when
            // LabelContracta is clicked. The loop goes back to the first row after each deletion
            // until none is left.
            data::View v(*t.db, "Disponiveis");
            while (v.MoveFirst() && !v.Eof() && v.hasRow()) QVERIFY(v.Delete());
        }
        d.LabelContracta->click();
        QCOMPARE(t.messages.last().prompt, QStringLiteral("Não existe Tripulação disponivel  !"));
        QCOMPARE(t.messages.last().title, QStringLiteral("Não é possivel Contractar"));
        QVERIFY(!d.ListNomes->Visible());
        // With the list hidden no name can be clicked, so the selection is set by hand and the
        // copying method called directly to reach the case of a name the pool does not hold.
        d.NomeSeleccionado = QStringLiteral("Ninguém");
        d.CopiaGravaDisponiveis();
        QCOMPARE(t.messages.last().prompt, QStringLiteral("Info. ORX:"));
        QCOMPARE(t.messages.last().title,
                 QStringLiteral("Este profissional ainda não possui os requesitos exigidos pela ORX."));
    }
};

QTEST_MAIN(TestPessoal)
#include "test_pessoal.moc"
