// The sector's windfall at the sector portal: money, or a find that tops up a reserve, spoils
// one, or switches on something of the flight screen.
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"

namespace {

// A sum of money and its message. The message spells the amount out by itself, so the two must be
// changed together; the new balance is appended after it.
struct Dinheiro {
    int quantia;
    const char16_t* texto;
};
constexpr Dinheiro kDinheiro[] = {
    {1000, u"Recursos encontrados € 1000 - Crédito: "},   {200, u"Recursos encontrados € 200 - Crédito: "},
    {40000, u"Recursos encontrados € 40000 - Crédito: "}, {15000, u"Recursos encontrados € 15000 - Crédito: "},
    {20500, u"Recursos encontrados € 20500 - Crédito: "}, {500, u"Recursos encontrados € 500 - Crédito: "},
};

// What a find does: a reserve raised or set, or one of the flight screen's facilities switched on.
enum class Efeito { Soma, Fixa, AcessoORX, Descontamina, HiperEspaco, BuracosNegros };
// Nenhuma is for the finds that switch something on and leave the reserves alone.
enum class Reserva { Nenhuma, Minerais, Oxigenio, Energia, Agua, Vitaminas };

// One possible find. Under Soma the value is added to the reserve, under Fixa it becomes the new
// level; the other effects ignore both reserve and value.
struct Achado {
    Efeito efeito;
    Reserva reserva;
    int valor;
    const char16_t* legenda;  // the exact ends matter: most end in a blank
    int imagem;
    bool radiactivo;          // plays the radioactivity sound
};
// The draw picks a row by position, so a find listed twice has two chances: AcessoORX stands in
// the 15th and the 20th row.
constexpr Achado kAchados[] = {
    {Efeito::Fixa, Reserva::Minerais, 0, u"Recursos encontrados com Radiactividade ", 1242, true},
    {Efeito::Soma, Reserva::Oxigenio, 30, u"Recursos encontrados: 30% de Oxigénio ", 1229, false},
    {Efeito::Soma, Reserva::Minerais, 200, u"Recursos encontrados: 200% de Minerais ", 1230, false},
    {Efeito::Soma, Reserva::Energia, 55, u"Recursos encontrados: 55% de Energia ", 1252, false},
    {Efeito::Soma, Reserva::Agua, 15, u"Recursos encontrados: 15% de Agua ", 1227, false},
    {Efeito::Fixa, Reserva::Vitaminas, 2, u"Recursos encontrados com Comida contaminada ", 1242, true},
    {Efeito::Soma, Reserva::Oxigenio, 20, u"Recursos encontrados: 20% de Oxigénio ", 1229, false},
    {Efeito::Soma, Reserva::Vitaminas, 60, u"Recursos encontrados: 60% de Comida ", 1228, false},
    {Efeito::Fixa, Reserva::Agua, 5, u"Recursos encontrados de agua contaminada ", 1242, false},
    {Efeito::Soma, Reserva::Energia, 250, u"Recursos encontrados: 250% de Energia ", 1252, false},
    {Efeito::Soma, Reserva::Oxigenio, 5, u"Recursos encontrados: 5% de Oxigénio ", 1229, false},
    {Efeito::Soma, Reserva::Minerais, 125, u"Recursos encontrados: 125% de Minerais ", 1230, false},
    {Efeito::Soma, Reserva::Oxigenio, 15, u"Recursos encontrados: 15% de Oxigénio ", 1229, false},
    {Efeito::Soma, Reserva::Agua, 25, u"Recursos encontrados: 25% de Agua ", 1227, false},
    {Efeito::AcessoORX, Reserva::Nenhuma, 0, u"O Artefacto encontrado activou o Portal que conduz a ORX ", 1262, false},
    {Efeito::Descontamina, Reserva::Nenhuma, 0, u"O Artefacto encontrado Elimina Radiactividade existente na Nave", 1262,
     false},
    {Efeito::Soma, Reserva::Oxigenio, 50, u"Recursos encontrados: 50% de Oxigénio ", 1229, false},
    {Efeito::Soma, Reserva::Agua, 44, u"Recursos encontrados: 44% de Agua ", 1227, false},
    {Efeito::HiperEspaco, Reserva::Nenhuma, 0, u"O Artefacto encontrado activou o Mod. Hiper-Espaço", 1262, false},
    {Efeito::AcessoORX, Reserva::Nenhuma, 0, u"O Artefacto encontrado activou o Portal que conduz a ORX", 1262, false},
    {Efeito::BuracosNegros, Reserva::Nenhuma, 0, u"O Artefacto encontrado detecta Buracos Negros caso existam.", 1262,
     false},
};
// OfertaDoSector draws with a literal 21; a row added or removed here stops the build until both
// numbers are changed.
static_assert(std::size(kAchados) == 21);

// A raised reserve has no ceiling (it may pass 100); a set one takes the value whatever it held.
void mudaReserva(state::GameVariables& v, const Achado& a) {
    // With water at 90, the row that adds 15 gives 105, while the contaminated water row gives 5,
    // as it would from any other level.
    auto muda = [&a](double actual) { return a.efeito == Efeito::Soma ? actual + a.valor : double(a.valor); };
    switch (a.reserva) {
    case Reserva::Minerais: v.NivelMinerais = muda(v.NivelMinerais); break;
    case Reserva::Energia: v.NivelEnergia = muda(v.NivelEnergia); break;
    case Reserva::Agua: v.NivelAgua = muda(v.NivelAgua); break;
    case Reserva::Vitaminas: v.NivelVitaminas = muda(v.NivelVitaminas); break;
    // Of the five reserves only oxygen is passed through toInt16 before it is stored.
    case Reserva::Oxigenio: v.NivelOxigenio = state::toInt16(muda(v.NivelOxigenio)); break;
    case Reserva::Nenhuma: break;
    }
}

}  // namespace

