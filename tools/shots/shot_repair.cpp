// The repair screen: on entry, after the check with modules in every band, a damaged module
// selected and repaired, a repair with nobody at the post, a broken module cleared for
// replacement and an absent one selected.
#include "Shots.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "repair/ReparaNave.h"
#include "ui/Timer.h"

namespace {

// Writes a module's Estado in the Nave table, found by key through IndPesquisa. The index must be
// chosen before Seek, and a key that isn't found leaves the table untouched.
void modulo(data::Database& db, const char* chave, int estado)
{
    data::View v(db, "Nave");
    v.Index("IndPesquisa");
    v.Seek("=", QString::fromLatin1(chave));
    if (v.NoMatch()) return;
    v.Edit();
    v.set("Estado", estado);
    // Only a state above zero also puts one unit aboard: CPU1 at 45 gets QuantUnid 1, while
    // LPExtractores at -4 keeps the quantity it had.
    if (estado > 0) v.set("QuantUnid", 1);
    v.Update();
}

// Fills the tables first, because the commander, the modules and the stocks are edits of rows that
// must already exist; only the crew is added as new rows.
void prepara(data::Database& db, ui::GameContext& c)
{
    data::InicializaTabelas(c);
    data::InicializaTabShip(c);
    data::View cmd(db, "Comandante");
    cmd.Edit();
    cmd.set("Nome", QStringLiteral("Rui Tavares"));
    cmd.set("NomeNave", QStringLiteral("Aurora"));
    cmd.set("Verba", 250000);
    cmd.Update();
    data::View crew(db, "Contratados");
    const std::pair<const char*, const char*> tripulacao[] = {
        {"Rui Tavares", "Ponte Comando"},
        {"Gaspar Meireles", "Reparação Processadores"},
    };
    for (const auto& [nome, area] : tripulacao) {
        crew.AddNew();
        crew.set("Nome", QString::fromUtf8(nome));
        crew.set("Profissao", QStringLiteral("Eng. Sistemas"));
        // The areas hold accented letters, so they are read as UTF-8; fromLatin1 would split each
        // one into two wrong characters.
        crew.set("Area", QString::fromUtf8(area));
        crew.set("StatusA", QStringLiteral("Contratado"));
        crew.set("StatusB", QStringLiteral("Activo"));
        crew.set("Saude", 100);
        crew.Update();
    }
    // one module or more in every band, the edges among them
    modulo(db, "CPU1", 45);
    modulo(db, "CPU2", 20);
    modulo(db, "CPU3", 76);
    // The edges come in pairs: 76 for CPU3 against 75 here, then 26 for SV2 against 25 for SV3.
    modulo(db, "SV1", 75);
    modulo(db, "SV2", 26);
    modulo(db, "SV3", 25);
    modulo(db, "PS", 62);
    modulo(db, "Reactores", 1);
    modulo(db, "LPExtractores", -4);
    data::View stocks(db, "NaveStocks");
    stocks.Index("IndStock");
    for (const char* k : {"BMinerais", "DECosmica"}) {
        stocks.Seek("=", QString::fromLatin1(k));
        stocks.Edit();
        stocks.set("Stock", 100);
        stocks.Update();
    }
}

}  // namespace

ORX_SHOT(repair)
{
    data::Database* db = env.openDatabase("repair shots");
    if (!db) return;
    prepara(*db, env.c());
    // The levels in the context are set to the same 100 that prepara wrote to the stocks, before
    // the form is shown.
    env.c().vars.NivelMinerais = 100;
    env.c().vars.NivelEnergia = 100;
    auto* r = env.c().forms().get<ReparaNave>(screens::ReparaNave);
    if (!r) return;
    r->Show();
    env.save(*r, "repair_on_entry");

    // The timer is fired by hand a fixed number of times, so the picture doesn't depend on real
    // time passing.
    for (int i = 0; i < 4; ++i) env.timers.fire(r->TimerNaveOrb);
    r->Chekagem_Click();
    r->LabelCor3Info->hover();
    env.save(*r, "repair_check");

    r->LabelCPU1->click();
    // CPU1 stays selected while the pointer rests on SV1, so the picture shows selection and hover
    // on different modules.
    r->LabelSV1->hover();
    env.save(*r, "repair_cpu1_selected_sv1_hovered");
    r->LabelCPU1->hover();
    r->LabelReparaModulo->hover();
    env.save(*r, "repair_cpu1_selected");
    r->LabelReparaModulo->click();
    env.save(*r, "repair_cpu1_repaired");

    // The crew made by prepara covers only the bridge and processor repair, so this repair finds
    // nobody at its post.
    r->LabelSV1->click();
    r->LabelReparaModulo->click();
    env.save(*r, "repair_sv1_no_technician");

    r->LabelCPU2->click();
    r->LabelSubstituiModulo->hover();
    env.save(*r, "repair_cpu2_inactive");
    r->LabelSubstituiModulo->click();
    env.save(*r, "repair_cpu2_cleared");

    r->LabelMisseis->click();
    env.save(*r, "repair_laser_absent");
    // A second check, taken after CPU1 was repaired and CPU2 cleared, to set against the first
    // one.
    r->Chekagem_Click();
    env.save(*r, "repair_check_after");
}
