// Short provisions: the crew call hands over to the resignation window, where a member demands
// more pay or leaves, and the way back to the crew screen.
#include "CrewFixture.h"
#include <QtTest>

using namespace crew_test;

namespace {

// Compared character by character with the box the screen shows, so the two blanks after "decente"
// belong to the expected text and must stay.
const QString kDestituido = QStringLiteral(
    "Problemas com a tripulação! Seja um Comandante decente  e assuma as suas responsabilidades.");
const QString kDescontentes = QStringLiteral(
    "Vessa: Lamento informa-lo meu Cmd. mas a tripulação encontra-se descontente,com os mantimentos escassos... seja "
    "mais realista no seu comando ou ainda temos um motim a bordo...");
const QString kBaixas = QStringLiteral(
    "Vessa: Lamento informa-lo meu Cmd. mas a tripulação encontra-se muito preocupada e já começamos a ter baixas...");

// The number that draws demand k (1..6).
double sorteio(int k) { return (k - 1) / 6.0 + 0.01; }

// Provisions short, crew called: the window over the hidden crew screen.
DispDesistencias* abre(Tripulacao& t) {
    // Water at 10 lies under the tested limit (15 opens the window, 16 does not), so the handover
    // does not depend on the food level. The level must be set before the call, which is what
    // reads it.
    t.vars.NivelAgua = 10;
    t.open();
    t.chama();
    DispDesistencias* d = t.desistencias();
    // Both halves are needed: a resignation window shown while the crew screen stayed up would let
    // a test go on from a state the handover never leaves.
    require(d && d->Visible() && !t.ecra->Visible(), "the resignation window over the crew screen");
    return d;
}

}  // namespace

// Each private slot runs as a test of its own and builds its own Tripulacao, so money, crew and
// messages never carry over from one to the next. A slot ending in _data feeds rows to the slot of
// the same name.
class TestDesistencias : public QObject {
    Q_OBJECT

private slots:
    void provisoesCurtasAbremAJanela_data() {
        QTest::addColumn<double>("comida");
        QTest::addColumn<double>("agua");
        QTest::addColumn<bool>("abre");
        // The rows sit on both sides of each limit: water opens the window at 15 and not at 16,
        // food at 0 and not at 1. One shortage is enough, as water 15 with food 1 shows.
        QTest::newRow("water 15") << 100.0 << 15.0 << true;
        QTest::newRow("water 16") << 100.0 << 16.0 << false;
        QTest::newRow("food 0") << 0.0 << 100.0 << true;
        QTest::newRow("food 1") << 1.0 << 100.0 << false;
        QTest::newRow("food 1, water 15") << 1.0 << 15.0 << true;
        QTest::newRow("food 1, water 16") << 1.0 << 16.0 << false;
    }
    void provisoesCurtasAbremAJanela() {
        QFETCH(double, comida);
        QFETCH(double, agua);
        QFETCH(bool, abre);
        Tripulacao t;
        t.vars.NivelVitaminas = comida;
        t.vars.NivelAgua = agua;
        t.open();
        t.chama();
        DispDesistencias* d = t.desistencias();
        // The window may not exist at all when provisions suffice, so the null test comes first
        // and keeps Visible() from being called on nothing.
        QCOMPARE(d != nullptr && d->Visible(), abre);
        QCOMPARE(t.ecra->Visible(), !abre);
        // the names are in the list before the screen steps aside
        QCOMPARE(t.nomes(), QStringList{kComandante});
        // Stepping aside means hidden, not unloaded. The form has to stay loaded in both outcomes,
        // as the way back shows this same screen again.
        QVERIFY(t.ecra->isLoaded());
    }

