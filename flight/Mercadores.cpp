// The space merchants: each day one platform's merchant ships bring people and goods in, or
// take them away and may leave the platform short of one of its staples.
#include "flight/RotasNavegacao.h"
#include <algorithm>

namespace {

struct Plataforma {
    const char16_t* base;
    const char16_t* nome;
};
constexpr Plataforma kPlataformas[] = {
    {u"TARSA", u"Tarsa"},     {u"JUPITER", u"Jupiter"}, {u"SATURNO", u"Saturno"},
    {u"NEPTUNO", u"Neptuno"}, {u"PLUTÃO", u"Plutão"},   {u"PIRATA", u"Pirata"},
};

// Merchant ships docked and how much they move; the rows go in reversed pairs.
struct Mercadores {
    int navios;
    int movimento;
};
constexpr Mercadores kMercadores[] = {{8, 5}, {5, 8}, {10, 1}, {1, 10}, {2, 6}, {6, 2}};

// The platform's stock fields in draw order; the first eight run short below a threshold.
struct Stock {
    const char* campo;
    int limite = 0;
    const char16_t* falta = nullptr;  // none: the field never runs short
    const char16_t* ruptura = nullptr;
};
constexpr Stock kStocks[] = {
    {"Engenheiros", 10, u" - INACTIVA - Faltam Eng.", u" - INACTIVA - Ruptura: Eng."},
    {"Cientistas", 2, u" - INACTIVA - Faltam Cientistas", u" - INACTIVA - Ruptura: Cientistas"},
    {"Reparadores", 5, u" - INACTIVA - Faltam Reparadores", u" - INACTIVA - Ruptura: Reparadores"},
    {"Agua", 50, u" - INACTIVA - Falta Água", u" - INACTIVA - Ruptura Dep. Água"},
    {"Oxigenio", 50, u" - INACTIVA - Falta Oxigénio", u" - INACTIVA - Ruptura Dep. Oxigénio"},
    {"Energia", 50, u" - INACTIVA - Falta Energia", u" - INACTIVA - Ruptura Dep. Energia"},
    {"Alimentos", 50, u" - INACTIVA - Faltam Alimentos", u" - INACTIVA - Ruptura Dep. Alimentos"},
    {"Minerais", 50, u" - INACTIVA - Faltam Minerais", u" - INACTIVA - Ruptura Dep. Minerais"},
    {"Software"}, {"Hardware"}, {"Modulos"}, {"Componentes"}, {"Ferramentas"}, {"Geradores"},
    {"Escudos"}, {"Depositos"}, {"Engenharia"}, {"Robotica"}, {"Habitat"}, {"Aerogel"},
    {"Livros"}, {"Revistas"}, {"CdsAudio"}, {"EqAudio"}, {"EqDigital"}, {"Dvds"},
    {"Jogos"}, {"Medicamentos"}, {"Mobiliario"}, {"Decorativas"}, {"Vestuario"}, {"Cosmeticos"},
};
static_assert(std::size(kStocks) == 32);

}  // namespace

// One field of the platform row written and committed on its own; growth holds at the
// 16-bit column's top.
void RotasNavegacao::writePlatform(const char* field, qint64 value) {
    DataPC.Edit();
    DataPC.set(field, value);
    DataPC.Update();
}

void RotasNavegacao::Comerciantes() {
    DataPC.Index("IndPC");
    const Plataforma& pc = kPlataformas[ctx().draw(6, 1) - 1];
    DataPC.Seek("=", QString::fromUtf16(pc.base));
    const QString nome = QString::fromUtf16(pc.nome);

    const Mercadores& m = kMercadores[ctx().draw(6, 1) - 1];
    writePlatform("Negociantes", m.navios);

    const bool crescimento = ctx().draw(2, 1) == 1;
    if (crescimento) {
        writePlatform("Astronautas", DataPC.getInt("Astronautas") + m.movimento);
        const Stock& s = kStocks[ctx().draw(32, 1) - 1];
        writePlatform(s.campo, DataPC.getInt(s.campo) + m.movimento);
        return;
    }

    // A decline: the astronauts lose the movement, the drawn field the day's merchant count.
    writePlatform("Astronautas", std::max<qint64>(DataPC.getInt("Astronautas") - m.movimento, 0));
    const Stock& s = kStocks[ctx().draw(32, 1) - 1];
    qint64 v = DataPC.getInt(s.campo) - m.navios;
    if (s.falta) {
        if (v < s.limite) MsgStatus->setCaption(QStringLiteral("PC.: ") + nome + QString::fromUtf16(s.falta));
        if (v < 0) MsgStatus->setCaption(QStringLiteral("PC.: ") + nome + QString::fromUtf16(s.ruptura));
    }
    writePlatform(s.campo, std::max<qint64>(v, 0));
}
