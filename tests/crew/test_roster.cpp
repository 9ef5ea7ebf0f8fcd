// The crew screen itself: the call of the crew, choosing a member, the backdrop and animations
// that follow the energy, the probe library and the ways out.
#include "CrewFixture.h"
#include "StandInScreen.h"
#include "bridge/PonteComando.h"
#include "ui/Timer.h"
#include <QPainter>
#include <QtTest>

using namespace crew_test;

namespace {

// Draws just what paintBackground produces, off screen and at the window's size. A new QImage
// starts with undefined pixels, so the comparisons only hold if the form's painting covers the
// whole area.
QImage fundo(ui::Form& f) {
    QImage img(f.window()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    f.paintBackground(p);
    return img;
}

// Builds the reference with the same size and pixel format as fundo(), because QCOMPARE on two
// images compares them whole. The picture goes unscaled at the top left, and whatever it doesn't
// cover keeps the form's back colour.
QImage fundoEsperado(ui::Form& f, const QPixmap& picture) {
    QImage img(f.window()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(img.rect(), f.BackColor());
    p.drawPixmap(0, 0, picture);
    return img;
}

bool corre(Tripulacao& t, ui::Timer* timer) { return t.timers.isRunning(timer); }

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the one it is named after. Each test builds its own Tripulacao, so crew,
// energy, sounds and messages are set up afresh.
class TestRoster : public QObject {
    Q_OBJECT

private slots:
    void aoAbrirNadaEstaDisponivel() {
        Tripulacao t;
        t.open();
        GereTripulantes& e = *t.ecra;
        QCOMPARE(e.Caption(), QString(77, QLatin1Char(' ')) + QStringLiteral("Gestão da Tripulação"));
        QVERIFY(!e.SSTab1->isEnabled());
        for (int l = 1; l <= 5; ++l) QVERIFY(!e.orderList(l)->isEnabled());
        // isVisibleTo(window) asks whether the control would show if its window were shown, so the
        // answer doesn't depend on the window really being on a display.
        QVERIFY(!e.ListProfissoes->isVisibleTo(e.window()));
        QVERIFY(!e.ListBiblioteca->isVisibleTo(e.window()));
        QVERIFY(!e.SSPanelBibli->isVisibleTo(e.window()));
        QCOMPARE(t.nomes(), QStringList{"Selecção de Tripulantes"});
        QVERIFY(corre(t, e.TimerVerNivEnergia));
        // Opening starts the energy timer alone. The two energy animations wait for one of its
        // ticks, and the music waits for a choice in the library.
        for (ui::Timer* tm : {e.TimerGTEVisual1, e.TimerGTEVisual2, e.TimerGTEVisual3, e.TimerMusica})
            QVERIFY(!corre(t, tm));
        QCOMPARE(fundo(e), fundoEsperado(e, media::namedPicture("GereTripulantes/Background")));
        QCOMPARE(e.NovaProfissao, QStringLiteral("Indefinida"));
        QCOMPARE(e.DataTripulantesNav->Caption(), QStringLiteral("Tripulantes"));

        // the design entry matches nobody
        t.escolhe("Selecção de Tripulantes");
        QCOMPARE(e.TextNome->Text(), QString());
        QVERIFY(!e.BotaoDespede->isEnabled());
    }

    void aChamadaEnumeraATripulacao() {
        Tripulacao t;
        // Added first but expected last in the list, which shows that the order comes from sorting
        // and not from insertion. Fields left out here take the fixture's defaults, such as the
        // experience of 3 checked below.
        t.add({QStringLiteral("Zeca Amaral"), QStringLiteral("Piloto")});
        t.add({QStringLiteral("Alda Dias"), QStringLiteral("Medicina"), QStringLiteral("Camara Mortuaria"), 0, 0, 0,
               QStringLiteral("Morto")});
        t.add({QStringLiteral("Marta Leal"), QStringLiteral("Eng. Naval")});
        t.setCommander("Experiencia", 42);
        t.open();
        t.chama();
        GereTripulantes& e = *t.ecra;
        QCOMPARE(t.sound.played.front(), 27);
        QVERIFY(corre(t, e.TimerGTEVisual3));
        QVERIFY(e.SSTab1->isEnabled());
        for (int l = 1; l <= 5; ++l) QVERIFY(e.orderList(l)->isEnabled());
        // alphabetical, the dead counted too
        QCOMPARE(t.nomes(), (QStringList{"Alda Dias", "Marta Leal", kComandante, "Zeca Amaral"}));
        // Three members are added here and the fixture supplies the commander's own row, so the
        // count is 3 + 1 = 4, with the dead member included.
        QCOMPARE(t.warn(), QStringLiteral("Nº de Tripulantes a Bordo: 4"));
        QCOMPARE(e.NumTripulantes, 4);
        // The 42 stored with the commander before opening has to arrive in two places during the
        // call: the screen's own field and the ExpTrip of the commander's crew row. The other rows
        // keep their value.
        QCOMPARE(int(e.ExpComandante), 42);
        QCOMPARE(t.crew(kComandante, "ExpTrip").toInt(), 42);
        QCOMPARE(t.crew("Zeca Amaral", "ExpTrip").toInt(), 3);
        // the first row on display: the commander
        QCOMPARE(e.TextNome->Text(), kComandante);
        QCOMPARE(e.LabelSeleccao->Caption(), QStringLiteral("Comandante"));
        QVERIFY(mostra(e.ImageAreas, 1209));
        QVERIFY(!t.desistencias());
    }

    // The commander's experience goes to the commander's row, not to whatever row comes first.
    void aExperienciaVaiParaALinhaDoComandante() {
        // Passing false leaves out the commander's row that the fixture otherwise adds. The test
        // then adds it by hand after Karim, so the commander is not the first row inserted.
        Tripulacao t(false);
        t.add({QStringLiteral("Karim Haddad"), QStringLiteral("Piloto")});
        t.add({kComandante, QStringLiteral("Comandante"), QStringLiteral("Ponte Comando")});
        t.setCommander("Experiencia", 17);
        t.open();
        t.chama();
        QCOMPARE(t.crew(kComandante, "ExpTrip").toInt(), 17);
        QCOMPARE(t.crew("Karim Haddad", "ExpTrip").toInt(), 3);
    }

    // With no crew rows at all the call must end in a sound and a message, leaving the controls as
    // disabled as they were on opening and the count label hidden.
    void semTripulacaoNadaSeActiva() {
        Tripulacao t(false);
        t.open();
        t.chama();
        QVERIFY(t.played(106));
        QVERIFY(t.messages.any("Não existe Tripulação a Bordo para além de si."));
        QCOMPARE(t.messages.last().title, kTituloCPU);
        QVERIFY(!t.ecra->SSTab1->isEnabled());
        QVERIFY(!t.ecra->ListArea1->isEnabled());
        QVERIFY(!t.ecra->LabelAvisoNTripulantes->isVisibleTo(t.ecra->window()));
    }

    void escolherMostraOMembroEOSeuLugar() {
        Tripulacao t;
        // The three numbers are health 88, stress 12 and fatigue 7, as the text boxes below
        // confirm. The value of 15000 is not given here and comes from the fixture's default.
        t.add({QStringLiteral("Karim Haddad"), QStringLiteral("Piloto"), QStringLiteral("Ponte de Comando [Navegação]"),
               88, 12, 7});
        t.add({QStringLiteral("Bruno Lima"), QStringLiteral("Medicina"), QStringLiteral("Aguarda tratamento")});
        t.mostra("Karim Haddad");
        GereTripulantes& e = *t.ecra;
        QCOMPARE(e.TextNome->Text(), QStringLiteral("Karim Haddad"));
        QCOMPARE(e.TextProfissao->Text(), QStringLiteral("Piloto"));
        QCOMPARE(e.LabelSeleccao->Caption(), QStringLiteral("Piloto"));
        QCOMPARE(e.TextSaude->Text(), QStringLiteral("88"));
        QCOMPARE(e.TextStress->Text(), QStringLiteral("12"));
        QCOMPARE(e.TextFadiga->Text(), QStringLiteral("7"));
        QCOMPARE(e.TextValor->Text(), QStringLiteral("15000"));
        QCOMPARE(e.AreaActual, QStringLiteral("Ponte de Comando [Navegação]"));
        QVERIFY(mostra(e.ImageAreas, 1187));
        QCOMPARE(e.DataTripulantes.IndexName(), QStringLiteral("IndContratado"));

        // the navigator's mouse resets the picture; its move shows the next member's place
        e.DataTripulantesNav->prime(crew::DataNavigator::Next);
        // The rows run Bruno, Karim, commander, so one step on from Karim reaches the commander,
        // and the area picture changes along with the text boxes.
        QCOMPARE(e.TextNome->Text(), kComandante);
        QVERIFY(mostra(e.ImageAreas, 1209));
        e.DataTripulantesNav->MouseDown(ui::vbLeftButton, 0, 0, 0);
        QVERIFY(mostra(e.ImageAreas, 1182));
        e.DataTripulantesNav->prime(crew::DataNavigator::First);
        QCOMPARE(e.TextNome->Text(), QStringLiteral("Bruno Lima"));
        QVERIFY(mostra(e.ImageAreas, 1182));
        // The navigator stops at both ends: Previous on the first row stays on Bruno, and Next on
        // the last row stays on the commander. Neither wraps round nor leaves the fields blank.
        e.DataTripulantesNav->prime(crew::DataNavigator::Previous);
        QCOMPARE(e.TextNome->Text(), QStringLiteral("Bruno Lima"));
        e.DataTripulantesNav->prime(crew::DataNavigator::Last);
        QCOMPARE(e.TextNome->Text(), kComandante);
        e.DataTripulantesNav->prime(crew::DataNavigator::Next);
        QCOMPARE(e.TextNome->Text(), kComandante);
    }

    // Each row gives an energy level and what one tick must leave behind. The picture changes at
    // 75 alone, while the animations also change at 50: from 50 to 74 the first is stopped and the
    // second left on, and below 50 it is the other way round.
    void fundoEAnimacoesSeguemAEnergia_data() {
        QTest::addColumn<double>("energia");
        QTest::addColumn<int>("fundo");
        QTest::addColumn<bool>("anima1");
        QTest::addColumn<bool>("anima2");
        QTest::newRow("75") << 75.0 << 1012 << true << true;
        QTest::newRow("75.5 counts as 76") << 75.5 << 1012 << true << true;
        // Halves round to the even number. 74.5 becomes 74 and falls below the limit, whereas
        // rounding half up would give 75 and picture 1012.
        QTest::newRow("74.5 counts as 74") << 74.5 << 1013 << false << true;
        QTest::newRow("74") << 74.0 << 1013 << false << true;
        QTest::newRow("50") << 50.0 << 1013 << false << true;
        QTest::newRow("49") << 49.0 << 1013 << true << false;
        QTest::newRow("below zero") << -3.0 << 1013 << true << false;
    }
    // From a lit screen with both animations running, one energy tick.
    void fundoEAnimacoesSeguemAEnergia() {
        QFETCH(double, energia);
        QFETCH(int, fundo);
        QFETCH(bool, anima1);
        QFETCH(bool, anima2);
        Tripulacao t;
        t.vars.NivelEnergia = 100;
        t.open();
        GereTripulantes& e = *t.ecra;
        t.timers.advance(5000);
        // Both animations must be running before the tick under test. Otherwise a row expecting
        // one to be off would pass without the tick having stopped anything.
        QVERIFY(corre(t, e.TimerGTEVisual1) && corre(t, e.TimerGTEVisual2));
        t.vars.NivelEnergia = energia;
        t.timers.fire(e.TimerVerNivEnergia);
        // The leading :: is needed because QFETCH declares a local int called fundo, which hides
        // the helper function of the same name.
        QCOMPARE(::fundo(e), fundoEsperado(e, media::picture(fundo)));
        QCOMPARE(corre(t, e.TimerGTEVisual1), anima1);
        QCOMPARE(e.ImgVisual1[0]->isVisibleTo(e.window()), anima1);
        QCOMPARE(e.ImgVisual1[1]->isVisibleTo(e.window()), anima1);
        QCOMPARE(corre(t, e.TimerGTEVisual2), anima2);
        QCOMPARE(e.Img2Visual1->isVisibleTo(e.window()), anima2);
    }

    // Only the band from 75 starts the animations again.
    void subirDe40Para60NaoReacendeAAnimacao2() {
        // At 60 the second animation is left as it was found. It stays on when coming down from
        // 100, as in the table above, but here the tick at 40 comes first, so it stays off.
        Tripulacao t;
        t.vars.NivelEnergia = 40;
        t.open();
        t.timers.fire(t.ecra->TimerVerNivEnergia);
        QVERIFY(!corre(t, t.ecra->TimerGTEVisual2));
        t.vars.NivelEnergia = 60;
        t.timers.fire(t.ecra->TimerVerNivEnergia);
        QVERIFY(!corre(t, t.ecra->TimerGTEVisual2));
        QVERIFY(!corre(t, t.ecra->TimerGTEVisual1));
    }

    void aVerbaEEscritaACadaCincoSegundos() {
        Tripulacao t;
        t.setCommander("Verba", 123456);
        t.open();
        // The caption is empty until the first tick, so the figure is not written by opening the
        // screen.
        QCOMPARE(t.ecra->LabelDisplayVerbaComandante->Caption(), QString());
        t.timers.advance(5000);
        QCOMPARE(t.ecra->LabelDisplayVerbaComandante->Caption(), QStringLiteral("123456"));
        // not re-read by the tick, only by passing over the figure
        t.setCommander("Verba", 99);
        t.timers.advance(5000);
        QCOMPARE(t.ecra->LabelDisplayVerbaComandante->Caption(), QStringLiteral("123456"));
        // Hovering fetches the new figure and the next tick writes it, so 99 is checked only after
        // another five seconds.
        t.ecra->LabelDisplayVerbaComandante->hover();
        t.timers.advance(5000);
        QCOMPARE(t.ecra->LabelDisplayVerbaComandante->Caption(), QStringLiteral("99"));
        QCOMPARE(t.ecra->LabelDisplayNomeComandante->Caption(), kComandante);
    }

    // The steps are called directly, without advancing the clock, so each call moves exactly one
    // frame. Copies of a pixmap share their cacheKey, which makes it a cheap test for which frame
    // is on show.
    void asAnimacoesCorremOsQuatroQuadros() {
        Tripulacao t;
        t.open();
        GereTripulantes& e = *t.ecra;
        const std::array<ui::Image*, 4> q{e.ImgVisual2, e.ImgVisual3, e.ImgVisual4, e.ImgVisual5};
        for (int passo = 0; passo < 5; ++passo) {
            e.GTEfeitoVisual1();
            // The two images run through the same four frames in opposite directions. Step 0 shows
            // frames 0 and 3, step 1 shows 1 and 2, and step 4 wraps round to 0 and 3 again.
            QCOMPARE(e.ImgVisual1[0]->Picture().cacheKey(), q[size_t(passo % 4)]->Picture().cacheKey());
            QCOMPARE(e.ImgVisual1[1]->Picture().cacheKey(), q[size_t(3 - passo % 4)]->Picture().cacheKey());
        }
        e.GTEfeitoVisual3();
        QCOMPARE(e.Img3Visual1->Picture().cacheKey(), e.Img3Visual2->Picture().cacheKey());
        e.GTEfeitoVisual3();
        QCOMPARE(e.Img3Visual1->Picture().cacheKey(), e.Img3Visual3->Picture().cacheKey());
        QCOMPARE(e.FaseEfeito3, 2);
    }

    void aBibliotecaEEstudo() {
        Tripulacao t;
        t.open();
        GereTripulantes& e = *t.ecra;
        e.BotBiblioteca->click();
        QVERIFY(e.ListBiblioteca->isVisibleTo(e.window()));
        QCOMPARE(e.ListBiblioteca->ListCount(), 11);
        // Opening the list is not yet a study. The flag and the panel change only when a planet is
        // chosen.
        QCOMPARE(int(t.vars.EstudoBiblioteca), 0);
        QVERIFY(!e.SSPanelBibli->isVisibleTo(e.window()));

        // Finds the entry by its text, so the test doesn't depend on the list's order. A missing
        // entry gives -1, and the check that follows ends the test before that index reaches
        // clickItem.
        const int terra = [&] {
            for (int i = 0; i < e.ListBiblioteca->ListCount(); ++i)
                if (e.ListBiblioteca->List(i) == QLatin1String("TERRA")) return i;
            return -1;
        }();
        QVERIFY(terra >= 0);
        t.sound.played.clear();
        e.ListBiblioteca->clickItem(terra);
        QCOMPARE(int(t.vars.EstudoBiblioteca), 1);
        QCOMPARE(t.sound.played, std::vector<int>{142});
        QVERIFY(corre(t, e.TimerMusica));
        QVERIFY(e.SSPanelBibli->isVisibleTo(e.window()));
        QCOMPARE(e.DataBiblioteca.getText("Nome"), QStringLiteral("TERRA"));
        // While the panel is open the health and area boxes take other positions and sizes.
        // Closing it must put them back, which the last checks of this test confirm with different
        // numbers.
        QCOMPARE(e.TextSaude->Left(), 4500.0);
        QCOMPARE(e.TextSaude->Top(), 765.0);
        QCOMPARE(e.TextArea->Left(), 60.0);
        QCOMPARE(e.TextArea->Height(), 1260.0);
        // Forty seconds must bring exactly one repeat of the tune, since the whole list of sounds
        // played is compared.
        t.timers.advance(40000);
        QCOMPARE(t.sound.played, (std::vector<int>{142, 142}));
        // another planet: still studying, the music again
        e.ListBiblioteca->clickItem(0);
        QCOMPARE(int(t.vars.EstudoBiblioteca), 1);
        QCOMPARE(t.sound.played.back(), 142);
        // the list again leaves the study and the panel, and stops the music
        e.BotBiblioteca->click();
        QCOMPARE(int(t.vars.EstudoBiblioteca), 1);
        QVERIFY(e.SSPanelBibli->isVisibleTo(e.window()));
        QVERIFY(!corre(t, e.TimerMusica));

        // The count is taken just before closing, because earlier steps may already have stopped
        // sounds. Only the difference of one belongs to the close button.
        const int paradas = t.sound.stops;
        e.BotFechaBibli->click();
        QCOMPARE(int(t.vars.EstudoBiblioteca), 0);
        QVERIFY(!e.SSPanelBibli->isVisibleTo(e.window()));
        QVERIFY(!e.ListBiblioteca->isVisibleTo(e.window()));
        QCOMPARE(e.ListBiblioteca->ListCount(), 0);
        QVERIFY(!corre(t, e.TimerMusica));
        QCOMPARE(t.sound.stops, paradas + 1);
        QCOMPARE(e.TextSaude->Left(), 4590.0);
        QCOMPARE(e.TextSaude->Top(), 1530.0);
        QCOMPARE(e.TextArea->Left(), 2340.0);
        QCOMPARE(e.TextArea->Width(), 7095.0);
    }

    void bibliotecaVazia() {
        Tripulacao t;
        {
            // Goes back to the first row after each deletion, so nothing depends on where Delete
            // leaves the view. The inner block destroys the view before the screen opens.
            data::View v(*t.db, "Sondas");
            while (v.MoveFirst() && v.hasRow()) QVERIFY(v.Delete());
        }
        t.open();
        t.ecra->BotBiblioteca->click();
        QCOMPARE(t.prompts(), QStringList{"Não existem elementos disponiveis  !"});
        QCOMPARE(t.messages.last().title, QStringLiteral("Biblioteca inacessivel"));
        QCOMPARE(t.messages.last().style, int(ui::vbExclamation));
        QVERIFY(!t.ecra->ListBiblioteca->isVisibleTo(t.ecra->window()));
    }

    // Back to the bridge: the study ends and the screen unloads; the bridge comes back powered off.
    void voltarAPonte() {
        Tripulacao t;
        t.open();
        GereTripulantes& e = *t.ecra;
        e.BotBiblioteca->click();
        e.ListBiblioteca->clickItem(0);
        QCOMPARE(int(t.vars.EstudoBiblioteca), 1);
        t.sound.played.clear();
        e.DesactivaArea3->click();
        QCOMPARE(t.sound.played.front(), 25);
        QCOMPARE(int(t.vars.EstudoBiblioteca), 0);
        // The reference e is used again after the unload and after the second opening, so the test
        // relies on the same form object being kept and reloaded.
        QVERIFY(!e.isLoaded());
        auto* ponte = t.c().forms().get<PonteComando>(screens::PonteComando);
        QVERIFY(ponte->Visible());
        QVERIFY(ponte->FundoPonte->isVisibleTo(ponte->window()));
        // a new visit starts afresh
        t.open();
        QCOMPARE(t.nomes(), QStringList{"Selecção de Tripulantes"});
        QVERIFY(!e.ListArea1->isEnabled());
    }

    // The card and stock windows open over the screen, which stays as it is; the screens
    // nobody has built yet are no exit.
    void janelasESaidas() {
        testing_support::registerStandIns({screens::ReparaNave});  // another folder's screen
        Tripulacao t;
        t.open();
        GereTripulantes& e = *t.ecra;
        // Both outcomes are covered. A registered window must open with sound 25, and an
        // unregistered one must be neither created nor heard. In either case the crew screen stays
        // visible.
        for (auto [botao, nome] :
             {std::pair{e.BotFichaCmd, screens::DispFichaCmd}, std::pair{e.BotDispDados, screens::DispDadosGerais}}) {
            t.sound.played.clear();
            botao->click();
            ui::Form* janela = t.c().forms().created(QString::fromLatin1(nome));
            if (ui::FormRegistry::known(QString::fromLatin1(nome))) {
                QVERIFY(janela && janela->Visible());
                QCOMPARE(t.sound.played, std::vector<int>{25});
            } else {
                QVERIFY(!janela);
                QVERIFY(t.sound.played.empty());
            }
            QVERIFY(e.Visible());
        }
        // the repair screen's way is live once that screen is built
        QCOMPARE(e.BotArea4->isEnabled(), ui::FormRegistry::known(screens::ReparaNave));
        if (!ui::FormRegistry::known(screens::ReparaNave)) {
            // The button is disabled in this branch, so the handler is called directly to show
            // that it too leaves the screen open.
            e.BotArea4_Click();
            QVERIFY(e.isLoaded() && e.Visible());
        } else {
            t.sound.played.clear();
            e.BotArea4->click();
            QCOMPARE(t.sound.played, (std::vector<int>{25, 113}));
            QVERIFY(!e.isLoaded());
            ui::Form* reparacao = t.c().forms().created(screens::ReparaNave);
            QVERIFY(reparacao && reparacao->Visible());
        }
    }

    void ajudaAoPassarORato() {
        Tripulacao t;
        t.open();
        GereTripulantes& e = *t.ecra;
        e.BotaoDespede->hover();
        QCOMPARE(e.Info->Caption(), QStringLiteral("Pode despedir o Tripulante caso não se encontre doente, caso "
                                                   "contrário têm primeiro de o restabelecer para o poder despedir."));
        e.IDarea3->hover();
        QCOMPARE(e.Info->Caption(), QStringLiteral("A Vessa."));
        QCOMPARE(e.IDarea3->Picture().cacheKey(), e.IDareaVes->Picture().cacheKey());
        // Moving over the form itself stands for leaving a control: it clears the help text and
        // gives the area icon its resting picture back.
        e.MouseMove(0, 0, 10, 10);
        QCOMPARE(e.Info->Caption(), QString());
        QCOMPARE(e.IDarea3->Picture().cacheKey(), e.IDarea3b->Picture().cacheKey());
        // From here the help goes to the warning line instead of the Info label, which is why the
        // check reads t.warn().
        e.LabelSeleccao->hover();
        QCOMPARE(t.warn(), QStringLiteral("Seleccione um Tripulante da sua tripulação e atribua-lhe uma das "
                                           "respectivas funções na nave."));
        e.SSPanelBibli->hover();
        QCOMPARE(t.warn(), QStringLiteral("Biblioteca activa."));
        t.chama();
        e.Label5->hover();
        QVERIFY(e.Info->Caption().startsWith(QStringLiteral("Área de Investigação e Desenvolvimento Ciêntifico.")));
    }
};

// Supplies main() with the application object that widgets and pixmaps need. The .moc include
// after it is required because a class with Q_OBJECT is defined in a .cpp.
QTEST_MAIN(TestRoster)
#include "test_roster.moc"
