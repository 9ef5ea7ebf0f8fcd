// The module installation at a platform: the package of the kind chosen on the docked screen,
// the drop on the entrance, the installation with its kit and maximum tests (read at the
// click), a habitat's staff, the crew member's experience, the animation, one attempt per
// opening, and an installation that cannot be stored.
#include "TradeFixture.h"
#include "media/Pictures.h"
#include "trade/InstModPC.h"
#include <QtTest>

using trade_test::Dock;
using trade_test::require;

namespace {

// Drives the module installation window through its controls and checks both what it shows and
// what it stores. The usual path is to write the platform's kits and installed counts, open the
// window from a docked screen icon, drop Pack1 on Pack2, click Instalar, then read the captions
// and the stored rows back. Platform wraps those steps over the Dock fixture, which also supplies
// the recorded sounds, the manual timers and the queued random draws. Each test builds its own
// Platform, so nothing carries over between tests. Stock must be set before the step that is meant
// to see it, and a draw queued before the click that uses it.
const QString kTARSA = QStringLiteral("TARSA");

// Adds to the docked fixture the steps these tests repeat: opening the window for a kind, dropping
// its package, and reading or writing crew rows.
struct Platform : Dock {
    InstModPC& w() { return form<InstModPC>(screens::InstModPC); }
    // The window opened by the docked screen's icon of a kind (1..6) at TARSA.
    InstModPC& openFor(int kind) {
        // The window is reached through the docked screen and not opened directly, because the
        // icon clicked there is what decides the kind of package.
        BasesEspaciais& dock = enter(1);
        // The order of this array defines the kind numbers: Engenharia is 1, Depositos is 6. The
        // kit and inst arrays in installations() follow the same order and must change with it.
        ui::Image* icons[] = {dock.Engenharia, dock.Robotica, dock.Geradores,
                              dock.Habitat,    dock.Escudos,  dock.Depositos};
        // The kind counts from 1 and the array from 0. There is no range check, so callers must
        // pass 1 to 6.
        icons[kind - 1]->click();
        return w();
    }
    // Leaves the window ready for the install click. The stock caption is filled by then, so a
    // test that checks that caption sets the platform's counts before calling this.
    InstModPC& dropped(int kind) {
        InstModPC& i = openFor(kind);
        i.Pack1->dropOnto(i.Pack2);
        return i;
    }
    void crew(const QString& nome, const QString& profissao, int exp) {
        data::View v(*db, "Contratados");
        // The && chain stops at the first step that fails, and require then reports the whole row,
        // so a test does not go on with a half-written crew member.
        require(v.AddNew() && v.set("Nome", nome) && v.set("Profissao", profissao) && v.set("ExpTrip", exp) &&
                    v.set("Area", QStringLiteral("A Bordo")) && v.Update(),
                "crew row");
    }
    qlonglong exp(const QString& nome) {
        data::View v(*db, "Contratados");
        // The index has to be chosen before Seek, which looks the name up through it. The result
        // of the search is not tested here, so ask only for names that crew() has added.
        v.Index("IndContratado");
        v.Seek("=", nome);
        return v.getInt("ExpTrip");
    }
    // PointsExp's draw Int(6 * Rnd + 1) of a profession, 1 "Eng. Sistemas" .. 6 "Eng. Naval".
    void drawProfession(int r) { random.push({(r - 0.5) / 6.0}); }
};

}  // namespace

