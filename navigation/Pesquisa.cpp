// The ship's laboratory: the two researches (the propulsion and sonar one, "IA", and the line of
// extractors, "LPE"), the production of an extractor, its flight up to the extractable
// asteroid, the transporter that brings it back with its minerals, and the ship's mining
// animation.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <cmath>

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// The progress bars grow by 120 twips a tick from 135: a research is done at 1935 (the 15th tick
// of 6 s), an extractor at 735 (the 5th of 1 s).
constexpr int kBarraInicio = 135;
constexpr int kBarraPasso = 120;
constexpr int kBarraPesquisa = 1935;
constexpr int kBarraProducao = 735;

const QString kSim = QStringLiteral("S");
const QString kNao = QStringLiteral("N");

const QString kPesquisaIAConcluida = QStringLiteral("[Propulsores] e [Sonar] Activos    ");
const QString kPesquisaLPEConcluida = QStringLiteral("LPE - Activa") + QString(24, QLatin1Char(' '));

QPixmap janela(const QString& controlo) { return media::namedPicture(QStringLiteral("RotasNavegacao/") + controlo); }

int larguraDe(const ui::Control* barra) { return int(std::lround(barra->Width())); }

// One tick of a progress bar; true on the tick it reaches its end.
bool avanca(ui::Label* barra, int fim) {
    const int w = larguraDe(barra) + kBarraPasso;
    barra->setWidth(w);
    return w >= fim;
}

}  // namespace

// ---- Controls --------------------------------------------------------------------------------

void Navigation::buildExtractors() {
    for (auto [img, nome] : {std::pair{&Extractor, "Extractor"}, std::pair{&Extractor2, "Extractor2"}}) {
        make(*img, QString::fromLatin1(nome));
        (*img)->setPicture(janela(QString::fromLatin1(nome)));
        (*img)->setVisible(false);
    }
    makeTimer(TimerPesquisa, QStringLiteral("TimerPesquisa"), 6000, false)->onTimer = [this] { TimerPesquisa_Timer(); };
    makeTimer(Timer2Pesquisa, QStringLiteral("Timer2Pesquisa"), 6000, false)->onTimer = [this] {
        Timer2Pesquisa_Timer();
    };
    makeTimer(TimerPExtractor, QStringLiteral("TimerPExtractor"), 1000, false)->onTimer = [this] {
        TimerPExtractor_Timer();
    };
    makeTimer(MoveExtractor, QStringLiteral("MoveExtractor"), 100, false)->onTimer = [this] { MoveExtractor_Timer(); };
    makeTimer(MoveExtractor2, QStringLiteral("MoveExtractor2"), 100, false)->onTimer = [this] {
        MoveExtractor2_Timer();
    };
    makeTimer(AnimaMovExtrai, QStringLiteral("AnimaMovExtrai"), 100, false)->onTimer = [this] { AnimaExtracao(); };
}

