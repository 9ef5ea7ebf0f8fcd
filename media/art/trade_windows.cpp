// The trade windows beyond the docked market: the remote market viewer, the cosmos data sale,
// the cargo capacity upgrade, the module installation and the other commander's contact.
//
// Window pictures registered here (name: size in pixels):
//   PClist/ImageBase                 791x572  the viewer's fixed background: five platforms on a
//                                             long-range chart, dark bands for the figures
//   PClist/ImageOff                  612x116  the shutter over the platform's figures
//   PClist/PainelOff                 303x252  the item panel on standby
//   PClist/Pic2Base, FotoGestor, Sair, SSTab1/<tab>   the docked screen's own pieces
//   eCommerce/Background             560x432  a net console over a starfield
//   eCommerce/BotActivaInf           44x44    an eye over a data disc (reveal)
//   eCommerce/VendeNetInfo           44x44    a globe with a euro (sell on the net)
//   eCommerce/BotGuardaInf           44x44    an archive drawer (save)
//   eCommerce/BotAceitar, BotRegeitar, BotMaisOfertas  40x40  a tick, a cross, a magnifier
//   eCommerce/SSPanelComercial       348x152  the buyers' panel: a network of nodes
//   Upgrades/Background              416x324  the recipe's panel and the hold, a bay being built
//   InstModPC/Background             470x313  a platform's deck with its open entrance
//                                             (85,57 48x48), the console on the right
//   InstModPC/PictureClip1           888x804  3x3 cells of 296x268: the package tumbling into
//                                             the entrance over the same deck
//   InstModPC/Pack1                  64x64    the package as designed (the engineering kit)
//   InstModPC/Pack1.DragIcon         32x32    the package under the pointer
//   DispNaveCmd2/Background          792x573  the contact console: a screen for the talk,
//                                             a frame for the photo and the offer
//   DispNaveCmd2/BotContactar, BotFimContacto 164x19; BotComprar, BotVender 84x19;
//                BotFichaCmd, BotVerStk 36x19    lettered faces
//   DispNaveCmd2/ImageFoto           92x94    a photo not yet received (static)
//   DispNaveCmd2/FotoGustavo, FotoIolanda, FotoGervasio, FotoYasmina  92x94  the commanders
//   DispNaveCmd2/ImageNave           104x72   the other commander's ship
#include "media/art/Drawings.h"
#include "media/art/ArtKit.h"

#include <QtMath>
#include <cmath>

namespace {

using namespace art;
using media::PictureKind;

// Lays one flat black veil over whatever is already painted in r, so callers draw the scene first.
// At alpha 170 about a third of the picture's light remains (85/255). It sets neither pen nor
// brush, so the painter's state is unchanged.
void calm(QPainter& p, const QRectF& r, int alpha) { p.fillRect(r, QColor(0, 0, 0, alpha)); }

// Leaves its pen and brush set on the painter, so a caller that draws afterwards must choose its
// own. The 1 pixel inset keeps the 1.5 pixel outline, which spreads 0.75 to either side of its
// path, inside r. The fill is not fully opaque, so the scene still shows faintly through it.
void console(QPainter& p, const QRectF& r, QColor line = QColor(90, 140, 190, 200)) {
    p.setPen(QPen(line, 1.5));
    p.setBrush(QColor(4, 10, 22, 215));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
}

// ---------------------------------------------------------------- the remote viewer

QImage viewerBackground() {
    // Paints from back to front: sky, chart, relay, then the veils and the console frame. The
    // veils must follow the scene because they darken what lies under them.
    const QSize size(791, 572);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(QPointF(0, 0), QSizeF(size));
        deepSpace(p, r, 5401, QColor(30, 60, 110), QColor(60, 30, 90), 0.25, 10);
        // the long-range chart below the item panel: rings round the Sun, a platform on each
        const QPointF sol(560, 560);
        p.setPen(QPen(QColor(80, 160, 220, 90), 1));
        p.setBrush(Qt::NoBrush);
        // The centre is 12 pixels above the bottom edge, so the lower part of the rings is mostly
        // cut off. The outermost ring reaches up to y = 560 - 110 = 450, which leaves 10 pixels
        // below the console frame that ends at 440.
        for (int i = 1; i <= 5; ++i) p.drawEllipse(sol, 48.0 * i, 22.0 * i);
        sun(p, sol, 14);
        const QColor accents[] = {QColor(240, 170, 40), QColor(90, 200, 255), QColor(255, 220, 120),
                                  QColor(120, 255, 200), QColor(255, 120, 220)};
        for (int i = 0; i < 5; ++i) {
            // Platform i sits on ring i + 1, using the same 48 and 22 radii as the ellipses above;
            // change both together or the platforms leave their rings. The angles run from 200 to
            // 336 degrees, where the sine is negative, so with y growing downwards they all stand
            // above the Sun. For i = 4 that gives about (779, 515), still inside the picture.
            const double a = (200 + i * 34) * M_PI / 180.0;
            const QPointF at(sol.x() + std::cos(a) * 48.0 * (i + 1), sol.y() + std::sin(a) * 22.0 * (i + 1));
            glow(p, at, 18, withAlpha(accents[i], 80));
            platform(p, at, 26, accents[i]);
        }
        // the relay that carries the view, in the left band
        station(p, QPointF(42, 470), 26, 20);
        p.setPen(QPen(QColor(120, 200, 255, 90), 1, Qt::DashLine));
        p.drawLine(QPointF(68, 460), QPointF(480, 470));
        calm(p, QRectF(0, 0, size.width(), 186), 170);
        // Overlaps the top band in the upper left corner, which is therefore darkened twice. It
        // stops at 400, so the relay centred at y = 470 keeps its brightness.
        calm(p, QRectF(0, 0, 84, 400), 120);
        // Has the same 303x252 size as the standby picture made by itemStandby.
        console(p, QRectF(480, 188, 303, 252));
    });
}