// A new Platform in each test matters here because the window allows one attempt per opening and
// the install click changes stored counts.
class TestInstalacao : public QObject {
    Q_OBJECT

private slots:
    void thePackageOfTheChosenKind_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("imagem");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        // The picture number is 84 plus the kind, from 85 to 90. The texts are compared character
        // for character, so their spelling, double spaces and the literal [y] are part of what is
        // expected.
        QTest::newRow("1") << 1 << 85 << "Engenharia"
                           << "Engenharia - Modulo essencial para a activação da P.C. (necessário 1/1).";
        QTest::newRow("2") << 2 << 86 << "Robótica"
                           << "Robótica - Modulo essencial para a activação da P.C. (necessário 1/10). Por cada um "
                              "instalado será incrementada 1 unidade diária enerente a determinados produtos de "
                              "produção exclusiva desta Plataforma.";
        QTest::newRow("3") << 3 << 87 << "Geradores"
                           << "Gerador - Modulo essencial para a activação da P.C. (necessário 1/2). Aumentam 50% os "
                              "niveis de resistencia da P.C.";
        QTest::newRow("4") << 4 << 88 << "Habitats"
                           << "Habitat - Modulo essencial para a activação da P.C. (necessário 1/20).  Cada habitat "
                              "dá 20 Astronautas; 2 Cientistas; 10 Engenheiros; 5 Reparadores, Quanto mais habitats "
                              "maior a produtividade.";
        QTest::newRow("5") << 5 << 89 << "Escudos"
                           << "Escudo - Modulo essencial para a activação da P.C. (necessário 1/4). Cada um instalado "
                              "Aumenta 100% os niveis de resistencia da P.C.";
        QTest::newRow("6") << 6 << 90 << "Depositos"
                           << "Deposito - Modulo essencial para a activação da P.C. (necessário 1/15). Aumenta a "
                              "capacidade de produção de Agua; Alimentos; Oxigénio; Energia e Minerais em mais [y] "
                              "unid. diárias por cada deposito instalado.";
    }
    void thePackageOfTheChosenKind() {
        QFETCH(int, tipo);
        QFETCH(int, imagem);
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        Platform p;
        InstModPC& i = p.openFor(tipo);
        QCOMPARE(i.Caption(),
                 QString(24, QLatin1Char(' ')) + QStringLiteral("Instalação Modular  -  Plataformas Comerciais"));
        // The Tag carries the kind as a suffix, Pacote1 to Pacote6.
        QCOMPARE(i.Pack1->Tag, QStringLiteral("Pacote%1").arg(tipo));
        QCOMPARE(i.Pack1->Picture().toImage(), media::picture(imagem).toImage());
        // The shared variable must already be back at 0 once the window is open; from here on the
        // choice shows in the package itself.
        QCOMPARE(p.vars.TipoModuloPC, int16_t(0));
        QCOMPARE(i.PCInfoMod->Text(), QStringLiteral("Informação"));
        // These four stay hidden until the package is dropped, so there is no install button to
        // see before a module is selected.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{i.Picture1, i.Instalar, i.DispTotModInst, i.DispTotModStk})
            QVERIFY(!c->Visible());

        // Opening the screens may have played sounds of its own; clearing the list leaves only
        // what the drop adds.
        p.sound.played.clear();
        i.Pack1->dropOnto(i.Pack2);
        QCOMPARE(p.sound.played, std::vector<int>{141});
        QVERIFY(!i.Pack1->Visible());
        QVERIFY(i.Picture1->Visible() && i.Instalar->Visible() && i.DispTotModInst->Visible() &&
                i.DispTotModStk->Visible());
        QCOMPARE(i.ModuloSeleccionado, int16_t(tipo));
        QCOMPARE(i.PCInfoMod->Text(), texto);
        QCOMPARE(i.DispNomeMod->Caption(), nome);
        // The picture moves from the package, now hidden, to Caixa1, so both are compared with the
        // same numbered picture.
        QCOMPARE(i.Caixa1->Picture().toImage(), media::picture(imagem).toImage());
        QCOMPARE(i.DispTotModInst->Caption(), QStringLiteral("Mod/Inst        1"));  // one of each in a new game
    }

    // A drop anywhere but the entrance does nothing; the package is dropped once per opening.
    void onlyTheEntranceTakesThePackage() {
        Platform p;
        InstModPC& i = p.openFor(3);
        i.Pack1->dropOnto(i.Caixa1);
        // A null target stands for a release over no control at all.
        i.Pack1->dropOnto(nullptr);
        QVERIFY(i.Pack1->Visible());
        // Refused drops must not use up the opening: the package stays visible, and the valid drop
        // at the end of this test still selects kind 3.
        QCOMPARE(i.InstalacaoActiva, int16_t(0));
        QVERIFY(!i.Instalar->Visible());
        // only the package: another control dropped on the entrance is not one
        i.Caixa1->dropOnto(i.Pack2);
        QCOMPARE(i.ModuloSeleccionado, int16_t(0));
        i.Pack1->dropOnto(i.Pack2);
        QCOMPARE(i.ModuloSeleccionado, int16_t(3));
    }

    // The platform's kits and installed count as the install click finds them.
    void installations_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("kits");
        QTest::addColumn<int>("instalados");
        QTest::addColumn<bool>("instala");
        QTest::addColumn<QString>("texto");
        // The refusals come from the limits 1 for engineering, 2 for generators, 15 for deposits
        // and 4 for shields. Deposits and shields have a row on each side of the limit: 14
        // installed becomes 15, while 15 is refused.
        QTest::newRow("engineering full")
            << 1 << 3 << 1 << false << "Não são necessários mais Modulos de Engenharia - Nº Total de Modulos[1].";
        QTest::newRow("engineering, none installed") << 1 << 3 << 0 << true << "Instalado novo Modulo de Engenharia.";
        QTest::newRow("no robotics kit") << 2 << 0 << 4 << false
                                         << "Não existe em Stock o Modulo de Robótica para instalação.";
        // Both reasons to refuse hold here, no kit and 2 of 2 installed. Expecting the stock
        // message fixes the order of the two tests.
        QTest::newRow("no kit at the maximum: the kit first")
            << 3 << 0 << 2 << false << "Não existe em Stock Geradores para instalação.";
        QTest::newRow("the 15th deposit") << 6 << 2 << 14 << true << "Instalado novo Deposito.";
        QTest::newRow("the 16th deposit")
            << 6 << 2 << 15 << false << "Não são necessários mais Depositos - Nº Total de Modulos[15].";
        QTest::newRow("the 4th shield") << 5 << 1 << 3 << true << "Instalado novo Escudo.";
        QTest::newRow("the 5th shield") << 5 << 1 << 4 << false
                                        << "Não são necessários mais Escudos - Nº Total de Modulos[4].";
    }
    void installations() {
        QFETCH(int, tipo);
        QFETCH(int, kits);
        QFETCH(int, instalados);
        QFETCH(bool, instala);
        QFETCH(QString, texto);
        // Column names of the platform row by kind, kit count and installed count. Shields use
        // ModInst_E2 because ModInst_E is already engineering.
        const char* kit[] = {"Engenharia", "Robotica", "Geradores", "Habitat", "Escudos", "Depositos"};
        const char* inst[] = {"ModInst_E", "ModInst_R", "ModInst_G", "ModInst_H", "ModInst_E2", "ModInst_D"};
        Platform p;
        p.crew(QStringLiteral("Rui Tavares"), QStringLiteral("Comandante"), 0);
        // Written before the window opens, and only for the kind under test; the other columns
        // keep their new game values.
        p.setPlatform(kTARSA, {{kit[tipo - 1], kits}, {inst[tipo - 1], instalados}});
        InstModPC& i = p.dropped(tipo);
        QCOMPARE(i.DispTotModStk->Caption(), QStringLiteral("Mod/Stk         ") + QString::number(kits));
        p.sound.played.clear();
        i.Instalar->click();
        // The sound and the hidden button are expected in every row, since a refused installation
        // counts as the attempt too.
        QCOMPARE(p.sound.played, std::vector<int>{8});
        QVERIFY(!i.Instalar->Visible());
        QCOMPARE(i.PCInfoMod->Text(), texto);
        // An installation moves one unit from kits to installed. For the 15th deposit, 2 kits and
        // 14 installed become 1 and 15; a refused row keeps both numbers. The captions below must
        // agree with the stored values.
        QCOMPARE(p.platform(kTARSA, inst[tipo - 1]), qlonglong(instalados + (instala ? 1 : 0)));
        QCOMPARE(p.platform(kTARSA, kit[tipo - 1]), qlonglong(kits - (instala ? 1 : 0)));
        QCOMPARE(i.DispTotModInst->Caption(),
                 QStringLiteral("Mod/Inst        ") + QString::number(instalados + (instala ? 1 : 0)));
        QCOMPARE(i.DispTotModStk->Caption(),
                 QStringLiteral("Mod/Stk         ") + QString::number(kits - (instala ? 1 : 0)));
        // one attempt per opening
        i.Instalar->click();
        QCOMPARE(p.platform(kTARSA, inst[tipo - 1]), qlonglong(instalados + (instala ? 1 : 0)));
    }

    // The 20th habitat: its staff on the platform, 25 experience to the first of the drawn
    // profession, and the next opening finds the platform full.
    void aHabitatBringsStaffAndExperience() {
        Platform p;
        p.crew(QStringLiteral("Ana Pilar"), QStringLiteral("Piloto"), 10);
        p.crew(QStringLiteral("Bruno Pilar"), QStringLiteral("Piloto"), 40);
        p.crew(QStringLiteral("Carla Lemos"), QStringLiteral("Medicina"), 5);
        // The staff start at different non-zero values, so the checks show that the habitat adds
        // to them: 5 + 20 = 25 astronauts, 12 + 10 = 22 engineers, 3 + 2 = 5 scientists and 6 + 5
        // = 11 repairers.
        p.setPlatform(kTARSA, {{"Habitat", 1},
                               {"ModInst_H", 19},
                               {"Astronautas", 5},
                               {"Engenheiros", 12},
                               {"Cientistas", 3},
                               {"Reparadores", 6}});
        InstModPC& i = p.dropped(4);
        // Draw 5 is the pilots' number. It is queued right before the click, so that the
        // installation is what takes it.
        p.drawProfession(5);
        i.Instalar->click();
        QCOMPARE(i.PCInfoMod->Text(), QStringLiteral("Instalado novo Habitat."));
        QCOMPARE(p.platform(kTARSA, "ModInst_H"), 20LL);
        QCOMPARE(p.platform(kTARSA, "Habitat"), 0LL);
        QCOMPARE(p.platform(kTARSA, "Astronautas"), 25LL);
        QCOMPARE(p.platform(kTARSA, "Engenheiros"), 22LL);
        QCOMPARE(p.platform(kTARSA, "Cientistas"), 5LL);
        QCOMPARE(p.platform(kTARSA, "Reparadores"), 11LL);
        // Two pilots are on board and the test does not fix which is found first, so it compares
        // the sum: 10 + 40 + 25 = 75. Had both gained, the sum would be 100.
        QCOMPARE(p.exp(QStringLiteral("Ana Pilar")) + p.exp(QStringLiteral("Bruno Pilar")), 10LL + 40 + 25);
        QCOMPARE(p.exp(QStringLiteral("Carla Lemos")), 5LL);

        // Closing ends the used-up opening. Only the kit is put back; the 20 installed habitats
        // stay stored, so the next attempt meets the limit and not an empty stock.
        i.window()->close();
        p.setPlatform(kTARSA, {{"Habitat", 1}});
        InstModPC& j = p.dropped(4);
        j.Instalar->click();
        QCOMPARE(j.PCInfoMod->Text(), QStringLiteral("Não são necessários mais Habitats - Nº Total de Modulos[20]."));
        // A refusal for being full must not consume the kit or bring staff a second time.
        QCOMPARE(p.platform(kTARSA, "Habitat"), 1LL);
        QCOMPARE(p.platform(kTARSA, "Astronautas"), 25LL);
    }

    // Nobody of the drawn profession: the module is installed, no one gains, no message.
    void nobodyOfTheDrawnProfession() {
        Platform p;
        p.crew(QStringLiteral("Carla Lemos"), QStringLiteral("Medicina"), 5);
        p.setPlatform(kTARSA, {{"Robotica", 2}});
        InstModPC& i = p.dropped(2);
        // Draw 6 matches nobody, as the only crew member added is in Medicina.
        p.drawProfession(6);
        i.Instalar->click();
        QCOMPARE(i.PCInfoMod->Text(), QStringLiteral("Instalado novo Modulo de Robótica."));
        QCOMPARE(p.exp(QStringLiteral("Carla Lemos")), 5LL);
        // An empty profession is a normal outcome, so it must not raise a message box or hold back
        // the installation.
        QVERIFY(p.messages.shown.empty());
    }

    // Kits sold on the docked screen between the drop and the click count at the click.
    void theKitsCountAtTheClick() {
        Platform p;
        p.setPlatform(kTARSA, {{"Geradores", 1}, {"ModInst_G", 0}});
        InstModPC& i = p.dropped(3);
        QCOMPARE(i.DispTotModStk->Caption(), QStringLiteral("Mod/Stk         1"));
        // Changed after the drop, so the caption still read 1 while the stored stock is 0. The
        // click must go by the stored value, or the kit count would fall to -1.
        p.setPlatform(kTARSA, {{"Geradores", 0}});
        i.Instalar->click();
        QCOMPARE(i.PCInfoMod->Text(), QStringLiteral("Não existe em Stock Geradores para instalação."));
        QCOMPARE(p.platform(kTARSA, "Geradores"), 0LL);
        QCOMPARE(p.platform(kTARSA, "ModInst_G"), 0LL);
    }

    // The failure is placed in the crew table, which receives the experience, while the checks
    // cover the platform row as well. Modules, kit, staff and experience must change together or
    // not at all.
    void anInstallationThatCannotBeStored() {
        Platform p;
        p.crew(QStringLiteral("Ana Pilar"), QStringLiteral("Piloto"), 10);
        p.setPlatform(kTARSA, {{"Habitat", 1}, {"ModInst_H", 3}, {"Astronautas", 5}});
        InstModPC& i = p.dropped(4);
        // Switched on only after crew() and setPlatform() have stored their rows; any earlier and
        // the crew row itself could not be written.
        p.writesFail("Contratados");
        p.drawProfession(5);
        i.Instalar->click();
        QCOMPARE(p.platform(kTARSA, "ModInst_H"), 3LL);
        QCOMPARE(p.platform(kTARSA, "Habitat"), 1LL);
        QCOMPARE(p.platform(kTARSA, "Astronautas"), 5LL);
        QCOMPARE(p.exp(QStringLiteral("Ana Pilar")), 10LL);
        // The caption has to stay at the stored 3 and not show the 4 that a successful
        // installation would have given.
        QCOMPARE(i.DispTotModInst->Caption(), QStringLiteral("Mod/Inst        3"));
        QCOMPARE(i.PCInfoMod->Text(), QStringLiteral("Não foi possível instalar o Modulo. Nada foi alterado."));
    }

    // From the drop the cells run 3, 4 .. 8, 0, 1 every 250 ms, until the window closes.
    void theAnimation() {
        Platform p;
        InstModPC& i = p.openFor(1);
        QCOMPARE(i.FaseInstalacao, int16_t(2));
        // Four intervals' worth of time passes with no step, which shows that the animation waits
        // for the drop.
        p.timers.advance(1000);
        QCOMPARE(i.FaseInstalacao, int16_t(2));
        i.Pack1->dropOnto(i.Pack2);
        QCOMPARE(p.timers.intervalOf(i.Timer1), 250);
        std::vector<int> fases;
        // Time advances one interval per pass so that each phase can be recorded. Nine passes go
        // once round the cells, 8 being followed by 0, and end on the starting cell 2.
        for (int k = 0; k < 9; ++k) {
            p.timers.advance(250);
            fases.push_back(i.FaseInstalacao);
        }
        QCOMPARE(fases, (std::vector<int>{3, 4, 5, 6, 7, 8, 0, 1, 2}));
        // The phase is also the index of the cell on display, so the number and the picture are
        // checked against each other.
        QCOMPARE(i.Picture1->Picture().toImage(), i.PictureClip1.GraphicCell(2).toImage());
        i.Instalar->click();
        p.timers.advance(250);
        // The install click neither stops nor restarts the cycle: the next tick goes from 2 to 3.
        QCOMPARE(i.FaseInstalacao, int16_t(3));
    }

    void hoverHelpAndExit() {
        Platform p;
        InstModPC& i = p.openFor(6);
        i.Pack1->hover();
        // Before the drop the help appears in PCInfoMod. After it that box holds the module's
        // description, and the hover texts below are read from LabelInfo.
        QCOMPARE(i.PCInfoMod->Text(), QStringLiteral("Transporte o Modulo para entrada da Plataforma acima."));
        i.Pack1->dropOnto(i.Pack2);
        i.Instalar->hover();
        QCOMPARE(i.Instalar->ForeColor, ui::rgb(255, 0, 0));
        QCOMPARE(i.LabelInfo->Caption(), QStringLiteral("Instalação de futuros Modulos na Plataforma."));
        i.DispTotModInst->hover();
        QCOMPARE(i.LabelInfo->Caption(), QStringLiteral("Modulos já Instalados na Plataforma."));
        i.DispTotModStk->hover();
        QCOMPARE(i.LabelInfo->Caption(), QStringLiteral("Modulos em Stock na Plataforma."));
        QVERIFY(i.SAIR->Visible());
        i.SAIR->hover();
        QCOMPARE(i.SAIR->ForeColor, ui::rgb(255, 0, 0));
        // A move over the window itself is what ends the highlighting. It restores both buttons at
        // once and sets the help line to a single space, not to an empty string.
        i.MouseMove(0, 0, 10, 10);
        QCOMPARE(i.LabelInfo->Caption(), QStringLiteral(" "));
        QCOMPARE(i.Instalar->ForeColor, ui::bgr(0xFFFFC0));
        QCOMPARE(i.SAIR->ForeColor, ui::bgr(0xFFFFC0));
        p.sound.played.clear();
        i.SAIR->click();
        QCOMPARE(p.sound.played, std::vector<int>{8});
        // The window is still asked for its state after the exit click, so its object has to
        // outlive the unloading.
        QVERIFY(!i.isLoaded());
    }
};

// Generates main, which creates the application object and runs the slots. The moc output is
// included here because the test class is declared in this source file.
QTEST_MAIN(TestInstalacao)
#include "test_instalacao.moc"
