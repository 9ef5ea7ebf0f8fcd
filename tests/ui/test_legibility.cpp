// Texts read where the game shows them: the two commander cards, the bridge's identity strip, the
// crew screen's commander plate, the diary's header, the records and the crew's summons hold the
// widest values their fields take, the crew
// navigator's caption stands whole between its arrows, and every colour the bridge's hover help
// gives a command key reads on what is drawn under it; the flight screen's footer labels stand
// apart.
#include "DbFixture.h"
#include "app/TabRecordes.h"
#include "bridge/Diario.h"
#include "bridge/DispFichaCmd.h"
#include "bridge/PonteComando.h"
#include "crew/DispDesistencias.h"
#include "crew/GereTripulantes.h"
#include "data/NewGame.h"
#include "flight/RotasNavegacao.h"
#include "station/ConstrucaoORX.h"
#include "ui/Colors.h"
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtTest>
#include <algorithm>

using testing_support::TestGameWithDb;

namespace {

// The enrolment takes 25 letters for each name; these are the widest the fonts draw.
const QString kW = QString(25, QLatin1Char('W'));
const QString kM = QString(25, QLatin1Char('M'));
const QString kAcentos = QStringLiteral("ÃÂÁÀÉÊÍÓÔÕÚÇÃÂÁÀÉÊÍÓÔÕÚÇÃ");
const QString kComBrancos = QStringLiteral("WWWWWWWWWWWW WWWWWWWWWWWW");

struct Jogo : TestGameWithDb {
    Jogo(const QString& nome, const QString& nave, const QString& companhia) {
        data::InicializaTabelas(c());
        data::View cmd(*db, "Comandante");
        // the numbers at the ends of their columns
        cmd.Edit();
        cmd.set("Nome", nome);
        cmd.set("NomeNave", nave);
        cmd.set("Companhia", companhia);
        cmd.set("Idade", -32768);
        cmd.set("Verba", -2147483647 - 1);
        cmd.set("Experiencia", -32768);
        cmd.set("Conhecimentos", -32768);
        cmd.Update();
        insert("Contratados", testing_support::crewRow(nome, "Comandante", "Ponte Comando"));
        // the first place of the records, taken by this commander with figures at the ends
        data::View rec(*db, "Recordes");
        rec.Index("IndLugar");
        rec.Seek("=", QStringLiteral("1ª Posição"));
        rec.Edit();
        rec.set("Nome", nome);
        rec.set("Conhecimentos", -32768);
        rec.set("Experiencia", -32768);
        rec.set("Verba", -2147483647 - 1);
        rec.set("TotPontos", -65536);
        rec.Update();
        QFile dia(QDir(folder.path()).filePath(QStringLiteral("1.dia")));
        if (!dia.open(QIODevice::WriteOnly) || dia.write("\"[Diário de Bordo] - do ORX Via Tarsa\"\r\n") <= 0)
            throw std::runtime_error("diary");
    }
    template <class F> F& abre(const char* nome) {
        F* f = c().forms().get<F>(QString::fromLatin1(nome));
        if (!f) throw std::runtime_error(nome);
        f->Show();
        return *f;
    }
};

// The caption laid out as painted lies inside the label, or tells where it runs out.
QString foraDaCaixa(const ui::Label* l) {
    const QRectF caixa(QPointF(0, 0), QSizeF(l->size()));
    const QRectF texto = l->textBounds();
    if (caixa.contains(texto)) return {};
    return QStringLiteral("%1: \"%2\" takes %3x%4 in %5x%6")
        .arg(l->Name, l->Caption())
        .arg(texto.width())
        .arg(texto.height())
        .arg(caixa.width())
        .arg(caixa.height());
}

// What stands under a label's lettering on the screen, the key's face or the form behind it: the
// median brightness of the window, drawn without the caption, where the text stands.
double luminanciaDebaixo(ui::Form& f, ui::Label* l) {
    const QString legenda = l->Caption();
    const QRect texto = l->textBounds().toAlignedRect().translated(l->pos()) & l->geometry();
    l->setCaption(QString());
    const QImage debaixo = f.window()->grab(texto).toImage();
    l->setCaption(legenda);
    std::vector<double> lum;
    for (int y = 0; y < debaixo.height(); ++y)
        for (int x = 0; x < debaixo.width(); ++x) lum.push_back(ui::relativeLuminance(debaixo.pixelColor(x, y)));
    if (lum.empty()) return -1;
    std::nth_element(lum.begin(), lum.begin() + long(lum.size() / 2), lum.end());
    return lum[lum.size() / 2];
}

const char* const kTeclas[] = {"LabelCodigo",  "LabelActivaCPU", "LabelVerifica", "LabelActivaMedicina",
                               "LabelLab",     "LabelStk",       "LabelArt",      "LabelCmd",
                               "LabelAcesso2", "LabelAcesso3",   "LabelAcesso4",  "LabelAcesso5",
                               "LabelAcesso6"};

}  // namespace

