// The start menu with its enrolment and credits panels, the records and the farewell window.
#include "Shots.h"
#include "app/Despedida.h"
#include "app/MenuInicial.h"
#include "app/TabRecordes.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/View.h"
#include <QDir>
#include <cstdio>

namespace {

// The installed game folder, its database open.
struct MenuScene {
    shots::ShotEnv& env;
    // Both pointers stay null when the database can't be opened, and ok() relies on that.
    data::Database* db = nullptr;
    MenuInicial* menu = nullptr;

    // Opens the database before asking for the menu; if that fails it returns early with menu
    // still null, so a shot must test ok() before it touches the form.
    explicit MenuScene(shots::ShotEnv& e) : env(e) {
        db = env.openDatabase("menu shots");
        if (!db) return;
        menu = env.c().forms().get<MenuInicial>(screens::MenuInicial);
        menu->Show();
    }
    // Runs at the end of each shot, early returns included. The forms are unloaded while the
    // context still has its database, and only then is the pointer cleared.
    ~MenuScene() {
        env.c().forms().unloadAll();
        env.c().db = nullptr;
    }
    bool ok() const { return menu != nullptr; }
};

}  // namespace

ORX_SHOT(menu) {
    MenuScene s(env);
    if (!s.ok()) return;
    s.menu->SSCommandAbreJogo->hover();
    env.save(*s.menu, QStringLiteral("menu"));
    // The click has to come before the enrolment below, since the picture wanted here is the
    // refusal.
    s.menu->SSCommandNovoJogo->click();  // refused before an enrolment
    s.menu->SSCommandNovoJogo->hover();
    env.save(*s.menu, QStringLiteral("menu_iniciar_recusado"));

    s.menu->SSCommandVideo->click();
    s.menu->TextNomeComandante->setText(QStringLiteral("Marta Leal Sequeira"));
    s.menu->TextIdade->setText(QStringLiteral("38"));
    s.menu->TextNomeNave->setText(QStringLiteral("Aurora Boreal"));
    s.menu->TextCompanhia->setText(QStringLiteral("Lumora Transportes"));
    env.save(*s.menu, QStringLiteral("menu_inscricao"));
    s.menu->SSCommandSubmeter->click();
    env.save(*s.menu, QStringLiteral("menu_inscricao_aceite"));
    // The panel is closed and the same button hovered as in the refused picture, so the two can be
    // compared before and after the enrolment.
    s.menu->FechaSubmeter->click();
    s.menu->SSCommandNovoJogo->hover();
    env.save(*s.menu, QStringLiteral("menu_inscrito"));
}

ORX_SHOT(menu_acerca) {
    MenuScene s(env);
    if (!s.ok()) return;
    MenuInicial& m = *s.menu;
    m.SSCommandEquipa->click();
    env.save(m, QStringLiteral("menu_acerca"));
    m.AcercaEquipa->click();
    m.LabelArea2->hover();
    env.save(m, QStringLiteral("menu_acerca_equipa"));
    m.AcercaColaboradores->click();
    m.LabelColaborou->hover();
    m.LabelColaborou->click();
    env.save(m, QStringLiteral("menu_acerca_colaborou"));
    m.Dedicatoria->click();
    env.save(m, QStringLiteral("menu_acerca_dedicado"));
}

ORX_SHOT(recordes) {
    MenuScene s(env);
    if (!s.ok()) return;
    s.menu->SSCommandRecord->click();
    // The click comes first, then the form is fetched by its screen id. The registry keeps it, and
    // the scene's destructor unloads it, so nothing is freed here.
    auto* t = env.c().forms().get<TabRecordes>(screens::TabRecordes);
    env.save(*t, QStringLiteral("recordes"));
    t->DataRecordeUltimo->click();
    env.save(*t, QStringLiteral("recordes_ultimo"));
}

ORX_SHOT(recordes_widest) {
    MenuScene s(env);
    if (!s.ok()) return;
    // a record holds the name its commander enrolled with
    data::View r(*s.db, "Recordes");
    // No Seek comes first, so the edit falls on the row the view stands on once opened; the second
    // edit below reuses r without moving it.
    r.Edit();
    // The name has 25 characters: 7 + 1 + 9 + 1 + 7, the same length as the run of W below.
    r.set("Nome", QStringLiteral("WILHELM MÃOZINHAS WWWWWWW"));
    r.Update();
    s.menu->SSCommandRecord->click();
    auto* t = env.c().forms().get<TabRecordes>(screens::TabRecordes);
    env.save(*t, QStringLiteral("recordes_widest"));
    r.Edit();
    r.set("Nome", QString(25, QLatin1Char('W')));
    r.Update();
    // The window was already open when the name changed, so it is moved to the last record and
    // back to the first before the picture is taken.
    t->DataRecordeUltimo->click();
    t->DataRecordePrimeiro->click();
    env.save(*t, QStringLiteral("recordes_widest_w"));
}

ORX_SHOT(despedida) {
    MenuScene s(env);
    if (!s.ok()) return;
    s.menu->SSCommandSaida->click();
    auto* d = env.c().forms().get<Despedida>(screens::Despedida);
    env.save(*d, QStringLiteral("despedida"));
}