// Metal with ruled slats first, then the emblem over them, built outwards in layers: dark disc,
// sweep, range rings, blips.
QImage viewerShutter() {
    const QSize size(612, 116);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(QPointF(0, 0), QSizeF(size));
        metalPanel(p, r, QColor(60, 70, 86));
        p.setPen(QPen(QColor(30, 34, 42), 1));
        // Slats run from y = 14 to 98 in steps of 12; the next, at 110, would pass the limit of
        // 108, so eight are drawn.
        for (double y = 14; y < size.height() - 8; y += 12) p.drawLine(QPointF(12, y), QPointF(size.width() - 12, y));
        // the network's emblem: a dish sweeping for platforms
        const QPointF c(size.width() / 2.0, size.height() / 2.0);
        p.setBrush(QColor(10, 16, 28));
        p.setPen(QPen(QColor(90, 160, 220), 2));
        p.drawEllipse(c, 40, 40);
        // Conical gradients turn anticlockwise from their start angle, here 30 degrees. The sweep
        // is brightest there and has faded out a quarter turn later, at 120 degrees; the other
        // three quarters stay transparent and show the dark disc.
        QConicalGradient sweep(c, 30);
        sweep.setColorAt(0, QColor(120, 255, 160, 200));
        sweep.setColorAt(0.25, QColor(120, 255, 160, 0));
        sweep.setColorAt(1, QColor(120, 255, 160, 0));
        p.setBrush(sweep);
        p.setPen(Qt::NoPen);
        // Radius 38 keeps the sweep clear of the rim, whose 2 pixel pen reaches inwards to 39.
        p.drawEllipse(c, 38, 38);
        p.setPen(QPen(QColor(90, 160, 220, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 24, 24);
        p.drawEllipse(c, 10, 10);
        p.drawLine(c - QPointF(40, 0), c + QPointF(40, 0));
        p.drawLine(c - QPointF(0, 40), c + QPointF(0, 40));
        // Offsets from the centre. The farthest, (26, 16), is about 30.5 pixels out, so the blips
        // stay within the 38 pixel sweep. They come last so that the cross lines do not run over
        // them.
        for (QPointF blip : {QPointF(14, -18), QPointF(-22, 9), QPointF(26, 16)})
            glow(p, c + blip, 4, QColor(160, 255, 180));
    });
}

