// The delivery of the rescued at Zona X: the quarantined member's card, the arming of the
// delivery point, the hand-over with its reward, and a hand-over that cannot be written,
// which loses nobody and pays nothing.
#include "EconomiaKit.h"
#include "media/Pictures.h"
#include <QBuffer>
#include <QtTest>

using economia_test::Jogo;

namespace {

// This area text is what marks a crew member as ready for delivery; the tests put it in the row
// and look for it again when nobody was handed over.
const QString kQuarentena = QStringLiteral("Quarentena no Bloco de Prevenção");
const QString kForaDeQuarentena =
    QStringLiteral("Info CPU3: O tripulante não se encontra de quarentena, nestas condições a ORX não recebe o tripulante");
// Shown when the hand-over can't be written, both in the status line and as a message to the
// player.
const QString kSemCondicoes =
    QStringLiteral("Info CPU3: Não existem as condições necessárias para se proceder á transferência");

// Counts the navigation's restart of the sector objects.
class Rotas : public flight_test::TracedFlight {
public:
    // The handler captures this object, so the count belongs to the one game and starts at 0 in
    // each test.
    explicit Rotas(ui::GameContext& c) : TracedFlight(c) { on["ActivaElementos"] = [this] { ++activacoes; }; }
    int activacoes = 0;
};

// Two images of different formats are unequal to QImage even when they look the same, so both
// sides are brought to one format before comparing.
QImage imagem(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// The photo as the table stores it. PNG loses nothing, and the same picture encoded again gives
// the same bytes, so the tests can compare the stored column directly.
QByteArray fotoPng(int id) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    media::picture(id).save(&b, "PNG");
    return bytes;
}

// Every test starts from 10000 € and 200 points, with the delivery armed (EntregaEncerrada at 0)
// and the panel open, so an unpaid hand-over is recognised by those two figures.
struct Entrega : Jogo<Rotas> {
    Entrega() {
        grava("Comandante", {}, {{"Verba", 10000}, {"Experiencia", 200}});
        f().EntregaEncerrada = 0;  // a survivor was taken aboard
        abrePainel();
    }
    // What the Zona X contact leaves when it opens the panel in delivery mode.
    void abrePainel() {
        // Mode 2 is the delivery and mode 1 the rescue, which share this panel. Only the
        // information button is left visible, so the delivery button can appear only through the
        // card. Picture 315 and the two labels are what the card has to replace.
        auto& r = f();
        r.ModoPainelResgate = 2;
        r.PainelResgate->setCaption(QStringLiteral("Entrega dos Resgatados á ORX"));
        r.PanelAvisoRuptura->setVisible(false);
        r.PainelResgate->setVisible(true);
        r.BotInfoEntrega->setVisible(true);
        for (ui::SSCommand* b : {r.BotInfoResg, r.BotResgate, r.BotAbandona, r.BotEntrega}) b->setVisible(false);
        r.LabelNome->setCaption(QStringLiteral("Vessa"));
        r.LabelProf->setCaption(QStringLiteral("Proceda a operação de Entrega"));
        r.FotoResgatado->setPicture(media::picture(315));
    }
    void quarentena(const QString& nome, const QString& profissao, int saude, int valor = 296000,
                    QByteArray foto = fotoPng(312)) {
        testing_support::RowValues row{{"Nome", nome},        {"Profissao", profissao},   {"Area", kQuarentena},
                                       {"StatusA", "Em Missão"}, {"StatusB", "Resgatado"}, {"Saude", saude},
                                       {"Stress", 45},        {"Fadiga", 25},             {"Valor", valor}};
        // Only a null array leaves the column out. Bytes that are no picture are not null and do
        // reach the table.
        if (!foto.isNull()) row.push_back({"Foto", foto});
        insert("Contratados", row);
    }
    // Visible here means within the window, whether or not the window is shown. A control inside a
    // hidden panel counts as hidden.
    bool visivel(ui::Control* c) { return c->isVisibleTo(f().window()); }
};

}  // namespace

