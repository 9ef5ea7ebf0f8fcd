// The crew life: the laboratory's vaccine research opened by the crew screen's investigation
// order, through its states; the flight screen's footer with the "DES" label at hand; and the
// crew screen's place pictures for where the day's routines send people.
#include "Shots.h"
#include "crew/GereTripulantes.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "life/VacinasDescobertas.h"
#include "media/Pictures.h"

namespace {

struct Pessoa {
    const char* nome;
    const char* profissao;
    const char* area;
    const char* statusB;
    int saude, stress, fadiga;
};

// A new game with the commander and a crew whose posts are those the crew life writes.
bool prepara(shots::ShotEnv& env, const char* cena) {
    data::Database* db = env.openDatabase(cena);
    if (!db) return false;
    env.vars.newGame();
    data::InicializaTabelas(env.c());
    data::View cmd(*db, "Comandante");
    cmd.Edit();
    cmd.set("Nome", QStringLiteral("Rui Tavares"));
    cmd.set("NomeNave", QStringLiteral("Aurora"));
    cmd.set("Verba", 842500);
    cmd.Update();
    const Pessoa tripulacao[] = {
        {"Rui Tavares", "Comandante", "Ponte Comando", "Activo", 100, 0, 0},
        {"Heitor Caldas", "Cientista", "A Bordo", "Activo", 92, 12, 10},
        {"Karim Haddad", "Piloto", "CPU2 - Area contaminada [Radiactividade]", "Activo", 35, 30, 20},
        {"Teresa Godinho", "Medicina", "Quarto - com febres altas", "Inactivo[V]", 10, 10, 5},
        {"Gaspar Meireles", "Eng. Sistemas", "Sala-Repouso/Refeitorio", "Esgotado", 70, 75, 28},
        {"Daniela Rebelo", "Eng. Naval", "A estudar Fisica na biblioteca", "Activo[+]", 80, 20, 4},
    };
    data::View crew(*db, "Contratados");
    data::View pool(*db, "Disponiveis");
    pool.Index("IndNomDisp");
    for (const Pessoa& p : tripulacao) {
        crew.AddNew();
        crew.set("Nome", QString::fromUtf8(p.nome));
        crew.set("Profissao", QString::fromUtf8(p.profissao));
        crew.set("Area", QString::fromUtf8(p.area));
        crew.set("StatusA", QStringLiteral("Contratado"));
        crew.set("StatusB", QString::fromUtf8(p.statusB));
        crew.set("Saude", p.saude);
        crew.set("Stress", p.stress);
        crew.set("Fadiga", p.fadiga);
        crew.set("QI", 70);
        crew.set("Valor", 20000);
        pool.Seek("=", QString::fromUtf8(p.nome));
        crew.set("Foto", pool.NoMatch() ? QByteArray() : pool.getPicture("Foto"));
        crew.Update();
    }
    data::View nave(*db, "Nave");
    nave.Index("IndPesquisa");
    nave.Seek("=", QStringLiteral("Laboratorio"));
    nave.Edit();
    nave.set("QuantUnid", 1);
    nave.set("Estado", 100);
    nave.set("Activo", QStringLiteral("S"));
    nave.Update();
    env.vars.NivelEnergia = 90;
    env.vars.NivelVitaminas = 70;
    env.vars.NivelAgua = 70;
    return true;
}

void escolhe(GereTripulantes& e, const QString& nome) {
    for (int i = 0; i < e.ComboEscolheTripulante->ListCount(); ++i)
        if (e.ComboEscolheTripulante->List(i) == nome) return e.ComboEscolheTripulante->setListIndex(i);
}

}  // namespace

ORX_SHOT(life_vaccines) {
    if (!prepara(env, "life shots")) return;
    env.vars.VirusABordo = 1;
    env.vars.CodigoVirus = QStringLiteral("Bs1hf");
    auto* e = env.c().forms().get<GereTripulantes>(screens::GereTripulantes);
    if (!e) return;
    e->Show();
    e->BotaoVerificaTripulantes->click();
    e->SSTab1->setTab(4);
    escolhe(*e, QStringLiteral("Heitor Caldas"));
    e->ListArea5->clickItem(0);  // "Vacinas"
    env.save(*e, "life_crew_vaccine_order");
    auto* v = dynamic_cast<VacinasDescobertas*>(env.c().forms().created(screens::VacinasDescobertas));
    if (!v || !v->Visible()) return;
    env.save(*v, "life_vaccines_open");
    env.random.push({0.95});  // the scientist very busy: the longest comment
    v->BotPesqVacinas->click();
    env.save(*v, "life_vaccines_waiting");
    env.random.push({0.3});
    env.timers.advance(v->TimerProdVacinas->Interval());
    env.save(*v, "life_vaccines_trial");
    env.random.push({0.5});
    env.timers.advance(v->TimerProdVacinas->Interval());
    env.save(*v, "life_vaccines_found");

    // where the crew life sends people, as the crew screen shows them
    for (const char* nome : {"Karim Haddad", "Teresa Godinho", "Gaspar Meireles", "Daniela Rebelo"}) {
        escolhe(*e, QString::fromUtf8(nome));
        env.save(*e, QStringLiteral("life_area_") + QString::fromUtf8(nome).section(' ', 0, 0).toLower());
    }
    env.c().forms().unloadAll();
    env.c().db = nullptr;
}

ORX_SHOT(life_decontamination) {
    if (!prepara(env, "life shots")) return;
    env.clock.set(14, 20, 30);
    auto* voo = env.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
    if (!voo) return;
    voo->Show();
    if (ui::Label* des = voo->crewLife().LabelDescontamina) {
        des->setEnabled(true);
        des->hover();
    }
    env.save(*voo, "life_flight_des");
    env.c().forms().unloadAll();
    env.c().db = nullptr;
}