// The picture is painted at full strength and then dimmed as a whole, so the order of the last
// steps decides what looks switched off.
QImage itemStandby() {
    const QSize size(303, 252);
    return paint(size, Qt::black, [&](QPainter& p) {
        const QRectF screen(8, 8, size.width() - 16, size.height() - 16);
        monitorBezel(p, screen, 6, QColor(50, 56, 70));
        p.fillRect(screen, QColor(4, 12, 22));
        p.setPen(QPen(QColor(40, 90, 130, 120), 1));
        // The grid begins 10 pixels inside the screen and repeats every 20, so no line falls on
        // the left or top edge.
        for (double x = screen.left() + 10; x < screen.right(); x += 20)
            p.drawLine(QPointF(x, screen.top()), QPointF(x, screen.bottom()));
        for (double y = screen.top() + 10; y < screen.bottom(); y += 20)
            p.drawLine(QPointF(screen.left(), y), QPointF(screen.right(), y));
        // a crate waiting for its good, dim, under a slow scan line
        glow(p, screen.center(), 70, QColor(60, 140, 200, 40));
        crate(p, QRectF(106, 80, 92, 92), QColor(60, 80, 110));
        // Dims the grid, glow and crate together. The scan line is drawn after this veil and so
        // keeps its own brightness where it crosses the lower half of the crate, which spans y =
        // 80 to 172.
        p.fillRect(screen, QColor(0, 0, 0, 70));
        p.fillRect(QRectF(screen.left(), 150, screen.width(), 3), QColor(120, 220, 255, 70));
    });
}

// ---------------------------------------------------------------- the cosmos data sale

QImage netBackground() {
    // The links and nodes are kept to y = 250 to 420, below the console that ends at 220. Their
    // lowest part runs under the darkened strip that starts at 388.
    const QSize size(560, 432);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(QPointF(0, 0), QSizeF(size));
        deepSpace(p, r, 5501, QColor(20, 50, 110), QColor(80, 30, 100), 0.3, 12);
        galaxy(p, QPointF(470, 90), 70, 0.4, 25, QColor(255, 230, 190), QColor(120, 150, 255), 5502);
        // the net's links between the screens
        Rng rng(5503);
        p.setPen(QPen(QColor(90, 200, 255, 60), 1));
        QPointF nodes[14];
        for (QPointF& n : nodes) n = QPointF(rng.range(10, 550), rng.range(250, 420));
        // Multiplying by 5, which shares no factor with 14, gives each node a different target, so
        // every node has one link going out and one coming in. No node links to itself. From node
        // 0 the chain runs 0, 3, 4, 9, 6, 5 and back to 0.
        for (int i = 0; i < 14; ++i) p.drawLine(nodes[i], nodes[(i * 5 + 3) % 14]);
        // Drawn after the links so that the glows cover the line ends.
        for (const QPointF& n : nodes) glow(p, n, 4, QColor(140, 220, 255));
        console(p, QRectF(10, 40, 540, 180));
        calm(p, QRectF(0, 388, size.width(), 44), 150);
    });
}

// The disc scales with the inner rectangle, but the eye is in fixed pixels, so another button size
// would need new eye measures.
QImage revealFace() {
    return glyphFace({44, 44}, QColor(28, 52, 86), [](QPainter& p, const QRectF& in) {
        const QPointF c = in.center();
        p.setPen(QPen(QColor(120, 200, 255), 1.5));
        p.setBrush(QColor(10, 20, 40));
        p.drawEllipse(c, in.width() * 0.38, in.width() * 0.38);
        QPainterPath eye;
        eye.moveTo(c.x() - 12, c.y());
        // A quadratic curve rises to half the height of its control point, so a control 10 pixels
        // away gives a lid 5 pixels high. The eye is therefore 24 wide and 10 tall, which just
        // holds the iris of radius 4.5.
        eye.quadTo(c.x(), c.y() - 10, c.x() + 12, c.y());
        eye.quadTo(c.x(), c.y() + 10, c.x() - 12, c.y());
        p.setBrush(QColor(230, 240, 255));
        p.drawPath(eye);
        p.setBrush(QColor(40, 120, 200));
        p.drawEllipse(c, 4.5, 4.5);
        p.setBrush(Qt::black);
        p.drawEllipse(c, 2, 2);
    });
}

QImage sellFace() {
    return glyphFace({44, 44}, QColor(30, 90, 50), [](QPainter& p, const QRectF& in) {
        const QPointF c = in.center();
        p.setPen(QPen(QColor(170, 230, 255), 1.2));
        p.setBrush(QColor(30, 80, 150));
        p.drawEllipse(c, 13, 13);
        p.setBrush(Qt::NoBrush);
        // Half as wide as the globe or less but just as tall, this ellipse reads as a meridian;
        // the line after it is the equator.
        p.drawEllipse(c, 6, 13);
        p.drawLine(c - QPointF(13, 0), c + QPointF(13, 0));
        // Placed in the globe's lower right quarter and drawn last, with a dark outline so that it
        // reads over the blue. The sign is not ASCII, so the file must stay in an encoding the
        // compiler reads correctly.
        outlinedText(p, QRectF(c.x() + 1, c.y() + 1, 15, 15), Qt::AlignCenter, QStringLiteral("€"), sans(13, true),
                     QColor(255, 220, 80), QColor(0, 0, 0), 2);
    });
}

