// The station dock: on entry, the station picture with built modules, each panel, and the
// personnel office with its candidates and the commander's card.
#include "Shots.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "station/ConstrucaoORX.h"
#include "ui/Timer.h"

namespace {

void prepara(data::Database& db, ui::GameContext& c) {
    data::InicializaTabelas(c);
    data::InicializaTabShip(c);
    data::View cmd(db, "Comandante");
    cmd.Edit();
    cmd.set("Nome", QStringLiteral("Rui Tavares"));
    cmd.set("Idade", 41);
    cmd.set("NomeNave", QStringLiteral("Aurora"));
    cmd.set("Companhia", QStringLiteral("Via-Tarsa"));
    cmd.set("Verba", 1250000);
    cmd.Update();
    data::View crew(db, "Contratados");
    crew.AddNew();
    crew.set("Nome", QStringLiteral("Rui Tavares"));
    crew.set("Profissao", QStringLiteral("Comandante"));
    crew.set("Area", QStringLiteral("Ponte Comando"));
    crew.set("StatusB", QStringLiteral("Activo"));
    crew.set("Saude", 100);
    crew.Update();
    // the first five modules of the chain built
    data::View mods(db, "ModulosORX");
    mods.Index("IndMods");
    for (const char* k : {"Experimental", "Robotica", "Paineis Solares", "Geradores Energia", "Reciclagem"}) {
        mods.Seek("=", QString::fromUtf8(k));
        const double tot = mods.getNumber("QtMinTot");
        mods.Edit();
        mods.set("QtMinStk", tot);
        mods.set("Estado", "ON");
        mods.set("PremioAtr", "S");
        mods.set("PartesStk", 1);
        mods.Update();
    }
    data::View orx(db, "StocksORX");
    orx.Edit();
    orx.set("Oxigenio", 34);
    orx.set("Agua", 52);
    orx.set("Vitaminas", 18);
    orx.Update();
    c.vars.setReserve(state::Reserve::Minerais, 180);
    c.vars.setReserve(state::Reserve::Agua, 64);
    c.vars.setReserve(state::Reserve::Oxigenio, 71);
    c.vars.setReserve(state::Reserve::Vitaminas, 58);
}

}  // namespace

ORX_SHOT(station) {
    data::Database* db = env.openDatabase("station shots");
    if (!db) return;
    prepara(*db, env.c());
    auto* d = env.c().forms().get<ConstrucaoORX>(screens::ConstrucaoORX);
    if (!d) return;
    d->Show();
    env.save(*d, "station_dock");
    env.timers.fire(d->TimerEfeitoMovORX);
    for (int i = 0; i < 6; ++i) env.timers.fire(d->TimerEfeitoMovORX);
    env.save(*d, "station_dock_frame");

    // the station picture: thumbnails of the built modules, numbered markers, one framed
    d->LabelModulos->click();
    for (ui::Image* i : {d->ImageDocaExp, d->ImageDocaRob, d->ImageDocaPS, d->ImageDocaSG}) i->click();
    d->ImageDocaGE->click();
    d->ImageDocaGE->hover();
    d->LabelConstroiPT->hover();
    env.save(*d, "station_picture");

    // building the thermal platforms
    d->LabelConstroiPT->click();
    d->hsbRed->setValue(120);
    env.save(*d, "station_construction");
    d->BotConfirma->click();
    env.save(*d, "station_construction_delivered");
    d->FechaIConstroiMod->click();

    // the shipyard after a purchase, a refusal and an item already aboard
    d->BotaoCompra->click();
    d->BotCompraCPU1->click();
    d->BotCompraMisseis->click();
    d->LabelDSM->hover();
    env.save(*d, "station_shipyard");
    d->BotFechaCompras->click();

    // resupply from the recycling module
    d->ImageDocaRecicla->click();
    d->BotDescAgua->click();
    d->BotDescAgua->click();
    d->BotDescOxigenio->click();
    d->BotDescVitaminas->click();
    d->BotDescVitaminas->click();
    d->BotDescVitaminas->click();
    d->BotDescVitaminas->click();
    env.save(*d, "station_resupply");
    d->BotFechaReabastece->click();

    // the personnel office with its candidates, one chosen, and the commander's card
    d->LabelContracta->click();
    d->ListNomes->clickItem(0);
    d->BotCmd->click();
    env.save(*d, "station_office");
    env.random.push({0.5});
    d->BotaoContracto->click();
    d->ListNomes->clickItem(3);
    env.save(*d, "station_office_hired");
    // the card with the widest values its fields take
    shots::writeWidestCommander(*db);
    d->BotCmd->click();
    env.save(*d, "station_card_widest");

    d->Unload();
    env.c().db = nullptr;
}
