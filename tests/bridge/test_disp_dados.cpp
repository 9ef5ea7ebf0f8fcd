// The ship's stocks window: its lists' exact texts, the item clicks, the one write a reserve
// click makes, the top strip and the hover help.
#include "DbFixture.h"
#include "bridge/DispDadosGerais.h"
#include "data/View.h"
#include "media/Pictures.h"
#include <QtTest>
#include <map>
#include <stdexcept>

namespace {

// Gives the stock rows the counts 1, 2, 3 and so on in table order, and the reserves 81 to 85. As
// no two values are alike, a label fed from the wrong row or variable shows a wrong number.
struct Jogo : testing_support::TestGameWithDb {
    DispDadosGerais* janela = nullptr;

    Jogo() {
        data::View stk(*db, "NaveStocks");
        int n = 1;
        // The count grows with each row written. The table has 33 rows, so the counts end well
        // below the reserve values and cannot be confused with them.
        while (stk.hasRow()) {
            if (!(stk.Edit() && stk.set("Stock", n++) && stk.Update())) throw std::runtime_error("stocks");
            stk.MoveNext();
        }
        vars.NivelEnergia = 81;
        vars.NivelMinerais = 82;
        vars.NivelOxigenio = 83;
        vars.NivelAgua = 84;
        vars.NivelVitaminas = 85;
        vars.DiaJogo = 5;
        vars.MesJogo = 3;
        vars.AnoJogo = 2006;
    }
    // Used both to open the window and to show it again while open; fechaEReabre depends on the
    // second call leaving the open window's state alone.
    DispDadosGerais& abre() {
        janela = c().forms().get<DispDadosGerais>(screens::DispDadosGerais);
        if (!janela) throw std::runtime_error("window registered");
        janela->Show();
        return *janela;
    }
    // A snapshot of the table by row name. Tests take one before and one after a click and compare
    // them row by row.
    std::map<QString, int> stocks() {
        std::map<QString, int> out;
        data::View v(*db, "NaveStocks");
        for (; v.hasRow(); v.MoveNext()) out[v.getText("Nome")] = int(v.getInt("Stock"));
        return out;
    }
    bool mesmaImagem(int id) const {
        // Both images are brought to one format first, because QImage also compares formats and
        // equal pixels stored differently would not match.
        const QImage mostrada = janela->FotoStocks->Picture().toImage().convertToFormat(QImage::Format_ARGB32);
        // Without the null check, an empty picture would match an id that loads nothing.
        return !mostrada.isNull() && mostrada == media::pictureImage(id).convertToFormat(QImage::Format_ARGB32);
    }
};

// The 32 items of the five lists, in their order: list text, picture, status text, cargo key.
struct Item {
    // Counts from 1, as listBox does.
    int lista;
    const char* texto;
    // The id handed to media::pictureImage to get the picture expected in FotoStocks.
    int imagem;
    const char* info;
    // The row's name in NaveStocks, which may differ from the list text: "Agua" is kept under
    // "RAgua" and "Alimentos" under "BVitaminas".
    const char* chave;
};
// The order matters: cliquesMostramArtigo works out an item's index from its place within its
// group, so the entries of one list must stay together and in the list's own order.
const Item kItens[] = {
    {1, "Robots Engenheiros", 1304, "Engenheiros em Stock.", "Robots Engenheiros"},
    {1, "Robots Cientistas", 1305, "Cientistas em Stock.", "Robots Cientistas"},
    {1, "Robots Reparadores", 1306, "Reparadores em Stock.", "Robots Reparadores"},
    {2, "Agua", 1227, "Agua em Stock.", "RAgua"},
    {2, "Oxigenio", 1229, "Oxigénio em Stock.", "ROxigenio"},
    {2, "Energia", 1252, "Energia em Stock.", "DECosmica"},
    {2, "Alimentos", 1228, "Alimentos em Stock.", "BVitaminas"},
    {2, "Minerais", 1230, "Minerais em Stock.", "BMinerais"},
    {3, "Software", 1302, "Software em Stock.", "Software"},
    {3, "Hardware", 1303, "Hardware em Stock.", "Hardware"},
    {3, "Modulos - [Modulos Gerais]", 1307, "Modulos em Stock.", "Modulos"},
    {3, "Componentes", 1308, "Componentes em Stock.", "Componentes"},
    {3, "Ferramentas", 1309, "Ferramentas em Stock.", "Ferramentas"},
    {3, "Geradores - [Modulos Expecificos]", 87, "Mod/s. Geradores em Stock.", "ModGer"},
    {3, "Escudos - [Modulos Expecificos]", 89, "Mod/s. Escudos em Stock.", "ModEsc"},
    {3, "Depositos - [Modulos Expecificos]", 90, "Mod/s. Depositos em Stock.", "ModDep"},
    {3, "Engenharia - [Modulos Expecificos]", 85, "Mod/s. Engenharia em Stock.", "ModEng"},
    {3, "Robotica - [Modulos Expecificos]", 86, "Mod/s. Robotica em Stock.", "ModRob"},
    {3, "Habitat - [Modulos Expecificos]", 88, "Mod/s. Habitat em Stock.", "ModHab"},
    {3, "Aerogel", 91, "Aerogel em Stock.", "Aerogel"},
    {4, "Livros          ", 1234, "Livros em Stock.", "Livros"},
    {4, "Revistas", 1233, "Revistas em Stock.", "Revistas"},
    {4, "CDs Audio", 1231, "CDs Audio em Stock.", "CDs Audio"},
    {4, "Eq. Audio", 1248, "Eq. Audio em Stock.", "Eq. Audio"},
    {4, "Eq. Digital", 1299, "Eq. Digital em Stock.", "Eq. Digital"},
    {4, "DVDs", 1300, "DVDs em Stock.", "DVDs"},
    {4, "Jogos", 1301, "Jogos em Stock.", "Jogos"},
    {5, "Medicamentos", 1232, "Medicamentos em Stock.", "Medicamentos"},
    {5, "Mobiliario", 1310, "Mobiliário em Stock.", "Mobiliario"},
    {5, "Peças Decorativas", 1311, "Peças Decorativas em Stock.", "Decorativas"},
    {5, "Vestuario", 1312, "Vestuário em Stock.", "Vestuario"},
    {5, "Cosmeticos", 1313, "Cosméticos em Stock.", "Cosmeticos"},
};

}  // namespace

