// The diary viewer: its two lists, a day's log written by the flight screen and a cosmos file
// written by the cosmos-data window, each shown as its writer stored it, the refusals, the date
// labels and the pulsing status line.
#include "DbFixture.h"
#include "test_disp_kit.h"
#include "bridge/Diario.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "trade/eCommerce.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>
#include <stdexcept>

namespace {

using disp_test::require;

// A finding of the cosmos table, and the text the viewer shows of the file it is saved as.
const QString kAssunto = QStringLiteral("Nebulosa de Tarsa: gás ionizado a 3º K – valor 25.800 €.");
const QString kCosmoTexto = QStringLiteral("[Informação] - do Cosmo\n\nNebulosa de Tarsa: gás ionizado a 3º K – "
                                           "valor 25.800 €.\n");

struct Jogo : testing_support::TestGameWithDb {
    Diario* janela = nullptr;

    Jogo() {
        data::View cmd(*db, "Comandante");
        require(cmd.Edit() && cmd.set("Nome", QStringLiteral("Rui Tavares")) &&
                    cmd.set("NomeNave", QStringLiteral("Aurora")) && cmd.Update(),
                "commander");
        vars.DiaJogo = 7;
        vars.MesJogo = 3;
        vars.AnoJogo = 2005;
    }
    QString caminho(const QString& nome) const { return QDir(folder.path()).filePath(nome); }
    void escreve(const QString& nome, const QByteArray& bytes) {
        QFile f(caminho(nome));
        require(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), "file written");
    }
    // A finding saved by the cosmos-data window, as the player saves it: revealed, then kept.
    QString cosmoGuardado(const QString& tema) {
        {
            data::View v(*db, "InfoCosmo");
            require(v.Index("IndRef") && v.Seek("=", 1) && !v.NoMatch() && v.Edit() && v.set("Tema", tema) &&
                        v.set("Assunto", kAssunto) && v.set("Valida", QStringLiteral("S")) && v.Update(),
                    "finding");
        }
        auto* net = c().forms().get<eCommerce>(screens::eCommerce);
        require(net, "cosmos-data window");
        net->Show();
        random.push({0.0});   // the first finding
        net->BotActivaInf->click();
        net->BotGuardaInf->click();
        const QString nome = net->CommonDialog1.FileName;
        net->Unload();
        return nome;
    }
    // The flight screen's own log of the day, written by its daily routine.
    QString diarioDoVoo() {
        auto* voo = c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        require(voo, "flight screen");
        voo->Load();
        voo->MsgMensais->setCaption(QStringLiteral("Pagamento de Salários: 20000 € - Verba actual: -8000 €"));
        voo->InfoBordo->setCaption(QStringLiteral("Vessa: Estação Espacial Boreal (ORX) não detectada."));
        voo->GeraDiario();
        const QString nome = voo->NomeFicheiroDiario;
        voo->Unload();
        return nome;
    }
    Diario& abre() {
        janela = c().forms().get<Diario>(screens::Diario);
        require(janela, "window registered");
        janela->Show();
        return *janela;
    }
    int linha(const ui::FileListBox* l, const QString& nome) const {
        for (int i = 0; i < l->ListCount(); ++i)
            if (l->List(i) == nome) return i;
        return -1;
    }
    void abreDiario(const QString& nome) { janela->File1->clickItem(linha(janela->File1, nome)); }
    void abreCosmo(const QString& nome) { janela->File2->clickItem(linha(janela->File2, nome)); }
    bool cabecalho() const {
        for (ui::Label* l : {janela->LabelInfo, janela->DiarioCmdLb1, janela->DiarioCmdLb2, janela->DiarioCmdLb3,
                             janela->DiarioCmdLb4})
            if (!l->isVisibleTo(janela->window())) return false;
        return true;
    }
    bool cabecalhoEscondido() const {
        for (ui::Label* l : {janela->LabelInfo, janela->DiarioCmdLb1, janela->DiarioCmdLb2, janela->DiarioCmdLb3,
                             janela->DiarioCmdLb4})
            if (l->isVisibleTo(janela->window())) return false;
        return true;
    }
};

