// The commander card: its texts, the commander row and the first crew row's photo, the refresh
// on the pointer, and that it never writes.
#include "DbFixture.h"
#include "test_disp_kit.h"
#include "bridge/DispFichaCmd.h"
#include "data/View.h"
#include <QtTest>
#include <stdexcept>

namespace {

using disp_test::require;
using disp_test::fotoPng;

// Builds the data before any window exists: one edited commander row and two crew rows. janela
// stays null until abre() fills it.
struct Jogo : testing_support::TestGameWithDb {
    DispFichaCmd* janela = nullptr;

    Jogo() {
        data::View cmd(*db, "Comandante");
        // The && chain stops at the first refused call and require() throws, so no test runs on a
        // half-filled commander row.
        require(cmd.Edit() && cmd.set("Nome", QStringLiteral("Rui Tavares")) && cmd.set("Idade", 41) &&
                    cmd.set("Verba", 125000) && cmd.set("Conhecimentos", 12) && cmd.set("Experiencia", 7) &&
                    cmd.set("NomeNave", QStringLiteral("Aurora")) && cmd.set("Companhia", QStringLiteral("Via-Tarsa")) &&
                    cmd.Update(),
                "commander");
        // Insertion order matters here. The commander goes in first with a red photo and the pilot
        // second with a green one, so the colour on the card tells which row it was taken from.
        auto comandante = testing_support::crewRow("Rui Tavares", "Comandante", "Ponte Comando");
        comandante.push_back({"Foto", fotoPng(Qt::red)});
        insert("Contratados", comandante);
        auto piloto = testing_support::crewRow("Amélia Abreu", "Piloto", "Ponte de Comando [Navegação]");
        piloto.push_back({"Foto", fotoPng(Qt::green)});
        insert("Contratados", piloto);
    }
    // Throws when the window is not registered, instead of letting a test go on with a null
    // pointer. It may be called again after Unload(), as the last test does, and it sets janela
    // anew each time.
    DispFichaCmd& abre() {
        janela = c().forms().get<DispFichaCmd>(screens::DispFichaCmd);
        require(janela, "window registered");
        janela->Show();
        return *janela;
    }
};

}  // namespace

class FichaCmdTest : public QObject {
    Q_OBJECT

private slots:
    void mostraOComandante() {
        Jogo g;
        DispFichaCmd& j = g.abre();
        QCOMPARE(j.Caption(), QString(28, ' ') + "Ficha de Comandante");
        const std::pair<ui::Label*, const char*> linhas[] = {
            {j.Labelnome, "Nome Cmd.:"},
            {j.LabelNomeDisp, "Rui Tavares"},
            {j.Labelidade, "Idade:"},
            {j.LabelDispIdade, "41"},
            {j.Labelverba, "Verba disponivel:"},
            {j.LabelDispVerba, "125000"},
            {j.Labelconhecimentos, "Nº de conhecimentos adquiridos:"},
            {j.LabelDispConhec, "12"},
            {j.Labelexperiencia, "Experiência adquirida:"},
            {j.LabelDispExp, "7"},
            {j.Labelnave, "Nome Nave:"},
            {j.LabelDispNave, "Aurora"},
            {j.Labelcompanhia, "Companhia:"},
            {j.LabelDispComp, "Via-Tarsa"},
        };
        for (const auto& [label, texto] : linhas) QCOMPARE(label->Caption(), QString::fromUtf8(texto));
        // the first crew row's photo: the commander's own
        QVERIFY(!j.FotoCmd->Picture().isNull());
        // Red belongs to the commander's row. A card that read the pilot's row would show green
        // here.
        QCOMPARE(j.FotoCmd->Picture().toImage().pixelColor(0, 0), QColor(Qt::red));
    }

    // Money moved under the open card shows once the pointer passes over it; nothing is written.
    void actualizaAoPassarENuncaEscreve() {
        Jogo g;
        DispFichaCmd& j = g.abre();
        data::View cmd(*g.db, "Comandante");
        QVERIFY(cmd.Edit() && cmd.set("Verba", 98000) && cmd.set("Conhecimentos", 13) && cmd.Update());
        // The card still holds the figure read when it was shown: the update to 98000 does not
        // reach it until the MouseMove below.
        QCOMPARE(j.LabelDispVerba->Caption(), QString("125000"));
        // Taken after the test's own Update(), so any later rise in the version could only come
        // from the card.
        const uint64_t antes = g.d().version();
        j.MouseMove(0, 0, 50, 50);
        QCOMPARE(j.LabelDispVerba->Caption(), QString("98000"));
        QCOMPARE(j.LabelDispConhec->Caption(), QString("13"));
        // neither view can store a row
        QVERIFY(!j.DataFichaCmd.Edit());
        QVERIFY(!j.DataFotoCmd.Edit());
        j.Unload();
        // A second round of open, hover and unload runs before the version is compared, so
        // reopening is covered as well as the first showing.
        g.abre();
        g.janela->MouseMove(0, 0, 50, 50);
        g.janela->Unload();
        QCOMPARE(g.d().version(), antes);
    }
};

QTEST_MAIN(FichaCmdTest)
#include "test_disp_ficha.moc"