// Takes the picture by its number and leaves ImgEfeitos visible on return.
void RotasNavegacao::showEffect(int picture) {
    ImgEfeitos->setPicture(media::picture(picture));
    ImgEfeitos->setVisible(true);
}

// Draws one windfall, applies it and announces it. The result does not tell whether something was
// found: it is true only for the BuracosNegros find when the navigation has a Buraco1 to show, and
// false for money and for every other find.
bool RotasNavegacao::OfertaDoSector() {
    media::playSound(ctx(), 17);  // SomComunicacao
    MsgTripulantes->setCaption(QStringLiteral("Vessa: Encontrados recursos no Sector."));
    changeFooterStrip(1452, 600);

    // A 2 means money, a 1 means a find. Either branch then makes one more draw to choose its row.
    const bool dinheiro = ctx().draw(2, 1) == 2;
    if (dinheiro) showEffect(1264);  // before the amount is drawn

    if (!dinheiro) {
        // The draw counts from 1 and the table from 0: a 9 takes index 8, the contaminated water,
        // which sets that reserve to 5.
        const Achado& a = kAchados[ctx().draw(21, 1) - 1];
        switch (a.efeito) {
        case Efeito::Soma:
        case Efeito::Fixa: mudaReserva(ctx().vars, a); break;
        // Only the flag is set here. LabelActivaPaineOrx_Click acts on it and puts it back to 0
        // once the trip is made.
        case Efeito::AcessoORX: AcessoDirectoORX = 1; break;
        // the facilities of the navigation and the crew life, when they are there
        case Efeito::Descontamina:
            // The control may be null. The find is then still announced below with its caption and
            // picture, but changes nothing.
            if (ui::Label* des = crewLife().LabelDescontamina) des->setEnabled(true);
            break;
        case Efeito::HiperEspaco:
            if (ui::SSCommand* hp = navigation().SSCommandPesquisaSondas) hp->setVisible(true);
            break;
        case Efeito::BuracosNegros:
            if (ui::Image* buraco = navigation().Buraco1) buraco->setVisible(true);
            break;
        }
        if (a.radiactivo) media::playSound(ctx(), 130);  // SomRadiactividade
        MsgStatus->setCaption(QString::fromUtf16(a.legenda));
        showEffect(a.imagem);
        return a.efeito == Efeito::BuracosNegros && navigation().Buraco1;
    }

    // A draw of 2 takes index 1 and credits 200; what moveMoney returns is then shown as the
    // balance at the end of the caption.
    const Dinheiro& d = kDinheiro[ctx().draw(6, 1) - 1];
    const qint64 verba = moveMoney(d.quantia);
    MsgStatus->setCaption(QString::fromUtf16(d.texto) + QStringLiteral("€ ") + QString::number(verba));
    return false;
}