void Navigation::buildResearch() {
    RotasNavegacao& f = form();
    auto botao = [&](ui::SSCommand*& b, const char* nome, QWidget* dentro, double l, double t, double w, double h) {
        make(b, QString::fromLatin1(nome), dentro)->Move(l, t, w, h);
        b->setPicture(janela(QString::fromLatin1(nome)));
        b->BevelWidth = 1;
        f.forwardKeys(b);
        return b;
    };
    auto titulo = [](ui::SSPanel* p, const QString& texto) {
        p->setBackColor(ui::colors::black());
        p->setBevels(2, 1, 1, 2);
        p->Alignment = 6;  // along the top
        p->setForeColor(ui::bgr(0xC0FFC0));
        p->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
        p->setCaption(texto);
    };
    auto etiqueta = [&](ui::Label*& l, const char* nome, QWidget* dentro, double left, double top, double w,
                        uint32_t cor) {
        make(l, QString::fromLatin1(nome), dentro)->Move(left, top, w, 225);
        l->setForeColor(ui::bgr(cor));
        return l;
    };
    // a bar: the red ground, and over it the progress, hidden until a start
    auto barra = [&](ui::Label*& fundo, const char* nomeFundo, ui::Label*& progresso, const char* nomeProgresso,
                     QWidget* dentro, double left, double top, double w) {
        make(fundo, QString::fromLatin1(nomeFundo), dentro)->Move(left, top, w, 255);
        fundo->setBackColor(ui::bgr(0x0000C0));
        make(progresso, QString::fromLatin1(nomeProgresso), dentro)->Move(left, top, kBarraInicio, 255);
        progresso->setBackColor(ui::bgr(0x40E040));
        progresso->setForeColor(ui::colors::black());
        progresso->setAlignment(ui::vbCenter);
        progresso->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
        progresso->setVisible(false);
    };

    // The footer's laboratory buttons; the send and collect buttons share one place, the send
    // button in front.
    botao(Pesquisa, "Pesquisa", nullptr, cm(10860), cm(8130), cm(555), cm(270));
    botao(Producao, "Producao", nullptr, cm(11430), cm(8130), cm(555), cm(270))->setVisible(false);
    botao(RecolheExtractor, "RecolheExtractor", nullptr, cm(10860), cm(8415), cm(555), cm(270))->setVisible(false);
    botao(EnviaExtractor, "EnviaExtractor", nullptr, cm(10860), cm(8415), cm(555), cm(270))->setVisible(false);
    Pesquisa->Click = [this] { Pesquisa_Click(); };
    Producao->Click = [this] { Producao_Click(); };
    EnviaExtractor->Click = [this] { EnviaExtractor_Click(); };
    RecolheExtractor->Click = [this] { RecolheExtractor_Click(); };
    f.helpOnHover(Pesquisa, QStringLiteral("Activa Propulsores/Sonar/LPE"));
    f.helpOnHover(Producao, QStringLiteral("Activa Produção"));
    f.helpOnHover(EnviaExtractor, QStringLiteral("Envia Extractor"));
    RecolheExtractor->MouseMove = [this](int, int, double, double) {
        form().InfoBordo2->setCaption(QStringLiteral("Recolhe Extractor"));
    };

    // The research panel, where the systems panel lies.
    make(PanelPesquisaIAExtractores, QStringLiteral("PanelPesquisaIAExtractores"))
        ->Move(cm(4560), cm(6120), cm(4095), cm(2535));
    titulo(PanelPesquisaIAExtractores, QStringLiteral("Activação dos [Propulsores], [Sonar] e [LPE]"));
    QWidget* p = PanelPesquisaIAExtractores;
    etiqueta(LabelPesquisaIA, "LabelPesquisaIA", p, 150, 420, 2055, 0xFFFFC0)
        ->setCaption(QStringLiteral("Propulsores"));
    barra(ProgresBarIA, "ProgresBarIA", ProgresBarIA2, "ProgresBarIA2", p, 150, 675, kBarraPesquisa);
    botao(ActivaPesquisaIA, "ActivaPesquisaIA", p, 2250, 510, 720, 480);
    etiqueta(Label1PesquisaConcluida, "Label1PesquisaConcluida", p, 150, 975, 3825, 0xC0FFC0)->setVisible(false);
    etiqueta(LabelPesquisaPExtractores, "LabelPesquisaPExtractores", p, 150, 1290, 2055, 0xFFFFC0)
        ->setCaption(QStringLiteral("Produção de Extractores"));
    barra(ProgresBarLPExtractor, "ProgresBarLPExtractor", ProgresBarLPExtractor2, "ProgresBarLPExtractor2", p, 150,
          1545, kBarraPesquisa);
    botao(ActivaPesquisaLPExtractores, "ActivaPesquisaLPExtractores", p, 2250, 1380, 720, 480);
    etiqueta(Label2PesquisaConcluida, "Label2PesquisaConcluida", p, 150, 1845, 3825, 0xC0FFC0)->setVisible(false);
    botao(FechaPainelPesquisa, "FechaPainelPesquisa", p, 3615, 2040, 360, 360);  // the title spans the top
    ActivaPesquisaIA->Click = [this] { ActivaPesquisaIA_Click(); };
    ActivaPesquisaLPExtractores->Click = [this] { ActivaPesquisaLPExtractores_Click(); };
    FechaPainelPesquisa->Click = [this] { FechaPainelPesquisa_Click(); };
    PanelPesquisaIAExtractores->setVisible(false);

    // The production panel, over the sector picture near the footer's buttons.
    make(SSPanelProducao, QStringLiteral("SSPanelProducao"))->Move(cm(5880), cm(3240), cm(2640), cm(1470));
    titulo(SSPanelProducao, QStringLiteral("Produção Extractores"));
    QWidget* q = SSPanelProducao;
    botao(PExtractor1, "PExtractor1", q, 150, 480, 720, 480);
    barra(ProgresBarPExtractor, "ProgresBarPExtractor", ProgresBarPExtractor2, "ProgresBarPExtractor2", q, 1020, 585,
          kBarraProducao);
    etiqueta(LabelProducaoExtractor, "LabelProducaoExtractor", q, 150, 1065, 2400, 0xC0FFC0)->setVisible(false);
    botao(FechaSSPanelProducao, "FechaSSPanelProducao", q, 2190, 90, 360, 360);
    PExtractor1->Click = [this] { PExtractor1_Click(); };
    FechaSSPanelProducao->Click = [this] { FechaSSPanelProducao_Click(); };
    SSPanelProducao->setVisible(false);
}

