#include "ui/Fonts.h"
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <memory>
#include <vector>

namespace ui {

QString installedFamily(const QString& family) {
    static const QHash<QString, QString> map = {
        {"arial", "Liberation Sans"},        {"ms sans serif", "Liberation Sans"},
        {"microsoft sans serif", "Liberation Sans"}, {"tahoma", "Liberation Sans"},
        {"verdana", "Liberation Sans"},      {"helvetica", "Liberation Sans"},
        {"times new roman", "Liberation Serif"}, {"ms serif", "Liberation Serif"},
        {"courier new", "Liberation Mono"},  {"courier", "Liberation Mono"},
        {"arial narrow", "Liberation Sans Narrow"},
    };
    return map.value(family.trimmed().toLower(), family);
}

QFont gameFont(const QString& family, double points, bool bold, bool italic, bool underline) {
    QFont f(installedFamily(family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

namespace {

struct WarmUp {
    std::vector<QFont> fonts;
    size_t next = 0;
    bool started = false;
};

WarmUp& warmUp() {
    static WarmUp w;
    return w;
}

// The letters of the game's texts: Portuguese, digits and signs.
const QString& letters() {
    static const QString s = [] {
        QString t;
        for (char16_t c = 0x20; c < 0x7F; ++c) t += QChar(c);
        return t + QStringLiteral("ÁÀÂÃÉÊÍÓÔÕÚÇáàâãéêíóôõúüçºª°€«»");
    }();
    return s;
}

void warmUpNext() {
    WarmUp& w = warmUp();
    if (w.next >= w.fonts.size()) return;
    const QFont& f = w.fonts[w.next++];
    // Drawn as a window's backing store takes them, at each quarter pixel a letter may start on.
    const QFontMetrics m(f);
    QImage scratch(QSize(m.horizontalAdvance(letters()) + 2, m.height()), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    QPainter p(&scratch);
    p.setFont(f);
    for (double x : {0.0, 0.25, 0.5, 0.75}) p.drawText(QPointF(x, m.ascent()), letters());
    p.end();
    QTimer::singleShot(0, [] { warmUpNext(); });
}

}  // namespace

void warmUpGameFonts() {
    WarmUp& w = warmUp();
    if (w.started) return;
    w.started = true;
    // "Arial" and "MS Sans Serif" (one family here) at 8.25, 9 and 9.75 points, plain and bold,
    // carry most texts; the flight screen's console and the crew screen add the narrow family
    // and the small print.
    for (double points : {8.25, 9.0, 9.75})
        for (bool bold : {false, true}) w.fonts.push_back(gameFont(QStringLiteral("Arial"), points, bold));
    w.fonts.push_back(gameFont(QStringLiteral("Arial Narrow"), 8.25));
    w.fonts.push_back(gameFont(QStringLiteral("Arial Narrow"), 11.25));
    w.fonts.push_back(gameFont(QStringLiteral("Arial"), 7));
    warmUpNext();
}

bool gameFontsWarm() {
    const WarmUp& w = warmUp();
    return w.started && w.next >= w.fonts.size();
}

}  // namespace ui
