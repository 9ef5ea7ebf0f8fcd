// Planet zones: the nine zones the cosmic portal leads to, the moons, stations and asteroids of
// four of them, the trading platforms' zones with their arrival prompt, and the solar chart
// whose marker shows the last zone reached.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"

namespace {

struct PlanetZone {
    const char* name;  // UTF-8
    int sound;
    int background;          // 0: the sub-zone's
    int rotaLeft, rotaTop;   // twips in the chart; the sub-zone's when it has them
    int firstSub, subZones;  // the planet's block of sub-zones (a draw Int(count * Rnd + first))
    int16_t platform;        // NumPC, 0 none
};

// Zone n is row n - 1.
// clang-format off
constexpr PlanetZone kZones[9] = {
    {"MERCURIO", 1096, 450, 2640, 2490, 0, 0, 0},
    {"VENUS", 1095, 500, 1770, 1755, 0, 0, 0},
    {"TERRA", 1094, 0, 0, 0, 1, 9, 0},
    {"TARSA", 1093, 0, 0, 0, 10, 7, 1},
    {"JUPITER", 1092, 0, 0, 0, 17, 6, 2},
    {"SATURNO", 1091, 0, 0, 0, 23, 6, 3},
    {"URANO", 1090, 700, 3705, 3360, 0, 0, 0},
    {"NEPTUNO", 1089, 750, 3480, 3885, 0, 0, 4},
    {"PLUTÃO", 1088, 800, 1680, 4425, 0, 0, 5},
};
// clang-format on

struct SubZone {
    const char* label;
    int background;
    int rotaLeft, rotaTop;
    bool station;  // shown, and the ship may dock
    int16_t platform;
};

// Sub-zone n is row n - 1.
// clang-format off
constexpr SubZone kSubZones[28] = {
    {"TERRA", 400, 3105, 2085, true, 0},
    {"LUA", 401, 2715, 1950, false, 0},
    {"APOLLO13", 402, 2715, 1950, true, 0},
    {"STATION V", 403, 2715, 1950, true, 0},
    {"DISCOVERY", 404, 2715, 1950, true, 0},
    {"BACCHUS", 405, 2715, 1950, true, 0},
    {"VESTA", 406, 2715, 1950, true, 0},
    {"IDA", 407, 2715, 1950, true, 0},
    {"GASPRA", 408, 2715, 1950, true, 0},
    {"TARSA", 550, 3225, 2805, false, 0},
    {"PHOBOS", 551, 3225, 2805, false, 0},
    {"DEIMOS", 552, 3225, 2805, false, 6},
    {"CASTALIA", 553, 3225, 2805, false, 0},
    {"GEOGRAPHOS", 554, 3225, 2805, false, 0},
    {"TOUTALIS", 555, 3225, 2805, false, 0},
    {"KY", 556, 3225, 2805, false, 0},
    {"JUPITER", 600, 2160, 915, false, 0},
    {"AMALTHEA", 601, 2160, 915, false, 0},
    {"IO", 602, 2160, 915, false, 0},
    {"EUROPA", 603, 2160, 915, false, 0},
    {"CANYMEDE", 604, 2160, 915, false, 0},
    {"CALISTO", 605, 2160, 915, false, 0},
    {"SATURNO", 650, 2805, 765, false, 0},
    {"PROMETHEUS", 651, 2805, 765, false, 0},
    {"EPIMETHEUS", 652, 2805, 765, false, 0},
    {"JANUS", 653, 2805, 765, false, 0},
    {"TETHYS", 654, 2805, 765, false, 0},
    {"DIONE", 655, 2805, 765, false, 0},
};
// clang-format on

const PlanetZone* zoneOf(int n) { return n >= 1 && n <= 9 ? &kZones[n - 1] : nullptr; }

// The planet a sub-zone belongs to.
const PlanetZone& planetOf(int subZone) {
    for (const PlanetZone& z : kZones)
        if (z.subZones && subZone >= z.firstSub && subZone < z.firstSub + z.subZones) return z;
    return kZones[2];
}

// The form measures in centimetres; the chart's design is in twips.
constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

constexpr int kMapaSolar = 1080;
constexpr int kSomAbrePainel = 140;
constexpr int kSomFechaPainel = 7;

}  // namespace

