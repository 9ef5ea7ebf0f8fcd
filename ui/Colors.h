#pragma once
#include <QColor>
#include <cstdint>

namespace ui {

// &HBBGGRR, as the game's colours are written: &HFFFF is yellow.
inline QColor bgr(uint32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }
inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }
inline uint32_t toBgr(const QColor& c) {
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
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
