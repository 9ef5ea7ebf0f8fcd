/*
 * Finds sounds by binary search in a generated table and hands out their bytes, descriptions and
 * IDs; the table must be in ascending order of id, or find misses entries.
 */
#include "media/Sounds.h"

#include <algorithm>
#include <iterator>

namespace {

struct Entry {
    int id;
    unsigned offset;
    unsigned size;
    const char* name;
    const char* what;
    const char* format;
};

const Entry kSounds[] = {
#include "sound_index.inc"
};

}  // namespace

extern "C" const char* orxSoundBlob();  // media/blobs/MediaBlobs.cpp

namespace media {
namespace {

const Entry* find(int id)
{
    auto it = std::lower_bound(std::begin(kSounds), std::end(kSounds), id,
                               [](const Entry& e, int key) { return e.id < key; });
    return it != std::end(kSounds) && it->id == id ? it : nullptr;
}

}  // namespace

QByteArray soundBytes(int id)
{
    const Entry* e = find(id);
    // fromRawData wraps the blob without copying, so the blob must outlive the array. Changing the
    // array's contents makes a private copy first.
    return e ? QByteArray::fromRawData(orxSoundBlob() + e->offset, qsizetype(e->size)) : QByteArray();
}

bool hasSound(int id) { return find(id) != nullptr; }

SoundInfo soundInfo(int id)
{
    const Entry* e = find(id);
    if (!e) return {};
    return SoundInfo{QString::fromUtf8(e->name), QString::fromUtf8(e->what), QString::fromUtf8(e->format)};
}

QList<int> soundIds()
{
    QList<int> ids;
    for (const Entry& e : kSounds) ids.append(e.id);
    return ids;
}

}  // namespace media