QString textoDe(const QByteArray& windows1252) {
    QStringDecoder d("windows-1252");
    QString s = d.decode(windows1252);
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

class DiarioTest : public QObject {
    Q_OBJECT

private slots:
    void listasDaPastaDoJogo() {
        Jogo g;
        for (const char* n : {"2.dia", "30.dia", "velho.orx", "Nebulosa.cos", "notas.txt", "dia.bak"})
            g.escreve(QString::fromLatin1(n), "x");
        Diario& j = g.abre();
        QCOMPARE(j.Caption(), QString("Diario de Bordo"));
        QCOMPARE(j.Label1->Caption(), QString("     Diário          Informação recolhida do Cosmo"));
        QStringList diarios, cosmos;
        for (int i = 0; i < j.File1->ListCount(); ++i) diarios << j.File1->List(i);
        for (int i = 0; i < j.File2->ListCount(); ++i) cosmos << j.File2->List(i);
        QCOMPARE(diarios, QStringList({"2.dia", "30.dia", "velho.orx"}));
        QCOMPARE(cosmos, QStringList({"Nebulosa.cos"}));
        QCOMPARE(QDir(j.File1->Path()), QDir(g.folder.path()));
        QCOMPARE(QDir(j.File2->Path()), QDir(g.folder.path()));
        // the inert helpers stay hidden and as they loaded
        QCOMPARE(j.Text1->Text(), QString("*.dia "));
        QCOMPARE(j.BotCriaDoc->Caption(), QString("Actualizar"));
        for (ui::Control* c : std::initializer_list<ui::Control*>{j.Drive1, j.Dir1, j.Text1, j.BotCriaDoc})
            QVERIFY(!c->isVisibleTo(j.window()));
        QVERIFY(g.cabecalhoEscondido());
    }

    // The day's log from the flight screen's writer, shown as stored: its 8-bit accents and
    // euro sign read back as they were written, the quotes kept.
    void abreDiarioDoVoo() {
        Jogo g;
        const QString nome = g.diarioDoVoo();
        QCOMPARE(nome, QString("7.dia"));
        QFile f(g.caminho(nome));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.contains("\x80"));   // the euro sign in the 8-bit set
        g.abre();
        g.abreDiario(nome);
        QCOMPARE(g.sound.played, std::vector<int>{142});
        const QString texto = g.janela->RichTextBoxDocumento->Text();
        QCOMPARE(texto, textoDe(bytes));
        QVERIFY(texto.startsWith("\"[Diário de Bordo] - do ORX Via Tarsa\"\n\n\"Dia: 7-3-2005  \"\n"));
        QVERIFY(texto.contains("Pagamento de Salários: 20000 € - Verba actual: -8000 €"));
        QVERIFY(g.cabecalho());
        QCOMPARE(g.janela->DiarioCmdLb1->Caption(), QString("Diário de bordo do Cmd.:"));
        QCOMPARE(g.janela->DiarioCmdLb2->Caption(), QString("Rui Tavares"));
        QCOMPARE(g.janela->DiarioCmdLb3->Caption(), QString("Ao comando da nave    :"));
        QCOMPARE(g.janela->DiarioCmdLb4->Caption(), QString("Aurora"));
        QCOMPARE(g.janela->LabelInfo->Caption(), QString("Diàrio de Bordo activo."));
        QCOMPARE(g.janela->CommonDialog1.Filter, QString("Dia: *.dia|*.orx"));
        QCOMPARE(QFileInfo(g.janela->CommonDialog1.FileName), QFileInfo(g.caminho(nome)));
        QVERIFY(g.messages.shown.empty());
    }

    // A cosmos file first: its text, and the header stays hidden; after a diary, it stays shown.
    void cosmoEDiario() {
        Jogo g;
        QCOMPARE(g.cosmoGuardado(QStringLiteral("Nebulosa")), QStringLiteral("Nebulosa.cos"));
        const QString dia = g.diarioDoVoo();
        g.abre();
        g.abreCosmo("Nebulosa.cos");
        QCOMPARE(g.janela->RichTextBoxDocumento->Text(), kCosmoTexto);
        QCOMPARE(g.janela->CommonDialog1.Filter, QString("Inf: *.cos"));
        QVERIFY(g.cabecalhoEscondido());
        g.abreDiario(dia);
        QVERIFY(g.cabecalho());
        g.abreCosmo("Nebulosa.cos");
        QCOMPARE(g.janela->RichTextBoxDocumento->Text(), kCosmoTexto);
        QVERIFY(g.cabecalho());
        QCOMPARE(g.sound.played, (std::vector<int>{142, 142, 142}));
    }

    // A listed file that went away, or one too large to show: a message, the text kept.
    void recusaFicheiroIlegivel() {
        Jogo g;
        g.escreve("3.dia", "\"curto\"\r\n");
        g.cosmoGuardado(QStringLiteral("Perdido"));
        g.escreve("Enorme.cos", QByteArray(Diario::kLargestDocument + 1, 'a'));
        g.cosmoGuardado(QStringLiteral("Nebulosa"));
        g.abre();
        g.abreCosmo("Nebulosa.cos");
        QVERIFY(QFile::remove(g.caminho("3.dia")));
        QVERIFY(QFile::remove(g.caminho("Perdido.cos")));

        g.abreDiario("3.dia");
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QString("O documento \"3.dia\" não pode ser lido."));
        QCOMPARE(g.messages.last().title, QString("Diario de Bordo"));
        QCOMPARE(g.messages.last().style, int(ui::vbExclamation));
        QCOMPARE(g.janela->RichTextBoxDocumento->Text(), kCosmoTexto);
        QVERIFY(g.cabecalhoEscondido());

        g.abreCosmo("Perdido.cos");
        QCOMPARE(g.messages.last().prompt, QString("O documento \"Perdido.cos\" não pode ser lido."));
        g.abreCosmo("Enorme.cos");
        QCOMPARE(g.messages.last().prompt,
                 QString("O documento \"Enorme.cos\" é demasiado grande para ser mostrado."));
        QCOMPARE(g.janela->RichTextBoxDocumento->Text(), kCosmoTexto);
        QCOMPARE(g.messages.shown.size(), size_t(3));
    }

    // A listed diary that the player's folder has since turned into something else: only a
    // regular file inside the game folder is shown, and nothing makes the window wait.
    void soFicheirosDaPasta_data() {
        QTest::addColumn<QString>("troca");
        QTest::addColumn<bool>("mostrado");
        QTest::newRow("a pipe") << "fifo" << false;
        QTest::newRow("a link to a pipe") << "link-fifo" << false;
        QTest::newRow("a link to a file outside the folder") << "link-fora" << false;
        QTest::newRow("a link to another diary of the folder") << "link-dentro" << true;
    }
    void soFicheirosDaPasta() {
        QFETCH(QString, troca);
        QFETCH(bool, mostrado);
        Jogo g;
        QTemporaryDir fora;
        const QString segredo = QDir(fora.path()).filePath("segredo.txt");
        QFile s(segredo);
        QVERIFY(s.open(QIODevice::WriteOnly) && s.write("fora da pasta\r\n") > 0);
        s.close();
        g.escreve("4.dia", "\"outro dia\"\r\n");
        g.escreve("5.dia", "\"antes\"\r\n");
        g.cosmoGuardado(QStringLiteral("Nebulosa"));
        g.abre();
        g.abreCosmo("Nebulosa.cos");
        const QByteArray alvo = QFile::encodeName(g.caminho("5.dia"));
        QVERIFY(QFile::remove(g.caminho("5.dia")));
        const QByteArray tubo = QFile::encodeName(QDir(fora.path()).filePath("tubo"));
        if (troca == "fifo") QCOMPARE(::mkfifo(alvo.constData(), 0600), 0);
        if (troca == "link-fifo") {
            QCOMPARE(::mkfifo(tubo.constData(), 0600), 0);
            QVERIFY(QFile::link(QString::fromLocal8Bit(tubo), g.caminho("5.dia")));
        }
        if (troca == "link-fora") QVERIFY(QFile::link(segredo, g.caminho("5.dia")));
        if (troca == "link-dentro") QVERIFY(QFile::link(g.caminho("4.dia"), g.caminho("5.dia")));

        ::alarm(30);  // a window that waits on a pipe never comes back
        g.abreDiario("5.dia");
        ::alarm(0);
        if (mostrado) {
            QCOMPARE(g.janela->RichTextBoxDocumento->Text(), QString("\"outro dia\"\n"));
            QVERIFY(g.messages.shown.empty());
            return;
        }
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QString("O documento \"5.dia\" não pode ser lido."));
        QCOMPARE(g.janela->RichTextBoxDocumento->Text(), kCosmoTexto);
        QVERIFY(g.cabecalhoEscondido());
    }

    // "00", "00", "0000" until the pointer passes over the background, the text or the diary list.
    void dataAoPassar() {
        Jogo g;
        Diario& j = g.abre();
        auto data = [&] {
            return QStringList{j.DataBordoLbDia->Caption(), j.DataBordoLbMes->Caption(), j.DataBordoLbAno->Caption()};
        };
        QCOMPARE(j.DataBordoLb1->Caption(), QString("Data Actual:"));
        QCOMPARE(data(), QStringList({"00", "00", "0000"}));
        j.File2->hover();
        QCOMPARE(data(), QStringList({"00", "00", "0000"}));
        j.File1->hover();
        QCOMPARE(data(), QStringList({"7", "3", "2005"}));
        g.vars.DiaJogo = 8;
        j.RichTextBoxDocumento->hover();
        QCOMPARE(data(), QStringList({"8", "3", "2005"}));
        g.vars.DiaJogo = 9;
        j.MouseMove(0, 0, 100, 100);
        QCOMPARE(data(), QStringList({"9", "3", "2005"}));
        // a new showing starts again from the design's captions
        j.Unload();
        g.abre();
        QCOMPARE(data(), QStringList({"00", "00", "0000"}));
        QCOMPARE(g.janela->RichTextBoxDocumento->Text(), QString());
    }

    // Greys in steps of 5 up to white, then again from 5; the line crosses and wraps round.
    void linhaDeEstado() {
        Jogo g;
        Diario& j = g.abre();
        QVERIFY(g.timers.isRunning(j.Timer1));
        QCOMPARE(j.Timer1->Interval(), 10);
        for (int i = 1; i <= 51; ++i) {
            g.timers.fire(j.Timer1);
            QCOMPARE(j.Vermelho, int16_t(5 * i));
        }
        QCOMPARE(j.LabelInfo->ForeColor, QColor(255, 255, 255));
        g.timers.fire(j.Timer1);
        QCOMPARE(j.LabelInfo->ForeColor, QColor(5, 5, 5));
        QCOMPARE(j.Verde, int16_t(5));
        QCOMPARE(j.Azul, int16_t(5));

        const double largura = ui::pxToTwips(j.clientSizePx().width());
        j.LabelInfo->setLeft(largura - 20);
        g.timers.fire(j.Timer1);
        QCOMPARE(j.LabelInfo->Left(), largura + 30);
        g.timers.fire(j.Timer1);
        QCOMPARE(j.LabelInfo->Left(), -j.LabelInfo->Width() + 50);
        // it keeps moving while hidden
        QVERIFY(!j.LabelInfo->isVisibleTo(j.window()));
    }
};

QTEST_MAIN(DiarioTest)
#include "test_diario.moc"