QImage saveFace() {
    return glyphFace({44, 44}, QColor(86, 60, 28), [](QPainter& p, const QRectF& in) {
        const QRectF box(in.left() + 7, in.top() + 9, in.width() - 14, in.height() - 16);
        p.setPen(QPen(QColor(40, 30, 20), 1));
        p.setBrush(
            ramp(box.topLeft(), box.bottomLeft(), QColor(200, 190, 170), QColor(160, 150, 130), QColor(110, 100, 90)));
        p.drawRect(box);
        p.setBrush(QColor(60, 50, 40));
        p.drawRect(QRectF(box.center().x() - 6, box.top() + 5, 12, 4));
        p.setBrush(QColor(250, 250, 240));
        // The sheet starts 5 pixels above the drawer and is 7 tall, so it overlaps the drawer's
        // top edge by 2 and appears to stick out of it. Drawn earlier, that overlap would be
        // hidden.
        p.drawRect(QRectF(box.left() + 4, box.top() - 5, box.width() - 8, 7));
    });
}

QImage tickFace() {
    return glyphFace({40, 40}, QColor(30, 100, 50), [](QPainter& p, const QRectF& in) {
        QPainterPath tick;
        tick.moveTo(in.left() + 8, in.center().y());
        tick.lineTo(in.center().x() - 2, in.bottom() - 9);
        tick.lineTo(in.right() - 7, in.top() + 8);
        // The same path is stroked twice: black at 6, then green at 3.5, which leaves a dark edge
        // of 1.25 pixels on both sides.
        p.setPen(QPen(QColor(0, 0, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        p.setPen(QPen(QColor(140, 255, 150), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
    });
}

QImage crossFace() {
    return glyphFace({40, 40}, QColor(120, 30, 28), [](QPainter& p, const QRectF& in) {
        const QRectF x = in.adjusted(9, 9, -9, -9);
        // Both diagonals are finished in black before either is drawn in red. Outlining one
        // diagonal completely and then the other would put a black edge across the first at the
        // crossing.
        for (auto [w, c] : {std::pair{6.0, QColor(0, 0, 0)}, std::pair{3.5, QColor(255, 150, 140)}}) {
            p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(x.topLeft(), x.bottomRight());
            p.drawLine(x.topRight(), x.bottomLeft());
        }
    });
}

QImage moreFace() {
    return glyphFace({40, 40}, QColor(28, 52, 86), [](QPainter& p, const QRectF& in) {
        const QPointF c = in.center() - QPointF(3, 3);
        p.setPen(QPen(QColor(200, 230, 255), 2.5));
        p.setBrush(QColor(60, 110, 170, 120));
        p.drawEllipse(c, 8, 8);
        p.setPen(QPen(QColor(200, 230, 255), 4, Qt::SolidLine, Qt::RoundCap));
        // The handle starts about 8.5 pixels from the lens centre, within the width of the lens
        // rim, so the round cap joins the two without a gap.
        p.drawLine(c + QPointF(6, 6), c + QPointF(13, 13));
    });
}

QImage buyersPanel() {
    const QSize size(348, 152);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(QPointF(0, 0), QSizeF(size));
        p.fillRect(
            r, ramp(QPointF(0, 0), QPointF(0, size.height()), QColor(10, 22, 44), QColor(6, 12, 26), QColor(2, 4, 10)));
        Rng rng(5601);
        QPointF nodes[18];
        for (QPointF& n : nodes) n = QPointF(rng.range(8, 340), rng.range(8, 144));
        p.setPen(QPen(QColor(90, 170, 255, 45), 1));
        // Steps of 7 round the 18 nodes make one ring through all of them, since 7 and 18 share no
        // factor. Steps of 3 make three separate loops of six, such as 0, 3, 6, 9, 12, 15.
        // Together they give each node four links and leave no part of the net detached. A
        // different node count changes this pattern.
        for (int i = 0; i < 18; ++i) {
            p.drawLine(nodes[i], nodes[(i + 7) % 18]);
            p.drawLine(nodes[i], nodes[(i + 3) % 18]);
        }
        for (const QPointF& n : nodes) glow(p, n, 3, QColor(120, 200, 255, 160));
        // Covers the upper 86 rows after the net is drawn, so links and glows are both subdued
        // there while the lower part stays brighter.
        p.fillRect(QRectF(0, 0, size.width(), 86), QColor(0, 0, 0, 110));
    });
}

// ---------------------------------------------------------------- the cargo upgrade

QImage holdBackground() {
    const QSize size(416, 324);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(QPointF(0, 0), QSizeF(size));
        metalPanel(p, r, QColor(50, 58, 72));
        // the recipe's side and the hold's side, three bays built and one being built
        p.fillRect(QRectF(8, 40, 242, 250), QColor(8, 12, 20, 230));
        const QRectF hold(256, 40, 152, 250);
        p.fillRect(hold, QColor(8, 12, 20, 230));
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row. The pitch of 72 by 58 against a bay of 66
            // by 52 leaves 6 pixel gaps. Bay 3 lands at (334, 230) and ends at (400, 282), 8
            // pixels short of the hold's right and bottom edges.
            const QRectF bay(hold.left() + 6 + (i % 2) * 72, hold.bottom() - 118 + (i / 2) * 58, 66, 52);
            const bool novo = i == 3;
            p.setBrush(novo ? QColor(30, 40, 60, 120) : QColor(30, 40, 60));
            // Pen and brush are set again on each pass, so nothing left over from the previous bay
            // or crate affects this one.
            p.setPen(novo ? QPen(QColor(255, 200, 80, 180), 1, Qt::DashLine) : QPen(QColor(70, 90, 120), 1));
            p.drawRect(bay);
            // The hue steps with the bay: 30, 80 and 130 for the three crates. The last bay stays
            // empty.
            if (!novo) crate(p, QRectF(bay.left() + 16, bay.top() + 10, 34, 34), QColor::fromHsv(30 + i * 50, 90, 150));
        }
        p.setPen(QPen(QColor(90, 140, 190, 160), 1));
        // Without this the frames below would be filled with the last bay's brush, painting over
        // the recipe's side and the crates.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(8, 40, 242, 250));
        p.drawRect(hold);
    });
}

