/*
 * Prepares text, names and bytes for files on disk. Text is turned into single Windows-1252 bytes,
 * names lose their path separators, and a write goes through a temporary file.
 */
#include "media/GameFiles.h"
#include <QSaveFile>

namespace media {

namespace {

// The characters Windows-1252 puts at 0x80..0x9F; 0 where the set has none.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Below 0x80 and from 0xA0 to 0xFF the code is the byte itself; the euro sign, 0x20AC, is entry 0
// and gives 0x80.
char byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] && kHigh[i] == c) return char(0x80 + i);
    return '?';
}

}  // namespace

QByteArray toWindows1252(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    // Going through UCS-4 makes a surrogate pair one '?', not two.
    for (char32_t c : text.toUcs4()) out += byteOf(c);
    return out;
}

QString plainFileName(const QString& name) {
    QString s = name;
    for (QChar& c : s)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char('_');
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String("..")) return QString();
    return s;
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    // Without a commit QSaveFile drops its temporary file, so a short write leaves the old file
    // untouched.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

}  // namespace media