class TestLegibility : public QObject {
    Q_OBJECT

private slots:
    void osValoresMaisLargosCabem_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("nave");
        QTest::addColumn<QString>("companhia");
        QTest::newRow("W") << kW << kW << kW;
        QTest::newRow("M") << kM << kM << kM;
        QTest::newRow("accented capitals") << kAcentos << kAcentos << kAcentos;
        QTest::newRow("with a blank") << kComBrancos << kComBrancos << kComBrancos;
    }
    void osValoresMaisLargosCabem() {
        QFETCH(QString, nome);
        QFETCH(QString, nave);
        QFETCH(QString, companhia);
        Jogo g(nome, nave, companhia);
        QStringList fora;
        const auto mede = [&](std::initializer_list<const ui::Label*> labels) {
            for (const ui::Label* l : labels) {
                QVERIFY(l);
                const QString f = foraDaCaixa(l);
                if (!f.isEmpty()) fora << f;
            }
        };

        DispFichaCmd& ficha = g.abre<DispFichaCmd>(screens::DispFichaCmd);
        QCOMPARE(ficha.LabelNomeDisp->Caption(), nome);
        QCOMPARE(ficha.LabelDispVerba->Caption(), QStringLiteral("-2147483648"));
        mede({ficha.Labelnome, ficha.LabelNomeDisp, ficha.Labelidade, ficha.LabelDispIdade, ficha.Labelverba,
              ficha.LabelDispVerba, ficha.Labelconhecimentos, ficha.LabelDispConhec, ficha.Labelexperiencia,
              ficha.LabelDispExp, ficha.Labelnave, ficha.LabelDispNave, ficha.Labelcompanhia, ficha.LabelDispComp});

        ConstrucaoORX& doca = g.abre<ConstrucaoORX>(screens::ConstrucaoORX);
        doca.LabelContracta->click();
        doca.BotCmd->click();
        QCOMPARE(doca.LabelCompanhia->Caption(), companhia);
        mede({doca.LabelFichaText, doca.LabelNomeText, doca.LabelNome, doca.LabelIdadeText, doca.LabelIdade,
              doca.LabelNaveText, doca.LabelNave, doca.LabelCompanhiaText, doca.LabelCompanhia, doca.LabelExpText,
              doca.LabelExp, doca.LabelCulturaText, doca.LabelCultura, doca.LabelVerbaText, doca.LabelEuro1,
              doca.LabelVerba, doca.LabelTripText, doca.LabelTotTripulantes});

        // the bridge's identity strip and the crew screen's commander plate show the same fields
        PonteComando& ponte = g.abre<PonteComando>(screens::PonteComando);
        QCOMPARE(ponte.LabelDisplayNomeNave->Caption(), nave);
        mede({ponte.LabelTextComandante, ponte.LabelDisplayComandante, ponte.LabelDisplayNomeNave});

        GereTripulantes& tripulantes = g.abre<GereTripulantes>(screens::GereTripulantes);
        QCOMPARE(tripulantes.LabelDisplayNomeComandante->Caption(), nome);
        mede({tripulantes.LabelDisplayNomeComandante});
        crew::DataNavigator* nav = tripulantes.DataTripulantesNav;
        const QRect legenda = nav->captionRect();
        if (nav->fontMetrics().horizontalAdvance(nav->Caption()) > legenda.width() ||
            legenda.intersects(nav->buttonRect(crew::DataNavigator::Previous)) ||
            legenda.intersects(nav->buttonRect(crew::DataNavigator::Next)))
            fora << QStringLiteral("the navigator's \"%1\" runs under its arrows").arg(nav->Caption());

        // the diary's header, once a day's log is open
        Diario& diario = g.abre<Diario>(screens::Diario);
        QCOMPARE(diario.File1->ListCount(), 1);
        diario.File1->clickItem(0);
        QVERIFY(diario.DiarioCmdLb2->Visible());
        QCOMPARE(diario.DiarioCmdLb2->Caption(), nome);
        QCOMPARE(diario.DiarioCmdLb4->Caption(), nave);
        mede({diario.DiarioCmdLb1, diario.DiarioCmdLb2, diario.DiarioCmdLb3, diario.DiarioCmdLb4});

        TabRecordes& recordes = g.abre<TabRecordes>(screens::TabRecordes);
        QCOMPARE(recordes.LabelNome->Caption(), nome);
        QCOMPARE(recordes.LabelVerba->Caption(), QStringLiteral("-2147483648"));
        mede({recordes.LabelLugar, recordes.LabelNome, recordes.LabelConhecimentos, recordes.LabelExperiencia,
              recordes.LabelVerba, recordes.LabelTPontos});

        // the summons names the commander in its heading
        DispDesistencias& convocatoria = g.abre<DispDesistencias>(screens::DispDesistencias);
        convocatoria.MouseMove(0, 0, 100, 100);
        QCOMPARE(convocatoria.LabelConvocatoria->Caption(), QStringLiteral("Convocatória ao Cmd. ") + nome);
        mede({convocatoria.LabelConvocatoria});

        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1String("; "))));
    }

    // After hovering each command key in turn, and after pressing those a press lights, every
    // key's lettering stands 3:1 or more from what is drawn under it.
    void asTeclasDaPonteLeemSe() {
        Jogo g(QStringLiteral("Rui Tavares"), QStringLiteral("Aurora"), QStringLiteral("Via-Tarsa"));
        PonteComando& ponte = g.abre<PonteComando>(screens::PonteComando);
        ponte.LabelCodigo->click();
        std::vector<ui::Label*> teclas;
        for (const char* n : kTeclas) {
            teclas.push_back(ponte.control<ui::Label>(QString::fromLatin1(n)));
            QVERIFY2(teclas.back(), n);
            teclas.back()->show();   // "CPUs" too, which the CPU1 activation brings
        }
        QStringList fracas;
        const auto confere = [&](const QString& estado) {
            for (ui::Label* l : teclas) {
                const double face = luminanciaDebaixo(ponte, l);
                const double contraste = ui::contrastRatio(ui::relativeLuminance(l->textColor()), face);
                if (face < 0 || contraste < 3.0)
                    fracas << QStringLiteral("%1 after %2: %3 on its face, %4:1")
                                  .arg(l->Name, estado, l->textColor().name())
                                  .arg(contraste, 0, 'f', 2);
            }
        };
        confere(QStringLiteral("power-on"));
        for (ui::Label* l : teclas) {
            l->hover();
            confere(QStringLiteral("hovering ") + l->Name);
        }
        for (ui::Label* l : teclas) {
            if (!l->MouseDown) continue;
            l->MouseDown(ui::vbLeftButton, 0, 0, 0);
            confere(QStringLiteral("pressing ") + l->Name);
        }
        QVERIFY2(fracas.isEmpty(), qPrintable(fracas.join(QLatin1String("; "))));
    }

    // The flight screen's footer labels come from the frame, the navigation and the crew life:
    // each caption stands whole in its box and no box reaches into the next, so that a click on
    // a label's lettering is that label's.
    // Every label of the flight screen's footer, in its two rows: each caption inside its box, no
    // box reaching into another or under the systems panel beside the footer, and a gap between
    // the letters of neighbours, so that no two captions read as one word.
    void oRodapeDoVooNaoSeSobrepoe() {
        Jogo g(kW, kW, kW);
        RotasNavegacao& voo = g.abre<RotasNavegacao>(screens::RotasNavegacao);
        const char* const nomes[] = {"LabelSC1",
                                     "LabelSC2",
                                     "LabelSC3",
                                     "LabelSC4",
                                     "LabelSC5",
                                     "LabelSOS",
                                     "LabelCam",
                                     "LabelMapa",
                                     "LabelActivaPaineOrx",
                                     "LabelSatelite",
                                     "LabelActiPainelAvisoRuptura",
                                     "LabelCapsula",
                                     "LabelArtefacto",
                                     "LabelDescontamina",
                                     "LabelSabota"};
        constexpr int kFolga = 2;  // pixels on each side of a caption that no other may touch
        const QRect painel = voo.PanelAvisoRuptura->geometry();
        std::vector<const ui::Label*> rotulos;
        QStringList fora;
        for (const char* nome : nomes) {
            const auto* l = voo.control<ui::Label>(QString::fromLatin1(nome));
            QVERIFY2(l, nome);
            const QString f = foraDaCaixa(l);
            if (!f.isEmpty()) fora << f;
            if (l->geometry().intersects(painel))
                fora << QStringLiteral("%1 reaches under the systems panel").arg(l->Name);
            rotulos.push_back(l);
        }
        const auto letras = [](const ui::Label* l) {
            return l->textBounds().toAlignedRect().translated(l->pos()).adjusted(-kFolga, 0, kFolga, 0);
        };
        for (size_t i = 0; i < rotulos.size(); ++i)
            for (size_t j = i + 1; j < rotulos.size(); ++j) {
                const ui::Label* a = rotulos[i];
                const ui::Label* b = rotulos[j];
                if (a->geometry().intersects(b->geometry()))
                    fora << QStringLiteral("%1 reaches into %2").arg(a->Name, b->Name);
                else if (letras(a).intersects(letras(b)))
                    fora << QStringLiteral("%1 and %2 read as one").arg(a->Caption(), b->Caption());
            }
        QVERIFY2(fora.isEmpty(), qPrintable(fora.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestLegibility)
#include "test_legibility.moc"
