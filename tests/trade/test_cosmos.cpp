// The cosmos data sale: revealing a finding (sellable, pictures only, or none), the buyers'
// offers and the one sale of an opening, a draw that finds no buyer, and the ".cos" file:
// its bytes, its name kept inside the game folder, and a failure to write it.
#include "TradeFixture.h"
#include "trade/eCommerce.h"
#include <QDir>
#include <QFile>
#include <QtTest>

using trade_test::Dock;
using trade_test::require;

namespace {

struct Net : Dock {
    eCommerce& e() { return form<eCommerce>(screens::eCommerce); }
    eCommerce& open() {
        e().Show();
        return e();
    }
    // The draws Int(k * Rnd + 1) that give n.
    void drawFinding(int ref) { random.push({(ref - 0.5) / 20.0}); }
    void drawBuyer(int n) { random.push({(n - 0.5) / 10.0}); }
    void setFinding(int ref, std::initializer_list<std::pair<const char*, QVariant>> campos) {
        data::View v(*db, "InfoCosmo");
        require(v.Index("IndRef") && v.Seek("=", ref) && !v.NoMatch() && v.Edit(), "finding row");
        for (const auto& [campo, valor] : campos) require(v.set(campo, valor), "finding field");
        require(v.Update(), "finding update");
    }
    void removeFinding(int ref) {
        data::View v(*db, "InfoCosmo");
        require(v.Index("IndRef") && v.Seek("=", ref) && !v.NoMatch() && v.Delete(), "finding removed");
    }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QByteArray bytesOf(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }
    // Reveals a sellable finding and puts it on sale with the first buyer drawn.
    eCommerce& onSale(int buyer) {
        eCommerce& w = open();
        drawFinding(1);
        w.BotActivaInf->click();
        drawBuyer(buyer);
        w.VendeNetInfo->click();
        return w;
    }
};

const QString kOnlyPictures = QStringLiteral("Não foram descobertos dados relevantes, apenas se captaram imagens.");

}  // namespace

class TestCosmos : public QObject {
    Q_OBJECT

private slots:
    void revealingFindings() {
        Net n;
        eCommerce& w = n.open();
        QCOMPARE(w.Caption(), QStringLiteral("Venda dos dados recolhidos no Cosmos via Net"));
        QVERIFY(w.BotActivaInf->Visible());
        for (ui::Control* c : std::initializer_list<ui::Control*>{w.LabelTema, w.FotoCosmo, w.TextAssunto,
                                                                  w.VendeNetInfo, w.BotGuardaInf, w.SSPanelComercial})
            QVERIFY(!c->Visible());

        n.setFinding(3, {{"Tema", QStringLiteral("Cometa Halley")},
                         {"Valida", QStringLiteral("S")},
                         {"Assunto", QStringLiteral("Volta a cada 75 ou 76 anos.")}});
        n.drawFinding(3);
        w.BotActivaInf->click();
        QVERIFY(w.LabelTema->Visible() && w.FotoCosmo->Visible() && w.TextAssunto->Visible());
        QCOMPARE(w.RefInfo, int16_t(3));
        QCOMPARE(w.LabelTema->Caption(), QStringLiteral("Cometa Halley"));
        QCOMPARE(w.TextAssunto->Text(), QStringLiteral("Volta a cada 75 ou 76 anos."));
        QVERIFY(!w.FotoCosmo->Picture().isNull());
        QVERIFY(w.VendeNetInfo->Visible() && w.BotGuardaInf->Visible());
        QCOMPARE(w.TemaInfo, QStringLiteral("Cometa Halley"));
        QVERIFY(n.sound.played.empty());

        // pictures only: the row's theme and picture, the stand-in text, no sale and no save;
        // the remembered finding stays the sellable one
        n.setFinding(4, {{"Valida", QStringLiteral("N")}});
        n.drawFinding(4);
        w.BotActivaInf->click();
        QCOMPARE(w.LabelTema->Caption(), QStringLiteral("Sirius B"));
        QCOMPARE(w.TextAssunto->Text(), kOnlyPictures);
        QVERIFY(!w.VendeNetInfo->Visible() && !w.BotGuardaInf->Visible());
        QCOMPARE(w.TemaInfo, QStringLiteral("Cometa Halley"));
        QCOMPARE(w.AssuntoInfo, QStringLiteral("Volta a cada 75 ou 76 anos."));

        // a key without a row: only the help line says so
        n.drawFinding(3);
        w.BotActivaInf->click();
        n.removeFinding(7);
        n.drawFinding(7);
        w.BotActivaInf->click();
        QCOMPARE(w.LegendObj->Caption(), QStringLiteral("Não foram descobertos novos dados no Cosmos."));
        QCOMPARE(w.LabelTema->Caption(), QStringLiteral("Cometa Halley"));
        QVERIFY(w.VendeNetInfo->Visible() && w.BotGuardaInf->Visible());
        QVERIFY(w.BotActivaInf->Visible());  // drawn again and again until put on sale
    }