// ---------------------------------------------------------------- the module installation

const QRectF kEntrance(85, 57, 48, 48);

// Shared by the still background and the animation, so the deck matches when one lies over the
// other. r bounds just the sky; the deck, entrance and pad are at fixed window coordinates. To
// move the scene, translate the painter as installationCell does, since changing r would shift the
// sky alone.
void installationDeck(QPainter& p, const QRectF& r) {
    deepSpace(p, r, 5701, QColor(40, 50, 110), QColor(70, 30, 80), 0.25, 10);
    // the platform's deck seen from above its entrance
    p.setPen(QPen(QColor(40, 44, 52), 1));
    // The ramp spans y = 30 to 260, the exact height of the deck, so its shading ends at the
    // deck's edges.
    p.setBrush(ramp(QPointF(0, 30), QPointF(0, 260), QColor(150, 156, 168), QColor(96, 102, 116), QColor(50, 54, 62)));
    QPainterPath deck;
    deck.addRoundedRect(QRectF(20, 30, 200, 230), 18, 18);
    p.drawPath(deck);
    p.setPen(QPen(QColor(70, 76, 88), 1));
    for (double y = 50; y < 250; y += 22) p.drawLine(QPointF(30, y), QPointF(210, y));
    // the entrance, open and lit
    p.setBrush(QColor(10, 14, 22));
    p.setPen(QPen(QColor(255, 200, 80), 2));
    p.drawRect(kEntrance);
    glow(p, kEntrance.center(), 30, QColor(255, 200, 90, 50));
    p.setPen(QPen(QColor(255, 200, 80, 200), 1, Qt::DashLine));
    p.drawRect(kEntrance.adjusted(-6, -6, 6, 6));
    // the pad where the package waits (the package's box at 61,147 64x64 takes its colour)
    p.setPen(QPen(QColor(120, 200, 255), 1.5));
    p.setBrush(QColor(20, 40, 60));
    // Leaves a 4 pixel margin round the package's box: 57 + 4 = 61 and 143 + 4 = 147. Its centre,
    // (93, 179), is where installationCell starts the tumble.
    p.drawRoundedRect(QRectF(57, 143, 72, 72), 6, 6);
}

QImage installationBackground() {
    const QSize size(470, 313);
    return paint(size, Qt::black, [&](QPainter& p) {
        installationDeck(p, QRectF(0, 0, size.width(), size.height()));
        console(p, QRectF(288, 8, 176, 280));
    });
}