// Draws the zone ZonaCosmica names; for a planet with sub-zones, one of them drawn at random in
// its place (ZonaCosmica then holds the sub-zone). A number with no zone draws nothing, but a
// sub-zone still pending from an earlier arrival is drawn when the number names one.
void Navigation::ZonaSolar() {
    RotasNavegacao& f = form();
    auto& v = vars();
    v.NaEstacao = 0;
    if (const PlanetZone* z = zoneOf(ZonaCosmica)) {
        media::playSound(ctx(), z->sound);
        NomeZona = QString::fromUtf8(z->name);
        f.MsgDispSector->setCaption(NomeZona);
        if (z->subZones) {
            SubZonaPendente = 1;
            ZonaCosmica = ctx().draw(z->subZones, z->firstSub);
        } else {
            f.ImageGrelha->setPicture(media::picture(z->background));
            f.ORX->setVisible(false);
            Rota->Move(z->rotaLeft, z->rotaTop);
            SubZonaPendente = 0;
        }
        if (z->platform) f.arriveAtPlatform(z->platform);
    }
    if (SubZonaPendente == 1 && ZonaCosmica >= 1 && ZonaCosmica <= 28) {
        const SubZone& s = kSubZones[ZonaCosmica - 1];
        media::playSound(ctx(), planetOf(ZonaCosmica).sound);
        f.MsgDispSector->setCaption(QString::fromLatin1(s.label));
        f.ImageGrelha->setPicture(media::picture(s.background));
        f.ORX->setVisible(s.station);
        if (s.station) v.NaEstacao = 1;
        Rota->Move(s.rotaLeft, s.rotaTop);
        if (s.platform) f.arriveAtPlatform(s.platform);
    }
    Centrar();
}

// ---- The solar chart --------------------------------------------------------------------------

void Navigation::buildPlaces() {
    RotasNavegacao& f = form();
    // Over the sector picture, its marker at TERRA's place until a zone moves it.
    make(SSPanelMapaSolar, QStringLiteral("SSPanelMapaSolar"))->Move(cm(3510), cm(180), cm(4980), cm(5490));
    SSPanelMapaSolar->setBevels(2, 1, 1, 2);
    SSPanelMapaSolar->setBackColor(ui::colors::black());
    SSPanelMapaSolar->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/SSPanelMapaSolar")));
    make(ImageMapaSolar, QStringLiteral("ImageMapaSolar"), SSPanelMapaSolar)->Move(75, 60, 4830, 4830);
    ImageMapaSolar->setStretch(true);
    ImageMapaSolar->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/ImageMapaSolar")));
    make(Rota, QStringLiteral("Rota"), SSPanelMapaSolar)->Move(3105, 2085, 495, 495);
    Rota->setStretch(true);
    Rota->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/Rota")));
    make(FechaMapa, QStringLiteral("FechaMapa"), SSPanelMapaSolar)->Move(4080, 4965, 825, 435);
    FechaMapa->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/FechaMapa")));
    FechaMapa->BevelWidth = 1;
    f.forwardKeys(FechaMapa);
    ImageMapaSolar->Click = [this] { ImageMapaSolar_Click(); };
    FechaMapa->Click = [this] { FechaMapa_Click(); };
    SSPanelMapaSolar->setVisible(false);

    // In the footer's upper row, after the camera's "HP", clear of the labels below and of the
    // systems panel beside the footer.
    make(LabelMapa, QStringLiteral("LabelMapa"))->Move(cm(4050), cm(8160), cm(375), cm(240));
    LabelMapa->setCaption(QStringLiteral("MAP"));
    LabelMapa->setForeColor(ui::bgr(0xC0FFC0));
    LabelMapa->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    LabelMapa->Click = [this] { LabelMapa_Click(); };
    f.helpOnHover(LabelMapa, QStringLiteral("Activa Mapa Solar"));
}

void Navigation::LabelMapa_Click() {
    media::playSound(ctx(), kSomAbrePainel);
    SSPanelMapaSolar->setVisible(true);
}

void Navigation::ImageMapaSolar_Click() { ImageMapaSolar->setPicture(media::picture(kMapaSolar)); }

void Navigation::FechaMapa_Click() {
    media::playSound(ctx(), kSomFechaPainel);
    SSPanelMapaSolar->setVisible(false);
}