    // The finding is the table's: the player cannot type into it.
    void theFindingsTextIsReadOnly() {
        Net n;
        eCommerce& w = n.open();
        n.drawFinding(1);
        w.BotActivaInf->click();
        const QString texto = w.TextAssunto->Text();
        QVERIFY(w.TextAssunto->Locked());
        w.TextAssunto->type(QStringLiteral("alterado"));
        QCOMPARE(w.TextAssunto->Text(), texto);
    }

    void buyersOffers_data() {
        QTest::addColumn<int>("sorteio");
        QTest::addColumn<QString>("proposta");
        QTest::addColumn<int>("valor");
        QTest::addColumn<bool>("final");
        const struct {
            int n;
            const char* texto;
            int valor;
            bool final;
        } linhas[] = {
            {1, "25.800", 25800, true}, {2, "7.500", 7500, false},   {3, "2.000", 2000, false},
            {4, "5.500", 5500, false},  {5, "10.200", 10200, false}, {6, "3.000", 3000, false},
            {7, "8.600", 8600, true},   {8, "4.000", 4000, false},   {9, "1.500", 1500, true},
        };
        for (const auto& l : linhas)
            QTest::newRow(qPrintable(QString::number(l.n)))
                << l.n << QStringLiteral("A minha proposta é de %1 Euros pela sua informação. ").arg(l.texto) << l.valor
                << l.final;
    }
    // Each buyer's offer, and the one sale of an opening paying exactly that, once.
    void buyersOffers() {
        QFETCH(int, sorteio);
        QFETCH(QString, proposta);
        QFETCH(int, valor);
        QFETCH(bool, final);
        Net n;
        const qlonglong antes = n.verba();
        eCommerce& w = n.onSale(sorteio);
        QVERIFY(w.SSPanelComercial->Visible());
        QVERIFY(!w.BotActivaInf->Visible() && !w.VendeNetInfo->Visible());
        QVERIFY(w.NickName->Caption().startsWith(QStringLiteral("NickName - ")));
        QVERIFY(w.NickName->Caption().size() > 11);
        QCOMPARE(w.NickProposta->Caption(), proposta);
        QCOMPARE(w.BotMaisOfertas->Visible(), !final);
        QVERIFY(w.BotAceitar->Visible());
        w.BotAceitar->click();
        QCOMPARE(n.verba(), antes + valor);
        QVERIFY(!w.SSPanelComercial->Visible());
        // nothing left to sell in this window
        QVERIFY(!w.VendeNetInfo->Visible() && !w.BotActivaInf->Visible());
        w.BotAceitar->click();
        QCOMPARE(n.verba(), antes + valor);
        QVERIFY(n.messages.shown.empty());
    }

