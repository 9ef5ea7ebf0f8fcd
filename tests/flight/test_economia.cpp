// The calendar's money and stores: the crew's pay and the monthly prize, the station's daily
// stores, the space merchants of the platforms and the station's travelling candidates.
#include "EconomiaKit.h"
#include <QtTest>

using economia_test::Jogo;
using economia_test::kComandante;
using economia_test::sorte;

namespace {

// %1 is the sum paid and %2 the money after paying, which may be negative.
const QString kPagamento = QStringLiteral("Pagamento de Salários da tripulação no valor de: %1 € - Verba actual: %2 €");
// The 25.000 and the 100 points are fixed text; %1 and %2 are the money and the experience after
// the prize has been added.
const QString kPremio = QStringLiteral(
    "Premio Mensal da ORX atribuido ao Comandante: Rui Tavares de: € 25.000 mais 100 Pontos. Verba: %1 Pontos Exp.: %2");

}  // namespace

class TestEconomia : public QObject {
    Q_OBJECT

private slots:
    // -------------------------------------------------------------- salaries and prize

    void salariosEPremio_data() {
        QTest::addColumn<QStringList>("tripulantes");  // besides the commander: "vivo", "morto", "quarentena"
        QTest::addColumn<int>("verba");
        QTest::addColumn<int>("salarios");
        QTest::addColumn<int>("depoisSalarios");
        QTest::addColumn<int>("depoisPremio");
        // The commander's own row earns no salary, so the sum is 0 and only the prize of 25000
        // moves the money: 12000 to 37000.
        QTest::newRow("the commander alone pays nothing") << QStringList{} << 12000 << 0 << 12000 << 37000;
        // four rows besides the commander, a dead one and a quarantined one among them
        QTest::newRow("five rows with 12000 go into debt")
            << QStringList{"vivo", "morto", "quarentena", "vivo"} << 12000 << 20000 << -8000 << 17000;
    }
    // Both routines run on the same game, one after the other, so the prize starts from the money
    // the salaries left. In the second row four members at 5000 cost 20000: 12000 becomes -8000,
    // and the prize brings it to 17000. Neither death nor quarantine stops a member's pay.
    void salariosEPremio() {
        QFETCH(QStringList, tripulantes);
        QFETCH(int, verba);
        QFETCH(int, salarios);
        QFETCH(int, depoisSalarios);
        QFETCH(int, depoisPremio);
        Jogo<> j;
        int n = 0;
        for (const QString& t : tripulantes) {
            // The running number gives each member a different name. The dead one has health 0 and
            // also gets the status "Morto", added below.
            auto row = testing_support::crewRow(QStringLiteral("Tripulante %1").arg(++n), "Piloto",
                                                t == "quarentena" ? "Quarentena no Bloco de Prevenção" : "Quartos",
                                                t == "morto" ? 0 : 80);
            if (t == "morto") row.push_back({"StatusB", "Morto"});
            j.insert("Contratados", row);
        }
        j.grava("Comandante", {}, {{"Verba", verba}, {"Experiencia", 40}});

        j.f().Salarios();
        QCOMPARE(j.verba(), qint64(depoisSalarios));
        // The monthly line must be visible within the window as well as filled; isVisibleTo
        // answers that even when the test never shows the window.
        QVERIFY(j.f().MsgMensais->isVisibleTo(j.f().window()));
        QCOMPARE(j.f().MsgMensais->Caption(), kPagamento.arg(salarios).arg(depoisSalarios));

        j.f().PremioMensal();
        QCOMPARE(j.verba(), qint64(depoisPremio));
        QCOMPARE(j.inteiro("Comandante", {}, "Experiencia"), 140);
        QCOMPARE(j.f().MsgStatus->Caption(), kPremio.arg(depoisPremio).arg(140));
    }

