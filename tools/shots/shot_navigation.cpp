// The sector picture: a busy sector with the ship under way and an asteroid hovered, the speed
// panel open with a pick, and a ship stopped without energy whose lamps read INACTIVOS.
#include "SectorScene.h"
#include "navigation/SectorPlace.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

using shots::SectorScene;

ORX_SHOT(navigation_sector) {
    SectorScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    auto& v = env.vars;
    // every kind of object out at once, each drifting its own way
    const struct {
        ui::Image* o;
        double left, top;
    } lugares[] = {
        {n.Asteroide1, 3.2, 1.6},   {n.Asteroide2, 12.4, 2.1}, {n.Asteroide3, 7.6, 6.6},     {n.Asteroide4, 15.3, 6.8},
        {n.VentoSolar1, 10.2, 7.0}, {n.VentoSolar2, 6.1, 3.2}, {n.VentoSolar3, 1.6, 5.9},    {n.Poeira1, 13.4, 4.6},
        {n.Poeira2, 4.5, 7.4},      {n.Portal, 2.4, 3.6},      {n.Portal2, 16.6, 2.6},       {n.Portal3, 11.6, 8.0},
        {n.ImgCondutor, 5.0, 1.2},  {n.ImageHPon, 17.2, 4.9},  {n.ImgNavCmd2, 8.8, 1.0},     {n.NavSOS, 14.6, 0.8},
        {n.ImgCapsula, 12.2, 5.9},  {n.ImgMedKit, 6.9, 5.2},   {n.ImgEqSobrevive, 2.4, 8.0}, {n.ZonaX, 16.0, 8.1},
        {n.Buraco1, 17.6, 1.2},
    };
    for (const auto& l : lugares) {
        nav::putAt(*l.o, nav::at(l.left, l.top));
        l.o->setVisible(true);
    }
    v.DirNavSOS = 2;
    n.TimerMovimentoNavSos->setEnabled(true);
    v.DirAsteroide1 = 3, v.DirAsteroide2 = 4, v.DirVentoSolar2 = 1, v.DirPoeira1 = 2, v.DirNavCmd2 = 4;
    nav::putAt(*n.Nave, nav::at(9.155, 4.736));
    n.Reactiva->click();  // forward, the lamps lit in turn
    s.corre(1800);
    n.Asteroide2->hover();
    s.voo->MsgRelatorio->setVisible(true);
    n.ImgNavCmd2->hover();
    n.Asteroide2->hover();
    for (ui::Label* sw : {s.voo->LabelSC1, s.voo->LabelSC2, s.voo->LabelSC3}) sw->click();
    s.corre(300);
    env.save(*s.voo, "navigation_sector");
}

ORX_SHOT(navigation_speed) {
    SectorScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    n.BotVelNave->setVisible(true);
    n.BotVelNave->click();
    n.Listwarp->clickItem(5);
    n.BotActiveP1234->hover();
    n.ActivaTeclado->pressKey(Qt::Key_6, Qt::KeypadModifier);
    s.corre(1500);
    env.save(*s.voo, "navigation_speed");
}

ORX_SHOT(navigation_inactivos) {
    SectorScene s(env);
    if (!s.ok()) return;
    Navigation& n = s.nav();
    env.vars.NivelEnergia = 18;
    n.ActivaTeclado->pressKey(Qt::Key_4, Qt::KeypadModifier);
    s.corre(1200);
    n.Trava->click();
    n.Trava->hover();
    s.voo->crewLife().ActivaPreRuptura();
    s.voo->MostraValoresNave();
    s.corre(300);
    env.save(*s.voo, "navigation_inactivos");
}
