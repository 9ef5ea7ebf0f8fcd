/*
 * Runs the vaccine research window as a small timed state machine. The research button draws a
 * delay, starts the timer and hides itself; at each tick one of the viruses in life::kVirus is
 * drawn and its code compared with the game's CodigoVirus. A match reveals the vaccinate button,
 * which clears VirusABordo, stops the timer and unloads the form. The link to the infection is the
 * shared game variables, so the code must be set there before a trial can match.
 */
#include "life/VacinasDescobertas.h"

#include "life/CrewLife.h"
#include "life/Virus.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <iterator>
#include <utility>

ORX_REGISTER_FORM(VacinasDescobertas)

namespace {

struct Demora {
    int intervalo;  // ms until each trial
    const char* comentario;
};

// The click handler draws from 1 to 7 and takes entry n - 1, so a row added here also needs a
// larger draw.
const Demora kDemoras[] = {
    {10000, "Aguarde por resultados: O Cientista operacional em pesquisa."},
    {5000, "Aguarde por resultados: O Cientista está a limpar o material de trabalho"},
    {65000, "Aguarde por resultados: O Cientista está a meditar"},
    {1000, "Aguarde por resultados: O Cientista está muito ocupado"},
    {25000, "Aguarde por resultados: O Cientista está em conferência via Net"},
    {2000, "Aguarde por resultados: O Cientista está fazer uma experiência"},
    {50000, "Aguarde por resultados: O Cientista encontra-se muito atarefado..."},
};

}  // namespace

void VacinasDescobertas::build() {
    setCaption(QString(11, QLatin1Char(' ')) +
               QStringLiteral("Pesquisas cientificas para a obtenção de novas curas e vacinas"));
    setBorderStyle(ui::bsSizableToolWindow);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(2190, 4200, 7635, 1365);
    setBackColor(ui::colors::black());
    setPicture(media::namedPicture(QStringLiteral("VacinasDescobertas/Background")));

    make(Label1, QStringLiteral("Label1"))->Move(150, 165, 1095, 255);
    Label1->setCaption(QStringLiteral("A pesquisar "));
    Label1->setForeColor(ui::bgr(0xFFFFC0));

    make(TextemPesquisa, QStringLiteral("TextemPesquisa"), nullptr, true, 2)->Move(1260, 105, 4080, 600);
    TextemPesquisa->setLocked(true);
    TextemPesquisa->setColors(ui::colors::black(), ui::bgr(0xE0E0E0));

    // Pairs a pointer to each button field with its name, so that make can fill the field; the
    // same name also picks the button's picture.
    for (auto [botao, nome] : {std::pair{&BotPesqVacinas, "BotPesqVacinas"}, std::pair{&BotVacinar, "BotVacinar"}}) {
        const QString n = QString::fromLatin1(nome);
        make(*botao, n)->Move(5520, 105, 1935, 600);
        (*botao)->setPicture(media::namedPicture(QStringLiteral("VacinasDescobertas/") + n));
        (*botao)->BevelWidth = 1;
    }
    // Stays hidden until a trial hits the right code, since clicking it ends the infection without
    // a further check.
    BotVacinar->hide();
    BotPesqVacinas->Click = [this] { BotPesqVacinas_Click(); };
    BotVacinar->Click = [this] { BotVacinar_Click(); };

    make(Labelcomenta, QStringLiteral("Labelcomenta"))->Move(150, 750, 7305, 585);
    Labelcomenta->setAlignment(ui::vbCenter);
    Labelcomenta->setForeColor(ui::colors::white());
    Labelcomenta->setFontSpec(QStringLiteral("MS Sans Serif"), 12);

    // Created disabled; the 30000 ms are replaced by the drawn delay before the timer is switched
    // on.
    makeTimer(TimerProdVacinas, QStringLiteral("TimerProdVacinas"), 30000, false)->onTimer = [this] {
        produzVacinas();
    };
}

void VacinasDescobertas::BotPesqVacinas_Click() {
    media::playSound(ctx(), 1027);
    const int n = ctx().draw(7, 1);
    if (n >= 1 && n <= int(std::size(kDemoras))) {
        // A draw of 3, for example, takes kDemoras[2]: 65000 ms between trials and the text about
        // meditating.
        TimerProdVacinas->setInterval(kDemoras[n - 1].intervalo);
        TimerProdVacinas->setEnabled(true);
        Labelcomenta->setCaption(QString::fromUtf8(kDemoras[n - 1].comentario));
    }
    BotPesqVacinas->hide();
}

// The trials go on at the same pace; once found, the vaccine stays at hand.
void VacinasDescobertas::produzVacinas() {
    // Each trial is drawn afresh, so the same vaccine can come up several times before the right
    // one. With "Bs1hf" aboard, a draw of 3 matches and a draw of 1 does not.
    const int n = ctx().draw(5, 1);
    if (n < 1 || n > int(std::size(life::kVirus))) return;
    const life::Virus& ensaio = life::kVirus[n - 1];
    TextemPesquisa->setText(QString::fromUtf8(ensaio.vacina));
    if (QString::fromUtf8(ensaio.codigo) == ctx().vars.CodigoVirus) {
        BotVacinar->show();
        Labelcomenta->setCaption(QStringLiteral("Vacina descoberta proceda á remoção do virus."));
    } else {
        // A miss after a hit changes the texts but does not hide the vaccinate button again.
        Labelcomenta->setCaption(QStringLiteral("Nova vacina em estudo, disponivel logo que possivel."));
    }
}

// What the virus did stays done: the stores are not refilled, the struck keep their state.
void VacinasDescobertas::BotVacinar_Click() {
    media::playSound(ctx(), 1081);
    ctx().vars.VirusABordo = 0;
    // The timer stops before the form unloads, so that no further trial touches its controls.
    TimerProdVacinas->setEnabled(false);
    Unload();
}
