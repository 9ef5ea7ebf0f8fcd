/*
 * Looks pictures up in a generated index, by number or by name, and unpacks them from the blob on
 * first use. A key leads to a position in kPackedTable, and the same position picks the slot where
 * the unpacked image and its pixmap are kept. The lookups read constant tables without a lock. The
 * slots and the pixmap map sit in one Store behind one mutex, which must be held around pixmapOf
 * and imageOf. Once a first pixmap exists, the stretch code in ui can call back for a ready-made
 * size of it.
 */
#include "media/Pictures.h"

#include "media/PictureCodec.h"
#include "ui/Stretch.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// The index the picture generator writes beside the blob.
struct Packed {
    unsigned short width, height;
    bool alpha;
    unsigned char bands;
    // offset counts bytes from the start of orxPictureBlob, and length is the packed size handed
    // to unpackPicture.
    unsigned offset, length;
};
struct Numbered {
    // Ascending in kNumberedTable, or the binary search in findNumbered misses entries.
    int id;
    unsigned char kind, family;
    int packed;
};
struct Named {
    const char* name;  // UTF-8; the table is in byte order
    unsigned char kind, family;
    int packed;
};
struct Shown {
    // Both are positions in kPackedTable. A base has one row for each extra size, so it can
    // repeat.
    int base, packed;  // in order of base
};

#include "picture_index.inc"

}  // namespace

extern "C" const char* orxPictureBlob();  // media/blobs/MediaBlobs.cpp

namespace media {
namespace {

struct Slot {
    // Set before unpacking starts, so a picture that fails to unpack is not tried again.
    bool unpacked = false;
    QImage image;
    std::optional<QPixmap> pixmap;  // needs the GUI application, so made only when asked for
};

struct Store {
    QMutex mutex;
    std::vector<Slot> cache = std::vector<Slot>(kPackedCount);
    // Keyed by QPixmap::cacheKey, which copies of a pixmap share until one of them is changed.
    QHash<qint64, int> byPixmap;  // the pixmaps handed out, to find their other sizes
};

Store& store()
{
    static Store s;
    return s;
}

const Numbered* findNumbered(int id)
{
    const Numbered* end = kNumberedTable + kNumberedCount;
    const Numbered* it = std::lower_bound(kNumberedTable, end, id, [](const Numbered& e, int key) { return e.id < key; });
    return it != end && it->id == id ? it : nullptr;
}

const Named* findNamed(const QString& name)
{
    const QByteArray key = name.toUtf8();
    const Named* end = kNamedTable + kNamedCount;
    const Named* it = std::lower_bound(kNamedTable, end, key,
                                       [](const Named& e, const QByteArray& k) { return std::strcmp(e.name, k.constData()) < 0; });
    return it != end && key == it->name ? it : nullptr;
}

// The caller holds the mutex. The reference outlives later calls because the cache gets its full
// size at the start and is not resized.
const QImage& imageOf(Store& s, int packed)
{
    Slot& slot = s.cache[size_t(packed)];
    if (!slot.unpacked) {
        slot.unpacked = true;
        const Packed& p = kPackedTable[packed];
        slot.image = unpackPicture(orxPictureBlob() + p.offset, p.length, QSize(p.width, p.height), p.alpha, p.bands);
    }
    return slot.image;
}

// pixmapOf installs this as the stretch hook and it calls pixmapOf in turn, so one of the two has
// to be declared ahead.
QPixmap readyMadeSize(const QPixmap& picture, QSize size);

QPixmap pixmapOf(Store& s, int packed)
{
    Slot& slot = s.cache[size_t(packed)];
    if (!slot.pixmap) {
        // The unpacked rows are already in the pixmap's own format: the pixmap shares them.
        slot.pixmap = QPixmap::fromImage(imageOf(s, packed));
        s.byPixmap.insert(slot.pixmap->cacheKey(), packed);
        // A static initialiser runs once, so the hook goes in with the first pixmap made. Before
        // that there is no pixmap it could recognise.
        static const bool installed = (ui::setReadyMadeSizes(&readyMadeSize), true);
        (void)installed;
    }
    return *slot.pixmap;
}

const Shown* shownBegin(int base)
{
    return std::lower_bound(kShownTable, kShownTable + kShownCount, base, [](const Shown& e, int b) { return e.base < b; });
}

// Returns base itself when size is its own, else tries the rows that share base. With rows (7,20),
// (7,21), (8,30), base 7 tries 20 and 21 and stops at the 8. The result is -1 when no size
// matches.
int packedAt(int base, QSize size)
{
    const Packed& p = kPackedTable[base];
    if (QSize(p.width, p.height) == size) return base;
    for (const Shown* it = shownBegin(base); it != kShownTable + kShownCount && it->base == base; ++it)
        if (QSize(kPackedTable[it->packed].width, kPackedTable[it->packed].height) == size) return it->packed;
    return -1;
}

QList<QSize> shownSizes(int base)
{
    QList<QSize> sizes;
    for (const Shown* it = shownBegin(base); it != kShownTable + kShownCount && it->base == base; ++it)
        sizes.append(QSize(kPackedTable[it->packed].width, kPackedTable[it->packed].height));
    return sizes;
}

// A linear scan, used for the warning text. If several keys share a picture, the first one found
// is named.
QString keyOf(int packed)
{
    for (int i = 0; i < kNumberedCount; ++i)
        if (kNumberedTable[i].packed == packed) return QString::number(kNumberedTable[i].id);
    for (int i = 0; i < kNamedCount; ++i)
        if (kNamedTable[i].packed == packed) return QString::fromUtf8(kNamedTable[i].name);
    return QStringLiteral("?");
}

// Takes the mutex itself, and a QMutex is not recursive, so code that holds it must not get here.
// An unknown cache key gives a null pixmap without a warning.
QPixmap readyMadeSize(const QPixmap& picture, QSize size)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    const auto it = s.byPixmap.constFind(picture.cacheKey());
    if (it == s.byPixmap.cend()) return {};
    const int packed = packedAt(*it, size);
    if (packed < 0) {
        // A screen stretches the picture to a size nobody told the drawings about.
        qWarning("picture %s is shown at %dx%d, a size it is not carried at", qPrintable(keyOf(*it)), size.width(),
                 size.height());
        return {};
    }
    return pixmapOf(s, packed);
}

PictureInfo infoOf(unsigned char kind, unsigned char family, int packed)
{
    const Packed& p = kPackedTable[packed];
    return PictureInfo{PictureKind(kind), QSize(p.width, p.height), QString::fromLatin1(kFamilies[family])};
}

QImage imageAt(int base, QSize size)
{
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    const int packed = packedAt(base, size);
    return packed < 0 ? QImage() : imageOf(s, packed);
}

}  // namespace

