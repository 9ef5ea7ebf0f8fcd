#include "media/PictureCodec.h"

#include <lz4.h>
#include <lz4hc.h>

namespace media {

PackedPicture packPicture(const QImage& image)
{
    PackedPicture out;
    if (image.isNull()) return out;
    QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool opaque = true;
    for (int y = 0; y < img.height() && opaque; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255) {
                opaque = false;
                break;
            }
    }
    if (opaque) img = img.convertToFormat(QImage::Format_RGB32);
    out.size = img.size();
    out.alpha = !opaque;
    // 32-bit rows have no padding, so the rows are one run of bytes.
    const int raw = int(img.sizeInBytes());
    out.bytes.resize(LZ4_compressBound(raw));
    const int n = LZ4_compress_HC(reinterpret_cast<const char*>(img.constBits()), out.bytes.data(), raw,
                                  int(out.bytes.size()), LZ4HC_CLEVEL_MAX);
    out.bytes.resize(n);
    return out;
}

QImage unpackPicture(const char* bytes, qsizetype length, QSize size, bool alpha)
{
    if (!bytes || length <= 0 || size.isEmpty()) return {};
    QImage img(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (img.isNull()) return {};
    const int raw = int(img.sizeInBytes());
    const int n = LZ4_decompress_safe(bytes, reinterpret_cast<char*>(img.bits()), int(length), raw);
    return n == raw ? img : QImage();
}

}  // namespace media