// A continued game brings its research and extractor states: the buttons start from them, so
// that a completed research is not bought again and a landed extractor can be collected.
void Navigation::loadResearch() {
    const auto& v = vars();
    if (v.PesquisaIA == kSim) {
        Label1PesquisaConcluida->setCaption(kPesquisaIAConcluida);
        Label1PesquisaConcluida->setVisible(true);
    }
    if (v.PesquisaLPE == kSim) {
        ProgresBarLPExtractor2->setWidth(kBarraPesquisa);
        ProgresBarLPExtractor2->setCaption(QStringLiteral("CONCLUIDA"));
        ProgresBarLPExtractor2->setVisible(true);
        Label2PesquisaConcluida->setCaption(kPesquisaLPEConcluida);
        Label2PesquisaConcluida->setVisible(true);
        ActivaPesquisaLPExtractores->setEnabled(false);
        Producao->setVisible(true);
    }
    if (v.ExtractorPousado == kSim) {
        // sent and landed: only its collection is left
        RecolheExtractor->setVisible(true);
        PExtractor1->setVisible(false);
    } else if (v.ExtractorProduzido == kSim) {
        // ready to be sent (one in flight when the game was saved is back in its bay)
        EnviaExtractor->setVisible(true);
        RecolheExtractor->setVisible(true);
        PExtractor1->setVisible(false);
    }
}

// ---- Panels ----------------------------------------------------------------------------------

void Navigation::Pesquisa_Click() {
    media::playSound(ctx(), 134);
    form().PanelAvisoRuptura->setVisible(false);
    PanelPesquisaIAExtractores->setVisible(true);
}

void Navigation::FechaPainelPesquisa_Click() {
    PanelPesquisaIAExtractores->setVisible(false);
    form().PanelAvisoRuptura->setVisible(true);
    media::playSound(ctx(), 7);  // SomFechaPainel
}

void Navigation::Producao_Click() {
    media::playSound(ctx(), 137);
    SSPanelProducao->setVisible(true);
}

void Navigation::FechaSSPanelProducao_Click() {
    SSPanelProducao->setVisible(false);
    media::playSound(ctx(), 7);  // SomFechaPainel
}

// ---- Researches --------------------------------------------------------------------------------

