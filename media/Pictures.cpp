#include "media/Pictures.h"

#include <QHash>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QDebug>
#include <algorithm>
#include <optional>

namespace media {
namespace {

struct Entry {
    PictureInfo info;
    Drawing draw;
    bool drawn = false;
    QImage image;
    // Made on first pixmap lookup: a QPixmap, even an empty one, needs the GUI application,
    // and registration runs before it exists.
    std::optional<QPixmap> pixmap;
};

// Families register from static initialisers, so the tables must exist before any of them runs.
struct Registry {
    QRecursiveMutex mutex;  // a drawing may compose other pictures
    QHash<int, Entry> byId;
    QHash<QString, Entry> byName;
};

Registry& registry()
{
    static Registry r;
    return r;
}

QString& currentFamily()
{
    static QString family;
    return family;
}

const QImage& imageOf(Entry& e)
{
    if (!e.drawn) {
        e.drawn = true;
        if (e.draw) e.image = e.draw();
        // A drawing made at a different size would break layouts built on the catalogue size.
        if (!e.image.isNull() && e.info.size.isValid() && e.image.size() != e.info.size) {
            qWarning() << "picture drawn at" << e.image.size() << "instead of" << e.info.size;
            e.image = e.image.scaled(e.info.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    return e.image;
}

QPixmap pixmapOf(Entry& e)
{
    if (!e.pixmap) e.pixmap = QPixmap::fromImage(imageOf(e));
    return *e.pixmap;
}

}  // namespace

void addPicture(int id, PictureKind kind, QSize size, Drawing draw)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    Entry e;
    e.info = PictureInfo{kind, size, currentFamily()};
    e.draw = std::move(draw);
    r.byId.insert(id, std::move(e));
}

void addNamedPicture(const QString& name, PictureKind kind, QSize size, Drawing draw)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    Entry e;
    e.info = PictureInfo{kind, size, currentFamily()};
    e.draw = std::move(draw);
    r.byName.insert(name, std::move(e));
}

QPixmap picture(int id)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byId.find(id);
    return it == r.byId.end() ? QPixmap() : pixmapOf(*it);
}

QImage pictureImage(int id)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byId.find(id);
    return it == r.byId.end() ? QImage() : imageOf(*it);
}

QPixmap namedPicture(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? QPixmap() : pixmapOf(*it);
}

QImage namedPictureImage(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? QImage() : imageOf(*it);
}

bool hasPicture(int id)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.byId.contains(id);
}

bool hasNamedPicture(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    return r.byName.contains(name);
}

PictureInfo pictureInfo(int id)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byId.find(id);
    return it == r.byId.end() ? PictureInfo{} : it->info;
}

PictureInfo namedPictureInfo(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? PictureInfo{} : it->info;
}

QList<int> pictureIds()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QList<int> ids = r.byId.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

QStringList pictureNames()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList names = r.byName.keys();
    names.sort();
    return names;
}

namespace detail {
FamilyScope::FamilyScope(const char* family) { currentFamily() = QString::fromLatin1(family); }
FamilyScope::~FamilyScope() { currentFamily().clear(); }
}  // namespace detail

}  // namespace media