    void theNineBuyersHaveNineNicknames() {
        Net n;
        eCommerce& w = n.onSale(2);
        QSet<QString> nomes;
        for (int b : {2, 3, 4, 5, 6, 8, 1}) {
            n.drawBuyer(b);
            w.BotMaisOfertas->click();
            nomes.insert(w.NickName->Caption());
        }
        w.Unload();
        for (int b : {7, 9}) {
            n.onSale(b);
            nomes.insert(w.NickName->Caption());
            w.Unload();
        }
        QCOMPARE(int(nomes.size()), 9);
    }

    void refusingSellsNothing() {
        Net n;
        const qlonglong antes = n.verba();
        eCommerce& w = n.onSale(5);
        n.drawBuyer(3);
        w.BotMaisOfertas->click();
        QCOMPARE(w.NickProposta->Caption(), QStringLiteral("A minha proposta é de 2.000 Euros pela sua informação. "));
        w.BotRegeitar->click();
        QVERIFY(!w.SSPanelComercial->Visible());
        QCOMPARE(n.verba(), antes);
        QVERIFY(!w.VendeNetInfo->Visible());
    }

    // A draw past the nine buyers brings no offer: nothing to accept before a buyer offers, and
    // an offer already shown stands.
    void aDrawThatFindsNoBuyer() {
        Net n;
        const qlonglong antes = n.verba();
        eCommerce& w = n.onSale(10);
        QVERIFY(!w.ValorOferta);
        QVERIFY(!w.BotAceitar->Visible());
        QVERIFY(w.BotMaisOfertas->Visible());
        QVERIFY(!w.NickProposta->Caption().contains(QStringLiteral("Euros")));
        w.BotAceitar->click();
        QCOMPARE(n.verba(), antes);
        QVERIFY(w.SSPanelComercial->Visible());

        n.drawBuyer(4);
        w.BotMaisOfertas->click();
        n.drawBuyer(10);
        w.BotMaisOfertas->click();
        QCOMPARE(w.NickProposta->Caption(), QStringLiteral("A minha proposta é de 5.500 Euros pela sua informação. "));
        QVERIFY(w.BotAceitar->Visible());
        w.BotAceitar->click();
        QCOMPARE(n.verba(), antes + 5500);
    }

    // A sale that cannot be stored pays nothing and leaves the offer to accept again.
    void aSaleThatCannotBeStored() {
        Net n;
        const qlonglong antes = n.verba();
        eCommerce& w = n.onSale(5);
        n.writesFail("Comandante");
        w.BotAceitar->click();
        QCOMPARE(n.verba(), antes);
        QVERIFY(w.SSPanelComercial->Visible() && w.BotAceitar->Visible());
        QCOMPARE(n.lastBox(), QStringLiteral("Não foi possível receber o pagamento da venda. Nada foi alterado."));
    }

    // Three lines in Windows-1252, CR LF each; the text's own line break kept as it is.
    void theCosmosFile() {
        Net n;
        n.setFinding(2, {{"Tema", QStringLiteral("Nebulosa de Tarsa")},
                         {"Valida", QStringLiteral("S")},
                         {"Assunto", QStringLiteral("Gás a 3º K – 25.800 €\nSegunda linha")}});
        eCommerce& w = n.open();
        n.drawFinding(2);
        w.BotActivaInf->click();
        w.BotGuardaInf->click();
        QVERIFY(!w.BotGuardaInf->Visible());
        QCOMPARE(w.CommonDialog1.FileName, QStringLiteral("Nebulosa de Tarsa.cos"));
        const QByteArray esperado = QByteArray("[Informa\xE7\xE3o] - do Cosmo\r\n\r\n") +
                                    "G\xE1s a 3\xBA K \x96 25.800 \x80\nSegunda linha\r\n";
        QCOMPARE(n.bytesOf(QStringLiteral("Nebulosa de Tarsa.cos")), esperado);

        // a new reveal of the same theme, sold first: saving does not depend on selling, and the
        // file is replaced
        n.setFinding(2, {{"Assunto", QString()}});
        n.drawFinding(2);
        w.BotActivaInf->click();
        n.drawBuyer(6);
        w.VendeNetInfo->click();
        w.BotAceitar->click();
        QVERIFY(w.BotGuardaInf->Visible());
        w.BotGuardaInf->click();
        QCOMPARE(n.bytesOf(QStringLiteral("Nebulosa de Tarsa.cos")),
                 QByteArray("[Informa\xE7\xE3o] - do Cosmo\r\n\r\n\r\n"));
        QVERIFY(n.messages.shown.empty());
    }

