/*
 * Keeps every registered picture in one shared table and draws it the first time it is asked for.
 * Registration stores only the details and the drawing function; drawnPicture and
 * drawnNamedPicture run that function once and hand out the kept image. Shown sizes live in maps
 * of their own and meet the pictures only in shownSizes and strayShownSizes, so either may be
 * registered first. One recursive mutex guards the tables.
 */
#include "media/art/Drawings.h"

#include <QHash>
#include <QMap>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <algorithm>
#include <map>

namespace art {
namespace {

struct Entry {
    Drawn drawn;
    bool done = false;
    QImage image;
};

// Families register from static initialisers, so the tables must exist before any of them runs.
struct Registry {
    QRecursiveMutex mutex;  // a drawing may reuse another picture
    std::map<int, Entry> byId;
    std::map<QString, Entry> byName;
    QMap<int, QList<QSize>> shownById;
    QMap<QString, QList<QSize>> shownByName;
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

Entry makeEntry(int id, const QString& name, media::PictureKind kind, QSize size, Drawing draw)
{
    Entry e;
    e.drawn.id = id;
    e.drawn.name = name;
    e.drawn.info = media::PictureInfo{kind, size, currentFamily()};
    e.drawn.draw = std::move(draw);
    return e;
}

const QImage& imageOf(Entry& e)
{
    // The flag is set before the drawing runs, so a drawing that asks for itself gets a null image
    // instead of recursing without end. A null result is kept too and not tried again.
    if (!e.done) {
        e.done = true;
        if (e.drawn.draw) e.image = e.drawn.draw();
    }
    return e.image;
}

void addShown(QList<QSize>& sizes, QSize size)
{
    if (!sizes.contains(size)) sizes.append(size);
}

}  // namespace

void addPicture(int id, media::PictureKind kind, QSize size, Drawing draw)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // A second registration of the same number replaces the first, along with any image already
    // kept for it.
    r.byId.insert_or_assign(id, makeEntry(id, QString(), kind, size, std::move(draw)));
}

void addNamedPicture(const QString& name, media::PictureKind kind, QSize size, Drawing draw)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    // The id of -1 is what sends shownSizes to the table of names.
    r.byName.insert_or_assign(name, makeEntry(-1, name, kind, size, std::move(draw)));
}

void alsoShownAt(int id, QSize size)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    addShown(r.shownById[id], size);
}

void alsoShownAt(const QString& name, QSize size)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    addShown(r.shownByName[name], size);
}

QImage drawnPicture(int id)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byId.find(id);
    return it == r.byId.end() ? QImage() : imageOf(it->second);
}

QImage drawnNamedPicture(const QString& name)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    auto it = r.byName.find(name);
    return it == r.byName.end() ? QImage() : imageOf(it->second);
}

// The pointers lead into the map nodes, which stay in place when other pictures are added.
std::vector<const Drawn*> drawings()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    std::vector<const Drawn*> all;
    for (const auto& [id, e] : r.byId) all.push_back(&e.drawn);
    for (const auto& [name, e] : r.byName) all.push_back(&e.drawn);
    return all;
}

QList<QSize> shownSizes(const Drawn& d)
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QList<QSize> sizes = d.id >= 0 ? r.shownById.value(d.id) : r.shownByName.value(d.name);
    // Works on a copy of the list, so dropping the drawn size leaves the table as it was.
    sizes.removeAll(d.info.size);
    return sizes;
}

QStringList strayShownSizes()
{
    Registry& r = registry();
    QMutexLocker lock(&r.mutex);
    QStringList stray;
    for (auto it = r.shownById.cbegin(); it != r.shownById.cend(); ++it)
        if (!r.byId.count(it.key())) stray << QString::number(it.key());
    for (auto it = r.shownByName.cbegin(); it != r.shownByName.cend(); ++it)
        if (!r.byName.count(it.key())) stray << it.key();
    return stray;
}

namespace detail {
// The temporary in ORX_PICTURES lives to the end of its full expression, so the family name covers
// the whole registration function.
FamilyScope::FamilyScope(const char* family) { currentFamily() = QString::fromLatin1(family); }
FamilyScope::~FamilyScope() { currentFamily().clear(); }
}  // namespace detail

}  // namespace art
