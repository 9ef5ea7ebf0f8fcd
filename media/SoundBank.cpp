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

// The index carries the blob's checksum, so a compiler cache never reuses an object
// that embeds an older blob.
[[maybe_unused]] constexpr unsigned long long kBlobHash = ORX_SOUND_BLOB_HASH;

}  // namespace

// The generated blob goes into the object as it is; a source array of five megabytes
// would take the compiler far longer.
asm(".section .rodata\n"
    ".balign 16\n"
    "orx_sound_blob:\n"
    ".incbin \"" ORX_SOUND_BLOB "\"\n"
    ".byte 0\n"
    ".previous\n");
extern "C" const char orx_sound_blob[];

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
    return e ? QByteArray::fromRawData(orx_sound_blob + e->offset, qsizetype(e->size)) : QByteArray();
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