    // The month step pays and then rewards: the monthly line shows the money between the two.
    void oPassoDoMesPagaEPremia() {
        Jogo<> j;
        for (int i = 1; i <= 2; ++i)
            j.insert("Contratados", testing_support::crewRow(QStringLiteral("T%1").arg(i), "Piloto", "Quartos"));
        j.grava("Comandante", {}, {{"Verba", 1000}, {"Experiencia", 0}});
        // Day 29 is the last step before the month turns: one call ends at day 1 and runs both
        // payments.
        j.vars.DiaJogo = 29;
        j.dia();
        QCOMPARE(j.vars.DiaJogo, 1.0);
        // Two members cost 10000, so 1000 becomes -9000. This line keeps that figure even though
        // the prize then raises the money to 16000; in the reverse order it would read 16000.
        QCOMPARE(j.f().MsgMensais->Caption(), kPagamento.arg(10000).arg(-9000));
        // 46 characters is the length of the fixed text before the commander's name, so the check
        // does not depend on the name.
        QCOMPARE(j.f().MsgStatus->Caption().left(46), QStringLiteral("Premio Mensal da ORX atribuido ao Comandante: "));
        QCOMPARE(j.verba(), 16000);
        QCOMPARE(j.inteiro("Comandante", {}, "Experiencia"), 100);
    }

    // 32700 + 100 would be 32800, above the 32767 that a signed 16-bit column can hold. The value
    // stops at the top, and the message shows the stored figure, not the raw sum.
    void experienciaNoTopoFica() {
        Jogo<> j;
        j.grava("Comandante", {}, {{"Experiencia", 32700}});
        j.f().PremioMensal();
        QCOMPARE(j.inteiro("Comandante", {}, "Experiencia"), 32767);
        QVERIFY(j.f().MsgStatus->Caption().endsWith(QStringLiteral("Pontos Exp.: 32767")));
    }

    // -------------------------------------------------------------- the station's stores

    void osStocksDaEstacaoCrescemCadaDia() {
        Jogo<> j;
        j.grava("StocksORX", {}, {{"Vitaminas", 40}, {"Agua", 30}, {"Oxigenio", 20}});
        // Ten steps lead from day 1 to day 11. Vitamins grow by 1 a day (40 to 50), water and
        // oxygen by 2 (30 to 50 and 20 to 40).
        for (int d = 0; d < 10; ++d) j.dia();
        QCOMPARE(j.vars.DiaJogo, 11.0);
        QCOMPARE(j.inteiro("StocksORX", {}, "Vitaminas"), 50);
        QCOMPARE(j.inteiro("StocksORX", {}, "Agua"), 50);
        QCOMPARE(j.inteiro("StocksORX", {}, "Oxigenio"), 40);
        // working copies only while the routine runs
        QCOMPARE(j.vars.VitaminasORX, 0.0);
        QCOMPARE(j.vars.AguaORX, 0.0);
        QCOMPARE(j.vars.OxigenioORX, int16_t(0));
    }

    void osStocksDaEstacaoParamNoTopo() {
        Jogo<> j;
        // Water is the telling case: 32766 + 2 would jump over the top without ever being equal to
        // it, so the limit has to be applied to the sum and not tested before adding.
        j.grava("StocksORX", {}, {{"Vitaminas", 32767}, {"Agua", 32766}, {"Oxigenio", 32767}});
        j.f().AutoGeraStkORX();
        QCOMPARE(j.inteiro("StocksORX", {}, "Vitaminas"), 32767);
        QCOMPARE(j.inteiro("StocksORX", {}, "Agua"), 32767);
        QCOMPARE(j.inteiro("StocksORX", {}, "Oxigenio"), 32767);
    }

    // -------------------------------------------------------------- space merchants

