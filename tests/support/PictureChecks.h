#pragma once
// Checks that pictures are drawings and tell apart: a fingerprint of the pixels, and how many
// colours a picture uses on a sampling grid (a blank or a flat fill has one); and a photo to store.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCryptographicHash>
#include <QImage>
#include <QSet>
#include <algorithm>

namespace testing_support {

inline int colourCount(const QImage& img) {
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += std::max(1, img.height() / 24))
        for (int x = 0; x < img.width(); x += std::max(1, img.width() / 24)) seen.insert(img.pixel(x, y));
    return int(seen.size());
}

inline QByteArray digest(const QImage& img) {
    const QImage i = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return QCryptographicHash::hash(QByteArrayView(i.constBits(), i.sizeInBytes()), QCryptographicHash::Sha1);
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

}  // namespace testing_support
