#pragma once
// Twips (1440 to the inch, 15 to a pixel at 96 dpi) and the flight form's centimetres.
#include <QRect>
#include <cmath>

namespace ui {

constexpr double kTwipsPerPixel = 15.0;
constexpr double kTwipsPerCm = 567.0;

inline int twipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline double pxToTwips(int px) { return px * kTwipsPerPixel; }

// Edges are rounded, not sizes, so controls that touch in twips touch on screen.
inline QRect twipsRect(double left, double top, double width, double height) {
    const int x0 = twipsToPx(left), y0 = twipsToPx(top);
    const int x1 = twipsToPx(left + width), y1 = twipsToPx(top + height);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

// A container's coordinate system: how many twips one unit holds.
struct Scale {
    double twipsPerUnit = 1.0;
    double originX = 0.0, originY = 0.0;  // ScaleLeft / ScaleTop, in units
    static Scale twips() { return {}; }
    static Scale centimetres() { return {kTwipsPerCm, 0.0, 0.0}; }
    double toTwipsX(double u) const { return (u - originX) * twipsPerUnit; }
    double toTwipsY(double u) const { return (u - originY) * twipsPerUnit; }
    double fromPxX(int px) const { return pxToTwips(px) / twipsPerUnit + originX; }
    double fromPxY(int px) const { return pxToTwips(px) / twipsPerUnit + originY; }
    QRect rect(double l, double t, double w, double h) const {
        return twipsRect(toTwipsX(l), toTwipsY(t), w * twipsPerUnit, h * twipsPerUnit);
    }
};

}  // namespace ui
