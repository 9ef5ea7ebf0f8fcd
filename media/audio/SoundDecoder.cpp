/*
 * Decodes a sound held in memory to interleaved 16-bit samples with libsndfile. The library pulls
 * the bytes through the callbacks, which share one Reader and its position, and decodeSound
 * gathers the frames until none come.
 */
#include "media/Sounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace media {
namespace {

struct Reader {
    const QByteArray* bytes;
    sf_count_t pos = 0;
};

sf_count_t vLength(void* user) { return static_cast<Reader*>(user)->bytes->size(); }

sf_count_t vSeek(sf_count_t offset, int whence, void* user)
{
    auto* r = static_cast<Reader*>(user);
    sf_count_t base = whence == SEEK_CUR ? r->pos : whence == SEEK_END ? r->bytes->size() : 0;
    // A seek outside the data stops at its edge, so vRead's remainder never goes negative.
    r->pos = std::clamp<sf_count_t>(base + offset, 0, r->bytes->size());
    return r->pos;
}

sf_count_t vRead(void* ptr, sf_count_t count, void* user)
{
    auto* r = static_cast<Reader*>(user);
    // With 100 bytes and pos at 90, a request for 64 gets 10, the next 0.
    sf_count_t n = std::clamp<sf_count_t>(r->bytes->size() - r->pos, 0, count);
    std::memcpy(ptr, r->bytes->constData() + r->pos, size_t(n));
    r->pos += n;
    return n;
}

sf_count_t vWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t vTell(void* user) { return static_cast<Reader*>(user)->pos; }

}  // namespace

std::optional<DecodedSound> decodeSound(const QByteArray& bytes)
{
    if (bytes.isEmpty()) return std::nullopt;
    SF_VIRTUAL_IO io{vLength, vSeek, vRead, vWrite, vTell};
    // Lives on the stack and borrows the bytes, so the handle must be closed before returning.
    Reader reader{&bytes};
    SF_INFO info{};
    SNDFILE* f = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!f) return std::nullopt;
    DecodedSound out;
    out.sampleRate = info.samplerate;
    out.channels = info.channels;
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 192000) {
        sf_close(f);
        return std::nullopt;
    }
    // Read in blocks: a damaged header may claim more frames than the data holds.
    QByteArray block(4096 * 2 * info.channels, Qt::Uninitialized);
    for (;;) {
        sf_count_t got = sf_readf_short(f, reinterpret_cast<short*>(block.data()), 4096);
        if (got <= 0) break;
        // Frames, not samples, are counted: 100 stereo frames make 400 bytes.
        out.pcm.append(block.constData(), qsizetype(got) * 2 * info.channels);
    }
    sf_close(f);
    if (out.pcm.isEmpty()) return std::nullopt;
    return out;
}

}  // namespace media
