// The pictures and sounds made when the game is built, carried as they are. They live in a
// shared library of their own so that the game and every test program map one copy instead of
// each carrying 27 MB.

// The indexes carry the blobs' checksums, so a compiler cache never reuses an object that
// embeds an older blob.
#define ORX_BLOB_HASH_ONLY
#include "picture_index.inc"
#include "sound_index.inc"

[[maybe_unused]] constexpr unsigned long long kPictureBlobHash = ORX_PICTURE_BLOB_HASH;
[[maybe_unused]] constexpr unsigned long long kSoundBlobHash = ORX_SOUND_BLOB_HASH;

// A source array of many megabytes would take the compiler far longer than .incbin. The
// labels stay local: the blobs are reached through the functions below, which a program can
// call across the library's edge without copying the data.
asm(".section .rodata\n"
    ".balign 16\n"
    "orx_picture_blob:\n"
    ".incbin \"" ORX_PICTURE_BLOB "\"\n"
    ".byte 0\n"
    ".balign 16\n"
    "orx_sound_blob:\n"
    ".incbin \"" ORX_SOUND_BLOB "\"\n"
    ".byte 0\n"
    ".previous\n");
extern "C" const char orx_picture_blob[];
extern "C" const char orx_sound_blob[];

extern "C" __attribute__((visibility("default"))) const char* orxPictureBlob()
{
    return orx_picture_blob;
}

extern "C" __attribute__((visibility("default"))) const char* orxSoundBlob()
{
    return orx_sound_blob;
}