    // A theme is table text: whatever it holds, the file is a plain file of the game folder.
    void theFileStaysInTheGameFolder_data() {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("ficheiro");
        QTest::newRow("a folder above") << "../../Fora"
                                        << ".._.._Fora.cos";
        QTest::newRow("an absolute path") << "/tmp/Fora"
                                          << "_tmp_Fora.cos";
        QTest::newRow("a backslash") << "Sub\\Fora"
                                     << "Sub_Fora.cos";
        QTest::newRow("a line break") << "Fora\nDentro"
                                      << "Fora_Dentro.cos";
    }
    void theFileStaysInTheGameFolder() {
        QFETCH(QString, tema);
        QFETCH(QString, ficheiro);
        Net n;
        n.setFinding(1, {{"Tema", tema}});
        const QStringList antes = n.filesInFolder();
        eCommerce& w = n.open();
        n.drawFinding(1);
        w.BotActivaInf->click();
        w.BotGuardaInf->click();
        QStringList esperados = QStringList(antes) << ficheiro;
        esperados.sort(Qt::CaseInsensitive);
        QCOMPARE(n.filesInFolder(), esperados);
        QVERIFY(n.bytesOf(ficheiro).startsWith("[Informa\xE7\xE3o] - do Cosmo\r\n"));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/Fora.cos")));
    }

    // A file that cannot be written is reported, and the save stays offered.
    void aFileThatCannotBeWritten() {
        Net n;
        n.setFinding(1, {{"Tema", QString(300, QLatin1Char('x'))}});
        eCommerce& w = n.open();
        n.drawFinding(1);
        w.BotActivaInf->click();
        w.BotGuardaInf->click();
        QCOMPARE(n.messages.shown.size(), size_t(1));
        QVERIFY(n.lastBox().startsWith(QStringLiteral("Não foi possível guardar a Informação")));
        QVERIFY(w.BotGuardaInf->Visible());
    }

    void helpLine() {
        Net n;
        eCommerce& w = n.onSale(2);
        const std::pair<ui::Control*, const char*> ajudas[] = {
            {w.BotActivaInf, "Activa e visualiza a Informação encontrada."},
            {w.VendeNetInfo,
             "Venda de Informações via Net disponivel - Podem existir interessados na aquisição da "
             "informação obtida."},
            {w.BotGuardaInf, "Guarda em Arquivo digital a Informação encontrada."},
            {w.BotMaisOfertas, "Procura na Net outros interessados na aquisição da informação."},
        };
        for (const auto& [c, texto] : ajudas) {
            c->MouseMove(0, 0, 0, 0);
            QCOMPARE(w.LegendObj->Caption(), QString::fromUtf8(texto));
        }
        w.MouseMove(0, 0, 10, 10);
        QCOMPARE(w.LegendObj->Caption(), QStringLiteral(" "));
    }

    // Closing unloads: the next opening starts from its load and can sell once more.
    void closingStartsAfresh() {
        Net n;
        eCommerce& w = n.onSale(2);
        w.window()->close();
        QVERIFY(!w.isLoaded());
        n.open();
        QVERIFY(w.BotActivaInf->Visible() && !w.SSPanelComercial->Visible());
        QCOMPARE(w.RefInfo, int16_t(0));
        QCOMPARE(w.OfertaSorteada, int16_t(0));
    }
};

QTEST_MAIN(TestCosmos)
#include "test_cosmos.moc"
