// The repair screen's pictures are there at the sizes the screen is laid out for, are drawings
// rather than blanks, and no two module pictures are the same.
#include "media/Pictures.h"
#include "PictureChecks.h"
#include <QSet>
#include <QtTest>

using testing_support::colourCount;
using testing_support::digest;

// Two independent checks on the stored pictures: a sweep over the numbered module pictures, and a
// table of named window pictures with one expected size per row. Both require at least six
// colours, so a picture of the right size but blank or nearly so still fails. A failed check ends
// the running function or row at once, so no image is loaded once its existence check has failed.
class TestImagens : public QObject {
    Q_OBJECT

private slots:
    void modulePictures() {
        QSet<QByteArray> seen;
        // Both ends are included, so the loop covers 1424 - 1403 + 1 = 22 pictures, the number
        // compared after it.
        for (int id = 1403; id <= 1424; ++id) {
            QVERIFY2(media::hasPicture(id), qPrintable(QString::number(id)));
            QCOMPARE(media::pictureInfo(id).kind, media::PictureKind::Bitmap);
            const QImage img = media::pictureImage(id);
            QCOMPARE(img.size(), QSize(266, 207));
            QVERIFY(colourCount(img) >= 6);
            seen.insert(digest(img));
        }
        // Equal digests collapse in the set, so a single repeated picture would leave 21 here.
        QCOMPARE(seen.size(), 22);
    }

    void windowPictures_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("Background") << "ReparaNave/Background" << QSize(794, 574);
        QTest::newRow("Chekagem") << "ReparaNave/Chekagem" << QSize(66, 20);
        QTest::newRow("BotArea3") << "ReparaNave/BotArea3" << QSize(66, 20);
        QTest::newRow("BotUpgrade") << "ReparaNave/BotUpgrade" << QSize(66, 20);
        QTest::newRow("BotDispDados") << "ReparaNave/BotDispDados" << QSize(35, 20);
        QTest::newRow("DesactivaArea4") << "ReparaNave/DesactivaArea4" << QSize(84, 19);
    }
    void windowPictures() {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        QVERIFY(media::hasNamedPicture(nome));
        const QImage img = media::namedPictureImage(nome);
        QCOMPARE(img.size(), tamanho);
        QVERIFY(colourCount(img) >= 6);
    }
};

QTEST_MAIN(TestImagens)
#include "test_imagens.moc"
