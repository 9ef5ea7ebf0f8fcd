// Sectors: the 35 numbered sectors a jump draws, and deep space, reached across an edge of the
// sector picture after a short exit animation.
#include "navigation/Navigation.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

namespace {

// What a sector holds besides its label and background. By default the station and the
// hyperspace field are hidden and the field's mover stopped.
enum Extra : unsigned {
    kNothing = 0,
    kOtherShip = 1u << 0,    // the other commander's ship is detected
    kMagFieldOn = 1u << 1,   // the magnetic field's mover starts
    kMagFieldOff = 1u << 2,  // ... stops
    kFieldMoving = 1u << 3,  // the hyperspace field shown, its mover on
    kFieldStill = 1u << 4,   // shown, its mover off
    kFieldUnseen = 1u << 5,  // hidden, its mover on
    kConductorOn = 1u << 6,  // the conductor's mover starts
    kStation = 1u << 7,      // the station shown: the ship may dock
};

struct NumberedSector {
    const char* label;
    int background;
    unsigned extra;
};

// Sector n is row n - 1.
// clang-format off
constexpr NumberedSector kSectors[35] = {
    {"SECTOR:[001]", 62, kOtherShip},
    {"SECTOR:[002]", 63, kMagFieldOn},
    {"SECTOR:[003]", 64, kNothing},
    {"SECTOR:[004]", 65, kFieldMoving},
    {"SECTOR:[005]", 66, kNothing},
    {"SECTOR:[006]", 67, kOtherShip | kMagFieldOff},
    {"SECTOR:[007]", 68, kNothing},
    {"SECTOR:[008]", 69, kConductorOn},
    {"SECTOR:[009]", 70, kNothing},
    {"SECTOR:[010]", 71, kOtherShip},
    {"SECTOR:[011]", 72, kFieldStill},
    {"SECTOR:[012]", 73, kNothing},
    {"SECTOR:[013]", 74, kNothing},
    {"SECTOR:[014]", 75, kNothing},
    {"SECTOR:[015]", 76, kNothing},
    {"SECTOR:[016]", 77, kNothing},
    {"SECTOR:[017]", 78, kFieldUnseen},
    {"SECTOR:[018]", 79, kStation},
    {"SECTOR:[150]", 150, kNothing},
    {"SECTOR:[151]", 151, kNothing},
    {"SECTOR:[152]", 152, kNothing},
    {"SECTOR:[153]", 153, kNothing},
    {"SECTOR:[154]", 154, kNothing},
    {"SECTOR:[155]", 155, kNothing},
    {"SECTOR:[156]", 156, kNothing},
    {"SECTOR:[157]", 157, kNothing},
    {"SECTOR:[158]", 158, kNothing},
    {"SECTOR:[159]", 159, kNothing},
    {"SECTOR:[160]", 160, kNothing},
    {"SECTOR:[161]", 161, kNothing},
    {"SECTOR:[162]", 162, kNothing},
    {"SECTOR:[163]", 163, kNothing},
    {"SECTOR:[164]", 164, kNothing},
    {"SECTOR:[165]", 165, kOtherShip},
    {"SECTOR:[166]", 166, kNothing},
};
// clang-format on

constexpr int kSomSector = 1097;
constexpr int kFirstDeepSpace = 1141;  // 20 backgrounds, 1141..1160
constexpr int kFirstExitFrame = 1267;  // 10 frames, 1267..1276

}  // namespace

// Draws one of the numbered sectors. Only what the sector names changes: the objects of the
// sector left, the platform icon and the zone keep what the jump's start left them.
void Navigation::GeraSectores() {
    RotasNavegacao& f = form();
    auto& v = vars();
    v.NaEstacao = 0;
    v.SectorSorteado = int16_t(ctx().draw(35, 1));
    media::playSound(ctx(), kSomSector);
    if (v.SectorSorteado < 1 || v.SectorSorteado > 35) return;
    const NumberedSector& s = kSectors[v.SectorSorteado - 1];
    if (s.extra & kOtherShip) detectOtherShip();
    f.MsgDispSector->setCaption(QString::fromLatin1(s.label));
    f.ImageGrelha->setPicture(media::picture(s.background));

    f.ORX->setVisible((s.extra & kStation) != 0);
    if (s.extra & kStation) v.NaEstacao = 1;
    ImageHPon->setVisible((s.extra & (kFieldMoving | kFieldStill)) != 0);
    TimerMovimentoHP->setEnabled((s.extra & (kFieldMoving | kFieldUnseen)) != 0);
    if (s.extra & kMagFieldOn) TimerMovimentoCampMag->setEnabled(true);
    if (s.extra & kMagFieldOff) TimerMovimentoCampMag->setEnabled(false);
    if (s.extra & kConductorOn) TimerMovimentoCondutor->setEnabled(true);
    Centrar();
}

// One frame of the exit animation, after the jump's frame on the same tick: while both run
// this one is the one seen.
void Navigation::AnimaSisSolar() {
    ui::Image& grelha = *form().ImageGrelha;
    switch (FaseSaidaSector) {
    case 1:
        for (ui::Image* i :
             {Nave, ImgCondutor, ImageHPon, Asteroide1, Asteroide2, Asteroide3, Asteroide4, VentoSolar1, VentoSolar2,
              VentoSolar3, Poeira1, Poeira2, ImgCapsula, NavSOS, ImgEqSobrevive, ImgMedKit, Buraco1})
            i->setVisible(false);
        grelha.setPicture(media::picture(kFirstExitFrame));
        FaseSaidaSector = 2;
        CentrarPortal();
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        grelha.setPicture(media::picture(kFirstExitFrame - 1 + FaseSaidaSector));
        ++FaseSaidaSector;
        CentrarPortal();
        break;
    case 10:
        grelha.setPicture(media::picture(kFirstExitFrame + 9));
        FaseSaidaSector = 0;
        CentrarPortal();
        NavegaNoSector();
        Nave->setVisible(true);
        break;
    default: break;
    }
}

// Deep space: a background of its own and the objects laid out afresh. The sector's name stays
// on the label, and whatever else the place had (the platform icon, the other ship, the movers).
// The station is gone with its place: a jump that ended at the station while these frames
// played must not leave the bridge docking in deep space.
void Navigation::NavegaNoSector() {
    RotasNavegacao& f = form();
    EscondeObj();
    f.ORX->setVisible(false);
    vars().NaEstacao = 0;
    ImageHPon->setVisible(false);
    const int n = ctx().draw(20, 1);
    if (n >= 1 && n <= 20) f.ImageGrelha->setPicture(media::picture(kFirstDeepSpace - 1 + n));
    Centrar();
}
