// The pictures the program carries are each exactly what its drawing gives when drawn alone: a
// drawing's text does not shift by a shade with whatever the generator drew before it. These
// pictures' lettering came out a shade off when every drawing shared one thread's glyph caches.
#include "media/Pictures.h"
#include "media/art/Drawings.h"

#include <QtTest>
#include <thread>

class TestDrawnAlone : public QObject {
    Q_OBJECT

private slots:
    void carriedAsDrawnAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("oxygen tank") << QStringLiteral("db/Nave/SV1");
        QTest::newRow("water tank") << QStringLiteral("db/Nave/SV2");
        QTest::newRow("station support") << QStringLiteral("db/ModulosORX/Suporte Geral");
    }
    void carriedAsDrawnAlone()
    {
        QFETCH(QString, name);
        QImage alone;
        std::thread([&] { alone = art::drawnNamedPicture(name); }).join();
        QVERIFY(!alone.isNull());
        const QImage carried = media::namedPictureImage(name);
        QCOMPARE(carried.size(), alone.size());
        QCOMPARE(carried, alone.convertToFormat(carried.format()));
    }
};

QTEST_MAIN(TestDrawnAlone)
#include "test_drawn_alone.moc"
