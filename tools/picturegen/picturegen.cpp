// Draws every picture of the game once, at build time, and writes what the program carries:
// a blob of packed pictures and the index that finds them.
//   orx_picturegen BLOB INDEX
// Each picture is written at the size it is drawn at and at every size a screen shows it
// stretched to; identical pictures (one drawing under two names) are written once. The files
// are rewritten only when their contents change, so an unchanged drawing rebuilds nothing.
#include "media/PictureCodec.h"
#include "media/art/Drawings.h"
#include "ui/Stretch.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Written {
    media::PackedPicture packed;
    unsigned offset = 0;
};

class Blob {
public:
    // The index of the packed picture in the blob, written once however often it is asked for.
    int add(const QImage& image)
    {
        media::PackedPicture p = media::packPicture(image);
        const QByteArray key = QCryptographicHash::hash(p.bytes, QCryptographicHash::Sha1) +
                               QByteArray::number(p.size.width()) + 'x' + QByteArray::number(p.size.height()) +
                               (p.alpha ? "a" : "o") + QByteArray::number(p.bands);
        const auto it = seen_.constFind(key);
        if (it != seen_.cend()) return *it;
        const int index = int(written_.size());
        written_.push_back(Written{std::move(p), unsigned(bytes_.size())});
        bytes_ += written_.back().packed.bytes;
        seen_.insert(key, index);
        return index;
    }
    const QByteArray& bytes() const { return bytes_; }
    const std::vector<Written>& written() const { return written_; }

private:
    QByteArray bytes_;
    std::vector<Written> written_;
    QHash<QByteArray, int> seen_;
};

// A C string literal of UTF-8 bytes, whatever they are.
QByteArray literal(const QString& s)
{
    QByteArray out = "\"";
    for (unsigned char c : s.toUtf8()) {
        if (c == '"' || c == '\\') out += '\\', out += char(c);
        else if (c >= 0x20 && c < 0x7f) out += char(c);
        else out += QByteArray("\\x") + QByteArray::number(c, 16) + "\"\"";
    }
    return out + '"';
}

bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

// Qt keeps the glyphs of a font per thread, and what one drawing leaves there can move another's
// text by a shade. Each picture is drawn on a thread of its own, so that it comes out as it
// does drawn alone.
QImage drawAlone(const art::Drawn& d)
{
    QImage image;
    std::thread([&] { image = d.id >= 0 ? art::drawnPicture(d.id) : art::drawnNamedPicture(d.name); }).join();
    return image;
}

int fail(const QString& why)
{
    std::fprintf(stderr, "orx_picturegen: %s\n", qUtf8Printable(why));
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: orx_picturegen BLOB INDEX\n");
        return 2;
    }
    if (const QStringList stray = art::strayShownSizes(); !stray.isEmpty())
        return fail("stretched sizes given for pictures nobody draws: " + stray.join(", "));

    struct Row {
        const art::Drawn* drawn;
        int family, packed;
    };
    Blob blob;
    QStringList families;
    std::vector<Row> numbered, named;
    QMap<int, QList<int>> shown;  // base -> its other sizes
    for (const art::Drawn* d : art::drawings()) {
        const QString key = d->id >= 0 ? QString::number(d->id) : d->name;
        const QImage image = drawAlone(*d);
        if (image.isNull()) return fail(key + " is drawn empty");
        if (image.size() != d->info.size)
            return fail(QStringLiteral("%1 is drawn at %2x%3 instead of %4x%5")
                            .arg(key)
                            .arg(image.width())
                            .arg(image.height())
                            .arg(d->info.size.width())
                            .arg(d->info.size.height()));
        if (!families.contains(d->info.family)) families << d->info.family;
        const Row row{d, int(families.indexOf(d->info.family)), blob.add(image)};
        for (QSize size : art::shownSizes(*d)) {
            const int variant = blob.add(ui::stretchedImage(image, size));
            if (!shown[row.packed].contains(variant)) shown[row.packed].append(variant);
        }
        (d->id >= 0 ? numbered : named).push_back(row);
    }
    if (families.size() > 255) return fail("too many families");
    std::sort(named.begin(), named.end(),
              [](const Row& a, const Row& b) { return a.drawn->name.toUtf8() < b.drawn->name.toUtf8(); });

    QByteArray index;
    QTextStream out(&index);
    const QByteArray hash = QCryptographicHash::hash(blob.bytes(), QCryptographicHash::Sha1).toHex().left(16);
    out << "// Written by orx_picturegen from the drawings in media/art/: do not edit.\n";
    out << "#define ORX_PICTURE_BLOB_HASH 0x" << hash << "ull\n";
    out << "#ifndef ORX_BLOB_HASH_ONLY\n";
    out << "const char* const kFamilies[] = {";
    for (const QString& f : families) out << literal(f) << ", ";
    out << "};\n";
    out << "constexpr int kPackedCount = " << blob.written().size() << ";\n";
    out << "const Packed kPackedTable[] = {\n";
    for (const Written& w : blob.written())
        out << "    {" << w.packed.size.width() << ", " << w.packed.size.height() << ", " << (w.packed.alpha ? "true" : "false")
            << ", " << w.packed.bands << ", " << w.offset << "u, " << w.packed.bytes.size() << "u},\n";
    out << "};\n";
    // Each table ends with a blank row so that none is ever empty.
    out << "constexpr int kNumberedCount = " << numbered.size() << ";\n";
    out << "const Numbered kNumberedTable[] = {\n";
    for (const Row& r : numbered)
        out << "    {" << r.drawn->id << ", " << int(r.drawn->info.kind) << ", " << r.family << ", " << r.packed << "},\n";
    out << "    {0, 0, 0, -1},\n};\n";
    out << "constexpr int kNamedCount = " << named.size() << ";\n";
    out << "const Named kNamedTable[] = {\n";
    for (const Row& r : named)
        out << "    {" << literal(r.drawn->name) << ", " << int(r.drawn->info.kind) << ", " << r.family << ", " << r.packed
            << "},\n";
    out << "    {\"\", 0, 0, -1},\n};\n";
    int shownCount = 0;
    for (const QList<int>& v : shown) shownCount += int(v.size());
    out << "constexpr int kShownCount = " << shownCount << ";\n";
    out << "const Shown kShownTable[] = {\n";
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        for (int variant : *it) out << "    {" << it.key() << ", " << variant << "},\n";
    out << "    {-1, -1},\n};\n";
    out << "#endif\n";
    out.flush();

    if (!writeIfChanged(QString::fromLocal8Bit(argv[1]), blob.bytes())) return fail("cannot write the blob");
    if (!writeIfChanged(QString::fromLocal8Bit(argv[2]), index)) return fail("cannot write the index");
    std::printf("%d pictures, %d more sizes, %lld KiB packed\n", int(numbered.size() + named.size()), shownCount,
                blob.bytes().size() / 1024);
    return 0;
}