class TestEntrega : public QObject {
    Q_OBJECT

private slots:
    // Asking with nobody in quarantine changes the card's labels and hides the information button,
    // but does not offer the delivery.
    void ninguemEmQuarentena() {
        Entrega e;
        e.f().BotInfoEntrega->Click();
        QCOMPARE(e.sound.played, std::vector<int>{33});
        QCOMPARE(e.f().MsgStatus->Caption(), kForaDeQuarentena);
        QCOMPARE(e.f().LabelNome->Caption(), QStringLiteral("Tripulante fora de quarentena"));
        QCOMPARE(e.f().LabelProf->Caption(), QStringLiteral("analise de dados impossivel"));
        QCOMPARE(e.f().EntregaEncerrada, 0);  // stays armed: every contact asks again
        QVERIFY(!e.visivel(e.f().BotEntrega));
        QVERIFY(!e.visivel(e.f().BotInfoEntrega));
    }

    void oCartaoDoTripulante_data() {
        // The border lies at 0: health 0 is already dead, and a negative value is treated alike.
        QTest::addColumn<int>("saude");
        QTest::addColumn<bool>("pronto");
        QTest::newRow("alive") << 6 << true;
        QTest::newRow("dead") << 0 << false;
        QTest::newRow("below zero") << -3 << false;
    }
    void oCartaoDoTripulante() {
        QFETCH(int, saude);
        QFETCH(bool, pronto);
        Entrega e;
        e.quarentena("Otavio Barcelos", "Geologo", saude);
        e.f().BotInfoEntrega->Click();
        QCOMPARE(e.f().LabelNome->Caption(), QStringLiteral("Otavio Barcelos"));
        QCOMPARE(e.f().LabelProf->Caption(), QStringLiteral("Geologo"));
        QCOMPARE(e.f().LabelVida->Caption(), QStringLiteral("Saude: %1").arg(saude));
        QCOMPARE(e.f().LabelStress->Caption(), QStringLiteral("Stress: 45"));
        QCOMPARE(e.f().LabelFadiga->Caption(), QStringLiteral("Fadiga: 25"));
        // The panel opened with picture 315, so finding 312 proves that the photo came from the
        // member's row.
        QCOMPARE(imagem(e.f().FotoResgatado->Picture()), imagem(media::picture(312)));
        QCOMPARE(e.f().MsgStatus->Caption(),
                 pronto ? QStringLiteral("Info CPU3: O tripulante está pronto para transferência")
                        : QStringLiteral("Info CPU3: O tripulante está morto! Não pode efectuar a transferência "
                                         "para a ORX neste local "));
        // The card is filled for the dead too; what health decides is the message and whether the
        // delivery button appears.
        QCOMPARE(e.visivel(e.f().BotEntrega), pronto);
        QVERIFY(!e.visivel(e.f().BotInfoEntrega));
        QCOMPARE(e.f().EntregaEncerrada, 1);  // disarmed at the first sight, alive or dead
    }

    // A photo that does not load is a failed step: the card is shown, the button stays.
    void umaFotoEstragadaDeixaOBotao() {
        Entrega e;
        // The text of the card does not depend on the photo: name and delivery button are there,
        // while the information button, hidden after a good photo, is still visible.
        e.quarentena("Olinda Ribas", "AstroFisica", 30, 195000, QByteArray("not a picture"));
        e.f().BotInfoEntrega->Click();
        QCOMPARE(e.f().LabelNome->Caption(), QStringLiteral("Olinda Ribas"));
        QVERIFY(e.visivel(e.f().BotEntrega));
        QVERIFY(e.visivel(e.f().BotInfoEntrega));
    }

