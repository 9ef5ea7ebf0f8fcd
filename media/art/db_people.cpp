// Photos of the people in the installed database: the 32 hiring candidates (Disponiveis), the 18
// specialists and the two androids (GenteSos), and the morgue placeholder.
#include "media/art/db_people.h"
#include "media/art/Drawings.h"

#include <QHash>

namespace art {

namespace {

// Registers the database portraits as named pictures and also hands out a specialist's face on its
// own. Two tables pair names with FaceParams; the registration block at the end walks both and
// stores, under a key built from the name, a function that calls portraitImage at kPhoto size.
// Androids and the morgue card have no face data, so android and placeOfTheDead paint them shape
// by shape. specialistFace reads the same table as the registration, so an edited specialist
// changes in both places. The palette has to stay above the tables that copy it, because globals
// in one file are initialised from top to bottom.
const QSize kPhoto(102, 102);

// Skin tones, light to dark.
const QColor kPale(242, 214, 196), kFair(234, 196, 170), kLight(226, 184, 152), kWarm(214, 168, 132),
    kOlive(196, 150, 110), kTan(176, 124, 88), kBrown(140, 94, 64), kDeep(100, 66, 44);
// Hair.
const QColor kBlack(24, 20, 20), kDarkBrown(58, 38, 24), kBrownHair(100, 66, 36), kAuburn(140, 62, 30),
    kGinger(176, 92, 40), kBlond(214, 182, 112), kPlatinum(236, 226, 196), kGrey(150, 148, 146);
// Clothes by trade: flight crew navy, systems teal, naval orange, communications purple.
const QColor kNavy(30, 46, 96), kTeal(24, 92, 98), kOrange(176, 92, 30), kPurple(84, 50, 124), kOlivey(96, 104, 52),
    kBrownCloth(112, 78, 48), kGreen(46, 98, 62), kSky(86, 140, 196), kMagenta(150, 46, 100), kCharcoal(56, 58, 66),
    kKhaki(160, 132, 84), kWine(112, 30, 44);

// One row of either table. The braces use designated initialisers, so the fields have to come in
// the order in which FaceParams declares them, and a field left out keeps the default of
// FaceParams. The rows with uniform = 2 rely on that: none of them gives clothes. In the tables
// faceWidth stays near 1 (0.9 to 1.15), and age is a fraction (0.2 to 0.88), not a number of
// years.
struct Person {
    // UTF-8 text that does two jobs: it is the last part of the picture key, and for specialists
    // it is also what specialistFace compares. A changed spelling therefore changes the key under
    // which the picture is found.
    const char* name;
    // Everything portraitImage needs for one person besides the size. Both users take a copy, so
    // the table itself stays constant. smile and headTurn are signed: the rows use -0.3 to 0.9 for
    // smile and -0.5 to 0.45 for headTurn.
    FaceParams face;
};

// Shirt 0, ship uniform 1, lab coat 2, suit 3.
const Person kCandidates[] = {
    {"Karim Haddad", {.skin = kOlive, .hair = kBlack, .eyes = QColor(60, 40, 25), .clothes = kNavy, .background = QColor(60, 76, 110), .age = 0.4, .hairStyle = 1, .beard = 2, .jaw = 0.8, .nose = 1.2, .smile = 0.3, .uniform = 1, .headTurn = -0.3}},
    {"Gaspar Meireles", {.skin = kLight, .hair = kBrownHair, .eyes = QColor(80, 60, 40), .clothes = kTeal, .background = QColor(70, 90, 90), .age = 0.58, .hairStyle = 7, .beard = 1, .glasses = true, .faceWidth = 1.08, .jaw = 0.7, .smile = 0.5, .uniform = 1, .headTurn = 0.2}},
    {"Daniela Rebelo", {.skin = kLight, .hair = kDarkBrown, .eyes = QColor(70, 50, 30), .background = QColor(90, 110, 130), .female = true, .age = 0.3, .hairStyle = 2, .faceWidth = 0.92, .jaw = 0.2, .smile = 0.7, .uniform = 2, .headTurn = 0.35}},
    {"Marta Quintela", {.skin = kFair, .hair = kAuburn, .eyes = QColor(60, 110, 70), .clothes = kOrange, .background = QColor(80, 70, 60), .female = true, .age = 0.35, .hairStyle = 5, .faceWidth = 0.95, .jaw = 0.35, .smile = 0.4, .uniform = 1, .headTurn = -0.4}},
    {"Helga Strand", {.skin = kPale, .hair = kBlond, .eyes = QColor(60, 110, 160), .clothes = QColor(40, 80, 60), .background = QColor(50, 60, 90), .female = true, .age = 0.52, .hairStyle = 3, .glasses = true, .faceWidth = 0.98, .jaw = 0.4, .smile = 0.1}},
    {"Teodoro Salgado", {.skin = kWarm, .hair = kGrey, .eyes = QColor(70, 50, 35), .clothes = kOrange, .background = QColor(96, 80, 70), .age = 0.78, .hairStyle = 0, .beard = 2, .faceWidth = 1.12, .jaw = 0.9, .nose = 1.25, .smile = 0.2, .uniform = 1}},
    {"Edgar Vlahos", {.skin = kLight, .hair = kBlack, .eyes = QColor(50, 40, 35), .clothes = kNavy, .background = QColor(50, 70, 100), .age = 0.24, .hairStyle = 4, .faceWidth = 0.94, .jaw = 0.55, .smile = 0.8, .uniform = 1, .headTurn = 0.45}},
    {"Wei Haotian", {.skin = QColor(236, 204, 164), .hair = kBlack, .eyes = QColor(40, 30, 25), .clothes = kPurple, .background = QColor(80, 70, 100), .age = 0.36, .hairStyle = 6, .glasses = true, .faceWidth = 1.02, .jaw = 0.5, .nose = 0.85, .smile = 0.2, .eyeSpacing = 1.06, .uniform = 1}},
    {"Brent Holloway", {.skin = kFair, .hair = kGinger, .eyes = QColor(50, 100, 140), .clothes = kNavy, .background = QColor(70, 86, 96), .age = 0.46, .hairStyle = 1, .beard = 4, .faceWidth = 1.1, .jaw = 1.0, .smile = -0.1, .browWeight = 1.3, .uniform = 1, .headTurn = -0.2}},
    {"Elias Monforte", {.skin = kOlive, .hair = kDarkBrown, .eyes = QColor(90, 70, 40), .clothes = kBrownCloth, .background = QColor(100, 90, 70), .age = 0.5, .hairStyle = 7, .beard = 3, .faceWidth = 0.92, .jaw = 0.6, .nose = 1.15, .smile = 0.4}},
    {"Teresa Godinho", {.skin = kWarm, .hair = kBlack, .eyes = QColor(60, 45, 30), .background = QColor(70, 100, 110), .female = true, .age = 0.46, .hairStyle = 8, .glasses = true, .jaw = 0.3, .smile = 0.3, .uniform = 2, .headTurn = -0.25}},
    {"Nadine Carrel", {.skin = kDeep, .hair = kBlack, .eyes = QColor(50, 35, 25), .background = QColor(120, 100, 80), .female = true, .age = 0.34, .hairStyle = 4, .faceWidth = 1.0, .jaw = 0.3, .mouthWidth = 1.15, .smile = 0.6, .uniform = 2}},
    {"Artur Cabral", {.skin = kLight, .hair = kBrownHair, .eyes = QColor(60, 90, 60), .clothes = kGreen, .background = QColor(70, 90, 70), .age = 0.62, .hairStyle = 7, .beard = 1, .faceWidth = 1.05, .jaw = 0.7, .nose = 1.1, .smile = 0.1, .headTurn = 0.3}},
    {"Silvio Brandao", {.skin = kOlive, .hair = kBlack, .eyes = QColor(60, 40, 25), .clothes = kTeal, .background = QColor(60, 80, 100), .age = 0.3, .hairStyle = 1, .faceWidth = 0.96, .jaw = 0.65, .smile = 0.5, .uniform = 1, .headTurn = -0.5}},
    {"Rosana Fonseca", {.skin = kWarm, .hair = kDarkBrown, .eyes = QColor(90, 60, 30), .clothes = kSky, .background = QColor(110, 90, 110), .female = true, .age = 0.3, .hairStyle = 2, .faceWidth = 0.96, .jaw = 0.25, .smile = 0.9, .headTurn = 0.2}},
    {"Kenji Arakawa", {.skin = QColor(232, 198, 160), .hair = kBlack, .eyes = QColor(40, 30, 25), .clothes = kTeal, .background = QColor(90, 96, 110), .age = 0.5, .hairStyle = 7, .glasses = true, .faceWidth = 0.94, .jaw = 0.55, .nose = 0.9, .smile = 0.0, .uniform = 1}},
    {"Yolanda Tomaz", {.skin = kBrown, .hair = kBlack, .eyes = QColor(60, 40, 25), .clothes = kOlivey, .background = QColor(90, 100, 70), .female = true, .age = 0.4, .hairStyle = 5, .faceWidth = 1.04, .jaw = 0.35, .smile = 0.6, .headTurn = -0.3}},
    {"Tiago Pacheco", {.skin = kLight, .hair = kBrownHair, .eyes = QColor(80, 110, 140), .clothes = kNavy, .background = QColor(70, 70, 100), .age = 0.2, .hairStyle = 6, .faceWidth = 0.9, .jaw = 0.5, .nose = 0.9, .smile = 0.7, .uniform = 1, .headTurn = 0.4}},
    {"Judite Montemor", {.skin = kFair, .hair = QColor(190, 170, 130), .eyes = QColor(70, 100, 130), .background = QColor(100, 80, 80), .female = true, .age = 0.66, .hairStyle = 3, .faceWidth = 1.0, .jaw = 0.45, .smile = 0.4, .uniform = 2}},
    {"Dmitri Volkan", {.skin = kPale, .hair = QColor(150, 120, 80), .eyes = QColor(80, 110, 140), .clothes = kOrange, .background = QColor(70, 76, 86), .age = 0.45, .hairStyle = 6, .beard = 2, .faceWidth = 1.15, .jaw = 0.95, .nose = 1.15, .smile = -0.2, .browWeight = 1.4, .uniform = 1}},
    {"Amadeu Falcao", {.skin = kWarm, .hair = kGrey, .eyes = QColor(70, 50, 35), .clothes = kCharcoal, .background = QColor(100, 96, 80), .age = 0.88, .hairStyle = 7, .beard = 1, .glasses = true, .faceWidth = 1.02, .jaw = 0.6, .nose = 1.2, .smile = 0.5, .uniform = 3, .headTurn = -0.15}},
    {"Kiara Lindqvist", {.skin = kPale, .hair = kPlatinum, .eyes = QColor(80, 140, 180), .clothes = kPurple, .background = QColor(60, 70, 110), .female = true, .age = 0.27, .hairStyle = 2, .faceWidth = 0.9, .jaw = 0.2, .smile = 0.5, .uniform = 1, .headTurn = 0.3}},
    {"Megan Whitlock", {.skin = kFair, .hair = QColor(170, 60, 30), .eyes = QColor(60, 120, 80), .clothes = kNavy, .background = QColor(90, 80, 110), .female = true, .age = 0.36, .hairStyle = 8, .faceWidth = 0.98, .jaw = 0.3, .smile = 0.6, .uniform = 1, .headTurn = -0.35}},
    {"Hao Mingyu", {.skin = QColor(230, 196, 154), .hair = kBlack, .eyes = QColor(40, 30, 25), .background = QColor(80, 100, 96), .age = 0.42, .hairStyle = 1, .faceWidth = 1.06, .jaw = 0.6, .nose = 0.85, .smile = 0.3, .uniform = 2, .headTurn = 0.25}},
    {"Leopoldo Antunes", {.skin = kWarm, .hair = QColor(90, 84, 80), .eyes = QColor(70, 50, 30), .clothes = kOlivey, .background = QColor(110, 100, 76), .age = 0.62, .hairStyle = 0, .beard = 4, .faceWidth = 1.1, .jaw = 0.85, .smile = 0.6}},
    {"Paloma Echeverri", {.skin = kWarm, .hair = kDarkBrown, .eyes = QColor(80, 60, 35), .clothes = kKhaki, .background = QColor(120, 96, 70), .female = true, .age = 0.42, .hairStyle = 4, .faceWidth = 0.96, .jaw = 0.3, .smile = 0.5, .headTurn = -0.2}},
    {"Dieter Haussmann", {.skin = kFair, .hair = kBlond, .eyes = QColor(70, 120, 170), .clothes = kGreen, .background = QColor(80, 86, 100), .age = 0.56, .hairStyle = 7, .glasses = true, .faceWidth = 0.9, .jaw = 0.7, .nose = 1.2, .smile = -0.1, .browWeight = 0.8}},
    {"Lupita Ocampo", {.skin = kTan, .hair = kBlack, .eyes = QColor(60, 40, 25), .clothes = kMagenta, .background = QColor(100, 70, 90), .female = true, .age = 0.3, .hairStyle = 2, .faceWidth = 1.02, .jaw = 0.25, .smile = 0.8, .headTurn = 0.4}},
    {"Ignacio Belmonte", {.skin = kOlive, .hair = kBlack, .eyes = QColor(60, 40, 25), .clothes = kBrownCloth, .background = QColor(90, 80, 76), .age = 0.5, .hairStyle = 4, .beard = 2, .faceWidth = 1.05, .jaw = 0.8, .smile = 0.4, .headTurn = -0.4}},
    {"Vasco Barreto", {.skin = kLight, .hair = kBrownHair, .eyes = QColor(70, 50, 30), .background = QColor(70, 96, 90), .age = 0.4, .hairStyle = 6, .glasses = true, .faceWidth = 0.92, .jaw = 0.6, .smile = 0.2, .uniform = 2}},
    {"Sabrina Mourao", {.skin = kTan, .hair = kDarkBrown, .eyes = QColor(80, 55, 30), .clothes = QColor(30, 70, 50), .background = QColor(60, 80, 96), .female = true, .age = 0.3, .hairStyle = 5, .faceWidth = 0.94, .jaw = 0.3, .smile = 0.5, .headTurn = 0.2}},
    {"Ettore Rinaldi", {.skin = kLight, .hair = kBlack, .eyes = QColor(70, 50, 30), .clothes = kSky, .background = QColor(96, 86, 100), .age = 0.36, .hairStyle = 1, .beard = 4, .faceWidth = 1.0, .jaw = 0.75, .nose = 1.15, .smile = 0.6, .headTurn = -0.1}},
};

// Names have to be unique here. specialistFace stops at the first match, so the face of a second
// row with the same name could not be reached, and both rows would be registered under one key.
// Duarte Lemos and Marisa Ferraz are the only rows that set badge; the others keep its default.
const Person kSpecialists[] = {
    {"Duarte Lemos", {.skin = kLight, .hair = kDarkBrown, .eyes = QColor(60, 90, 120), .clothes = kNavy, .background = QColor(40, 60, 100), .age = 0.44, .hairStyle = 6, .faceWidth = 1.0, .jaw = 0.9, .smile = 0.3, .uniform = 1, .badge = QColor(220, 220, 230), .headTurn = 0.2}},
    {"Olinda Ribas", {.skin = kWarm, .hair = kBlack, .eyes = QColor(60, 45, 30), .clothes = QColor(30, 40, 70), .background = QColor(30, 30, 60), .female = true, .age = 0.5, .hairStyle = 3, .glasses = true, .jaw = 0.35, .smile = 0.3}},
    {"Heitor Caldas", {.skin = kFair, .hair = kGrey, .eyes = QColor(70, 90, 110), .background = QColor(80, 90, 100), .age = 0.82, .hairStyle = 0, .beard = 2, .glasses = true, .faceWidth = 1.05, .jaw = 0.6, .nose = 1.25, .smile = 0.2, .uniform = 2}},
    {"Marisa Ferraz", {.skin = kLight, .hair = kDarkBrown, .eyes = QColor(50, 40, 30), .clothes = QColor(20, 30, 60), .background = QColor(60, 30, 40), .female = true, .age = 0.55, .hairStyle = 3, .faceWidth = 0.98, .jaw = 0.5, .smile = -0.3, .browWeight = 1.3, .uniform = 1, .badge = QColor(240, 200, 60)}},
    {"Sofia Arrais", {.skin = kFair, .hair = kAuburn, .eyes = QColor(60, 110, 80), .clothes = kWine, .background = QColor(110, 60, 90), .female = true, .age = 0.32, .hairStyle = 2, .faceWidth = 0.92, .jaw = 0.2, .smile = 0.8, .headTurn = -0.45}},
    {"Beatriz Moura", {.skin = kLight, .hair = kBlond, .eyes = QColor(60, 80, 110), .clothes = kCharcoal, .background = QColor(90, 90, 100), .female = true, .age = 0.45, .hairStyle = 8, .jaw = 0.35, .smile = 0.5, .uniform = 3}},
    {"Rodrigo Sampaio", {.skin = kTan, .hair = kBlack, .eyes = QColor(70, 50, 30), .clothes = kOlivey, .background = QColor(70, 100, 60), .age = 0.4, .hairStyle = 4, .beard = 4, .faceWidth = 1.08, .jaw = 0.7, .smile = 0.7}},
    {"Telma Rosado", {.skin = kWarm, .hair = kBrownHair, .eyes = QColor(80, 60, 35), .clothes = kOrange, .background = QColor(100, 80, 60), .female = true, .age = 0.38, .hairStyle = 5, .faceWidth = 1.0, .jaw = 0.4, .smile = 0.4, .uniform = 1, .headTurn = 0.3}},
    {"Bruno Maltez", {.skin = kFair, .hair = kGinger, .eyes = QColor(60, 100, 60), .background = QColor(60, 90, 80), .age = 0.48, .hairStyle = 1, .beard = 3, .glasses = true, .faceWidth = 1.1, .jaw = 0.7, .smile = 0.1, .uniform = 2}},
    {"Natan Queiroga", {.skin = kBrown, .hair = kBlack, .eyes = QColor(50, 35, 25), .clothes = kTeal, .background = QColor(40, 80, 90), .age = 0.33, .hairStyle = 6, .faceWidth = 0.95, .jaw = 0.6, .smile = 0.5, .uniform = 1}},
    {"Ursula Mendes", {.skin = kFair, .hair = kBrownHair, .eyes = QColor(90, 70, 40), .clothes = kKhaki, .background = QColor(120, 100, 70), .female = true, .age = 0.58, .hairStyle = 5, .glasses = true, .faceWidth = 1.0, .jaw = 0.4, .smile = 0.5, .headTurn = -0.3}},
    {"Vanda Pimentel", {.skin = kOlive, .hair = kBlack, .eyes = QColor(60, 40, 30), .clothes = kPurple, .background = QColor(70, 50, 100), .female = true, .age = 0.4, .hairStyle = 8, .faceWidth = 0.95, .jaw = 0.3, .smile = 0.2, .uniform = 1}},
    {"Otavio Barcelos", {.skin = kWarm, .hair = QColor(80, 70, 60), .eyes = QColor(70, 50, 30), .clothes = kBrownCloth, .background = QColor(110, 90, 60), .age = 0.66, .hairStyle = 7, .beard = 2, .faceWidth = 1.12, .jaw = 0.9, .nose = 1.2, .smile = 0.3}},
    {"Greta Nunes", {.skin = kPale, .hair = kBlond, .eyes = QColor(70, 120, 170), .clothes = kSky, .background = QColor(70, 80, 110), .female = true, .age = 0.3, .hairStyle = 5, .faceWidth = 0.93, .jaw = 0.25, .smile = 0.7, .headTurn = 0.4}},
    {"Henrik Wolter", {.skin = kPale, .hair = kBlond, .eyes = QColor(80, 130, 170), .clothes = kCharcoal, .background = QColor(70, 70, 80), .age = 0.6, .hairStyle = 7, .beard = 3, .glasses = true, .faceWidth = 0.92, .jaw = 0.6, .smile = 0.2, .uniform = 3}},
    {"Odette Fabre", {.skin = kFair, .hair = kDarkBrown, .eyes = QColor(80, 60, 40), .clothes = kSky, .background = QColor(100, 110, 120), .female = true, .age = 0.42, .hairStyle = 4, .jaw = 0.3, .smile = 0.8}},
    {"Iracema Quental", {.skin = kBrown, .hair = kBlack, .eyes = QColor(50, 35, 25), .background = QColor(60, 100, 90), .female = true, .age = 0.47, .hairStyle = 2, .glasses = true, .faceWidth = 1.0, .jaw = 0.3, .smile = 0.3, .uniform = 2}},
    {"Ramiro Ibarra", {.skin = kOlive, .hair = kGrey, .eyes = QColor(60, 45, 30), .clothes = kCharcoal, .background = QColor(90, 80, 70), .age = 0.75, .hairStyle = 7, .beard = 1, .glasses = true, .faceWidth = 1.05, .jaw = 0.7, .nose = 1.1, .smile = 0.5, .uniform = 3}},
};

// An android's head: a metal shell with a visor of light.
QImage android(QColor shell, QColor visor, const QString& code)
{
    // Painted from back to front: wall, shoulders, neck, head, then the details on the head, so a
    // step moved up or down ends up behind or in front of other parts. Sizes are fractions of W
    // and H, apart from pen widths and a few small offsets. The callback holds the parameters by
    // reference and must not be kept after android returns.
    return paint(kPhoto, Qt::black, [&](QPainter& p) {
        const double W = kPhoto.width(), H = kPhoto.height();
        // The light spot sits at 35% of the height, behind the head and not in the middle of the
        // picture. Its radius of 0.9 W (91.8) reaches past the lower corners, about 84 away, so
        // the wall darkens gradually with no visible edge.
        QRadialGradient bg(W / 2, H * 0.35, W * 0.9);
        bg.setColorAt(0, QColor(40, 60, 80));
        bg.setColorAt(1, QColor(8, 12, 20));
        p.fillRect(QRectF(0, 0, W, H), bg);
        // grid on the wall behind
        p.setPen(QPen(QColor(60, 90, 120, 90), 1));
        // With W = 102 the lines fall at 0, 12, ... 96, nine in each direction. The pen is partly
        // transparent, so the gradient shows through the grid.
        for (int x = 0; x < W; x += 12) p.drawLine(QPointF(x, 0), QPointF(x, H));
        for (int y = 0; y < H; y += 12) p.drawLine(QPointF(0, y), QPointF(W, y));
        // shoulders
        QPainterPath body;
        // The outline starts and ends 4 units outside the sides and 2 below the bottom, so the
        // edge that closeSubpath adds at the bottom is never seen. Only the shoulder curve shows,
        // rising to a flat collar at y = 73.4 between x = 38.8 and 63.2.
        body.moveTo(-4, H + 2);
        body.cubicTo(4, H * 0.78, W * 0.22, H * 0.74, W * 0.38, H * 0.72);
        body.lineTo(W * 0.62, H * 0.72);
        body.cubicTo(W * 0.78, H * 0.74, W - 4, H * 0.78, W + 4, H + 2);
        body.closeSubpath();
        // Runs from the upper left to the lower right, light to dark, as on the head further down,
        // so both parts seem lit from the same side.
        QLinearGradient bodyG(0, H * 0.7, W, H);
        bodyG.setColorAt(0, shade(shell, 1.2));
        bodyG.setColorAt(1, shade(shell, 0.45));
        p.setPen(QPen(shade(shell, 0.35), 1));
        p.setBrush(bodyG);
        p.drawPath(body);
        // neck cables
        p.setPen(QPen(QColor(50, 55, 60), 3));
        // The cables run from y = 63.2 to 76.5. The collar lies at 73.4, so their lower ends
        // overlap the body painted before, while the head painted next reaches down to 67.3 and
        // hides their upper ends. Both joints depend on this order.
        for (double x : {W * 0.44, W * 0.5, W * 0.56}) p.drawLine(QPointF(x, H * 0.62), QPointF(x, H * 0.75));
        // head
        const QRectF head(W * 0.28, H * 0.1, W * 0.44, H * 0.56);
        // The gradient follows the corners of the head rectangle, with the plain shell colour
        // halfway. Every metal tone of the figure is derived from shell with shade, so one colour
        // argument recolours the whole casing.
        QLinearGradient hg(head.topLeft(), head.bottomRight());
        hg.setColorAt(0, shade(shell, 1.35));
        hg.setColorAt(0.5, shell);
        hg.setColorAt(1, shade(shell, 0.5));
        p.setPen(QPen(shade(shell, 0.3), 1.2));
        p.setBrush(hg);
        p.drawRoundedRect(head, W * 0.16, W * 0.2);
        // ear discs
        p.setBrush(shade(shell, 0.7));
        // Centred exactly on the side edges of the head, so half of each disc lies over the face
        // and half sticks out. The dark outline is still the pen set for the head.
        p.drawEllipse(QPointF(head.left(), head.center().y()), W * 0.05, W * 0.08);
        p.drawEllipse(QPointF(head.right(), head.center().y()), W * 0.05, W * 0.08);
        // visor
        const QRectF vis(head.left() + W * 0.05, head.top() + head.height() * 0.32, head.width() - W * 0.1, head.height() * 0.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(10, 12, 16));
        // The dark slot has to come before the two lights, or it would cover them. It spans about
        // x = 33.7 to 68.3 and y = 28.5 to 39.9 and has no outline, since the pen was switched off
        // above.
        p.drawRoundedRect(vis, 4, 4);
        // The two eyes sit at 30% and 70% of the slot, at x = 44.1 and 57.9, which is the same
        // distance from the centre line at 51. Keep the two factors adding up to 1 if they are
        // moved.
        glow(p, QPointF(vis.left() + vis.width() * 0.3, vis.center().y()), vis.height() * 0.9, visor);
        glow(p, QPointF(vis.left() + vis.width() * 0.7, vis.center().y()), vis.height() * 0.9, visor);
        // mouth grille
        p.setPen(QPen(shade(shell, 0.35), 1.2));
        for (int i = 0; i < 4; ++i) {
            // Four bars from 70% to 88% of the head's height in steps of 6%, so y = 50.2, 53.6,
            // 57.0 and 60.5. The last one stays above the chin at 67.3.
            const double y = head.top() + head.height() * (0.7 + i * 0.06);
            p.drawLine(QPointF(head.center().x() - W * 0.08, y), QPointF(head.center().x() + W * 0.08, y));
        }
        // antenna
        p.setPen(QPen(QColor(180, 185, 190), 1.5));
        // The rod starts 2 units inside the top of the head so that no gap shows at the rounded
        // edge, and leans right towards the upper rim of the picture. The light that follows uses
        // the same x as its tip.
        p.drawLine(QPointF(head.center().x() + W * 0.1, head.top() + 2), QPointF(head.center().x() + W * 0.14, H * 0.02));
        glow(p, QPointF(head.center().x() + W * 0.14, H * 0.03), 3, visor);
        // serial on the chest
        p.setPen(QColor(20, 20, 24));
        p.setFont(narrow(9, true));
        // Centred in a band from y = 83.6 to 97.9, over the chest and below the collar. It is
        // painted last in near-black, so it needs a shell colour light enough to read against.
        p.drawText(QRectF(0, H * 0.82, W, H * 0.14), Qt::AlignCenter, code);
    });
}

// The morgue record's placeholder: a shrouded silhouette behind a mourning band.
QImage placeOfTheDead()
{
    // Uses no parameters, so the callback captures nothing; kPhoto is a constant at namespace
    // level. Head and body share one flat dark colour and no outline, which makes them read as a
    // single shadow against the grey gradient.
    return paint(kPhoto, Qt::black, [](QPainter& p) {
        const double W = kPhoto.width(), H = kPhoto.height();
        QLinearGradient bg(0, 0, 0, H);
        bg.setColorAt(0, QColor(70, 72, 78));
        bg.setColorAt(1, QColor(28, 28, 32));
        p.fillRect(QRectF(0, 0, W, H), bg);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(18, 18, 22));
        p.drawEllipse(QRectF(W * 0.34, H * 0.14, W * 0.32, H * 0.38));
        QPainterPath body;
        // Starts and ends outside the lower corners, with its highest point at the middle, y =
        // 57.1. The path is left open because filling closes it by itself, and with no pen there
        // is no edge to draw.
        body.moveTo(-2, H + 2);
        body.cubicTo(0, H * 0.62, W * 0.3, H * 0.56, W / 2, H * 0.56);
        body.cubicTo(W * 0.7, H * 0.56, W, H * 0.62, W + 2, H + 2);
        p.drawPath(body);
        // black ribbon across the corner
        p.save();
        // Moving the origin first makes the band turn about its own centre at (79.6, 18.4). The 45
        // degree turn is clockwise on screen, so the band runs from the top edge near x = 61 to
        // the right edge near y = 41.
        p.translate(W * 0.78, H * 0.18);
        p.rotate(45);
        // Each half of the band is 61.2 long, while the longer way to an edge is only about 32, so
        // both square ends fall outside the picture. The restore after it is needed to draw the
        // cross and the caption upright.
        p.fillRect(QRectF(-W * 0.6, -6, W * 1.2, 12), QColor(5, 5, 5));
        p.restore();
        // cross
        p.setPen(QPen(QColor(200, 200, 205), 3));
        p.drawLine(QPointF(W / 2, H * 0.66), QPointF(W / 2, H * 0.9));
        // The crossbar is 16.3 wide, centred on x = 51, and lies at y = 74.5, in the upper part of
        // the 24.5 long upright. Both lie on the dark body, which gives the light pen its
        // contrast.
        p.drawLine(QPointF(W * 0.42, H * 0.73), QPointF(W * 0.58, H * 0.73));
        p.setPen(QColor(170, 170, 176));
        p.setFont(sans(8, true));
        p.drawText(QRectF(0, H * 0.88, W, H * 0.12), Qt::AlignCenter, QStringLiteral("ORX - Morgue"));
    });
}

}  // namespace

