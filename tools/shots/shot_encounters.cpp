// Finds and hazards met on the sector: a medical kit that restores a crew member, a capsule
// opened in the laboratory, an asteroid that blocks the ship, and a ship lost in the black hole.
#include "SectorScene.h"
#include "navigation/SectorPlace.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

using shots::SectorScene;

namespace {

// The object in the ship's cell just above it; the ship takes one step forward and meets it.
// Its Top wants a fraction of .2 to .85 so that both stand in one cell.
void meet(SectorScene& s, ui::Image* object, double left, double top) {
    Navigation& n = s.nav();
    nav::putAt(*object, nav::at(left - 0.3, top - 0.2));
    nav::putAt(*n.Nave, nav::at(left, top + 0.25));
    n.moveStep(Navigation::Heading::Forward);
}

// A draw Int(k * Rnd + 1) that gives n.
double pick(int n, int k) { return (n - 0.5) / k; }

}  // namespace

ORX_SHOT(encounters_medkit) {
    SectorScene s(env);
    if (!s.ok()) return;
    data::View tripulantes(*env.c().db, "Contratados");
    tripulantes.AddNew();
    tripulantes.set("Nome", QStringLiteral("Leonor Bettencourt"));
    tripulantes.set("Profissao", QStringLiteral("Eng. Sistemas"));
    tripulantes.set("Area", QStringLiteral("CPU1"));
    tripulantes.set("Saude", 35);
    tripulantes.set("StatusB", QStringLiteral("Doente"));
    tripulantes.Update();
    s.voo->SaudeTripulantes.Refresh();
    env.vars.VirusABordo = 1;
    env.random.push({pick(1, 7), pick(2, 4)});
    s.nav().ImgMedKit->setVisible(true);
    meet(s, s.nav().ImgMedKit, 6.6, 5.2);
    s.voo->LabelSC2->click();  // the console's lines on
    s.voo->LabelSC3->click();
    s.corre(300);
    env.save(*s.voo, "encounters_medkit");
}

ORX_SHOT(encounters_capsule) {
    SectorScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    data::View nave(*env.c().db, "Nave");
    nave.Index("IndPesquisa");
    nave.Seek("=", QStringLiteral("Laboratorio"));
    nave.Edit();
    nave.set("Activo", QStringLiteral("S"));
    nave.Update();
    n.ImgCapsula->setVisible(true);
    meet(s, n.ImgCapsula, 12.5, 5.4);
    s.corre(200);
    env.random.push({pick(2, 2), pick(2, 6)});
    n.LabelCapsula->click();
    n.LabelCapsula->hover();
    s.voo->LabelSC2->click();
    s.voo->LabelSC5->click();
    s.corre(300);
    env.save(*s.voo, "encounters_capsule");
}

ORX_SHOT(encounters_asteroid) {
    SectorScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    n.Asteroide1Activo = 1;
    n.Asteroide1->setVisible(true);
    n.Reactiva->click();
    s.corre(300);
    meet(s, n.Asteroide1, 4.4, 2.4);
    s.voo->LabelSC1->click();
    s.voo->LabelSC2->click();
    s.corre(300);
    env.save(*s.voo, "encounters_asteroid");
}

ORX_SHOT(encounters_black_hole) {
    SectorScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    n.Buraco1->setVisible(false);  // hidden, as it mostly is
    n.Reactiva->click();
    s.corre(300);
    meet(s, n.Buraco1, 16.9, 1.6);
    s.voo->LabelSC1->click();
    s.voo->LabelSC2->click();
    s.corre(1200);
    env.save(*s.voo, "encounters_black_hole");
}
