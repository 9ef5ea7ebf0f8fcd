// The crew screen after the call of the crew, on each of its five order tabs, dimmed, with the
// library open; and the resignation window with a demand on the table.
#include "Shots.h"
#include "crew/DispDesistencias.h"
#include "crew/GereTripulantes.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "media/Pictures.h"
#include "ui/Timer.h"

namespace {

// Expects an open database. The tables are set up before the commander and crew are written, so
// the setup can't undo those values.
void prepara(data::Database& db, ui::GameContext& c) {
    data::InicializaTabelas(c);
    data::View cmd(db, "Comandante");
    cmd.Edit();
    cmd.set("Nome", QStringLiteral("Rui Tavares"));
    cmd.set("NomeNave", QStringLiteral("Aurora"));
    cmd.set("Verba", 842500);
    cmd.set("Experiencia", 12);
    cmd.Update();
    const shots::CrewMember tripulacao[] = {
        {"Rui Tavares", "Comandante", "Ponte Comando", "Activo", 100, 0, 0, 95, 100000},
        {"Karim Haddad", "Piloto", "Ponte de Comando [Navegação]", "Activo", 90, 10, 5, 50, 18000},
        {"Gaspar Meireles", "Eng. Sistemas", "Control do CPU1", "Activo", 88, 14, 20, 62, 22000},
        {"Daniela Rebelo", "Medicina", "Serviço Medico", "Activo", 97, 8, 12, 70, 20000},
        {"Teresa Godinho", "Cientista", "Quartos [Descanso]", "Inactivo", 64, 40, 55, 58, 23000},
    };
    // those the station's pool holds no photo for wear the stand-in one
    shots::hireCrew(db, tripulacao, media::namedPicture(QStringLiteral("MenuInicial/CmdFoto2")));
}

// Picks the first entry whose text equals the name exactly and stops there. A name that isn't
// listed leaves the current selection as it was.
void escolhe(GereTripulantes& e, const QString& nome) {
    for (int i = 0; i < e.ComboEscolheTripulante->ListCount(); ++i)
        if (e.ComboEscolheTripulante->List(i) == nome) return e.ComboEscolheTripulante->setListIndex(i);
}

}  // namespace

ORX_SHOT(crew) {
    data::Database* db = env.openDatabase("crew shots");
    if (!db) return;
    prepara(*db, env.c());
    auto& vars = env.c().vars;
    // The levels are in place before the form is fetched, so even the entry picture is taken with
    // them.
    vars.NivelEnergia = 90;
    vars.NivelVitaminas = 60;
    vars.NivelAgua = 70;
    auto* e = env.c().forms().get<GereTripulantes>(screens::GereTripulantes);
    if (!e) return;
    e->Show();
    env.save(*e, "crew_on_entry");

    env.timers.fire(e->TimerVerNivEnergia);
    e->BotaoVerificaTripulantes->click();
    // Three rounds with each visual timer fired once per round, so the three animations advance in
    // step.
    for (int i = 0; i < 3; ++i) {
        env.timers.fire(e->TimerGTEVisual1);
        env.timers.fire(e->TimerGTEVisual2);
        env.timers.fire(e->TimerGTEVisual3);
    }
    escolhe(*e, QStringLiteral("Karim Haddad"));
    e->BotaoDespede->hover();
    const char* abas[5] = {"crew_tab1_activar", "crew_tab2_manutencao", "crew_tab3_reparacao", "crew_tab4_tripulacao",
                           "crew_tab5_investigacao"};
    // Tabs count from 0 while the picture names count from 1: t = 3 saves crew_tab4_tripulacao.
    // The selected member carries over from tab to tab, so Karim Haddad stays chosen for the first
    // three and is replaced on the last two.
    for (int t = 0; t < 5; ++t) {
        e->SSTab1->setTab(t);
        // Teresa Godinho is the one member enrolled as "Inactivo", so this tab is shown with
        // someone off duty.
        if (t == 3) {
            escolhe(*e, QStringLiteral("Teresa Godinho"));
            e->ListArea4->clickItem(0);
        }
        if (t == 4) {
            escolhe(*e, QStringLiteral("Gaspar Meireles"));
            e->ListArea5->clickItem(2);
        }
        env.save(*e, abas[t]);
    }

    e->BotNovaProf->click();
    env.save(*e, "crew_professions");
    e->ListProfissoes->clickItem(10);

    e->BotBiblioteca->click();
    e->ListBiblioteca->clickItem(1);
    e->SSPanelBibli->hover();
    env.save(*e, "crew_library");
    e->BotFechaBibli->click();

    // The new level is set first and the energy timer fired after it, so the check sees 40 rather
    // than 90. The library is closed by now and doesn't cover the dimmed screen.
    vars.NivelEnergia = 40;
    env.timers.fire(e->TimerVerNivEnergia);
    escolhe(*e, QStringLiteral("Daniela Rebelo"));
    env.save(*e, "crew_dim");

    // water short: the call steps aside for the crew's protest
    vars.NivelAgua = 12;
    e->BotaoVerificaTripulantes->click();
    auto* d = env.c().forms().get<DispDesistencias>(screens::DispDesistencias);
    // Having the window isn't enough: it must also have been made visible by the call of the crew.
    // Otherwise the shot ends here with the crew pictures already saved.
    if (!d || !d->Visible()) return;
    d->MouseMove(0, 0, 100, 100);
    env.save(*d, "resignation_summons");
    env.random.push({0.7});   // the pilot's demand
    d->BotIniciar->click();
    env.save(*d, "resignation_demand");
    d->BotRegeitar->click();
    env.save(*d, "resignation_rejected");
    // The record changes underneath an open window, so its data control is refreshed before the
    // next picture; the same is done after the name is replaced below.
    shots::writeWidestCommander(*db);
    d->DataCredCmd.Refresh();
    d->MouseMove(0, 0, 100, 100);
    env.save(*d, "resignation_widest");
    {
        // The block ends this view's life before the window's own control rereads the record.
        // Twenty-five W's test the width of the name, W being among the widest letters in a
        // proportional font.
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QString(25, QLatin1Char('W')));
        cmd.Update();
    }
    d->DataCredCmd.Refresh();
    d->MouseMove(0, 0, 100, 100);
    env.save(*d, "resignation_widest_w");
    // Queued before the click, so that a draw made while leaving the window takes this value.
    env.random.push({0.9});
    d->BotSair->click();
    env.save(*e, "crew_after_resignation");
}
