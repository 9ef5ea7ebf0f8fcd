// The crew life: the laboratory's vaccine research opened by the crew screen's investigation
// order, through its states; the flight screen's footer with the "DES" label at hand; the
// crew screen's place pictures for where the day's routines send people; the systems panel with
// its counters coloured, the life-support index, the deposits and the advice, and the same
// panel raised by low reserves with the alert box; and the check-up card of a debilitated member.
#include "Shots.h"
#include "crew/GereTripulantes.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "life/VacinasDescobertas.h"
#include "media/Pictures.h"

namespace {

using Pessoa = shots::CrewMember;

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
    shots::hireCrew(*db, tripulacao);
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

namespace {

// The flight screen of that game with every console channel on and the systems panel open.
RotasNavegacao* vooComConsola(shots::ShotEnv& env) {
    env.clock.set(14, 20, 30);
    auto* voo = env.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
    if (!voo) return nullptr;
    voo->Show();
    for (ui::Label* sw : {voo->LabelSC1, voo->LabelSC2, voo->LabelSC3, voo->LabelSC4, voo->LabelSC5}) sw->click();
    voo->PanelAvisoRuptura->setVisible(true);
    voo->MostraValoresNave();
    return voo;
}

void modulo(data::Database& db, const char* chave, int estado, const char* activo = "S") {
    data::View nave(db, "Nave");
    nave.Index("IndPesquisa");
    nave.Seek("=", QString::fromLatin1(chave));
    nave.Edit();
    nave.set("QuantUnid", 1);
    nave.set("Estado", estado);
    nave.set("Activo", QString::fromLatin1(activo));
    nave.Update();
}

// The uniform number whose draw Int(k * u) + 1 is n.
double sorte(int n, int k) { return (n - 0.5) / k; }

}  // namespace

// The solar panels left without supervision: the event's picture, Vessa's warning and the day's
// advice; the panels' damage and the naval engineer called to them.
ORX_SHOT(life_event_unsupervised) {
    if (!prepara(env, "life shots")) return;
    RotasNavegacao* voo = vooComConsola(env);
    if (!voo) return;
    auto& vida = dynamic_cast<CrewLife&>(voo->crewLife());
    env.random.push({sorte(3, 48)});
    vida.Imprevisto();  // yesterday's advice stays in the help line
    env.random.push({sorte(43, 48), sorte(6, 6)});
    vida.Imprevisto();
    voo->MostraValoresNave();
    env.save(*voo, "life_event_unsupervised");

    env.random.push({sorte(16, 48), sorte(4, 10)});
    env.vars.MesJogo = 5;
    vida.Imprevisto();
    env.save(*voo, "life_event_hacker");
    env.c().forms().unloadAll();
    env.c().db = nullptr;
}

// The saboteur at work from the third month: his mark, his spying place on the crew screen, the
// module's damage on the flight screen and the alarm on channel 2.
ORX_SHOT(life_sabotage) {
    if (!prepara(env, "life shots")) return;
    modulo(*env.c().db, "CPU1", 38);
    RotasNavegacao* voo = vooComConsola(env);
    if (!voo) return;
    env.vars.AlertaSabotagem = 1;
    env.vars.MesJogo = 3;
    env.random.fallback = 0.01;  // every draw its first row: the systems engineer, CPU1
    env.clock.set(14, 20, 59);
    env.timers.fire(voo->TimerContaTempo);
    env.random.fallback = 0.5;
    env.save(*voo, "life_sabotage_flight");
    auto* e = env.c().forms().get<GereTripulantes>(screens::GereTripulantes);
    if (!e) return;
    e->Show();
    e->BotaoVerificaTripulantes->click();
    escolhe(*e, QStringLiteral("Gaspar Meireles"));
    env.save(*e, "life_sabotage_crew");
    env.c().forms().unloadAll();
    env.c().db = nullptr;
}

// Modules failing: the cameras' label gone with its report, the processor's losses, the
// alarm lamp blinking over the low reserve.
ORX_SHOT(life_modules_failing) {
    if (!prepara(env, "life shots")) return;
    modulo(*env.c().db, "ModHP", 40);
    modulo(*env.c().db, "CPU1", 55);
    env.vars.NivelOxigenio = 8;
    RotasNavegacao* voo = vooComConsola(env);
    if (!voo) return;
    auto& vida = dynamic_cast<CrewLife&>(voo->crewLife());
    vida.TesteModsFulcrais();
    env.clock.set(14, 20, 31);
    env.timers.advance(1000);
    voo->MostraValoresNave();
    env.save(*voo, "life_modules_failing");
    env.c().forms().unloadAll();
    env.c().db = nullptr;
}

namespace {

// A crew aboard a new game, the flight screen open on day 8 of the second month.
struct LifeScene {
    shots::ShotEnv& env;
    data::Database* db = nullptr;
    RotasNavegacao* voo = nullptr;
    CrewLife* vida = nullptr;

