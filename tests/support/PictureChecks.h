#pragma once
// Checks that pictures are drawings and tell apart: a fingerprint of the pixels, and how many
// colours a picture uses on a sampling grid (a blank or a flat fill has one).
#include <QByteArray>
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

}  // namespace testing_support
