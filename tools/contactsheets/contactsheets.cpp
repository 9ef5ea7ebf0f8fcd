// Writes the contact sheets: one PNG page per picture family with every picture, its ID or
// name and its size (then the sizes screens stretch it to); sounds.txt listing every sound with
// its length; sounds.png their shapes. The pictures are those the program carries.
//   orx_contactsheets OUTDIR [MUSICFILE...]
#include "media/Pictures.h"
#include "media/Sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QTextStream>
#include <cstdio>

namespace {

// Each cell is 250 by 215: a 230 by 165 thumbnail box set 10 in and 5 down, and below it 45 pixels
// that hold two text lines of 18. Changing one size means checking the others.
constexpr int kCellW = 250, kCellH = 215, kThumbW = 230, kThumbH = 165, kColumns = 6, kHeader = 50;

QString kindName(media::PictureKind k)
{
    switch (k) {
    case media::PictureKind::Bitmap: return "bitmap";
    case media::PictureKind::Icon: return "icon";
    case media::PictureKind::Strip: return "strip";
    case media::PictureKind::Window: return "window";
    case media::PictureKind::Database: return "database";
    }
    return "?";
}

// The image may be null, which writePage reports in the cell, and its size may differ from the one
// in info.
struct Item {
    QString label;
    QImage image;
    media::PictureInfo info;
    QList<QSize> shownAt;  // the other sizes it is carried at
};

// Shows where a picture is transparent. The squares start at the corner of r and may run past its
// far edges, so the clip trims them; restore() lifts the clip before the caption is drawn.
void drawChecker(QPainter& p, const QRect& r)
{
    p.save();
    p.setClipRect(r);
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left(); x < r.right(); x += 8)
            p.fillRect(x, y, 8, 8, ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(70, 70, 70) : QColor(95, 95, 95));
    p.restore();
}

void writePage(const QString& path, const QString& title, const QList<Item>& items)
{
    // Rounded up, so a part-filled last row still gets its height: 7 items give (7 + 5) / 6 = 2
    // rows, 6 items give 1.
    int rows = (int(items.size()) + kColumns - 1) / kColumns;
    QImage page(kColumns * kCellW, kHeader + rows * kCellH, QImage::Format_RGB32);
    page.fill(QColor(30, 30, 36));
    QPainter p(&page);
    p.setPen(Qt::white);
    QFont big("Liberation Sans", 16, QFont::Bold);
    p.setFont(big);
    p.drawText(QRect(10, 0, page.width() - 20, kHeader), Qt::AlignVCenter, title);
    QFont small("Liberation Sans", 9);
    p.setFont(small);
    for (int i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        QRect cell((i % kColumns) * kCellW, kHeader + (i / kColumns) * kCellH, kCellW, kCellH);
        QRect box(cell.left() + 10, cell.top() + 5, kThumbW, kThumbH);
        p.fillRect(box, QColor(50, 50, 58));
        if (it.image.isNull()) {
            p.setPen(QColor(255, 90, 90));
            p.drawText(box, Qt::AlignCenter, "(sem desenho)");
        } else {
            // The smallest of the three ratios wins, so the picture keeps its proportions and fits
            // the box. A 32x32 icon could grow 5.15 times but stops at 4, giving 128x128, centred
            // 51 across and 18 down.
            QSize s = it.image.size();
            // Small pictures (icons) are shown larger, never blurred past four times.
            double scale = std::min({double(kThumbW) / s.width(), double(kThumbH) / s.height(), 4.0});
            // At least one pixel each way: a 2000x4 strip scales by 0.115, and its height would
            // otherwise truncate to 0.
            QSize t(std::max(1, int(s.width() * scale)), std::max(1, int(s.height() * scale)));
            QRect target(box.left() + (kThumbW - t.width()) / 2, box.top() + (kThumbH - t.height()) / 2, t.width(), t.height());
            drawChecker(p, target);
            p.drawImage(target, it.image);
        }
        // The pen may still be red from the null branch or grey from the previous cell.
        p.setPen(Qt::white);
        QString size = QString("%1x%2 %3").arg(it.info.size.width()).arg(it.info.size.height()).arg(kindName(it.info.kind));
        // Tells apart the size the information states and the size the image really has, when they
        // differ.
        if (!it.image.isNull() && it.image.size() != it.info.size)
            size += QString(" (drawn %1x%2)").arg(it.image.width()).arg(it.image.height());
        for (QSize s : it.shownAt) size += QString(", %1x%2").arg(s.width()).arg(s.height());
        p.drawText(QRect(cell.left() + 6, box.bottom() + 3, kCellW - 12, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(it.label, Qt::ElideMiddle, kCellW - 12));
        p.setPen(QColor(170, 170, 180));
        p.drawText(QRect(cell.left() + 6, box.bottom() + 20, kCellW - 12, 18), Qt::AlignLeft | Qt::AlignVCenter, size);
    }
    p.end();
    page.save(path);
}

// Letters are judged by Unicode, so accented ones stay. Dots, slashes and blanks become
// underscores, which keeps each page inside the output folder; the caller adds the extension
// afterwards.
QString fileSafe(QString s)
{
    for (QChar& c : s)
        if (!c.isLetterOrNumber() && c != '-' && c != '_') c = '_';
    return s;
}

}  // namespace