    LifeScene(shots::ShotEnv& e, std::initializer_list<Pessoa> tripulacao) : env(e) {
        db = env.openDatabase("life shots");
        if (!db) return;
        env.vars.newGame();
        data::InicializaTabelas(env.c());
        data::InicializaTabShip(env.c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("Conhecimentos", 4);
        cmd.Update();
        shots::hireCrew(*db, tripulacao);
        env.clock.set(14, 20, 30);
        voo = env.c().forms().get<RotasNavegacao>(QStringLiteral("RotasNavegacao"));
        voo->Show();
        vida = dynamic_cast<CrewLife*>(&voo->crewLife());
        env.vars.DiaJogo = 8;
        env.vars.MesJogo = 2;
        env.vars.ContactoEstacao = QStringLiteral("N");
    }
    ~LifeScene() {
        env.c().forms().unloadAll();
        env.c().db = nullptr;
    }
    bool ok() const { return voo && vida; }

    void fitModule(const char* modulo) {
        data::View nave(*db, "Nave");
        nave.Index("IndPesquisa");
        nave.Seek("=", QString::fromLatin1(modulo));
        nave.Edit();
        nave.set("Activo", "S");
        nave.Update();
    }
    // The screen's timers for ms milliseconds of play, the wall clock moving with them.
    void corre(int ms) {
        for (int t = 0; t < ms; t += 100) {
            env.clock.now = env.clock.now.addMSecs(100);
            env.timers.advance(100);
        }
    }
};

const std::initializer_list<Pessoa> kTripulacao = {
    {"Rui Tavares", "Comandante", "Ponte Comando", "Activo[+]", 88, 22, 10},
    {"Karim Haddad", "Piloto", "Ponte de Comando [Navegação]", "Activo", 74, 30, 12},
    {"Gaspar Meireles", "Eng. Sistemas", "Control do CPU1", "Activo", 27, 48, 35},
    {"Daniela Rebelo", "Medicina", "Serviço Medico", "Activo", 93, 12, 8},
    {"Teresa Godinho", "Cientista", "Tratamento [Mod. Medicina]", "Activo", 18, 20, 61},
};

}  // namespace

ORX_SHOT(life_panel) {
    LifeScene s(env, kTripulacao);
    if (!s.ok()) return;
    auto& f = *s.voo;
    s.fitModule("DSM");
    s.fitModule("EPS");
    for (int dia = 0; dia < 57; ++dia) s.vida->Suplementos();  // DSM at 57, EPS at 57
    s.vida->DepositoEPS = 81;
    s.vida->Suplementos();
    env.vars.NivelMinerais = 74;
    env.vars.NivelVitaminas = 45;
    env.vars.NivelEnergia = 63;
    env.vars.NivelAgua = 38;
    env.vars.NivelOxigenio = 81;
    s.vida->ConsumoRecDia();
    s.corre(1200);
    s.vida->ActivaPreRuptura();
    s.vida->DispDS02->hover();
    env.save(f, "life_panel");
}

ORX_SHOT(life_alerts) {
    LifeScene s(env, kTripulacao);
    if (!s.ok()) return;
    auto& f = *s.voo;
    f.PanelAvisoRuptura->setVisible(false);
    env.vars.NivelMinerais = 10;
    env.vars.NivelVitaminas = 30;
    env.vars.NivelEnergia = 52;
    env.vars.NivelAgua = 0;
    env.vars.NivelOxigenio = 26;
    s.corre(1200);
    s.vida->ActivaPreRuptura();
    s.vida->LabelActiPainelAvisoRuptura->hover();
    env.save(f, "life_alerts");
}

ORX_SHOT(life_checkup) {
    LifeScene s(env, kTripulacao);
    if (!s.ok()) return;
    auto& f = *s.voo;
    for (ui::Label* sw : {f.LabelSC3, f.LabelSC5}) sw->click();
    env.random.push({0.35});  // the patient gains 10
    s.vida->TratamentoMedico();
    s.vida->RelatorioMedico();
    s.corre(1200);
    env.save(f, "life_checkup");
}
