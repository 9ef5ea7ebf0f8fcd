// The trading platforms: the arrival prompt, the market closed and opened, a good chosen on
// each tab, an inactive platform, and the module icons' help.
#include "Shots.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "trade/BasesEspaciais.h"
#include "trade/OpenPc.h"

namespace {

// A new game's tables with a commander who can afford a few purchases.
bool prepara(shots::ShotEnv& env, const char* scene) {
    data::Database* db = env.openDatabase(scene);
    if (!db) return false;
    data::NovoJogo(env.c());
    env.vars.newGame();
    env.vars.DiaJogo = 12;
    data::View cmd(*db, "Comandante");
    cmd.Edit();
    cmd.set("Nome", QStringLiteral("Rui Tavares"));
    cmd.set("Verba", 1250000);
    cmd.Update();
    return true;
}

BasesEspaciais* abre(shots::ShotEnv& env, int16_t plataforma) {
    env.vars.NumPC = plataforma;
    auto* b = env.c().forms().get<BasesEspaciais>(screens::BasesEspaciais);
    if (b) b->Show();
    return b;
}

}  // namespace

ORX_SHOT(trade) {
    if (!prepara(env, "trade shots")) return;
    env.vars.NumPC = 1;
    auto* prompt = env.c().forms().get<OpenPc>(screens::OpenPc);
    if (!prompt) return;
    prompt->Show();
    env.save(*prompt, "trade_prompt");
    prompt->OpenBase->hover();
    env.save(*prompt, "trade_prompt_entra");

    prompt->OpenBase->click();
    auto* b = env.c().forms().get<BasesEspaciais>(screens::BasesEspaciais);
    if (!b || !b->isLoaded()) return;
    env.save(*b, "trade_closed");
    for (int i = 0; i < 3; ++i) env.timers.fire(b->TimerAnimaPC);
    b->LabelComercial->hover();
    env.save(*b, "trade_closed_frame");

    b->LabelComercial->click();
    b->LabelOperacionais->hover();
    env.save(*b, "trade_open");

    // one good on each tab, with a quantity on the bar
    const struct { int tab; int row; int quantity; const char* name; } escolhas[] = {
        {0, 0, 3, "trade_tab_operacionais"}, {1, 2, 40, "trade_tab_recursos"},
        {2, 8, 1, "trade_tab_suporte"},      {3, 1, 120, "trade_tab_lazer"},
        {4, 0, 30, "trade_tab_diversos"},
    };
    for (const auto& e : escolhas) {
        b->SSTab1->setTab(e.tab);
        b->lista(e.tab + 1)->clickItem(e.row);
        b->hsbRed->setValue(e.quantity);
        b->lista(e.tab + 1)->hover();
        env.save(*b, QString::fromLatin1(e.name));
    }

    // a sale of the ship's books, then the help of a module icon and the manager
    b->SSTab1->setTab(3);
    b->ListArea4->clickItem(0);
    b->hsbRed->setValue(4);
    b->Vender->click();
    b->Depositos->hover();
    env.save(*b, "trade_sold_books");
    b->FotoGestor->hover();
    env.save(*b, "trade_manager");
    b->Sair->click();

    // NEPTUNO with six merchant ships at its dock
    {
        data::View pc(*env.db, "Plataformas");
        pc.Index("IndPC");
        pc.Seek("=", QStringLiteral("NEPTUNO"));
        pc.Edit();
        pc.set("Negociantes", 6);
        pc.Update();
    }
    b = abre(env, 4);
    if (!b) return;
    b->LabelComercial->click();
    b->SSTab1->setTab(4);
    b->ListArea5->clickItem(2);
    b->hsbRed->setValue(200);
    env.save(*b, "trade_merchants");
    b->Sair->click();

    // JUPITER, short of every staple: only selling is left
    b = abre(env, 2);
    if (!b) return;
    b->LabelComercial->click();
    b->SSTab1->setTab(1);
    b->ListArea2->clickItem(0);
    env.save(*b, "trade_inactive");
    b->Unload();
    prompt->Unload();
}
