// The trading platforms: the arrival prompt, the market closed and opened, a good chosen on
// each tab, an inactive platform, and the module icons' help; the remote viewer, the cosmos
// data sale, the cargo upgrade, the module installation and the other commander's contact.
#include "Shots.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "trade/BasesEspaciais.h"
#include "trade/DispNaveCmd2.h"
#include "trade/InstModPC.h"
#include "trade/OpenPc.h"
#include "trade/PClist.h"
#include "trade/Upgrades.h"
#include "trade/eCommerce.h"

namespace {

// A new game's tables with a commander who can afford a few purchases.
bool prepara(shots::ShotEnv& env, const char* scene) {
    data::Database* db = env.openDatabase(scene);
    if (!db) return false;
    data::startNewGame(env.c());
    env.vars.newGame();
    env.vars.DiaJogo = 12;
    data::View cmd(*db, "Comandante");
    cmd.Edit();
    cmd.set("Nome", QStringLiteral("Rui Tavares"));
    cmd.set("Verba", 1250000);
    cmd.Update();
    return true;
}

void setRow(data::Database& db, const char* table, const char* index, const QVariant& key,
            std::initializer_list<std::pair<const char*, QVariant>> campos) {
    data::View v(db, table);
    v.Index(index);
    v.Seek("=", key);
    if (v.NoMatch() || !v.Edit()) return;
    for (const auto& [campo, valor] : campos) v.set(campo, valor);
    v.Update();
}

void setStock(data::Database& db, const char* key, int value) {
    setRow(db, "NaveStocks", "IndStock", QString::fromLatin1(key), {{"Stock", value}});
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
        b->listBox(e.tab + 1)->clickItem(e.row);
        b->hsbRed->setValue(e.quantity);
        b->listBox(e.tab + 1)->hover();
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

// The remote viewer from the bridge: the list, NEPTUNO viewed with a good on the bar, and
// JUPITER judged inactive.
ORX_SHOT(trade_viewer) {
    if (!prepara(env, "trade viewer shots")) return;
    auto* v = env.c().forms().get<PClist>(screens::PClist);
    if (!v) return;
    v->Show();
    env.save(*v, "trade_viewer_list");
    v->ListaPC->clickItem(5);
    v->LabelComercial->hover();
    env.save(*v, "trade_viewer_chosen");
    v->LabelComercial->click();
    env.save(*v, "trade_viewer_view");
    v->SSTab1->setTab(2);
    v->ListArea3->clickItem(2);
    v->hsbRed->setValue(3);
    v->ListArea3->hover();
    env.save(*v, "trade_viewer_good");
    v->SeleccionaPC->click();
    v->ListaPC->clickItem(3);
    v->LabelComercial->click();
    v->LabelBaseRecursos->hover();
    env.save(*v, "trade_viewer_inactive");
    v->Unload();
}

// The cosmos data sale from the flight screen's "INF": a sellable finding, the buyers' panel,
// and a finding of pictures only.
ORX_SHOT(trade_cosmos) {
    if (!prepara(env, "cosmos shots")) return;
    auto* e = env.c().forms().get<eCommerce>(screens::eCommerce);
    if (!e) return;
    e->Show();
    env.save(*e, "trade_cosmos");
    env.random.push({0.0});
    e->BotActivaInf->click();
    e->BotActivaInf->MouseMove(0, 0, 0, 0);
    env.save(*e, "trade_cosmos_finding");
    env.random.push({0.45});
    e->VendeNetInfo->click();
    e->BotMaisOfertas->MouseMove(0, 0, 0, 0);
    env.save(*e, "trade_cosmos_offer");
    e->BotGuardaInf->click();
    e->Unload();
    e->Show();
    env.random.push({3.5 / 20});  // "Sirius B": pictures only
    e->BotActivaInf->click();
    env.save(*e, "trade_cosmos_pictures");
    e->Unload();
}

// The cargo upgrade from the repair screen: a new game's cargo short of the recipe, then the
// recipe aboard and one increase built.
ORX_SHOT(trade_upgrade) {
    if (!prepara(env, "upgrade shots")) return;
    auto* u = env.c().forms().get<Upgrades>(screens::Upgrades);
    if (!u) return;
    u->Show();
    u->LabelMin->hover();
    env.save(*u, "trade_upgrade_short");
    u->Unload();
    const std::pair<const char*, int> receita[] = {{"BMinerais", 150}, {"DECosmica", 80}, {"Software", 3},
                                                   {"Hardware", 20},   {"Modulos", 1},    {"Componentes", 12},
                                                   {"Ferramentas", 9}, {"Aerogel", 10}};
    for (const auto& [key, n] : receita) setStock(*env.db, key, n);
    env.vars.NivelMinerais = 150;
    env.vars.NivelEnergia = 80;
    u->Show();
    u->Aumentar->hover();
    env.save(*u, "trade_upgrade_ready");
    u->Aumentar->click();
    env.save(*u, "trade_upgrade_done");
    u->Unload();
}

// The module installation from TARSA's habitat icon: the package waiting, dropped, installed.
ORX_SHOT(trade_install) {
    if (!prepara(env, "installation shots")) return;
    setRow(*env.db, "Plataformas", "IndPC", QStringLiteral("TARSA"), {{"Habitat", 2}, {"ModInst_H", 3}});
    BasesEspaciais* b = abre(env, 1);
    auto* i = env.c().forms().get<InstModPC>(screens::InstModPC);
    if (!b || !i) return;
    b->Habitat->click();
    i->Pack1->hover();
    env.save(*i, "trade_install");
    i->Pack1->dropOnto(i->Pack2);
    for (int k = 0; k < 3; ++k) env.timers.fire(i->Timer1);
    i->DispTotModStk->hover();
    env.save(*i, "trade_install_dropped");
    i->Instalar->click();
    for (int k = 0; k < 4; ++k) env.timers.fire(i->Timer1);
    env.save(*i, "trade_install_done");
    i->Unload();
    b->Unload();
}

// The other commander's contact: as it opens, an offer to sell, the purchase, the farewell.
ORX_SHOT(trade_contact) {
    if (!prepara(env, "contact shots")) return;
    auto* w = env.c().forms().get<DispNaveCmd2>(screens::DispNaveCmd2);
    if (!w) return;
    w->Show();
    env.save(*w, "trade_contact");
    env.random.push({0.6, 0.75, 0.12, 0.9, 0.35});  // Gervasio sells 250 water at 3200
    w->BotContactar->click();
    env.save(*w, "trade_contact_offer");
    w->BotComprar->click();
    env.save(*w, "trade_contact_bought");
    w->Unload();
    w->Show();
    env.random.push({0.1, 0.3, 0.5, 0.1, 0.05});
    w->BotContactar->click();
    for (int k = 0; k < 4; ++k) w->BotContactar->click();
    env.save(*w, "trade_contact_farewell");
    w->Unload();
}
