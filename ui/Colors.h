#pragma once
#include <QColor>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

// &HBBGGRR, as the game's colours are written: &HFFFF is yellow.
inline QColor bgr(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
inline uint32_t toBgr(const QColor& c) {
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

// How bright a colour looks, 0 (black) to 1 (white), and how far two colours stand apart in
// it, from 1 (alike) to 21 (black on white); lettering reads from about 3.
inline double relativeLuminance(const QColor& c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
inline double contrastRatio(double luminanceA, double luminanceB) {
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}
inline double contrastRatio(const QColor& a, const QColor& b) {
    return contrastRatio(relativeLuminance(a), relativeLuminance(b));
}

namespace colors {
inline QColor buttonFace() { return bgr(0xC0C0C0); }
inline QColor windowText() { return bgr(0x000000); }
inline QColor window() { return bgr(0xFFFFFF); }
inline QColor black() { return bgr(0x000000); }
inline QColor white() { return bgr(0xFFFFFF); }
inline QColor yellow() { return bgr(0x00FFFF); }
inline QColor red() { return bgr(0x0000FF); }
inline QColor green() { return bgr(0x00FF00); }
inline QColor lightGrey() { return bgr(0xC0C0C0); }
inline QColor darkGrey() { return bgr(0x808080); }
}  // namespace colors

}  // namespace ui
