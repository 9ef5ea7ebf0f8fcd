#pragma once
// What the display windows' tests share: a fixture step that must hold, and a small photo.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <stdexcept>

namespace disp_test {

inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// A photo as the game stores one: PNG bytes of a square of one colour.
inline QByteArray fotoPng(QColor cor, int lado = 8) {
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(cor);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

}  // namespace disp_test