    void comerciantes_data() {
        // In these rows the merchants' draw alone settles how many stay on the platform: 1 gives
        // 8, 2 gives 5, 3 gives 10, 4 gives 1 and 6 gives 6. On a decline the drawn good falls by
        // that same number, never below 0.
        QTest::addColumn<int>("plataforma");  // draw 1..6
        QTest::addColumn<int>("mercadores");  // draw 1..6
        QTest::addColumn<int>("sentido");     // 1 growth, 2 decline
        QTest::addColumn<int>("stock");       // draw 1..32
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("antes");
        QTest::addColumn<int>("astronautas");
        QTest::addColumn<int>("negociantes");
        QTest::addColumn<int>("astronautasDepois");
        QTest::addColumn<int>("depois");
        QTest::addColumn<QString>("legenda");  // empty: the line is left as it was
        // 12 engineers less 8 merchants leave 4, under the limit, so the line reports a shortage.
        // The three astronauts are fewer than those who leave, and the count stops at 0.
        QTest::newRow("the example: Saturno short of engineers")
            << 3 << 1 << 2 << 1 << "Engenheiros" << 12 << 3 << 8 << 0 << 4 << "PC.: Saturno - INACTIVA - Faltam Eng.";
        // 20 - 10 leaves exactly 10 engineers and the line stays as it was: the comparison is
        // strict.
        QTest::newRow("exactly at the threshold is no shortage")
            << 1 << 3 << 2 << 1 << "Engenheiros" << 20 << 5 << 10 << 4 << 10 << "";
        // 8 - 8 gives 0 without going below it, so the text is "Falta". The rupture text needs a
        // result that was negative before it was held. Here nine astronauts become four.
        QTest::newRow("exactly 0 is a shortage, not a rupture")
            << 2 << 1 << 2 << 4 << "Agua" << 8 << 9 << 8 << 4 << 0 << "PC.: Jupiter - INACTIVA - Falta Água";
        // 3 - 10 gives -7. The rupture has to be decided on that figure, because the 0 that is
        // stored no longer tells it from a plain shortage.
        QTest::newRow("below 0 is a rupture, held at 0")
            << 4 << 3 << 2 << 7 << "Alimentos" << 3 << 5 << 10 << 4 << 0
            << "PC.: Neptuno - INACTIVA - Ruptura Dep. Alimentos";
        // 55 - 6 leaves 49, and that already counts as a shortage: the limit depends on the good
        // and can lie well above 0.
        QTest::newRow("Plutão runs out of oxygen")
            << 5 << 6 << 2 << 5 << "Oxigenio" << 55 << 1 << 6 << 0 << 49 << "PC.: Plutão - INACTIVA - Falta Oxigénio";
        // The same sum as the food row, 3 - 10, but this good has no message: it is held at 0 and
        // the status line is not touched.
        QTest::newRow("a good below 0 is held at 0 without a word")
            << 6 << 3 << 2 << 9 << "Software" << 3 << 7 << 10 << 6 << 0 << "";
        QTest::newRow("ten astronauts leave four")
            << 1 << 4 << 2 << 32 << "Cosmeticos" << 20 << 4 << 1 << 0 << 19 << "";
        // On growth the good does not follow the merchants' number: 5 merchants stay, while
        // astronauts and goods both rise by 8, from 2 to 10 and from 7 to 15.
        QTest::newRow("growth brings people and goods")
            << 2 << 2 << 1 << 32 << "Cosmeticos" << 7 << 2 << 5 << 10 << 15 << "";
        // 32765 + 8 and 32760 + 8 would both pass 32767, so both columns stop there.
        QTest::newRow("growth holds at the column's top")
            << 1 << 2 << 1 << 19 << "Habitat" << 32760 << 32765 << 5 << 32767 << 32767 << "";
    }
    void comerciantes() {
        QFETCH(int, plataforma);
        QFETCH(int, mercadores);
        QFETCH(int, sentido);
        QFETCH(int, stock);
        QFETCH(QString, campo);
        QFETCH(int, antes);
        QFETCH(int, astronautas);
        QFETCH(int, negociantes);
        QFETCH(int, astronautasDepois);
        QFETCH(int, depois);
        QFETCH(QString, legenda);
        // The order is that of the platform draw, 1 to 6, and the names are the keys of the table.
        // PLUTÃO has an accent, which is why the name is read as UTF-8.
        static const char* const kBases[] = {"TARSA", "JUPITER", "SATURNO", "NEPTUNO", "PLUTÃO", "PIRATA"};
        const QString base = QString::fromUtf8(kBases[plataforma - 1]);
        Jogo<> j;
        // The column name is kept in a variable because constData() points into it, and the
        // pointer is used again further down; with a temporary it would be gone by then.
        const QByteArray c = campo.toLatin1();
        j.grava("Plataformas", base, {{c.constData(), antes}, {"Astronautas", astronautas}, {"Actividade", 75}});
        // A known text stands in the line beforehand, so a row without a message can tell "left
        // alone" from "cleared".
        j.f().MsgStatus->setCaption("antes");
        // The values are handed out in the order the routine asks for them: platform, merchants,
        // direction, good. In another order each would answer the wrong question.
        j.sorteia({sorte(plataforma, 6), sorte(mercadores, 6), sorte(sentido, 2), sorte(stock, 32)});
        const int sorteios = j.random.draws;

        j.f().Comerciantes();
        // Four draws in every row, message or not: a branch that skipped one would shift all the
        // later draws of the game.
        QCOMPARE(j.random.draws - sorteios, 4);
        QCOMPARE(j.inteiro("Plataformas", base, "Negociantes"), negociantes);
        QCOMPARE(j.inteiro("Plataformas", base, "Astronautas"), astronautasDepois);
        QCOMPARE(j.inteiro("Plataformas", base, c.constData()), depois);
        // The message says INACTIVA, yet the activity column keeps its 75: the word lives in the
        // line only.
        QCOMPARE(j.inteiro("Plataformas", base, "Actividade"), 75);
        QCOMPARE(j.f().MsgStatus->Caption(), legenda.isEmpty() ? QStringLiteral("antes") : legenda);
    }