    void aEntrega() {
        Entrega e;
        e.quarentena("Vanda Pimentel", "Eng. Sis. Comunicação", 2, 296000, fotoPng(311));
        const int tripulantes = e.conta("Contratados");
        e.f().BotInfoEntrega->Click();
        // The card has played its own sound, so the list is emptied to leave only those of the
        // hand-over: 33 for the button, then 45.
        e.sound.played.clear();
        e.f().BotEntrega->Click();

        QCOMPARE(e.sound.played, (std::vector<int>{33, 45}));
        QVERIFY(!e.existe("Contratados", "Vanda Pimentel"));
        QCOMPARE(e.conta("Contratados"), tripulantes - 1);
        QVariantList pool;
        for (const char* c : {"Profissao", "Saude", "Stress", "Fadiga", "StatusA", "StatusB", "Area", "Valor"})
            pool << e.campo("Disponiveis", "Vanda Pimentel", c);
        // The member enters the pool restored: health goes from 2 to 100, stress and fatigue to 0.
        // Profession, value and the status Resgatado come over from the crew row, while StatusA
        // and the area become those of a candidate waiting at the station.
        QCOMPARE(pool, (QVariantList{"Eng. Sis. Comunicação", 100, 0, 0, "Disponivel", "Resgatado", "ORX", 296000}));
        // The photo must cross over byte for byte, without being decoded and encoded again into
        // something else.
        QCOMPARE(e.campo("Disponiveis", "Vanda Pimentel", "Foto").toByteArray(), fotoPng(311));
        // The reward is 25000 € and 150 points: 10000 becomes 35000 and 200 becomes 350. The
        // report line shows the new balance.
        QCOMPARE(e.verba(), 35000);
        QCOMPARE(e.inteiro("Comandante", {}, "Experiencia"), 350);
        QCOMPARE(e.f().MsgRelatorio->Caption(),
                 QStringLiteral("Premio da ORX atribuido pelo Resgate: Pontos Exp. 150 / € 25000 - Crédito = 35000"));
        QCOMPARE(e.f().EntregaEncerrada, 1);
        // The sector objects are restarted once, as the panel closes after the hand-over.
        QCOMPARE(e.f().activacoes, 1);
        QVERIFY(!e.visivel(e.f().PainelResgate));
        QVERIFY(e.messages.shown.empty());
    }

    // Two in quarantine: the first the post's index finds goes; the other stays, disarmed.
    void doisEmQuarentena() {
        Entrega e;
        e.quarentena("Duarte Lemos", "Piloto", 25);
        e.quarentena("Heitor Caldas", "Cientista", 40);
        e.f().BotInfoEntrega->Click();
        QCOMPARE(e.f().LabelNome->Caption(), QStringLiteral("Duarte Lemos"));
        // The hand-over takes the member the card showed and no other. The delivery is then closed
        // although someone is still in quarantine.
        e.f().BotEntrega->Click();
        QVERIFY(!e.existe("Contratados", "Duarte Lemos"));
        QVERIFY(e.existe("Disponiveis", "Duarte Lemos"));
        QCOMPARE(e.texto("Contratados", "Heitor Caldas", "Area"), kQuarentena);
        QCOMPARE(e.f().EntregaEncerrada, 1);
    }

    // The hand-over itself refuses the dead and the absent.
    void aEntregaRecusa_data() {
        // Health doubles as the switch here: -1 means that no row is inserted at all, and 0 is a
        // dead member.
        QTest::addColumn<int>("saude");  // -1: nobody in quarantine
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("encerrada");
        QTest::newRow("nobody") << -1 << kForaDeQuarentena << 0;
        QTest::newRow("the dead")
            << 0 << QStringLiteral("Info CPU3: O tripulante está morto! Esta transferência não contempla mortos ") << 1;
    }
    void aEntregaRecusa() {
        QFETCH(int, saude);
        QFETCH(QString, mensagem);
        QFETCH(int, encerrada);
        Entrega e;
        if (saude >= 0) e.quarentena("Telma Rosado", "Eng. Naval", saude);
        const int tripulantes = e.conta("Contratados"), pool = e.conta("Disponiveis");
        // Called without the card and its button, because the routine has to check quarantine and
        // health by itself. With nobody there the delivery stays armed; a dead member closes it.
        e.f().EntregaZonaX();
        QCOMPARE(e.f().MsgStatus->Caption(), mensagem);
        QCOMPARE(e.f().EntregaEncerrada, encerrada);
        QCOMPARE(e.conta("Contratados"), tripulantes);
        QCOMPARE(e.conta("Disponiveis"), pool);
        QCOMPARE(e.verba(), 10000);
        // The report line still has its design text, so no prize was announced.
        QCOMPARE(e.f().MsgRelatorio->Caption(), QStringLiteral("[3º]-Sistema de Comunicação Activo"));
    }