    // Paying takes the sum demanded, not the value on the label: 10000 - 25000 = -15000. The
    // budget has no floor at zero, and a commander short of money can still pay.
    void umaExigenciaPagaDeixaAVerbaNegativa() {
        Tripulacao t;
        t.add({QStringLiteral("Karim Haddad"), QStringLiteral("Piloto"), QStringLiteral("Ponte de Comando [Navegação]")});
        t.setCommander("Verba", 10000);
        DispDesistencias* d = abre(t);
        // isVisibleTo asks whether the control would show inside its window, so the check does not
        // depend on the window really being on a screen.
        QVERIFY(d->BotIniciar->isVisibleTo(d->window()));
        // sorteio(5) is 4/6 + 0.01, about 0.677: just inside the fifth of six equal parts, clear
        // of rounding at the edge. It is queued before the click because the click makes the draw.
        t.random.push({sorteio(5)});
        d->BotIniciar->click();
        QVERIFY(!d->BotIniciar->isVisibleTo(d->window()));
        QCOMPARE(d->LabelInformar->Caption(),
                 QStringLiteral("Cmd. isto não está a dar... ou aumenta o valor do meu contrato ou vou-me embora. Quero "
                                "mais: 25000 €"));
        QCOMPARE(d->LabelDispNome->Caption(), QStringLiteral("Karim Haddad"));
        QCOMPARE(d->LabelDispProf->Caption(), QStringLiteral("Piloto"));
        QCOMPARE(d->LabelDispValor->Caption(), QStringLiteral("15000"));
        // The list type is spelled out so that labels, picture and buttons can be walked through
        // one base pointer; a bare braced list of differing pointer types would not compile.
        for (ui::Control* c : std::initializer_list<ui::Control*>{d->Label1, d->Label2, d->Label3, d->Foto,
                                                                  d->LabelDispNome, d->BotPagar, d->BotRegeitar})
            QVERIFY(c->isVisibleTo(d->window()));

        d->BotPagar->click();
        QCOMPARE(t.commander("Verba"), -15000);
        QCOMPARE(t.crew(QStringLiteral("Karim Haddad"), "Valor").toInt(), 15000);
        // The decision mark is what the exit looks at later: 1 after a payment, 0 in a freshly
        // opened window.
        QCOMPARE(int(d->DecisaoTomada), 1);
        QVERIFY(d->BotSair->isVisibleTo(d->window()));
        QVERIFY(!d->BotRegeitar->isVisibleTo(d->window()));

        // Emptied here so that the search below sees just the boxes raised by leaving.
        t.messages.clear();
        d->BotSair->click();
        QVERIFY(!d->isLoaded());
        QVERIFY(t.ecra->Visible());
        QVERIFY(!t.messages.any(kDestituido));
    }

    void aQuartaExigenciaTerminaNoValor() {
        Tripulacao t;
        t.add({QStringLiteral("Edgar Vlahos"), QStringLiteral("Co-Piloto"), QStringLiteral("A Bordo")});
        DispDesistencias* d = abre(t);
        // 3/6 + 0.01 = 0.51 falls in the fourth part, the demand that a co-pilot makes for 12000.
        t.random.push({sorteio(4)});
        d->BotIniciar->click();
        QVERIFY(d->LabelInformar->Caption().endsWith(QStringLiteral("Quero mais: 12000 €")));
        QCOMPARE(d->LabelInformar->Caption(),
                 QStringLiteral("Cmd. tenho muita pena mas ou aumenta o valor do meu contrato ou vou-me embora. Quero "
                                "mais: 12000 €"));
    }

    // Rejected, the first member of the profession in index order leaves; a second stays.
    void umaDesistencia() {
        // Two members share the profession, and the one added first sorts last by name, so a
        // search by name order would pick the wrong one and fail here.
        Tripulacao t;
        t.add({QStringLiteral("Zeca Amaral"), QStringLiteral("Medicina"), QStringLiteral("Serviço Medico")});
        t.add({QStringLiteral("Alda Dias"), QStringLiteral("Medicina"), QStringLiteral("A Bordo")});
        t.setCommander("Verba", 70000);
        DispDesistencias* d = abre(t);
        QCOMPARE(t.nomes(), (QStringList{"Alda Dias", kComandante, "Zeca Amaral"}));
        t.random.push({sorteio(2)});
        d->BotIniciar->click();
        QCOMPARE(d->LabelInformar->Caption(),
                 QStringLiteral("Cmd. as suas indecisões...  ou aumenta o valor do meu contrato ou vou-me embora. Quero "
                                "mais: 16000 €"));
        // the first of the profession in index order is the first added, whatever the names' order
        const QString quem = QStringLiteral("Zeca Amaral");
        QCOMPARE(d->LabelDispNome->Caption(), quem);
        QCOMPARE(d->LabelDispProf->Caption(), QStringLiteral("Medicina"));
        d->BotRegeitar->click();
        QVERIFY(!t.aboard(quem));
        QVERIFY(t.aboard(QStringLiteral("Alda Dias")));
        // The commander has a row too: three aboard, less the one who left, makes 2.
        QCOMPARE(t.crewCount(), 2);
        // A refusal costs nothing; the budget moves when a demand is paid.
        QCOMPARE(t.commander("Verba"), 70000);
        QVERIFY(d->BotSair->isVisibleTo(d->window()));
        // Both answers disappear after either one is given, so a second demand cannot be settled
        // in the same window.
        QVERIFY(!d->BotPagar->isVisibleTo(d->window()));
        QVERIFY(!d->BotRegeitar->isVisibleTo(d->window()));

        d->BotSair->click();
        QVERIFY(t.ecra->Visible());
        // back on the crew screen the one who left is gone from the names and the count
        QVERIFY(!t.nomes().contains(quem));
        QCOMPARE(t.nomes().size(), 2);
        QCOMPARE(t.warn(), QStringLiteral("Nº de Tripulantes a Bordo: 2"));
        // The name on display falls back to the commander instead of staying on the member whose
        // row was deleted.
        QCOMPARE(t.ecra->TextNome->Text(), kComandante);
    }