    // Only the drawn platform changes.
    void osOutrosFicamComoEstavam() {
        Jogo<> j;
        // Good 9 is Software, so the column compared on TARSA is the very one that grows on
        // PIRATA. An update that forgot to name the platform would show here.
        const qint64 tarsa = j.inteiro("Plataformas", "TARSA", "Software");
        const qint64 negTarsa = j.inteiro("Plataformas", "TARSA", "Negociantes");
        j.sorteia({sorte(6, 6), sorte(1, 6), sorte(1, 2), sorte(9, 32)});
        j.f().Comerciantes();
        QCOMPARE(j.inteiro("Plataformas", "TARSA", "Software"), tarsa);
        QCOMPARE(j.inteiro("Plataformas", "TARSA", "Negociantes"), negTarsa);
        QCOMPARE(j.inteiro("Plataformas", "PIRATA", "Negociantes"), 8);
    }

    // -------------------------------------------------------------- travelling candidates

    void viagens_data() {
        QTest::addColumn<QString>("statusA");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("muda");
        QTest::newRow("waiting at the station") << "Disponivel" << "ORX" << true;
        QTest::newRow("away on a mission") << "Operacional" << "em Missão - Zona Lua" << true;
        // Only two pairs let a candidate travel: Disponivel with ORX, and Operacional with an area
        // on a mission. Each row from here on breaks a pair and must leave the candidate
        // untouched, even one that is Disponivel but whose area is not ORX.
        QTest::newRow("aboard the commander's ship") << "Contratado" << "a Bordo" << false;
        QTest::newRow("taken by someone else") << "Contratado" << "em Missão - Zona Jupiter" << false;
        QTest::newRow("back from a mission") << "Disponivel" << "Missão anterior na Lua" << false;
        QTest::newRow("the case of the text counts") << "operacional" << "orx" << false;
    }
    void viagens() {
        QFETCH(QString, statusA);
        QFETCH(QString, area);
        QFETCH(bool, muda);
        Jogo<> j;
        const QString nome = QStringLiteral("Kenji Arakawa");  // candidate 16
        // None of these figures equals one the draw would write (60, 25, 18 and 92900), so a
        // single column changed by mistake is noticed.
        j.grava("Disponiveis", nome,
                {{"StatusA", statusA}, {"StatusB", "Activo"}, {"Area", area}, {"Saude", 33}, {"Stress", 44},
                 {"Fadiga", 55}, {"Valor", 1234}});
        // candidate 16, profile 4 (60, 25, 18), situation 15 (on a mission to Saturn, 92900)
        j.sorteia({sorte(16, 32), sorte(4, 6), sorte(15, 20)});
        j.f().ViagensDispOrx();
        // The draws and the traveller's name, area and status are filled in even when the
        // candidate stays. Area and status are those read before the move, not the new ones.
        QCOMPARE(j.vars.SorteioCandidato, 16.0);
        QCOMPARE(j.vars.SorteioPerfil, int16_t(4));
        QCOMPARE(j.vars.SorteioSituacao, 15.0);
        QCOMPARE(j.f().NomeViajante, nome);
        QCOMPARE(j.f().AreaActualViajante, area);
        QCOMPARE(j.f().StatusActualViajante, statusA);
        // The order must match the column list of the loop below, since the values are compared by
        // position.
        const QVariantList esperado = muda ? QVariantList{60, 25, 18, "Operacional", "Activo", "em Missão - Zona Saturno", 92900}
                                           : QVariantList{33, 44, 55, statusA, "Activo", area, 1234};
        QVariantList lido;
        for (const char* c : {"Saude", "Stress", "Fadiga", "StatusA", "StatusB", "Area", "Valor"})
            lido << j.campo("Disponiveis", nome, c);
        QCOMPARE(lido.size(), esperado.size());
        // Compared as text, because the database may return a number in a variant type other than
        // the int written here.
        for (qsizetype i = 0; i < lido.size(); ++i) QCOMPARE(lido[i].toString(), esperado[i].toString());
    }

