#pragma once
// How the pictures the game carries are packed: the pixel rows exactly as the game draws
// them (32-bit RGB for opaque pictures, premultiplied ARGB for the others), LZ4-compressed.
// Against PNG this unpacks many times faster and straight into the format a pixmap takes,
// with no colour conversion, for about half again the size. A large picture is packed in
// bands of rows that unpack side by side.
#include <QByteArray>
#include <QImage>
#include <QSize>

namespace media {

struct PackedPicture {
    QSize size;
    bool alpha = false;  // premultiplied ARGB; otherwise opaque RGB
    int bands = 1;       // more than one: the bytes start with each band's packed length
    QByteArray bytes;
};

// Lossless: an opaque picture is packed as RGB, any other as premultiplied ARGB.
PackedPicture packPicture(const QImage& image);
// A null image when the bytes do not unpack to exactly a picture of that size.
QImage unpackPicture(const char* bytes, qsizetype length, QSize size, bool alpha, int bands = 1);

}  // namespace media