// A research or an extractor is paid for at its start; short of either reserve, its label says
// what it needs and nothing starts. A cost of 0 asks nothing of that reserve, however low.
void Navigation::startPaidWork(Cost cost, ui::Label* bar, ui::Timer* timer, ui::Label* refusal,
                               const QString& refusalText) {
    auto& v = vars();
    const bool enough = (cost.minerals == 0 || v.NivelMinerais >= cost.minerals) && v.NivelEnergia >= cost.energy;
    if (!enough) {
        refusal->setCaption(refusalText);
        refusal->setVisible(true);
        return;
    }
    if (cost.minerals != 0) v.NivelMinerais = v.NivelMinerais - cost.minerals;
    v.NivelEnergia = v.NivelEnergia - cost.energy;
    form().MostraValoresNave();
    bar->setVisible(true);
    timer->setEnabled(true);
}

// A start while the same research runs is ignored: it would be paid again for nothing.
void Navigation::ActivaPesquisaIA_Click() {
    media::playSound(ctx(), 33);  // SomAccao
    if (TimerPesquisa->Enabled()) return;
    startPaidWork({0, 50}, ProgresBarIA2, TimerPesquisa, Label1PesquisaConcluida,
                  QStringLiteral("Energia Insuficiente. Minimo: [50%E]"));
}

void Navigation::ActivaPesquisaLPExtractores_Click() {
    media::playSound(ctx(), 33);  // SomAccao
    if (Timer2Pesquisa->Enabled()) return;
    startPaidWork({50, 25}, ProgresBarLPExtractor2, Timer2Pesquisa, Label2PesquisaConcluida,
                  QStringLiteral("Recursos Insuficientes. Minimos: [25%E/50%M]"));
}

// The IA research may be bought again once done; its bar goes back to the start.
void Navigation::TimerPesquisa_Timer() {
    if (!avanca(ProgresBarIA2, kBarraPesquisa)) return;
    RotasNavegacao& f = form();
    Label1PesquisaConcluida->setCaption(kPesquisaIAConcluida);
    Label1PesquisaConcluida->setVisible(true);
    ProgresBarIA2->setWidth(kBarraInicio);
    vars().PesquisaIA = kSim;
    TimerPesquisa->setEnabled(false);
    InfoSondas->setVisible(true);
    SSPanelVelP->setVisible(true);
    f.PanelAvisoRuptura->setVisible(false);
    PanelPesquisaIAExtractores->setVisible(false);
}

// The LPE research is done once: its bar stays full and its button off.
void Navigation::Timer2Pesquisa_Timer() {
    if (!avanca(ProgresBarLPExtractor2, kBarraPesquisa)) return;
    ProgresBarLPExtractor2->setCaption(QStringLiteral("CONCLUIDA"));
    Label2PesquisaConcluida->setCaption(kPesquisaLPEConcluida);
    Label2PesquisaConcluida->setVisible(true);
    ActivaPesquisaLPExtractores->setEnabled(false);
    vars().PesquisaLPE = kSim;
    Timer2Pesquisa->setEnabled(false);
    Producao->setVisible(true);
}

// ---- Extractors --------------------------------------------------------------------------------

// As with the researches, a second click while one is being made would pay for nothing.
void Navigation::PExtractor1_Click() {
    if (TimerPExtractor->Enabled()) return;
    startPaidWork({20, 20}, ProgresBarPExtractor2, TimerPExtractor, LabelProducaoExtractor,
                  QStringLiteral("Recursos Minimos: 20%E / 20%M"));
}

void Navigation::TimerPExtractor_Timer() {
    if (!avanca(ProgresBarPExtractor2, kBarraProducao)) return;
    LabelProducaoExtractor->setCaption(QStringLiteral("Extractor Produzido.") + QString(18, QLatin1Char(' ')));
    LabelProducaoExtractor->setVisible(true);
    ProgresBarPExtractor2->setVisible(false);
    ProgresBarPExtractor2->setWidth(kBarraInicio);
    vars().ExtractorProduzido = kSim;
    TimerPExtractor->setEnabled(false);
    EnviaExtractor->setVisible(true);
    RecolheExtractor->setVisible(true);
    PExtractor1->setVisible(false);
}

