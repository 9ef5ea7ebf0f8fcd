// The objects' animations, the asteroid explosion in the info image, the coloured stars on the
// form, and what the mouse over an object tells.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <cmath>

namespace {

// A phase in 0..last moves on by one and wraps to 0; out of range it stays, and so does the
// picture (the caller tests it first).
template <class P>
bool inRange(P phase, int last) {
    return phase >= 0 && phase <= last && phase == P(int(phase));
}
template <class P>
void advance(P& phase, int last) {
    phase = P(int(phase) >= last ? 0 : int(phase) + 1);
}

}  // namespace

// Also while hidden, so that the black hole shows its current frame the moment it shows.
void Navigation::AnimaBNegro() {
    if (!inRange(FaseBNegro, 3)) return;
    Buraco1->setPicture(media::picture(888 + FaseBNegro));
    advance(FaseBNegro, 3);
}

// Goes on from the frame where the last explosion stopped, until stopped.
void Navigation::AnimaExplodAstros() {
    if (!inRange(FaseExplosao, 9)) return;
    form().ImgEfeitos->setPicture(media::picture(1000 + FaseExplosao));
    advance(FaseExplosao, 9);
}

void Navigation::AnimaPCosmicas() {
    if (!inRange(FasePoeira, 1)) return;
    Poeira1->setPicture(media::picture(FasePoeira == 0 ? 892 : 893));
    Poeira2->setPicture(media::picture(892));
    advance(FasePoeira, 1);
}

// The three winds always show the same frame, driven by the first wind's timer alone.
void Navigation::AnimaVSolares() {
    auto& fase = vars().FaseVSolares;
    if (!inRange(fase, 3)) return;
    const QPixmap icone = media::picture(864 + int(fase));
    for (ui::Image* v : {VentoSolar1, VentoSolar2, VentoSolar3}) v->setPicture(icone);
    advance(fase, 3);
}

namespace {

// An absent asteroid keeps its empty space: its animation waits for its flag.
template <class F>
void animateAsteroid(ui::Image* asteroid, F flag, double& phase, int firstIcon) {
    if (flag != 1 || !inRange(phase, 3)) return;
    asteroid->setPicture(media::picture(firstIcon + int(phase)));
    advance(phase, 3);
}

}  // namespace

void Navigation::AnimaAstDang() { animateAsteroid(Asteroide1, Asteroide1Activo, vars().FaseAstDang, 876); }
void Navigation::AnimaAstMin() { animateAsteroid(Asteroide2, Asteroide2Activo, vars().FaseAstMin, 868); }
void Navigation::AnimaAstExt() { animateAsteroid(Asteroide4, Asteroide4Activo, vars().FaseAstExt, 872); }

// One dot of a random colour somewhere on the form, under its images; never cleared.
void Navigation::EfeitoEstrelas2() {
    auto& v = vars();
    v.EstrelaVermelho = 255 * ctx().Rnd();
    v.EstrelaVerde = 255 * ctx().Rnd();
    v.EstrelaAzul = 255 * ctx().Rnd();
    const QSize inner = form().clientSizePx();
    const double largura = ui::pxToTwips(inner.width()) / ui::kTwipsPerCm;
    const double altura = ui::pxToTwips(inner.height()) / ui::kTwipsPerCm;
    v.EstrelaX = ctx().Rnd() * largura;
    v.EstrelaY = ctx().Rnd() * altura;
    auto canal = [](double c) { return int(std::nearbyint(c)); };
    form().PSet(v.EstrelaX, v.EstrelaY, QColor(canal(v.EstrelaVermelho), canal(v.EstrelaVerde), canal(v.EstrelaAzul)));
}

// ---- Hover help -------------------------------------------------------------------------------