    // The search stops at the first scientist, who is dead, and reports losses. Bruno, alive and
    // of the same profession, is not asked in her place.
    void oPrimeiroMortoTrazAsBaixas() {
        Tripulacao t;
        t.add({QStringLiteral("Ana Costa"), QStringLiteral("Cientista"), QStringLiteral("Camara Mortuaria"), 0, 0, 0,
               QStringLiteral("Morto")});
        t.add({QStringLiteral("Bruno Lima"), QStringLiteral("Cientista"), QStringLiteral("A Bordo")});
        DispDesistencias* d = abre(t);
        t.random.push({sorteio(3)});
        d->BotIniciar->click();
        QCOMPARE(d->LabelInformar->Caption(), kBaixas);
        QVERIFY(d->BotSair->isVisibleTo(d->window()));
        QVERIFY(!d->BotPagar->isVisibleTo(d->window()));
        QVERIFY(!d->LabelDispNome->isVisibleTo(d->window()));
        // nothing was decided: leaving shows the deposed-commander box
        t.messages.clear();
        d->BotSair->click();
        QCOMPARE(t.prompts(), QStringList{kDestituido});
        QCOMPARE(t.messages.last().title, QStringLiteral("Informação da Vessa: Comandante destituido pela tripulação."));
        QVERIFY(t.aboard(QStringLiteral("Bruno Lima")));
        // Commander, dead scientist and living scientist: the dead still count as rows, and nobody
        // was removed.
        QCOMPARE(t.crewCount(), 3);
    }

    void ninguemDaProfissaoTrazODescontentamento() {
        // The commander is the sole member here, so whatever profession demand 6 looks for, no
        // candidate is found.
        Tripulacao t;
        DispDesistencias* d = abre(t);
        t.random.push({sorteio(6)});
        d->BotIniciar->click();
        QCOMPARE(d->LabelInformar->Caption(), kDescontentes);
        QVERIFY(d->BotSair->isVisibleTo(d->window()));
    }

    // The commander is never the one asked, even under a profession of the table.
    void oComandanteNuncaDesiste() {
        Tripulacao t;
        // Demand 5 looks for a pilot, as the payment test shows, so without a guard on the
        // commander this row would match.
        t.setCrew(kComandante, "Profissao", QStringLiteral("Piloto"));
        DispDesistencias* d = abre(t);
        t.random.push({sorteio(5)});
        d->BotIniciar->click();
        QCOMPARE(d->LabelInformar->Caption(), kDescontentes);
        QVERIFY(!d->BotRegeitar->isVisibleTo(d->window()));
        QVERIFY(t.aboard(kComandante));
    }

    // The close box leaves as the exit button does: the crew screen comes back.
    void fecharPelaCaixaVoltaAoEcra() {
        Tripulacao t;
        DispDesistencias* d = abre(t);
        t.messages.clear();
        // Calls the close request directly, the path the title bar takes, with no decision made.
        // The deposed-commander box must therefore appear.
        d->windowCloseRequested();
        QVERIFY(!d->isLoaded());
        QCOMPARE(t.prompts(), QStringList{kDestituido});
        QVERIFY(t.ecra->Visible());

        // after paying no box, and back again
        t.add({QStringLiteral("Karim Haddad"), QStringLiteral("Piloto"), QStringLiteral("A Bordo")});
        t.chama();
        // Fetched again because the first window was unloaded; the old pointer must not be relied
        // on. Water is still at 10, so the second call opens the window as well.
        d = t.desistencias();
        QVERIFY(d->isLoaded() && d->Visible());
        QCOMPARE(int(d->DecisaoTomada), 0);
        t.random.push({sorteio(5)});
        d->BotIniciar->click();
        d->BotPagar->click();
        t.messages.clear();
        d->windowCloseRequested();
        // Stricter than looking for one text: after a payment, closing raises no box of any kind.
        QVERIFY(t.messages.shown.empty());
        QVERIFY(t.ecra->Visible());
    }

    void semLinhaActualOTripulanteArrepende() {
        Tripulacao t;
        t.add({QStringLiteral("Karim Haddad"), QStringLiteral("Piloto"), QStringLiteral("A Bordo")});
        DispDesistencias* d = abre(t);
        t.random.push({sorteio(5)});
        d->BotIniciar->click();
        // Seeking a name nobody has leaves the window's record set without a current row, after
        // the member was already put on display. The refusal must then delete nobody.
        d->DataDesiste.Seek("=", QStringLiteral("Ninguém"));
        t.messages.clear();
        d->BotRegeitar->click();
        QVERIFY(t.played(108));
        QCOMPARE(t.prompts(), QStringList{"Tripulante arrependido..."});
        QVERIFY(t.aboard(QStringLiteral("Karim Haddad")));
        QVERIFY(d->BotSair->isVisibleTo(d->window()));
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestDesistencias)
#include "test_desistencias.moc"