// The extractor flies straight up from the ship.
void Navigation::EnviaExtractor_Click() {
    nav::putAt(*Extractor, nav::placeOf(*Nave));
    Extractor->setVisible(true);
    form().InfoBordo2->setCaption(QStringLiteral("Extractor enviado."));
    media::playSound(ctx(), 6);
    extractorLanded_ = false;
    MoveExtractor->setEnabled(true);
    MoveExtractor2->setEnabled(false);
    EnviaExtractor->setVisible(false);
}

// Up while it is below the asteroid; past it, the flight ends, landed or lost. The asteroid moves
// meanwhile, so a landing needs the two in one cell at one of the steps.
void Navigation::MoveExtractor_Timer() {
    nav::Place e = nav::placeOf(*Extractor);
    if (e.top > nav::placeOf(*Asteroide4).top) {
        e.top -= nav::kStep;
        nav::putAt(*Extractor, e);
        ExtractorEnviadoAsteroide4();
        return;
    }
    Extractor->setVisible(false);
    MoveExtractor->setEnabled(false);
    if (extractorLanded_) return;
    // Lost. An earlier extractor may still wait landed: its collection stays offered.
    auto& v = vars();
    const bool outroPousado = v.ExtractorPousado == kSim;
    if (!outroPousado) v.ExtractorProduzido = kNao;
    form().InfoBordo2->setCaption(QStringLiteral("Extractor perdido..."));
    PExtractor1->setVisible(true);
    if (!outroPousado) RecolheExtractor->setVisible(false);
}

// The flight goes on unseen after a landing; a later step in the same cell lands it again, to
// no further effect.
void Navigation::ExtractorEnviadoAsteroide4() {
    if (!nav::meet(*Extractor, *Asteroide4)) return;
    vars().ExtractorPousado = kSim;
    extractorLanded_ = true;
    Extractor->setVisible(false);
    form().InfoBordo2->setCaption(QStringLiteral("Aterragem efectuada."));
}

void Navigation::RecolheExtractor_Click() {
    RotasNavegacao& f = form();
    if (vars().ExtractorPousado != kSim) {
        f.InfoBordo2->setCaption(QStringLiteral("Não existem extractores a recolher nos planetas."));
    } else {
        nav::putAt(*Extractor2, nav::placeOf(*Asteroide4));
        Extractor2->setVisible(true);
        f.InfoBordo2->setCaption(QStringLiteral("Activada a recolha de Extractor."));
        media::playSound(ctx(), 6);
        MoveExtractor2->setEnabled(true);
    }
    PExtractor1->setVisible(true);
    RecolheExtractor->setVisible(false);
}

// Down towards the ship's height; there it disappears, its timer left running until the next
// send switches it off.
void Navigation::MoveExtractor2_Timer() {
    nav::Place t = nav::placeOf(*Extractor2);
    if (nav::placeOf(*Nave).top > t.top) {
        t.top += nav::kStep;
        nav::putAt(*Extractor2, t);
        ExtractorRecolhidoAsteroide4();
    } else {
        Extractor2->setVisible(false);
    }
}

// The landed extractor pays once, however many steps the transporter spends in its cell.
void Navigation::ExtractorRecolhidoAsteroide4() {
    auto& v = vars();
    if (!nav::meet(*Extractor2, *Asteroide4) || v.ExtractorPousado != kSim) return;
    v.ExtractorPousado = kNao;
    v.ExtractorProduzido = kNao;
    Extractor->setVisible(false);
    v.NivelMinerais = v.NivelMinerais + 150;
    form().MostraValoresNave();
    form().InfoBordo2->setCaption(QStringLiteral("[+150 Minerios] Extractor recolhido pelo Transportador"));
}

// Six frames and a rest; the last frame stays on the ship when the timer stops.
void Navigation::AnimaExtracao() {
    auto& v = vars();
    const int fase = int(v.FaseExtracao);
    if (fase >= 0 && fase <= 5) {
        Nave->setPicture(media::picture(857 + fase));
        v.FaseExtracao = fase + 1;
    } else if (fase == 6) {
        v.FaseExtracao = 0;
    }
}