// Each test starts from its own Jogo, so a reserve row written by one click test is not seen by
// the next.
class DadosGeraisTest : public QObject {
    Q_OBJECT

private slots:
    // Each list's texts, exactly (the 10 blanks after "Livros" included), and the tab headers.
    void listasExactas() {
        Jogo g;
        DispDadosGerais& j = g.abre();
        // Written out in full and apart from kItens, so that this test checks the whole length of
        // each list; the click test looks only at the items it clicks.
        const QStringList esperadas[5] = {
            {"Robots Engenheiros", "Robots Cientistas", "Robots Reparadores"},
            {"Agua", "Oxigenio", "Energia", "Alimentos", "Minerais"},
            {"Software", "Hardware", "Modulos - [Modulos Gerais]", "Componentes", "Ferramentas",
             "Geradores - [Modulos Expecificos]", "Escudos - [Modulos Expecificos]",
             "Depositos - [Modulos Expecificos]", "Engenharia - [Modulos Expecificos]",
             "Robotica - [Modulos Expecificos]", "Habitat - [Modulos Expecificos]", "Aerogel"},
            {"Livros          ", "Revistas", "CDs Audio", "Eq. Audio", "Eq. Digital", "DVDs", "Jogos"},
            {"Medicamentos", "Mobiliario", "Peças Decorativas", "Vestuario", "Cosmeticos"},
        };
        for (int n = 1; n <= 5; ++n) {
            QStringList mostradas;
            for (int i = 0; i < j.listBox(n)->ListCount(); ++i) mostradas << j.listBox(n)->List(i);
            // The lists count from 1 and the array from 0, hence n - 1.
            QCOMPARE(mostradas, esperadas[n - 1]);
        }
        // Six letters and 10 blanks make 16.
        QCOMPARE(j.ListArea4->List(0).size(), 16);
        QCOMPARE(j.Label2->Caption(), QString("Operacionais"));
        QCOMPARE(j.Label3->Caption(), QString("Recursos"));
        QCOMPARE(j.Label4->Caption(), QString("Suporte Tecnico"));
        QCOMPARE(j.Label1->Caption(), QString("Lazer"));
        QCOMPARE(j.Label5->Caption(), QString("Diversos"));
        // every cargo row but the hold capacity is listed once
        QSet<QString> chaves;
        for (const Item& i : kItens) chaves.insert(QString::fromUtf8(i.chave));
        QSet<QString> linhas;
        for (const auto& [nome, stock] : g.stocks()) linhas.insert(nome);
        // Equal sets rule out both an item whose key has no row and a row that no item shows.
        // "Upgrades" is added by hand as the one row left out of the lists.
        QCOMPARE(chaves + QSet<QString>{"Upgrades"}, linhas);
    }