QPixmap picture(int id)
{
    const Numbered* e = findNumbered(id);
    if (!e) return {};
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    // The returned copy is made before the lock is released.
    return pixmapOf(s, e->packed);
}

QImage pictureImage(int id)
{
    const Numbered* e = findNumbered(id);
    if (!e) return {};
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    return imageOf(s, e->packed);
}

QPixmap namedPicture(const QString& name)
{
    const Named* e = findNamed(name);
    if (!e) return {};
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    return pixmapOf(s, e->packed);
}

QImage namedPictureImage(const QString& name)
{
    const Named* e = findNamed(name);
    if (!e) return {};
    Store& s = store();
    QMutexLocker lock(&s.mutex);
    return imageOf(s, e->packed);
}

bool hasPicture(int id) { return findNumbered(id) != nullptr; }
bool hasNamedPicture(const QString& name) { return findNamed(name) != nullptr; }

PictureInfo pictureInfo(int id)
{
    const Numbered* e = findNumbered(id);
    return e ? infoOf(e->kind, e->family, e->packed) : PictureInfo{};
}

PictureInfo namedPictureInfo(const QString& name)
{
    const Named* e = findNamed(name);
    return e ? infoOf(e->kind, e->family, e->packed) : PictureInfo{};
}

QList<int> pictureIds()
{
    QList<int> ids;
    for (int i = 0; i < kNumberedCount; ++i) ids.append(kNumberedTable[i].id);
    return ids;
}

QStringList pictureNames()
{
    QStringList names;
    for (int i = 0; i < kNamedCount; ++i) names.append(QString::fromUtf8(kNamedTable[i].name));
    // The table is in UTF-8 byte order; this puts the list in QString's own order.
    names.sort();
    return names;
}

// The size comes from the index at once, and unpacking waits until the function is called. An
// unknown id gives an invalid size and later a null pixmap.
ui::LaterPicture pictureLater(int id)
{
    return ui::LaterPicture{pictureInfo(id).size, [id] { return picture(id); }};
}

ui::LaterPicture namedPictureLater(const QString& name)
{
    return ui::LaterPicture{namedPictureInfo(name).size, [name] { return namedPicture(name); }};
}

QList<QSize> pictureShownSizes(int id)
{
    const Numbered* e = findNumbered(id);
    return e ? shownSizes(e->packed) : QList<QSize>();
}

QList<QSize> namedPictureShownSizes(const QString& name)
{
    const Named* e = findNamed(name);
    return e ? shownSizes(e->packed) : QList<QSize>();
}

QImage pictureImageAt(int id, QSize size)
{
    const Numbered* e = findNumbered(id);
    return e ? imageAt(e->packed, size) : QImage();
}

QImage namedPictureImageAt(const QString& name, QSize size)
{
    const Named* e = findNamed(name);
    return e ? imageAt(e->packed, size) : QImage();
}

}  // namespace media