    // One candidate's road: away, back, away again, then taken by someone else for good.
    void osEstadosDeUmCandidato() {
        Jogo<> j;
        const QString nome = QStringLiteral("Karim Haddad");  // candidate 1
        // Reads the table anew at each call, so every step is checked against what was stored and
        // not against a copy.
        auto estado = [&] {
            return QStringList{j.texto("Disponiveis", nome, "StatusA"), j.texto("Disponiveis", nome, "Area"),
                               j.texto("Disponiveis", nome, "Valor")};
        };
        QCOMPARE(j.texto("Disponiveis", nome, "StatusA"), QStringLiteral("Disponivel"));
        QCOMPARE(j.texto("Disponiveis", nome, "Area"), QStringLiteral("ORX"));
        // Each step starts from the row the one before it left, so their order matters. Situation
        // 6 brings the candidate back to ORX, from where step three can send him away again;
        // situation 5 makes him Contratado, and that pair no longer travels, so the fifth step's
        // draw changes nothing.
        const struct { int perfil, situacao; QStringList depois; } passos[] = {
            {2, 2, {"Operacional", "em Missão na Terra", "5800"}},
            {1, 6, {"Disponivel", "ORX", "12600"}},
            {3, 16, {"Operacional", "em Missão de Resgate", "22700"}},
            {5, 5, {"Contratado", "em Missão - Zona Jupiter", "80000"}},
            {6, 1, {"Contratado", "em Missão - Zona Jupiter", "80000"}},  // never moved again
        };
        for (const auto& p : passos) {
            j.sorteia({sorte(1, 32), sorte(p.perfil, 6), sorte(p.situacao, 20)});
            j.f().ViagensDispOrx();
            QCOMPARE(estado(), p.depois);
        }
        // the profile of the last move that was written: profile 5
        QCOMPARE(j.inteiro("Disponiveis", nome, "Saude"), 50);
        // Profile 6 was drawn last but not written, so health and fatigue are still those of
        // profile 5: the refusal covers the profile as well as the situation.
        QCOMPARE(j.inteiro("Disponiveis", nome, "Fadiga"), 30);
    }

    void umCandidatoEmFaltaGastaOsSorteios() {
        Jogo<> j;
        const QString nome = QStringLiteral("Ettore Rinaldi");  // candidate 32
        j.apaga("Disponiveis", nome);
        const int linhas = j.conta("Disponiveis");
        // A fourth value waits behind the three expected ones, so a routine that drew again for
        // another candidate would have one to take and the count would be 4. The missing row is
        // not created either.
        j.sorteia({sorte(32, 32), sorte(1, 6), sorte(1, 20), 0.999});
        const int sorteios = j.random.draws;
        j.f().ViagensDispOrx();
        QCOMPARE(j.random.draws - sorteios, 3);
        QCOMPARE(j.conta("Disponiveis"), linhas);
        QVERIFY(!j.existe("Disponiveis", nome));
    }
};

QTEST_MAIN(TestEconomia)
#include "test_economia.moc"
