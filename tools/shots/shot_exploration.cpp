// The flight screen's exploration: the rescue panel drawing a survivor and delivering her, the
// laboratory's research and production panels, an extractor on its way, the camera panel after a
// jump, and the footer with its orbital view, labels and buttons.
#include "SectorScene.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "navigation/Navigation.h"
#include "navigation/SectorPlace.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

// A new game with a commander and a pilot aboard, the flight screen open.
struct Exploracao : shots::SectorScene {
    explicit Exploracao(shots::ShotEnv& e)
        : SectorScene(e, "exploration shots", {}, [](data::Database& db) {
              data::View crew(db, "Contratados");
              for (auto [nome, prof] :
                   {std::pair{"Rui Tavares", "Comandante"}, std::pair{"Ana Lobo", "Piloto"}}) {
                  crew.AddNew();
                  crew.set("Nome", QString::fromUtf8(nome));
                  crew.set("Profissao", QString::fromUtf8(prof));
                  crew.set("Saude", 100);
                  crew.Update();
              }
          }) {
        if (!ok()) return;
        voo->TimerContaTempo->setEnabled(false);
        voo->MostraValoresNave();
    }
    void canais() {
        for (ui::Label* sw : {voo->LabelSC1, voo->LabelSC2, voo->LabelSC3, voo->LabelSC4, voo->LabelSC5}) sw->click();
    }
};

}  // namespace

ORX_SHOT(exploration_rescue) {
    Exploracao s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    s.canais();
    // the beacon names URANO, the call is answered there, the ship in distress is met
    env.random.push({(7 - 0.5) / 9});
    nav::putAt(*n.ObjSos, nav::placeOf(*n.Nave));
    n.DescobreObjSOS();
    n.NomeZona = QStringLiteral("URANO");
    n.LabelSOS->click();
    nav::putAt(*n.NavSOS, nav::placeOf(*n.Nave));
    n.DescobreNavSos();
    env.save(*s.voo, "exploration_rescue_contact");
    env.random.push({(12 - 0.5) / 18});  // Vanda Pimentel
    s.voo->BotInfoResg->click();
    env.save(*s.voo, "exploration_rescue");
    s.voo->BotResgate->click();
    // then Zona X, in delivery mode
    nav::putAt(*n.ZonaX, nav::placeOf(*n.Nave));
    n.DescobreZonaXorx();
    env.save(*s.voo, "exploration_delivery");
}

ORX_SHOT(exploration_research) {
    Exploracao s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    n.Pesquisa->click();
    n.ActivaPesquisaIA->click();
    for (int i = 0; i < 7; ++i) n.TimerPesquisa_Timer();
    n.ActivaPesquisaLPExtractores->click();
    for (int i = 0; i < 15; ++i) n.Timer2Pesquisa_Timer();
    n.Producao->click();
    n.PExtractor1->click();
    n.TimerPExtractor_Timer();
    n.TimerPExtractor_Timer();
    s.voo->Legenda->setCaption(QStringLiteral("Activa Propulsores/Sonar/LPE"));
    env.save(*s.voo, "exploration_research");
    for (int i = 0; i < 3; ++i) n.TimerPExtractor_Timer();
    n.FechaSSPanelProducao->click();
    n.FechaPainelPesquisa->click();
    nav::putAt(*n.Nave, nav::at(4.2, 7.6));
    nav::putAt(*n.Asteroide4, nav::at(4.1, 3.3));
    n.Asteroide4->setVisible(true);
    n.EnviaExtractor->click();
    for (int i = 0; i < 14; ++i) n.MoveExtractor_Timer();
    env.save(*s.voo, "exploration_extractor");
}

ORX_SHOT(exploration_camera) {
    Exploracao s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    n.LabelCam->click();
    n.SSCommandPesquisaSondas->setVisible(true);
    n.ListSonda->clickItem(5);  // Jupiter
    n.SSCommandPesquisaSondas->click();
    n.ListSonda->MouseMove(0, 0, 0, 0);
    env.save(*s.voo, "exploration_camera");
    n.ImageCamera->click();
    s.canais();
    data::View nave(*s.db, "Nave");
    nave.Index("IndPesquisa");
    nave.Seek("=", QStringLiteral("Sondas"));
    nave.Edit();
    nave.set("QuantUnid", 3);
    nave.Update();
    env.vars.PesquisaIA = QStringLiteral("S");
    n.InfoSondas->click();
    s.corre(900);
    env.save(*s.voo, "exploration_probe");
}

ORX_SHOT(exploration_orbital) {
    Exploracao s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    n.LabelSOS->setEnabled(true);
    n.LabelSatelite->setEnabled(true);
    n.ActivaElementos();
    s.corre(1200);
    s.voo->Legenda->setCaption(QStringLiteral("Satelite encontrado"));
    env.save(*s.voo, "exploration_orbital");
}