    // The window as it opens: the captions, the reserves and date, the "Recursos" tab.
    void abertura() {
        Jogo g;
        DispDadosGerais& j = g.abre();
        QCOMPARE(j.Caption(), QString("Stocks na Nave"));
        // Tabs count from 0, so 1 is the second tab, the one holding ListArea2.
        QCOMPARE(j.SSTabStocks->Tab(), 1);
        QVERIFY(j.ListArea2->isVisibleTo(j.window()));
        QCOMPARE(j.LabelInfo->Caption(), QString("STOCKS"));
        QVERIFY(!j.DispStkGeral->Visible());
        QVERIFY(!j.FotoStocks->Visible());
        // The first six are fixed captions and the last six their values. The date is day, month
        // and year with blanks between and no leading zeros.
        const std::pair<ui::Label*, const char*> topo[] = {
            {j.DispEnergia, "PS"}, {j.DispMinerais, "SRM"}, {j.DispOxigenio, "SV1"}, {j.DispAgua, "SV2"},
            {j.DispVitaminas, "SV3"}, {j.DispData, "DATA"}, {j.Disp2Energia, "81"}, {j.Disp2Minerais, "82"},
            {j.Disp2Oxigenio, "83"}, {j.Disp2Agua, "84"}, {j.Disp2Vitaminas, "85"}, {j.Disp2Data, "5 3 2006"}};
        for (const auto& [label, texto] : topo) QCOMPARE(label->Caption(), QString::fromUtf8(texto));
    }

    // A click on each item: its picture, its status text and the count of its own row.
    void cliquesMostramArtigo() {
        Jogo g;
        DispDadosGerais& j = g.abre();
        // Taken before the clicks, because a click in list 2 changes a row.
        const std::map<QString, int> antes = g.stocks();
        int indice = 0, lista = 1;
        for (const Item& item : kItens) {
            // The index starts over when the list number changes: the fourth entry, "Agua", is
            // item 0 of list 2.
            if (item.lista != lista) {
                lista = item.lista;
                indice = 0;
            }
            const QString chave = QString::fromUtf8(item.chave);
            QCOMPARE(j.listBox(lista)->List(indice), QString::fromUtf8(item.texto));
            // Cleared for each item, so the check below proves exactly one sound per click.
            g.sound.played.clear();
            j.listBox(lista)->clickItem(indice++);
            QCOMPARE(g.sound.played, std::vector<int>{8});
            QCOMPARE(j.LabelInfo->Caption(), QString::fromUtf8(item.info));
            QVERIFY2(g.mesmaImagem(item.imagem), item.texto);
            QVERIFY(j.FotoStocks->Visible() && j.DispStkGeral->Visible());
            // List 2 is left out because its click shows the live reserve and not the row's
            // earlier count: "Agua" gives 84. The reserve test below covers it.
            if (lista != 2) QCOMPARE(j.DispStkGeral->Caption(), QString::number(antes.at(chave)));
        }
        // the four other lists wrote nothing
        auto depois = g.stocks();
        for (const auto& [nome, stock] : antes) {
            // The five reserve rows are skipped, as the clicks in list 2 were meant to rewrite
            // them.
            if (QStringList{"RAgua", "ROxigenio", "DECosmica", "BVitaminas", "BMinerais"}.contains(nome)) continue;
            QCOMPARE(depois.at(nome), stock);
        }
    }

    // A reserve click stores that reserve's live value in its own row, and only there.
    void reservaEscreveSoASuaLinha_data() {
        // The reserve travels as an int, which a test column takes without registering the enum,
        // and is cast back where it is used.
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("reserva");
        QTest::newRow("Agua") << 0 << "RAgua" << int(state::Reserve::Agua);
        QTest::newRow("Oxigenio") << 1 << "ROxigenio" << int(state::Reserve::Oxigenio);
        QTest::newRow("Energia") << 2 << "DECosmica" << int(state::Reserve::Energia);
        // The names part here: the item reads "Alimentos", while the variable and the row are
        // those of the vitamins.
        QTest::newRow("Alimentos") << 3 << "BVitaminas" << int(state::Reserve::Vitaminas);
        QTest::newRow("Minerais") << 4 << "BMinerais" << int(state::Reserve::Minerais);
    }
    void reservaEscreveSoASuaLinha() {
        QFETCH(int, indice);
        QFETCH(QString, chave);
        QFETCH(int, reserva);
        Jogo g;
        DispDadosGerais& j = g.abre();
        // Taken after the window opens and before the click, so the differences found later come
        // from the click.
        const std::map<QString, int> antes = g.stocks();
        // the reserves moved under the open window, as the clock moves them in flight
        g.vars.NivelAgua = 61;
        g.vars.NivelOxigenio = 62;
        g.vars.NivelEnergia = 63;
        g.vars.NivelVitaminas = 64;
        g.vars.NivelMinerais = 65;
        // Holds because the levels above are set in the list's order, 61 for item 0 up to 65 for
        // item 4. "Energia" is item 2, so 63 is expected. A change in either order breaks this
        // sum.
        const int esperado = 61 + indice;
        j.ListArea2->clickItem(indice);
        auto depois = g.stocks();
        // Goes through the whole table: the clicked reserve's row must hold the new value and the
        // others what they held before.
        for (const auto& [nome, stock] : antes) QCOMPARE(depois.at(nome), nome == chave ? esperado : stock);
        QCOMPARE(j.DispStkGeral->Caption(), QString::number(esperado));
        // the live variable is left as it was, and the strip waits for the pointer
        QCOMPARE(g.vars.reserve(state::Reserve(reserva)), double(esperado));
        // The strip still shows the 84 read when the window opened, although the variable is now
        // 61.
        QCOMPARE(j.Disp2Agua->Caption(), QString("84"));
    }