// One cell: the package tumbles from the pad into the entrance, then the entrance flashes.
void installationCell(QPainter& p, const QRectF& cell, int frame) {
    p.save();
    // Set before the translation, while cell is still in strip coordinates. The deck is 470x313
    // and the cell 296x268, so without the clip it would spill over neighbouring cells.
    p.setClipRect(cell);
    // the window's background, as it lies under the animation at (-1, 14)
    p.translate(cell.topLeft() + QPointF(1, -14));
    // After the shift, window point (x, y) falls at (x + 1, y - 14) in the cell, so the entrance's
    // centre (109, 81) appears at (110, 67).
    installationDeck(p, QRectF(0, 0, 470, 313));
    const double t = frame / 8.0;
    // Both ends are in window coordinates, the same ones the deck was just drawn in.
    const QPointF from(93, 179), to = kEntrance.center();
    // The factor 1.4 makes the package arrive early and the limit of 1 holds it there. Frame 5
    // gives 0.625 * 1.4 = 0.875, or (107, 93.25); frame 6 gives 1.05, cut to 1. The flash below
    // starts at frame 6 for this reason, so change the two together.
    const QPointF at = from + (to - from) * std::min(1.0, t * 1.4);
    // Shrinks from 40 to 24 pixels to suggest depth. On arrival at frame 6 it is 28, with a
    // diagonal of about 40, so it fits the 48 pixel entrance at any angle.
    const double s = 40 - 16 * t;
    p.translate(at);
    // Comes after the translation to the package's position, and the crate is centred on the
    // origin, so it spins about its own middle. In the opposite order it would swing round the
    // window's corner.
    p.rotate(frame * 40.0);
    crate(p, QRectF(-s / 2, -s / 2, s, s), QColor(200, 150, 60));
    p.restore();
    // The restore above has dropped the clip along with the shift and rotation. The flash
    // therefore sets the clip again and adds the (1, -14) offset by hand.
    if (frame >= 6) {
        p.save();
        p.setClipRect(cell);
        // The radius grows by 8 a frame: 20, 28 and 36 for frames 6, 7 and 8.
        glow(p, cell.topLeft() + QPointF(1, -14) + kEntrance.center(), 20 + (frame - 6) * 8,
             QColor(255, 240, 160, 150));
        p.restore();
    }
}

QImage dragIcon() {
    return paint({32, 32}, Qt::transparent, [](QPainter& p) {
        // Uses the same colour as the crate in installationCell, so the dragged package and the
        // tumbling one look alike. The area round it stays transparent.
        crate(p, QRectF(3, 5, 24, 24), QColor(200, 150, 60));
        p.setPen(QPen(QColor(255, 255, 255), 1));
        p.drawLine(QPointF(1, 1), QPointF(9, 1));
        p.drawLine(QPointF(1, 1), QPointF(1, 9));
    });
}

// ---------------------------------------------------------------- the other commander

QImage contactBackground() {
    // The frames here are sized for pictures registered separately below; a change in a picture's
    // size calls for the matching change in its frame.
    const QSize size(792, 573);
    return paint(size, Qt::black, [&](QPainter& p) {
        QRectF r(QPointF(0, 0), QSizeF(size));
        deepSpace(p, r, 5801, QColor(30, 40, 100), QColor(90, 30, 60), 0.3, 12);
        metalPanel(p, QRectF(0, 0, size.width(), 70), QColor(56, 64, 80));
        // the talk's screen, the photo's frame and the offer's console
        monitorBezel(p, QRectF(140, 118, 390, 200), 6);
        // Slightly transparent, so a trace of what was painted beneath still shows through the
        // talk's screen.
        p.fillRect(QRectF(140, 118, 390, 200), QColor(4, 14, 24, 230));
        console(p, QRectF(560, 80, 220, 394));
        p.setPen(QPen(QColor(255, 200, 80, 160), 1));
        // The console call leaves its dark brush set; without this the photo's frame would be
        // filled a second time.
        p.setBrush(Qt::NoBrush);
        // At 100x102 it leaves 4 pixels on each side of a 92x94 photo.
        p.drawRect(QRectF(598, 86, 100, 102));
        // the other ship's window on the deck below the screen
        p.fillRect(QRectF(280, 318, 120, 90), QColor(0, 0, 0, 150));
        // Centred on the 120x90 window above, which hangs directly from the screen's bottom edge
        // at y = 318 and has room for the 104x72 ship picture.
        glow(p, QPointF(340, 363), 50, QColor(120, 200, 255, 40));
    });
}

