// The pictures the program carries: packed without loss, unpacked once however often and under
// however many names they are asked for, and carried ready-made at the sizes the screens
// stretch them to, so that no control scales one while the game runs.
#include "media/PictureCodec.h"
#include "media/Pictures.h"
#include "ui/Stretch.h"

#include <QPainter>
#include <QtTest>

namespace {

QImage sample(QImage::Format format, bool translucent, QSize size = QSize(37, 23))
{
    QImage img(size, format);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const int a = translucent ? (x * 7 + y * 11) % 256 : 255;
            img.setPixelColor(x, y, QColor((x * 13) % 256, (y * 29) % 256, (x * y) % 256, a));
        }
    return img;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void packingIsLossless_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<bool>("alpha");
        QTest::newRow("opaque") << sample(QImage::Format_RGB32, false) << false;
        QTest::newRow("translucent") << sample(QImage::Format_ARGB32_Premultiplied, true) << true;
        // A canvas that came out opaque is carried as an opaque picture, pixel for pixel.
        QTest::newRow("opaque canvas") << sample(QImage::Format_ARGB32_Premultiplied, false) << false;
        QTest::newRow("straight alpha") << sample(QImage::Format_ARGB32, true) << true;
        // large enough to be packed in bands that unpack side by side
        QTest::newRow("large opaque") << sample(QImage::Format_RGB32, false, {801, 479}) << false;
        QTest::newRow("large translucent") << sample(QImage::Format_ARGB32_Premultiplied, true, {640, 333}) << true;
    }
    void packingIsLossless()
    {
        QFETCH(QImage, image);
        QFETCH(bool, alpha);
        const media::PackedPicture p = media::packPicture(image);
        QCOMPARE(p.alpha, alpha);
        QCOMPARE(p.size, image.size());
        const QImage back = media::unpackPicture(p.bytes.constData(), p.bytes.size(), p.size, p.alpha, p.bands);
        QCOMPARE(back.format(), alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        QCOMPARE(back, image.convertToFormat(back.format()));
    }

    void damagedPackingGivesNoPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("banded");
        QTest::newRow("one band") << QSize(37, 23) << false;
        QTest::newRow("bands") << QSize(801, 479) << true;
    }
    void damagedPackingGivesNoPicture()
    {
        QFETCH(QSize, size);
        QFETCH(bool, banded);
        const media::PackedPicture p = media::packPicture(sample(QImage::Format_RGB32, false, size));
        QCOMPARE(p.bands > 1, banded);
        const char* b = p.bytes.constData();
        QVERIFY(!media::unpackPicture(b, p.bytes.size(), p.size, p.alpha, p.bands).isNull());
        QVERIFY(media::unpackPicture(b, p.bytes.size() - 1, p.size, p.alpha, p.bands).isNull());
        QVERIFY(media::unpackPicture(b, p.bytes.size() / 2, p.size, p.alpha, p.bands).isNull());
        QVERIFY(media::unpackPicture(b, p.bytes.size(), p.size - QSize(1, 0), p.alpha, p.bands).isNull());
        QVERIFY(media::unpackPicture(nullptr, 0, p.size, p.alpha, p.bands).isNull());
        if (banded) {
            QByteArray wrongLength = p.bytes;
            wrongLength[0] = char(wrongLength[0] + 1);
            QVERIFY(media::unpackPicture(wrongLength.constData(), wrongLength.size(), p.size, p.alpha, p.bands).isNull());
        }
    }

    // The lit bridge is the bridge form's own picture too: one unpacking serves both names,
    // and every later call hands out the same pixmap.
    void unpackedOnceAndShared()
    {
        const QPixmap lit = media::picture(1010);
        QVERIFY(!lit.isNull());
        QCOMPARE(media::picture(1010).cacheKey(), lit.cacheKey());
        QCOMPARE(media::namedPicture(QStringLiteral("PonteComando/Background")).cacheKey(), lit.cacheKey());
        QCOMPARE(media::pictureImage(1010).constBits(), media::pictureImage(1010).constBits());
    }

    void unknownKeysGiveNothing()
    {
        QVERIFY(!media::hasPicture(99999));
        QVERIFY(media::picture(99999).isNull());
        QVERIFY(media::namedPicture(QStringLiteral("MenuInicial/Nada")).isNull());
        QVERIFY(media::namedPictureImageAt(QStringLiteral("MenuInicial/Image1"), QSize(181, 240)).isNull());
        QCOMPARE(media::pictureInfo(99999).size, QSize());
    }

    // The controls that stretch a picture, with their sizes (twips / 15).
    void carriedAtTheSizesShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("credits book cover") << "MenuInicial/Image1" << -1 << QSize(180, 240);
        QTest::newRow("credits book page") << "MenuInicial/Image2" << -1 << QSize(180, 240);
        QTest::newRow("dedication") << "MenuInicial/ImageDedicadoaQRT" << -1 << QSize(320, 240);
        QTest::newRow("enrolment card") << "MenuInicial/SSPanelDadosComandante" << -1 << QSize(364, 554);
        QTest::newRow("photo preview") << "MenuInicial/CmdFoto2" << -1 << QSize(88, 88);
        QTest::newRow("commander's photo") << "MenuInicial/CmdFoto2" << -1 << QSize(92, 92);
        QTest::newRow("Vessa summoning") << "DispDesistencias/FotoVessa" << -1 << QSize(180, 216);
        QTest::newRow("artefacts backdrop") << "DispArtefactos/FundoArt" << -1 << QSize(440, 326);
        QTest::newRow("crew tab icon") << "GereTripulantes/SSTab1(Reparação)" << -1 << QSize(14, 14);
        QTest::newRow("a good in the stocks") << QString() << 87 << QSize(68, 68);
        QTest::newRow("a crew place") << QString() << 1187 << QSize(204, 154);
        QTest::newRow("Vessa rescuing") << QString() << 315 << QSize(90, 90);
    }
    void carriedAtTheSizesShown()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(QSize, shown);
        const bool named = !name.isEmpty();
        const QPixmap base = named ? media::namedPicture(name) : media::picture(id);
        QVERIFY(!base.isNull());
        QVERIFY((named ? media::namedPictureShownSizes(name) : media::pictureShownSizes(id)).contains(shown));
        const QImage ready = named ? media::namedPictureImageAt(name, shown) : media::pictureImageAt(id, shown);
        QCOMPARE(ready.size(), shown);
        // What the control shows is the ready-made picture, not a scaling of its own...
        const QPixmap onScreen = ui::stretchedPicture(base, shown);
        QCOMPARE(onScreen.toImage(), ready);
        QCOMPARE(ui::stretchedPicture(base, shown).cacheKey(), onScreen.cacheKey());
        // ...and it looks as the control's own smooth stretch of the picture did.
        QCOMPARE(ready, ui::stretchedImage(base.toImage(), shown).convertToFormat(ready.format()));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