    // Moving over the background hides the count and picture and reads the strip again.
    void fundoActualizaTopo() {
        Jogo g;
        DispDadosGerais& j = g.abre();
        // Brings up the count and the picture first; without this click they would already be
        // hidden and the checks below would pass for nothing.
        j.ListArea5->clickItem(0);
        g.vars.NivelAgua = 12.5;
        g.vars.DiaJogo = 6;
        j.MouseMove(0, 0, 10, 10);
        QVERIFY(!j.DispStkGeral->Visible());
        QVERIFY(!j.FotoStocks->Visible());
        // The fraction is kept and written with a decimal comma.
        QCOMPARE(j.Disp2Agua->Caption(), QString("12,5"));
        QCOMPARE(j.Disp2Data->Caption(), QString("6 3 2006"));
    }

    // The caption shows the reserve's picture; the value beside it only where it is already shown.
    void ajudaDasReservas() {
        // The order of the hovers is part of the test: the value label is tried while the picture
        // is hidden, then the caption label shows it, then another value label finds it visible
        // and changes it.
        Jogo g;
        DispDadosGerais& j = g.abre();
        j.Disp2Oxigenio->hover();
        QCOMPARE(j.LabelInfo->Caption(), QString("Oxigénio"));
        QVERIFY(!j.FotoStocks->Visible());
        j.DispOxigenio->hover();
        // The caption label's text has no accent, while the value label above gives "Oxigénio";
        // the two are compared as separate texts.
        QCOMPARE(j.LabelInfo->Caption(), QString("Oxigenio"));
        QVERIFY(j.FotoStocks->Visible());
        QVERIFY(g.mesmaImagem(1229));
        j.Disp2Vitaminas->hover();
        QCOMPARE(j.LabelInfo->Caption(), QString("Alimentos e Vitaminas"));
        QVERIFY(j.FotoStocks->Visible());
        // The picture moves from 1229 to 1228, so the value label replaces a visible picture and
        // does not merely leave it there.
        QVERIFY(g.mesmaImagem(1228));
        const std::pair<ui::Label*, const char*> ajudas[] = {
            {j.DispEnergia, "Energia"}, {j.DispMinerais, "Minerais"}, {j.DispAgua, "Agua"},
            {j.DispVitaminas, "Alimentos"}, {j.Disp2Energia, "Energia"}, {j.Disp2Minerais, "Minerais"},
            {j.Disp2Agua, "Agua"}, {j.Label1, "Objectos e Material de Lazer."}, {j.Label2, "Técnicos Robotizados."},
            {j.Label3, "Recursos Basicos."}, {j.Label4, "Material e Equipamento para Suporte Técnico."},
            {j.Label5, "Material Diversificado."}, {j.DispStkGeral, "Total de artigos em Stock."}};
        for (const auto& [label, texto] : ajudas) {
            label->hover();
            QCOMPARE(j.LabelInfo->Caption(), QString::fromUtf8(texto));
        }
        // Covers all the hovers of the test, since nothing cleared the list: pointing is silent,
        // while a click on an item plays 8.
        QVERIFY(g.sound.played.empty());
    }

    // Closing unloads; showing an open window only brings it forward.
    void fechaEReabre() {
        Jogo g;
        DispDadosGerais& j = g.abre();
        // Tab 3 is the fourth one, where ListArea4 lies. Neither the tab nor the caption is at its
        // opening value when the window is shown again.
        j.SSTabStocks->setTab(3);
        j.ListArea4->clickItem(2);
        g.abre();
        QCOMPARE(j.SSTabStocks->Tab(), 3);
        QCOMPARE(j.LabelInfo->Caption(), QString("CDs Audio em Stock."));
        j.window()->close();
        QVERIFY(!j.isLoaded());
        // The checks go on through j, so they rely on the registry giving back the same window
        // object after the unload, now with its opening values.
        g.abre();
        QCOMPARE(j.SSTabStocks->Tab(), 1);
        QCOMPARE(j.LabelInfo->Caption(), QString("STOCKS"));
        QVERIFY(!j.DispStkGeral->Visible());
    }
};

// The generated code included below has to follow the class, as the class is declared in this
// source file.
QTEST_MAIN(DadosGeraisTest)
#include "test_disp_dados.moc"
