// The repair screen's look at the modules: the colours of the condition bands on a check, a hover
// and a selection, what a selection enables and costs, the help texts, the orbit and the exits.
#include "RepairFixture.h"
#include "media/Pictures.h"
#include "ui/Timer.h"
#include <QtTest>

using namespace repair_test;

namespace {

// Compared whole with the warning caption, so the space before the exclamation mark counts too.
const QString kInexistente = QStringLiteral("Modulo ou Componente Inexistente adquira o componente !");

// Copies of one Qt picture share a cacheKey, so this tells which bitmap is shown without comparing
// pixels. It relies on media::picture giving the same loaded picture for the same number each
// time; a fresh load would carry another key and never match.
bool mostra(const ui::Image* img, int bitmap) { return img->Picture().cacheKey() == media::picture(bitmap).cacheKey(); }

}  // namespace

// Each test builds its own Oficina, sets the module conditions it needs, opens the screen and then
// works it by click and hover. Where a slot has a partner ending in _data, Qt Test runs the slot
// once for each row that partner adds, so every row starts from a new game.
class TestEstado : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!testing_support::installedDatabaseExists()) QSKIP("the build has not written the installed database");
        registerProbes({screens::PonteComando, screens::GereTripulantes, screens::DispDadosGerais});
    }

    // The state before any module is judged: both orders off, no selection, and the labels still
    // in their design colour.
    void onEntry() {
        Oficina o;
        o.open();
        ReparaNave& r = *o.ecra;
        QCOMPARE(r.Caption(), QString(63, ' ') + QStringLiteral("Area de reparação e manutenção da Nave"));
        QVERIFY(!r.LabelReparaModulo->isEnabled());
        QVERIFY(!r.LabelSubstituiModulo->isEnabled());
        // isHidden asks for the widget's own state, whereas isVisible would also be false merely
        // because a parent isn't shown.
        for (QWidget* w : std::initializer_list<QWidget*>{r.LabelReparado, r.LabelPointer, r.Prespectiva})
            QVERIFY(w->isHidden());
        QCOMPARE(r.LabelIA->ForeColor, prata());
        QCOMPARE(r.LabelMisseis->ForeColor, prata());
        // The design captions. The first selection replaces them, and one that costs nothing then
        // reads "0 / 0", so the two states can be told apart.
        QCOMPARE(o.custo(), QStringLiteral("[x] / 0"));
        QVERIFY(r.ModuloSeleccionado.isEmpty());
        // the data panel stands on the first row the table delivers
        data::View nave(*o.db, "Nave");
        // No index is chosen on this view, so it stands on the same first row the screen is
        // expected to show.
        QCOMPARE(r.LabelDispNome->Caption(), nave.getText("Nome"));
        QCOMPARE(r.LabelDispStatus->Caption(), nave.getText("Estado"));
        // the way to the cargo upgrade waits for its screen
        QCOMPARE(r.BotUpgrade->isEnabled(), ui::FormRegistry::known(screens::Upgrades));
        QVERIFY(r.BotArea3->isEnabled() && r.DesactivaArea4->isEnabled() && r.BotDispDados->isEnabled());
    }

    // Every colouring tests the bands in the same order; an edge belongs to the band below it.
    void bandEdges_data() {
        // The rows sit on both sides of each edge: above 75 is functional, 26 to 75 damaged, 1 to
        // 25 inactive, and 0 or less absent. Repair is offered for the damaged band alone and
        // replacement for the two below it. An absent module can be replaced but has no picture,
        // and it is the one band with a warning.
        QTest::addColumn<QVariant>("estado");
        QTest::addColumn<QColor>("cor");
        QTest::addColumn<bool>("repara");
        QTest::addColumn<bool>("substitui");
        QTest::addColumn<bool>("imagem");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("100 functional") << QVariant(100) << verde() << false << false << true << QString();
        QTest::newRow("76 functional") << QVariant(76) << verde() << false << false << true << QString();
        QTest::newRow("75 damaged") << QVariant(75) << amarelo() << true << false << true << QString();
        QTest::newRow("26 damaged") << QVariant(26) << amarelo() << true << false << true << QString();
        QTest::newRow("25 inactive") << QVariant(25) << vermelho() << false << true << true << QString();
        QTest::newRow("1 inactive") << QVariant(1) << vermelho() << false << true << true << QString();
        QTest::newRow("0 absent") << QVariant(0) << cinzento() << false << true << false << kInexistente;
        QTest::newRow("-40 absent") << QVariant(-40) << cinzento() << false << true << false << kInexistente;
    }
    // Sends one condition through the three ways a label gets coloured, the check, the hover and
    // the click, and expects the same band from each.
    void bandEdges() {
        QFETCH(QVariant, estado);
        QFETCH(QColor, cor);
        QFETCH(bool, repara);
        QFETCH(bool, substitui);
        QFETCH(bool, imagem);
        QFETCH(QString, aviso);
        Oficina o;
        // Only the condition is changed, not the number of units, so the absent rows show that the
        // band follows from the condition alone.
        o.setEstado("SV2", estado);
        o.open();
        ReparaNave& r = *o.ecra;

        r.Chekagem->click();
        QCOMPARE(r.LabelSV2->ForeColor, cor);
        QVERIFY(o.aviso().isEmpty());   // the check leaves the warnings alone

        // Back to silver, so that the hover has to paint the label itself. Otherwise the colour
        // left by the check would pass the next comparison. The same is done again before the
        // click.
        r.LabelSV2->setForeColor(prata());
        r.LabelSV2->hover();
        QCOMPARE(r.LabelSV2->ForeColor, cor);
        QCOMPARE(o.aviso(), aviso);
        QCOMPARE(r.InfoTest->Text(), QStringLiteral("Suporte de Vida [2] Depósito de Água"));
        // Hovering colours and warns but must not offer an order; that takes a selection.
        QVERIFY(!r.LabelReparaModulo->isEnabled() && !r.LabelSubstituiModulo->isEnabled());

        r.LabelSV2->setForeColor(prata());
        // Empties the log so that the comparison after the click sees that click's sound and
        // nothing earlier.
        o.sound.played.clear();
        r.LabelSV2->click();
        QCOMPARE(o.sound.played, std::vector<int>{2});
        QCOMPARE(r.LabelSV2->ForeColor, cor);
        QCOMPARE(o.aviso(), aviso);
        QCOMPARE(r.ModuloSeleccionado, QStringLiteral("SV2"));
        QCOMPARE(r.TipoSeleccionado, QStringLiteral("Modulos"));
        QCOMPARE(r.LabelReparaModulo->isEnabled(), repara);
        QCOMPARE(r.LabelSubstituiModulo->isEnabled(), substitui);
        QCOMPARE(r.Prespectiva->isVisible(), imagem);
        QCOMPARE(r.LabelPointer->isVisible(), imagem);
        // For an absent module the picture stays hidden, so its content and pointer text are not
        // looked at.
        if (imagem) {
            QVERIFY(mostra(r.Prespectiva, 1409));
            QCOMPARE(r.LabelPointer->Caption(), QStringLiteral("Modulo Seleccionado"));
        }
    }

    // The legend squares wear the four band colours.
    void legend() {
        // The legend carries its colours as backgrounds, while the module labels carry them as
        // text colour. Squares 1 to 4 stand for absent, functional, damaged and inactive.
        Oficina o;
        o.open();
        ReparaNave& r = *o.ecra;
        QCOMPARE(r.LabelCor1Info->BackColor, cinzento());
        QCOMPARE(r.LabelCor2Info->BackColor, verde());
        QCOMPARE(r.LabelCor3Info->BackColor, amarelo());
        QCOMPARE(r.LabelCor4Info->BackColor, vermelho());
    }

    // Each label reads its own row and shows its own picture and kind.
    void labelsAndTheirModules_data() {
        // The row key can't be derived from the label's name: LabelMHP reads "ModHP", LabelMisseis
        // reads "Laser" and LabelES reads "EPS". The pointer text also varies with the kind of
        // module.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<int>("imagem");
        QTest::addColumn<QString>("ponteiro");
        QTest::addColumn<QString>("ajuda");
        QTest::newRow("IA") << "LabelIA" << "IA" << 1403 << "IA Seleccionado" << "Inteligência Artificial";
        QTest::newRow("CPU3") << "LabelCPU3" << "CPU3" << 1406 << "Processador Seleccionado"
                              << "Processador de Comunicação";
        QTest::newRow("MHP") << "LabelMHP" << "ModHP" << 1411 << "Modulo Seleccionado" << "Mod. Hiper-Espaço";
        QTest::newRow("LPE") << "LabelLPE" << "LPExtractores" << 1421 << "Modulo Seleccionado"
                             << "Linha de Produção de Extractores";
        QTest::newRow("Lasers") << "LabelMisseis" << "Laser" << 1424 << "Componente Seleccionado"
                                << "4 Lasers de Alta Precisão";
        QTest::newRow("EPS") << "LabelES" << "EPS" << 1418 << "Componente Seleccionado"
                             << "Energética Provisão Solar - Deposito Suplementar";
        QTest::newRow("IP") << "LabelIP" << "IP" << 1420 << "Componente Seleccionado" << "Implemento Propulsor";
    }
    void labelsAndTheirModules() {
        QFETCH(QString, label);
        QFETCH(QString, chave);
        QFETCH(int, imagem);
        QFETCH(QString, ponteiro);
        QFETCH(QString, ajuda);
        Oficina o;
        // A condition of 50 puts every row in the damaged band, so each one has a picture and
        // turns yellow. Left as a new game has them, the lasers would be absent and show no
        // picture.
        o.setEstado(chave, 50);
        // Gives the panel a known number of units to show for this row.
        o.setNave(chave, "QuantUnid", 3);
        o.open();
        ReparaNave& r = *o.ecra;
        ui::Label* l = r.control<ui::Label>(label);
        l->hover();
        QCOMPARE(r.InfoTest->Text(), ajuda);
        QCOMPARE(r.LabelDispNome->Caption(), chave);
        QCOMPARE(r.LabelDispNUnid->Caption(), QStringLiteral("3"));
        l->click();
        QCOMPARE(r.ModuloSeleccionado, chave);
        QVERIFY(mostra(r.Prespectiva, imagem));
        QCOMPARE(r.LabelPointer->Caption(), ponteiro);
        QCOMPARE(l->ForeColor, amarelo());
    }

    // The panel follows the mouse; the orders and the cost stay with the selection.
    void hoverMovesThePanelNotTheSelection() {
        // CPU1 at 58 is damaged and has a repair cost, while SV1 at 90 is functional and would
        // cost nothing. If the hover touched the cost, "40 / 4800" would turn into "0 / 0".
        Oficina o;
        o.setEstado("CPU1", 58);
        o.setEstado("SV1", 90);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU1->click();
        QCOMPARE(o.custo(), QStringLiteral("40 / 4800"));
        r.LabelSV1->hover();
        QCOMPARE(r.LabelDispNome->Caption(), QStringLiteral("SV1"));
        QCOMPARE(r.LabelDispStatus->Caption(), QStringLiteral("90"));
        QCOMPARE(r.ModuloSeleccionado, QStringLiteral("CPU1"));
        QCOMPARE(o.custo(), QStringLiteral("40 / 4800"));
        QVERIFY(r.LabelReparaModulo->isEnabled());
        QVERIFY(mostra(r.Prespectiva, 1404));
        // a warning goes as the mouse passes a module that is there, and comes over an absent one
        r.LabelMisseis->hover();
        // No laser row is set in this test, so it relies on a new game starting without them.
        QCOMPARE(o.aviso(), kInexistente);
        r.LabelSV1->hover();
        QVERIFY(o.aviso().isEmpty());
    }

    // The check reads every row, writes none, and leaves the panel on the last module.
    void checkLeavesTheSelectionAndThePanelOnIP() {
        Oficina o;
        // 20 is in the inactive band, so selecting CPU2 enables the replacement order and shows a
        // picture, both of which the check must leave in place.
        o.setEstado("CPU2", 20);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU2->click();
        // Brings up the warning for an absent module. CPU2's own selection leaves the warning
        // empty, and comparing empty with empty would not show that the check preserves it.
        r.LabelMisseis->hover();
        const QString aviso = o.aviso();
        // The database version is compared before and after, so any write that raises it would
        // show.
        const auto versao = o.db->version();
        o.sound.played.clear();
        r.Chekagem->click();
        QCOMPARE(o.sound.played, std::vector<int>{1395});
        QCOMPARE(o.db->version(), versao);
        // IP is the last module the check visits, so its row is the one left in the panel, though
        // CPU2 remains selected.
        QCOMPARE(r.LabelDispNome->Caption(), QStringLiteral("IP"));
        QCOMPARE(r.ModuloSeleccionado, QStringLiteral("CPU2"));
        QCOMPARE(o.aviso(), aviso);
        QVERIFY(r.LabelSubstituiModulo->isEnabled());
        QVERIFY(r.Prespectiva->isVisible());
        QCOMPARE(r.LabelIA->ForeColor, verde());   // a new game's modules
        QCOMPARE(r.LabelCPU2->ForeColor, vermelho());
        QCOMPARE(r.LabelDSM->ForeColor, cinzento());
    }

    // Only a damaged module can be repaired: whatever is selected after it takes the order back.
    void selectingAnotherBandTakesTheRepairBack_data() {
        // One condition from each band other than damaged, plus an empty one that belongs to none.
        QTest::addColumn<QVariant>("estado");
        QTest::newRow("functional") << QVariant(80);
        QTest::newRow("inactive") << QVariant(10);
        QTest::newRow("absent") << QVariant(0);
        QTest::newRow("empty") << QVariant();
    }
    void selectingAnotherBandTakesTheRepairBack() {
        QFETCH(QVariant, estado);
        Oficina o;
        // 50 is damaged, so the first click enables the repair order that the second selection
        // must withdraw.
        o.setEstado("CPU1", 50);
        o.setEstado("SV3", estado);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU1->click();
        QVERIFY(r.LabelReparaModulo->isEnabled());
        r.LabelSV3->click();
        QVERIFY(!r.LabelReparaModulo->isEnabled());
        // The cost is written anew as zero, not returned to the design text "[x] / 0".
        QCOMPARE(o.custo(), QStringLiteral("0 / 0"));
    }

    // An empty condition matches no band: colours stay, the selection is taken and costs nothing.
    void emptyCondition() {
        Oficina o;
        // An inactive module is selected first, so there is a picture and a replacement order that
        // can be seen to remain.
        o.setEstado("CPU2", 20);
        o.setEstado("CPU3", QVariant());
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU2->click();
        r.Chekagem->click();
        QCOMPARE(r.LabelCPU3->ForeColor, prata());
        // Green instead of silver, so that a hover which put the label back to its design colour
        // would be noticed as well as one which painted a band.
        r.LabelCPU3->setForeColor(verde());
        r.LabelCPU3->hover();
        QCOMPARE(r.LabelCPU3->ForeColor, verde());
        r.LabelCPU3->click();
        QCOMPARE(r.ModuloSeleccionado, QStringLiteral("CPU3"));
        // The empty field is held as no value at all; a 0 in its place would put the module in the
        // absent band.
        QVERIFY(!r.EstadoModulo.has_value());
        QCOMPARE(o.custo(), QStringLiteral("0 / 0"));
        QCOMPARE(r.LabelCPU3->ForeColor, verde());
        // the last selection's picture and replacement order stay as they were
        QVERIFY(mostra(r.Prespectiva, 1405));
        // Contrast with the repair order, which an empty condition does take back, as the test
        // before this one shows.
        QVERIFY(r.LabelSubstituiModulo->isEnabled());
    }

    // The texts are compared character by character, the leading space of the BotArea3 text
    // included, so an edit to a help text on the screen has to be made here too.
    void helpTexts_data() {
        QTest::addColumn<QString>("controlo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Chekagem") << "Chekagem"
                                  << "Activa a verificação dos diversos componentes da Nave. Para proceder á reparação "
                                     "de qualquer Item basta clicar na label inerente á area correspondente. A "
                                     "reparação exige Minerais na medida dos danos sofridos mais 10 unidades de energia "
                                     "e um valor em Euros relativo as peças a serem substituidas ou implementadas na "
                                     "reparação.";
        QTest::newRow("BotArea3") << "BotArea3" << " Técnicos para a reparação da Nave";
        QTest::newRow("LabelDispStatus") << "LabelDispStatus"
                                         << "Condições em que se encontra o Componente ou Modulo analisadas em: [%].";
        QTest::newRow("LabelText2") << "LabelText2" << "Nº de Unidades existentes de cada Componente ou Modulo na Nave.";
        QTest::newRow("LabelDispNRequerido")
            << "LabelDispNRequerido"
            << "Nº de Unidades necessárias de cada Componente ou Modulo na Nave para que esse se torne ACTIVO/FUNCIONAL.";
        QTest::newRow("LabelText5") << "LabelText5" << "Quantidade de minerios necessária á reparação.";
        QTest::newRow("LabelText6") << "LabelText6" << "Valor em Euros enerente á reparação.";
        QTest::newRow("LabelCor1Info") << "LabelCor1Info"
                                       << "Cor identificativa do Componente [INEXISTENTE na Nave] é necessário adquirir "
                                          "este Componente ou Modulo.";
        QTest::newRow("LabelCor4Info") << "LabelCor4Info"
                                       << "Cor identificativa do componente EXISTENTE na Nave em [Más "
                                          "Condições(INACTIVO)] Reparação impossivel - necessita de Substituição Urgente.";
    }
    void helpTexts() {
        QFETCH(QString, controlo);
        QFETCH(QString, texto);
        Oficina o;
        o.open();
        // Looked up by name without a type, because the rows mix buttons and labels.
        o.ecra->control(controlo)->hover();
        QCOMPARE(o.ecra->InfoTest->Text(), texto);
        // the controls without help leave the last text in place
        o.ecra->DesactivaArea4->hover();
        o.ecra->LabelDispNome->hover();
        QCOMPARE(o.ecra->InfoTest->Text(), texto);
    }

    // The orders explain themselves only while they can be given.
    void orderHelpWhileEnabled() {
        // CPU1 at 40 can be repaired and CPU2 at 5 can only be replaced, so each selection enables
        // a different order.
        Oficina o;
        o.setEstado("CPU1", 40);
        o.setEstado("CPU2", 5);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelReparaModulo->hover();
        // Nothing has written a help text yet, so an empty one shows that the disabled order
        // stayed silent.
        QVERIFY(r.InfoTest->Text().isEmpty());
        r.LabelCPU1->click();
        r.LabelReparaModulo->hover();
        QCOMPARE(r.InfoTest->Text(), QStringLiteral("Ordem de reparação do item avariado."));
        r.LabelCPU2->click();
        r.LabelSubstituiModulo->hover();
        QCOMPARE(r.InfoTest->Text(), QStringLiteral("Ordem de substituição - preparação da área do item destruido para "
                                                    "posterior aquisição e implementação de novo componente, a "
                                                    "efectuar na ORX. "));
    }

    void orbit() {
        Oficina o;
        o.open();
        ReparaNave& r = *o.ecra;
        QCOMPARE(r.TimerNaveOrb->Interval(), 600);
        QVERIFY(r.TimerNaveOrb->Enabled());
        std::vector<int> frames;
        // The timer is fired by hand, so no real time passes. Twelve ticks over ten pictures show
        // the wrap: the tenth gives 909, the eleventh 900 again and the twelfth 901.
        for (int i = 0; i < 12; ++i) {
            o.timers.fire(r.TimerNaveOrb);
            // All ten pictures are tried after each tick. A tick that showed none of them would
            // leave the list short and fail the comparison.
            for (int id = 900; id <= 909; ++id)
                if (mostra(r.ImgOrb, id)) frames.push_back(id);
        }
        QCOMPARE(frames, (std::vector<int>{900, 901, 902, 903, 904, 905, 906, 907, 908, 909, 900, 901}));
        // every visit starts again at the first frame
        r.DesactivaArea4->click();
        QVERIFY(!r.isLoaded());
        // Lets deletions queued by the unload happen before the same screen is shown again.
        o.flushDeletes();
        r.Show();
        o.timers.fire(r.TimerNaveOrb);
        // After twelve ticks the next frame would have been 902, so 900 proves that the count
        // began anew.
        QVERIFY(mostra(r.ImgOrb, 900));
    }

    void exitsUnloadTheScreen_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<int>("som");
        QTest::newRow("crew") << "BotArea3" << screens::GereTripulantes << 114;
        QTest::newRow("bridge") << "DesactivaArea4" << screens::PonteComando << 25;
    }
    void exitsUnloadTheScreen() {
        QFETCH(QString, botao);
        QFETCH(QString, destino);
        QFETCH(int, som);
        Oficina o;
        // A damaged module is selected before leaving, so that selection, repair order, colour and
        // cost all differ from the design state and their return to it can be seen.
        o.setEstado("CPU1", 40);
        o.open();
        ReparaNave& r = *o.ecra;
        r.LabelCPU1->click();
        r.LabelReparado->show();
        o.sound.played.clear();
        r.control(botao)->click();
        QCOMPARE(o.sound.played, std::vector<int>{som});
        QVERIFY(!r.isLoaded());
        ui::Form* f = o.c().forms().find(destino);
        QVERIFY(f->isLoaded() && f->Visible());
        // the next visit starts from the design state
        o.flushDeletes();
        r.Show();
        QVERIFY(r.ModuloSeleccionado.isEmpty());
        QVERIFY(!r.LabelReparaModulo->isEnabled());
        // The row still says 40, which would be yellow. The label is silver because the new visit
        // hasn't judged the module yet.
        QCOMPARE(r.LabelCPU1->ForeColor, prata());
        QCOMPARE(o.custo(), QStringLiteral("[x] / 0"));
    }

    // Unlike the two exits, this button leaves the repair screen loaded and visible underneath.
    void stocksWindowOpensOverTheScreen() {
        Oficina o;
        o.open();
        ReparaNave& r = *o.ecra;
        // Hidden on entry, so it is shown by hand first; otherwise the later isHidden check would
        // pass without the button doing anything.
        r.LabelReparado->show();
        o.sound.played.clear();
        r.BotDispDados->click();
        QCOMPARE(o.sound.played, std::vector<int>{25});
        QVERIFY(r.isLoaded() && r.Visible());
        QVERIFY(r.LabelReparado->isHidden());
        QVERIFY(o.c().forms().find(screens::DispDadosGerais)->Visible());
    }
};

// Supplies main with an application object, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEstado)
#include "test_estado.moc"