// Returns 2 without an output folder and 1 if sounds.txt can't be opened, by which time the
// picture pages have been written. A sound that doesn't decode is marked in the listing and
// doesn't change the result.
int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when built.
    // Offscreen lets the tool run without a display; a platform already set in the environment is
    // kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orx_contactsheets OUTDIR [MUSICFILE...]\n");
        return 2;
    }
    QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(".");

    // Pictures, grouped by the family that draws them.
    QMap<QString, QList<Item>> families;
    // The map sorts families by key, and numbered pictures go in before named ones, so they come
    // first on a shared page.
    for (int id : media::pictureIds()) {
        auto info = media::pictureInfo(id);
        families[info.family.isEmpty() ? "sem_familia" : info.family].append(
            Item{QString("ID %1").arg(id), media::pictureImage(id), info, media::pictureShownSizes(id)});
    }
    for (const QString& name : media::pictureNames()) {
        auto info = media::namedPictureInfo(name);
        families[info.family.isEmpty() ? "sem_familia" : info.family].append(Item{name, media::namedPictureImage(name), info, media::namedPictureShownSizes(name)});
    }
    int pictures = 0;
    for (auto it = families.begin(); it != families.end(); ++it) {
        writePage(out.filePath(fileSafe(it.key()) + ".png"),
                  QString("%1 - %2 imagens").arg(it.key()).arg(it->size()), *it);
        pictures += int(it->size());
    }

    // Sounds: a listing and a page of their shapes.
    QFile listing(out.filePath("sounds.txt"));
    if (!listing.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 1;
    QTextStream ts(&listing);
    ts << "ID\tname\tformat\trate\tchannels\tseconds\tbytes\twhat\n";
    // An empty sound keeps its row, with the label but no shape.
    struct Shape { QString label; std::optional<media::DecodedSound> sound; };
    QList<Shape> shapes;
    // Feeds both outputs, so the listing and the drawn page keep the same order. A failed decode
    // writes zeros for rate, channels and seconds; bytes is the size before decoding.
    auto list = [&](const QString& key, const QByteArray& bytes, const media::SoundInfo& info) {
        auto d = media::decodeSound(bytes);
        ts << key << '\t' << info.name << '\t' << info.format << '\t' << (d ? d->sampleRate : 0) << '\t'
           << (d ? d->channels : 0) << '\t' << QString::number(d ? d->seconds() : 0.0, 'f', 2) << '\t'
           << bytes.size() << '\t' << (d ? info.what : info.what + " [DOES NOT DECODE]") << '\n';
        shapes.append(Shape{QString("%1 %2  %3 s").arg(key, info.name).arg(d ? d->seconds() : 0.0, 0, 'f', 2), d});
    };
    for (int id : media::soundIds()) list(QString::number(id), media::soundBytes(id), media::soundInfo(id));
    for (int i = 2; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        // A music file that can't be opened is left out of both outputs.
        if (!f.open(QIODevice::ReadOnly)) continue;
        list(QFileInfo(f).fileName(), f.readAll(), media::SoundInfo{"", "music file of the game folder", "file"});
    }

    // Two columns of rows: the label, then the shape on a common time scale.
    const int rowH = 40, labelW = 300, waveW = 600, colW = labelW + waveW + 20;
    // Filled downwards, the first column taking the odd one: 7 sounds give 4 and 3, and index 5
    // lands in the second column, second row. With no sounds this is 0, but the loop that divides
    // by it never runs.
    const int perColumn = (int(shapes.size()) + 1) / 2;
    QImage page(2 * colW, 50 + perColumn * rowH, QImage::Format_RGB32);
    page.fill(QColor(30, 30, 36));
    QPainter p(&page);
    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 16, QFont::Bold));
    p.drawText(QRect(10, 0, page.width(), 50), Qt::AlignVCenter,
               QString("sons - %1 (escala: %2 px = 10 s)").arg(shapes.size()).arg(waveW));
    p.setFont(QFont("Liberation Sans", 9));
    for (int i = 0; i < shapes.size(); ++i) {
        int left = (i / perColumn) * colW, top = 50 + (i % perColumn) * rowH, mid = top + rowH / 2;
        p.setPen(Qt::white);
        p.drawText(QRect(left + 8, top, labelW - 16, rowH), Qt::AlignVCenter, shapes[i].label);
        p.fillRect(left + labelW, top + 2, waveW, rowH - 4, QColor(45, 45, 52));
        const auto& d = shapes[i].sound;
        if (!d) continue;
        const auto* s = reinterpret_cast<const qint16*>(d->pcm.constData());
        qint64 frames = d->frames();
        // Frames per pixel: at 22050 Hz, 367.5. One second covers 60 pixels, and anything after
        // ten seconds isn't drawn.
        double perPixel = d->sampleRate * 10.0 / waveW;
        p.setPen(QColor(110, 200, 255));
        for (int x = 0; x < waveW; ++x) {
            // Each pixel ends where the next begins, here 0 to 367, then 367 to 735, so no frame
            // is skipped or counted twice.
            qint64 a = qint64(x * perPixel), b = std::min(frames, qint64((x + 1) * perPixel));
            if (a >= frames) break;
            // Starting from 0 makes every stroke touch the middle line, so silence still shows as
            // a flat trace.
            int lo = 0, hi = 0;
            for (qint64 j = a; j < b; ++j) {
                // Samples are interleaved; this reads the first channel only.
                int v = s[j * d->channels];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            // 17 pixels each way keeps full scale inside the band. A peak of 16384 rises 16384 *
            // 17 / 32768 = 8 pixels, subtracted because y grows downwards.
            int h = rowH / 2 - 3;
            p.drawLine(left + labelW + x, mid - hi * h / 32768, left + labelW + x, mid - lo * h / 32768);
        }
    }
    p.end();
    page.save(out.filePath("sounds.png"));
    std::printf("%d pictures in %d families, %d sounds -> %s\n", pictures, int(families.size()), int(shapes.size()),
                qPrintable(out.absolutePath()));
    return 0;
}