// Returns a copy, so a caller can alter clothes or pose for its own picture without touching the
// table. The candidates are not searched: "Karim Haddad" gets the same default face as an unknown
// name.
FaceParams specialistFace(const QString& name)
{
    // A plain scan is enough for 18 rows. The comparison is exact, including case and spaces, so
    // "duarte lemos" does not match.
    for (const Person& s : kSpecialists)
        if (name == QString::fromUtf8(s.name)) return s.face;
    // An empty name ends here too. The caller gets no signal that nothing matched, so it has to
    // check the name itself if that matters.
    return FaceParams{};
}

}  // namespace art

// Stores functions, not images: each entry gets a key, a kind, a size and a way to paint it. The
// size given to addNamedPicture and the one used for painting are both kPhoto, and they have to
// stay equal.
ORX_PICTURES(db_people)
{
    using namespace art;
    for (const Person& c : kCandidates) {
        const FaceParams f = c.face;
        // The key is the folder plus the name, for example db/Disponiveis/Karim Haddad. The
        // function captures f by value because f ends with this pass of the loop; a reference
        // would dangle if the function ran later.
        art::addNamedPicture(QStringLiteral("db/Disponiveis/") + QString::fromUtf8(c.name), media::PictureKind::Database,
                               kPhoto, [f] { return portraitImage(kPhoto, f); });
    }
    // Same scheme under db/GenteSos/. That folder also receives the three fixed keys registered
    // below, so a specialist must not be called Androide, Androide2 or LugardoMorto.
    for (const Person& s : kSpecialists) {
        const FaceParams f = s.face;
        art::addNamedPicture(QStringLiteral("db/GenteSos/") + QString::fromUtf8(s.name), media::PictureKind::Database,
                               kPhoto, [f] { return portraitImage(kPhoto, f); });
    }
    // Steel shell with a blue visor. The androids are not in kSpecialists, so specialistFace knows
    // nothing of them and returns the default face for this name.
    art::addNamedPicture(QStringLiteral("db/GenteSos/Androide"), media::PictureKind::Database, kPhoto,
                           [] { return android(QColor(170, 176, 186), QColor(90, 200, 255), QStringLiteral("S.K102")); });
    // Brass shell with an orange visor, the same drawing otherwise. The number on the chest does
    // not follow the key: Androide shows S.K102 and Androide2 shows S.K101.
    art::addNamedPicture(QStringLiteral("db/GenteSos/Androide2"), media::PictureKind::Database, kPhoto,
                           [] { return android(QColor(196, 164, 96), QColor(255, 110, 60), QStringLiteral("S.K101")); });
    // Placed in the specialists' folder, so it can be addressed with the same key prefix as a
    // living person's photo.
    art::addNamedPicture(QStringLiteral("db/GenteSos/LugardoMorto"), media::PictureKind::Database, kPhoto,
                           [] { return placeOfTheDead(); });
}