// Noise comes first and a half transparent head and shoulders go over it, so the grain still shows
// through the figure.
QImage noPhoto() {
    return paint({92, 94}, QColor(20, 24, 30), [](QPainter& p) {
        Rng rng(5901);
        for (int y = 0; y < 94; y += 2)
            for (int x = 0; x < 92; x += 2) {
                // Works in 2x2 blocks for a coarse grain. The grey stays below 160, so adding 10
                // to the blue cannot exceed 255.
                const int v = 40 + rng.below(120);
                p.fillRect(QRectF(x, y, 2, 2), QColor(v, v, v + 10));
            }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawEllipse(QPointF(46, 36), 16, 18);
        // Reaches y = 98, 4 pixels past the bottom edge, so the shoulders run out of the picture.
        p.drawRoundedRect(QRectF(16, 58, 60, 40), 14, 14);
    });
}

// The index must follow the order of the fotos array in the registration block, as that is what
// pairs a face with its picture name. Fields that a case leaves out keep the FaceParams defaults;
// the uniform is common to all.
FaceParams commander(int which) {
    FaceParams f;
    f.uniform = 1;
    switch (which) {
    case 0:  // Gustavo Serrano
        f.skin = QColor(210, 165, 130);
        f.hair = QColor(50, 40, 35);
        f.age = 0.5;
        f.hairStyle = 6;
        f.beard = 2;
        f.clothes = QColor(50, 60, 90);
        f.background = QColor(60, 70, 90);
        f.badge = QColor(200, 80, 60);
        f.jaw = 0.9;
        f.smile = 0.1;
        break;
    case 1:  // Iolanda Valadares
        f.female = true;
        f.skin = QColor(230, 190, 160);
        f.hair = QColor(120, 60, 30);
        f.hairStyle = 8;
        f.age = 0.3;
        f.clothes = QColor(90, 40, 70);
        f.background = QColor(80, 60, 90);
        f.smile = 0.6;
        f.badge = QColor(120, 200, 255);
        break;
    case 2:  // Gervasio Lacerda
        f.skin = QColor(190, 140, 110);
        f.hair = QColor(160, 160, 160);
        f.age = 0.8;
        f.hairStyle = 7;
        f.beard = 1;
        f.glasses = true;
        f.clothes = QColor(40, 70, 60);
        f.background = QColor(50, 80, 70);
        f.badge = QColor(240, 200, 80);
        break;
    // Serves index 3 and also any other value outside 0 to 2, so an added photo without its own
    // case would repeat this face.
    default:  // Yasmina
        f.female = true;
        f.skin = QColor(160, 110, 80);
        f.hair = QColor(20, 16, 14);
        f.hairStyle = 5;
        f.age = 0.25;
        f.clothes = QColor(30, 50, 110);
        f.background = QColor(40, 50, 90);
        f.smile = 0.4;
        f.badge = QColor(255, 120, 220);
        break;
    }
    return f;
}

QImage otherShipPicture() {
    return paint({104, 72}, Qt::black, [](QPainter& p) {
        QRectF r(0, 0, 104, 72);
        deepSpace(p, r, 5951, QColor(30, 40, 90), QColor(60, 20, 60), 0.2, 6);
        // Centred in the 104x72 picture; the length of 80 leaves 12 pixels at either end before
        // the tilt.
        otherShip(p, QPointF(52, 36), 80, -15, QColor(170, 90, 70));
    });
}

// The closure copies size, words and colour, so the face can be drawn after this call has
// returned. The control name is used at once to build the key and is not kept.
void contactFace(const char* control, QSize size, const QString& words, QColor colour) {
    art::addNamedPicture(
        QStringLiteral("DispNaveCmd2/") + QLatin1String(control), PictureKind::Window, size,
        [size, words, colour] { return wordFace(size, words, QColor(255, 240, 190), colour, sans(11, true)); });
}

// Registers an alias: the source is looked up by name when the alias is drawn, not here, so it
// need not be registered yet at this point. The size is stated by hand and has to agree with the
// source's. Both names become QStrings immediately, so callers may pass pointers into temporaries.
void reuse(const char* name, const char* from, QSize size) {
    art::addNamedPicture(QString::fromUtf8(name), PictureKind::Window, size,
                           [f = QString::fromUtf8(from)] { return art::drawnNamedPicture(f); });
}

}  // namespace