    // The pool already holds a row under the member's name, so the pool row cannot be added:
    // the member stays aboard in quarantine, nothing is paid, the player is told, and the
    // delivery stays armed for another try.
    void umaEntregaQueNaoSeGravaNaoPerdeNinguem() {
        Entrega e;
        e.quarentena("Bruno Maltez", "Eng. Quimico", 18, 289000);
        // The value 1 and the status Falecido differ from the member's own, so the checks below
        // can tell that this row was neither replaced nor mixed with the crew row.
        e.insert("Disponiveis", {{"Nome", "Bruno Maltez"}, {"StatusA", "Falecido"}, {"Area", "ORX - Morgue"},
                                 {"Valor", 1}});
        const int tripulantes = e.conta("Contratados"), pool = e.conta("Disponiveis");
        e.f().BotInfoEntrega->Click();
        e.f().BotEntrega->Click();

        // Both tables are checked for count and content: a removal done before the failed insert,
        // and not undone, would lose the member from the crew.
        QCOMPARE(e.conta("Contratados"), tripulantes);
        QCOMPARE(e.texto("Contratados", "Bruno Maltez", "Area"), kQuarentena);
        QCOMPARE(e.inteiro("Contratados", "Bruno Maltez", "Valor"), 289000);
        QCOMPARE(e.conta("Disponiveis"), pool);
        QCOMPARE(e.texto("Disponiveis", "Bruno Maltez", "StatusA"), QStringLiteral("Falecido"));
        QCOMPARE(e.inteiro("Disponiveis", "Bruno Maltez", "Valor"), 1);
        QCOMPARE(e.verba(), 10000);
        QCOMPARE(e.inteiro("Comandante", {}, "Experiencia"), 200);
        QCOMPARE(e.f().MsgStatus->Caption(), kSemCondicoes);
        QVERIFY(e.messages.any(kSemCondicoes));
        QCOMPARE(e.f().MsgRelatorio->Caption(), QStringLiteral("[3º]-Sistema de Comunicação Activo"));
        // The card had already set this to 1, as it does at first sight, so the failed hand-over
        // must put it back to 0 or there would be no second try.
        QCOMPARE(e.f().EntregaEncerrada, 0);

        // once the way is clear, the next contact hands the member over
        e.apaga("Disponiveis", "Bruno Maltez");
        // The panel is opened afresh, since the first attempt changed its buttons. The same member
        // now goes through, and the reward is paid once: 10000 + 25000 = 35000.
        e.abrePainel();
        e.f().BotInfoEntrega->Click();
        e.f().BotEntrega->Click();
        QVERIFY(!e.existe("Contratados", "Bruno Maltez"));
        QCOMPARE(e.texto("Disponiveis", "Bruno Maltez", "StatusB"), QStringLiteral("Resgatado"));
        QCOMPARE(e.verba(), 35000);
    }

    void abandonarEFechar() {
        Entrega e;
        e.f().ResgateEncerrado = 0;
        // This part tests the rescue side of the panel, so the mode is changed to 1 and the
        // abandon button, which abrePainel hides, is shown again.
        e.f().ModoPainelResgate = 1;
        e.f().BotAbandona->setVisible(true);
        e.f().BotAbandona->Click();
        QCOMPARE(e.sound.played, std::vector<int>{33});
        // Abandoning closes the rescue for good and restarts the sector objects, which closing the
        // panel does not do.
        QCOMPARE(e.f().ResgateEncerrado, 1);
        QCOMPARE(e.f().activacoes, 1);
        QVERIFY(!e.visivel(e.f().PainelResgate));

        // closing only hides: nothing restarts and nothing is armed or disarmed
        e.abrePainel();
        e.f().EntregaEncerrada = 0;
        e.sound.played.clear();
        e.f().BotFechaPainelResgate->Click();
        QCOMPARE(e.sound.played, std::vector<int>{7});
        QVERIFY(!e.visivel(e.f().PainelResgate));
        // Still the 1 from the abandoned rescue: the close button added no restart.
        QCOMPARE(e.f().activacoes, 1);
        QCOMPARE(e.f().EntregaEncerrada, 0);
    }

    // A specialist handed over has a pool row, so her service order comes in month 5.
    void umaEspecialistaEntregueTrazASuaOrdem() {
        Entrega e;
        e.quarentena("Greta Nunes", "Jornalista", 4, 0);
        e.f().BotInfoEntrega->Click();
        e.f().BotEntrega->Click();
        // The date is set after the hand-over, and the mission routine is then called directly, so
        // no day step runs in between to change the pool or the status line.
        e.vars.MesJogo = 5;
        e.vars.DiaJogo = 3;
        e.f().MissaoMista();
        QCOMPARE(e.f().MsgStatus->Caption(), QStringLiteral("Nova Ordem de Serviço 007/05 - Reportagem"));
    }
};

QTEST_MAIN(TestEntrega)
#include "test_entrega.moc"
