#include "app/FotoComandante.h"
#include "ui/FolderFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <cstdlib>

namespace app {

namespace {

quint16 u16(const QByteArray& b, qint64 at) {
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}
quint32 u32(const QByteArray& b, qint64 at) {
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}

// The bytes a device-independent bitmap's pixels take at the least, from its header at `at`;
// -1 when the header cannot be read. Run-length rows end each with a two-byte mark and hold
// runs of at most 255 pixels; an icon's picture carries its mask of one bit per pixel too.
qint64 dibPixelBytes(const QByteArray& b, qint64 at, bool icon) {
    const quint32 header = u32(b, at);
    qint64 w, h, bits, compression = 0;
    if (header == 12) {
        w = u16(b, at + 4);
        h = u16(b, at + 6);
        bits = u16(b, at + 10);
    } else if (header >= 40) {
        w = qint32(u32(b, at + 4));
        h = std::abs(qint64(qint32(u32(b, at + 8))));
        bits = u16(b, at + 14);
        compression = u32(b, at + 16);
    } else {
        return -1;
    }
    if (icon) h /= 2;  // the colours, then the mask
    if (w <= 0 || h <= 0 || bits == 0) return -1;
    const auto stride = [&](qint64 bpp) { return (w * bpp + 31) / 32 * 4; };
    qint64 need;
    switch (compression) {
    case 0:  // uncompressed
    case 3:  // with colour masks
        need = stride(bits) * h;
        break;
    case 1:  // run-length, 8 or 4 bits
    case 2: need = ((w + 254) / 255 * 2 + 2) * h; break;
    default: return 0;  // an embedded JPEG or PNG: its own reader checks it
    }
    return icon ? need + stride(1) * h : need;
}

// The file is long enough for every pixel its header declares.
bool holdsItsPixels(const QByteArray& b, const QByteArray& format) {
    const qint64 size = b.size();
    if (format == "bmp") {
        const qint64 need = dibPixelBytes(b, 14, false);
        return need >= 0 && qint64(u32(b, 10)) + need <= size;
    }
    // an icon: each picture lies inside the file and holds its own pixels
    const int count = u16(b, 4);
    if (count == 0 || 6 + qint64(count) * 16 > size) return false;
    for (int i = 0; i < count; ++i) {
        const qint64 entry = 6 + qint64(i) * 16;
        const qint64 length = u32(b, entry + 8), offset = u32(b, entry + 12);
        if (offset + length > size) return false;
        if (b.mid(offset, 4) == QByteArray("\x89PNG", 4)) continue;
        const qint64 need = dibPixelBytes(b, offset, true);
        if (need < 0 || qint64(u32(b, offset)) + need > length) return false;
    }
    return true;
}

}  // namespace

QImage loadPhoto(const QString& path, QSize portrait) {
    // the whole file at once: what is checked is what is read
    QByteArray bytes;
    if (ui::readRegularFile(path, kMaxPhotoBytes, &bytes) != ui::FolderFileRead::Read || bytes.isEmpty()) return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader(&buffer);
    // the content decides, whatever the name says; only the two kinds the game takes
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(256);
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "ico") return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPhotoSide || size.height() > kMaxPhotoSide) return {};
    // a file cut short would be read into a picture of its declared size, mostly unwritten
    if (!holdsItsPixels(bytes, format)) return {};

    QImage image;
    if (!reader.read(&image) || image.isNull()) return {};
    if (!portrait.isValid() || portrait.isEmpty()) return image;
    return image.scaled(portrait, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace app