// Sizes are given twice, here and inside the drawing functions, and the two must be kept equal.
ORX_PICTURES(trade_windows) {
    art::addNamedPicture("PClist/ImageBase", PictureKind::Window, {791, 572}, viewerBackground);
    art::addNamedPicture("PClist/ImageOff", PictureKind::Window, {612, 116}, viewerShutter);
    art::addNamedPicture("PClist/PainelOff", PictureKind::Window, {303, 252}, itemStandby);
    reuse("PClist/Pic2Base", "BasesEspaciais/Pic2Base", {376, 378});
    reuse("PClist/FotoGestor", "BasesEspaciais/FotoGestor", {86, 86});
    reuse("PClist/Sair", "BasesEspaciais/Sair", {47, 30});
    // The byte arrays last until the reuse call ends, which is long enough because it converts
    // both names. These tabs are aliases of aliases: the BasesEspaciais entries themselves fetch
    // DispDadosGerais pictures. The spelling, including the space in one name, must match the list
    // used there.
    for (const char* tab : {"Operacionais", "Recursos", "Suporte Tecnico", "Lazer", "Diversos"})
        reuse((QByteArray("PClist/SSTab1/") + tab).constData(),
              (QByteArray("BasesEspaciais/SSTab1/") + tab).constData(), {20, 20});

    art::addNamedPicture("eCommerce/Background", PictureKind::Window, {560, 432}, netBackground);
    art::addNamedPicture("eCommerce/BotActivaInf", PictureKind::Window, {44, 44}, revealFace);
    art::addNamedPicture("eCommerce/VendeNetInfo", PictureKind::Window, {44, 44}, sellFace);
    art::addNamedPicture("eCommerce/BotGuardaInf", PictureKind::Window, {44, 44}, saveFace);
    art::addNamedPicture("eCommerce/BotAceitar", PictureKind::Window, {40, 40}, tickFace);
    art::addNamedPicture("eCommerce/BotRegeitar", PictureKind::Window, {40, 40}, crossFace);
    art::addNamedPicture("eCommerce/BotMaisOfertas", PictureKind::Window, {40, 40}, moreFace);
    art::addNamedPicture("eCommerce/SSPanelComercial", PictureKind::Window, {348, 152}, buyersPanel);

    art::addNamedPicture("Upgrades/Background", PictureKind::Window, {416, 324}, holdBackground);

    art::addNamedPicture("InstModPC/Background", PictureKind::Window, {470, 313}, installationBackground);
    // The size is three cells each way: 3 * 296 = 888 and 3 * 268 = 804.
    art::addNamedPicture("InstModPC/PictureClip1", PictureKind::Window, {888, 804}, [] {
        return strip3x3({296, 268}, installationCell);
    });
    // Fetches a numbered picture when drawn. It is the same number that the docked screen's
    // Engenharia icon sets on its plinth.
    art::addNamedPicture("InstModPC/Pack1", PictureKind::Window, {64, 64}, [] { return art::drawnPicture(85); });
    art::addNamedPicture("InstModPC/Pack1.DragIcon", PictureKind::Icon, {32, 32}, dragIcon);

    art::addNamedPicture("DispNaveCmd2/Background", PictureKind::Window, {792, 573}, contactBackground);
    contactFace("BotContactar", {164, 19}, QStringLiteral("Contactar Cmd."), QColor(28, 52, 86));
    contactFace("BotFimContacto", {164, 19}, QStringLiteral("Fim de Contacto"), QColor(120, 30, 28));
    contactFace("BotComprar", {84, 19}, QStringLiteral("Comprar"), QColor(30, 100, 50));
    contactFace("BotVender", {84, 19}, QStringLiteral("Vender"), QColor(120, 70, 20));
    contactFace("BotFichaCmd", {36, 19}, QStringLiteral("Cmd."), QColor(28, 52, 86));
    contactFace("BotVerStk", {36, 19}, QStringLiteral("STK"), QColor(28, 52, 86));
    art::addNamedPicture("DispNaveCmd2/ImageFoto", PictureKind::Window, {92, 94}, noPhoto);
    const char* fotos[] = {"DispNaveCmd2/FotoGustavo", "DispNaveCmd2/FotoIolanda", "DispNaveCmd2/FotoGervasio",
                           "DispNaveCmd2/FotoYasmina"};
    // i is captured by value, so each entry keeps its own index after the loop has moved on; a
    // reference would refer to a variable that no longer exists.
    for (int i = 0; i < 4; ++i)
        art::addNamedPicture(fotos[i], PictureKind::Window, {92, 94}, [i] {
            return portraitImage({92, 94}, commander(i));
        });
    art::addNamedPicture("DispNaveCmd2/ImageNave", PictureKind::Window, {104, 72}, otherShipPicture);
}
