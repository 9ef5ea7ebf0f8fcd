/*
 * Packs pictures as LZ4-compressed pixel rows and unpacks them again, large ones in parallel.
 * Packing picks the pixel format from the alpha values, splits the rows into bands and, with more
 * than one band, puts a table of packed lengths in front. Unpacking needs the same size, alpha
 * flag and band count, which travel beside the bytes and not in them. Both directions share
 * rowsPerBand, so changing it makes banded data packed earlier unreadable.
 */
#include "media/PictureCodec.h"

#include <QSemaphore>
#include <QThreadPool>
#include <QtEndian>
#include <lz4.h>
#include <lz4hc.h>
#include <algorithm>
#include <atomic>
#include <vector>

namespace media {
namespace {

// Bands of about a quarter of a megabyte: unpacking one takes a fraction of a millisecond, so
// the work of starting a band elsewhere pays only from there on.
constexpr qsizetype kBandBytes = 256 * 1024;
constexpr int kMaxBands = 4;

int bandsFor(const QImage& img)
{
    // A 512 x 512 picture has 1048576 bytes and gets 4 bands; one of 256 x 256 gets 1. Capping by
    // the height avoids more bands than rows.
    return int(std::clamp<qsizetype>(img.sizeInBytes() / kBandBytes, 1, std::min(kMaxBands, img.height())));
}

// Rounds up, so the last band takes what remains: 10 rows in 4 bands give 3, 3, 3 and 1.
int rowsPerBand(int height, int bands) { return (height + bands - 1) / bands; }

QByteArray compress(const uchar* from, int length)
{
    QByteArray out(LZ4_compressBound(length), Qt::Uninitialized);
    const int n = LZ4_compress_HC(reinterpret_cast<const char*>(from), out.data(), length, int(out.size()),
                                  LZ4HC_CLEVEL_MAX);
    out.resize(n);
    return out;
}

bool decompress(const char* from, int length, uchar* to, int expected)
{
    // LZ4 returns the number of bytes written, or a negative number for malformed input, so only
    // an exact fit passes.
    return LZ4_decompress_safe(from, reinterpret_cast<char*>(to), length, expected) == expected;
}

}  // namespace

PackedPicture packPicture(const QImage& image)
{
    PackedPicture out;
    if (image.isNull()) return out;
    QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    bool opaque = true;
    // One pixel that is not fully opaque settles the question and ends both loops.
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
    out.bands = bandsFor(img);
    // 32-bit rows have no padding, so a band of rows is one run of bytes.
    const int rows = rowsPerBand(img.height(), out.bands);
    QByteArray lengths, packed;
    for (int b = 0; b < out.bands; ++b) {
        const int first = b * rows, count = std::min(rows, img.height() - first);
        const QByteArray band = compress(img.constScanLine(first), count * int(img.bytesPerLine()));
        // Stored little-endian, so the table reads the same on machines of either byte order.
        const quint32 n = qToLittleEndian(quint32(band.size()));
        lengths.append(reinterpret_cast<const char*>(&n), sizeof n);
        packed += band;
    }
    out.bytes = out.bands > 1 ? lengths + packed : packed;
    return out;
}

QImage unpackPicture(const char* bytes, qsizetype length, QSize size, bool alpha, int bands)
{
    if (!bytes || length <= 0 || size.isEmpty() || bands < 1 || bands > size.height()) return {};
    QImage img(size, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (img.isNull()) return {};
    // A single band has no length table; the bytes are the packed block itself.
    if (bands == 1) return decompress(bytes, int(length), img.bits(), int(img.sizeInBytes())) ? img : QImage();

    struct Band {
        const char* from;
        int length;
        uchar* to;
        int expected;
    };
    // Four bands make a table of 16 bytes, and the first packed block starts right behind it.
    const qsizetype head = qsizetype(sizeof(quint32)) * bands;
    if (length < head) return {};
    const int rows = rowsPerBand(size.height(), bands);
    std::vector<Band> work;
    qsizetype at = head;
    for (int b = 0; b < bands; ++b) {
        const quint32 n = qFromLittleEndian<quint32>(bytes + sizeof(quint32) * b);
        const int first = b * rows, count = std::min(rows, size.height() - first);
        // Checked before at moves on, so length - at cannot go negative and no band reads past the
        // input.
        if (count <= 0 || n > quint64(length - at)) return {};
        work.push_back(Band{bytes + at, int(n), img.scanLine(first), count * int(img.bytesPerLine())});
        at += n;
    }
    // Leftover bytes mean that the table and the data disagree.
    if (at != length) return {};

    // The other bands unpack on the pool's threads while this one does the first.
    std::atomic<bool> ok{true};
    QSemaphore done;
    // Each task gets its own copy of the band and writes to separate rows, so the pixels need no
    // lock.
    for (size_t b = 1; b < work.size(); ++b)
        QThreadPool::globalInstance()->start([&ok, &done, band = work[b]] {
            if (!decompress(band.from, band.length, band.to, band.expected)) ok = false;
            done.release();
        });
    if (!decompress(work[0].from, work[0].length, work[0].to, work[0].expected)) ok = false;
    // Waits for every pool task even after a failure, because the tasks still use ok, done and the
    // image's memory. With a single entry in work it acquires 0 and returns at once.
    done.acquire(int(work.size()) - 1);
    return ok ? img : QImage();
}

}  // namespace media