void Navigation::wireHoverHelp() {
    RotasNavegacao& f = form();
    // What each object tells: the legend, console channels 1 to 3, the advice and the info
    // image's picture; null leaves that one alone.
    struct Ajuda {
        ui::Image* objecto;
        const char* legenda;
        const char* infoBordo;
        const char* infoBordo2;
        const char* relatorio;
        const char* conselho;
        int imagem;  // 0: the info image is left alone
    };
    const char* semMinerios = "Asteroide sem Minerios";
    const char* impossivel = "Mineração impossivel";
    const char* perto = "[Asteroides] Não se aproxime muito...";
    const char* rico = "Asteroide Rico em Minerios";
    const Ajuda ajudas[] = {
        {Asteroide1, "Asteroide", semMinerios, impossivel, nullptr, perto, 1028},
        {Asteroide2, "Asteroide", rico, "Mineração não necessária. Recolha directa", nullptr, " ", 1030},
        {Asteroide3, "Asteroide", semMinerios, impossivel, nullptr, perto, 1029},
        {Asteroide4, "Asteroide", rico, "Mineração possivel atravez do envio de Extractores", nullptr,
         "Construa Extractores", 1031},
        {VentoSolar1, "Ventos Solares", "Ventos Solares detectados", "Adquira energia nesta fonte inesgotável", nullptr,
         "Poupe energia", 1239},
        {VentoSolar2, "Ventos Solares", "Ventos Solares detectados", "Adquira energia nesta fonte inesgotável", nullptr,
         "Poupe energia", 1239},
        {VentoSolar3, "Ventos Solares", "Ventos Solares detectados", "Adquira energia nesta fonte inesgotável", nullptr,
         "Poupe energia", 1239},
        {Poeira1, "Poeiras Cosmicas", "Poeiras Cosmicas detectadas", nullptr, nullptr, "Evite as Poeiras Cósmicas",
         1240},
        {Poeira2, "Poeiras Cosmicas", "Poeiras Cosmicas detectadas", nullptr, nullptr, "Evite as Poeiras Cósmicas",
         1240},
        {Portal3, "Portal Cosmico", nullptr, nullptr, "Entrada em nova Zona ou Sector Cósmico", nullptr, 1236},
        {Buraco1, "Buraco Negro", nullptr, nullptr, "Buraco Negro detectado", nullptr, 1238},
        {ImgCapsula, "Cápsula ou Módulo perdido - Pode conter varios itens", nullptr, nullptr, nullptr, nullptr, 1243},
        {ImgNavCmd2, "Nave Comercial", nullptr, nullptr, "Nave Comercial detectada", nullptr, 1245},
        {NavSOS, "Nave em risco", nullptr, nullptr, "SOS recebido", nullptr, 1246},
        {ImgEqSobrevive, "Kit de Sobrevivência", nullptr, nullptr, "Kit de Sobrevivência detectado", nullptr, 1250},
        {ImgMedKit, "Kit Médico", nullptr, nullptr, "[Kit Médico] Descontamina a tripulação de qualquer tipo de Virus",
         nullptr, 1244},
        {ImageHPon, "Energia-Hiper Espaço", "Campo de energia [Hiper Espaço] detectado", nullptr, nullptr, nullptr,
         1241},
        {ZonaX, "Zona de resgate", nullptr, nullptr, nullptr, nullptr, 0},
    };
    for (const Ajuda& a : ajudas) {
        a.objecto->MouseMove = [this, a](int, int, double, double) {
            RotasNavegacao& f = form();
            auto escreve = [](ui::Label* l, const char* texto) {
                if (texto) l->setCaption(QString::fromUtf8(texto));
            };
            escreve(f.Legenda, a.legenda);
            escreve(f.InfoBordo, a.infoBordo);
            escreve(f.InfoBordo2, a.infoBordo2);
            escreve(f.MsgRelatorio, a.relatorio);
            escreve(f.LabelConselhoRuptura, a.conselho);
            if (a.imagem) showEffect(a.imagem);
        };
    }
    // The two conductors name the zone they lead to.
    const struct {
        ui::Image* portal;
        const char* legenda;
        int passo;
    } condutores[] = {
        {Portal, "Condutor[1] Marca nova direcção na rota", +1},
        {Portal2, "Condutor[2] Marca nova direcção na rota", -1},
    };
    for (const auto& c : condutores) {
        c.portal->MouseMove = [this, c](int, int, double, double) {
            form().Legenda->setCaption(QString::fromUtf8(c.legenda));
            showEffect(1237);
            ProximaZona = ZonaCosmica + c.passo;
            CartaSolar();
        };
    }
    ImgCondutor->MouseMove = [this](int, int, double, double) {
        RotasNavegacao& f = form();
        f.Legenda->setCaption(QStringLiteral("Portal -> ORX"));
        f.MsgRelatorio->setCaption(f.AcessoDirectoORX == 1 ? QStringLiteral("Portal Via ORX [ON]")
                                                           : QStringLiteral("Portal Via ORX [OFF]"));
        showEffect(1236);
    };
    // Two hovers clear: the info image (and the explosion in it), and the legend.
    f.ImgEfeitos->MouseMove = [this](int, int, double, double) {
        form().ImgEfeitos->setVisible(false);
        Timer1ExplodAstro->setEnabled(false);
    };
    f.Legenda->MouseMove = [this](int, int, double, double) {
        form().Legenda->setCaption(QString(72, QLatin1Char(' ')));
    };
}
