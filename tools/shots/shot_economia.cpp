// The economy and missions on the flight screen: a service order in the station's message
// panel, the rescue panel at Zona X with a quarantined survivor, and the records window
// after a new record.
#include "Shots.h"
#include "app/TabRecordes.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/Schema.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include <QBuffer>
#include <QDir>
#include <cstdio>

namespace {

// A new game with the flight screen open, on the installed game file.
struct Economia {
    shots::ShotEnv& env;
    data::Database* db = nullptr;
    RotasNavegacao* voo = nullptr;

    explicit Economia(shots::ShotEnv& e) : env(e) {
        db = env.openDatabase("economy shots");
        if (!db) return;
        env.vars.newGame();
        data::InicializaTabelas(env.c());
        data::InicializaTabShip(env.c());
        data::InicializaTabPC(env.c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("Idade", 41);
        cmd.set("Conhecimentos", 420);
        cmd.set("Experiencia", 2350);
        cmd.set("Verba", 318500);
        cmd.Update();
        env.clock.set(14, 20, 30);
        voo = env.c().forms().get<RotasNavegacao>(screens::RotasNavegacao);
        voo->Show();
        for (ui::Label* sw : {voo->LabelSC3, voo->LabelSC5}) sw->click();
    }
    ~Economia() {
        env.c().forms().unloadAll();
        env.c().db = nullptr;
    }
    bool ok() const { return voo != nullptr; }
};

}  // namespace

ORX_SHOT(economy_order) {
    Economia s(env);
    if (!s.ok()) return;
    env.vars.MesJogo = 2;
    env.vars.DiaJogo = 5;
    s.voo->MissaoPCon();
    env.save(*s.voo, "economy_order");
}

ORX_SHOT(economy_delivery) {
    Economia s(env);
    if (!s.ok()) return;
    auto& f = *s.voo;
    // a survivor taken aboard into quarantine, as the rescue leaves her
    QByteArray foto;
    QBuffer b(&foto);
    b.open(QIODevice::WriteOnly);
    media::namedPicture(QStringLiteral("db/GenteSos/Vanda Pimentel")).save(&b, "PNG");
    data::View crew(*s.db, "Contratados");
    crew.AddNew();
    for (auto [c, v] : {std::pair<const char*, QVariant>{"Nome", "Rui Tavares"}, {"Profissao", "Comandante"},
                        {"Area", "Ponte Comando"}, {"StatusA", "em Missão"}, {"StatusB", "Activo"}, {"Saude", 100}})
        crew.set(c, v);
    crew.Update();
    crew.AddNew();
    for (auto [c, v] : {std::pair<const char*, QVariant>{"Nome", "Vanda Pimentel"}, {"Profissao", "Eng. Sis. Comunicação"},
                        {"Area", "Quarentena no Bloco de Prevenção"}, {"StatusA", "Em Missão"},
                        {"StatusB", "Resgatado"}, {"Saude", 2}, {"Stress", 26}, {"Fadiga", 12}, {"Valor", 196000},
                        {"Foto", foto}})
        crew.set(c, v);
    crew.Update();
    // the Zona X contact opens the panel in delivery mode
    f.ModoPainelResgate = 2;
    f.EntregaEncerrada = 0;
    f.PainelResgate->setCaption(QStringLiteral("Entrega dos Resgatados á ORX"));
    f.PanelAvisoRuptura->setVisible(false);
    f.PainelResgate->setVisible(true);
    f.BotInfoEntrega->setVisible(true);
    f.LabelNome->setCaption(QStringLiteral("Vessa"));
    f.LabelProf->setCaption(QStringLiteral("Proceda a operação de Entrega"));
    f.LabelVida->setCaption(QStringLiteral("Total"));
    f.LabelStress->setCaption(QStringLiteral("a bordo:"));
    f.LabelFadiga->setCaption(QStringLiteral("2"));
    f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Contacto com a (Zona X [ORX]) para entrega de elementos"));
    env.save(f, "economy_delivery_contact");
    f.BotInfoEntrega->click();
    env.save(f, "economy_delivery");
}

ORX_SHOT(economy_records) {
    Economia s(env);
    if (!s.ok()) return;
    s.voo->ActivaRecordes();
    s.voo->FimMissaoSat();
    env.save(*s.voo, "economy_records_flight");
    auto* t = dynamic_cast<TabRecordes*>(env.c().forms().created(screens::TabRecordes));
    if (!t) return;
    env.save(*t, "economy_records");
    t->DataRecordeSeguinte->click();  // the former first place, one place down
    env.save(*t, "economy_records_second");
}
