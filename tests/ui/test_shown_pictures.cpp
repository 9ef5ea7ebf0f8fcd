// How controls show their pictures: a stretched picture is scaled once for its size and not at
// all when it fits, a picture carried ready-made at the size is taken as it is, and a picture
// given for later is made only when its control is painted or asked for it.
#include "TestGame.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Stretch.h"

#include <QBuffer>
#include <QtTest>

using testing_support::TestGame;

namespace {

QPixmap chequer(QSize size, QColor a, QColor b)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) img.setPixelColor(x, y, (x / 3 + y / 3) % 2 ? a : b);
    return QPixmap::fromImage(img);
}

// What the stand-in source below carries, at its size only.
QPixmap& readyMade()
{
    static QPixmap p;
    return p;
}
QPixmap standInSource(const QPixmap&, QSize size) { return size == readyMade().size() ? readyMade() : QPixmap(); }

class PictureForm : public ui::Form {
public:
    explicit PictureForm(ui::GameContext& c) : Form(c, "PictureForm") {}
    ui::Image* Plain = nullptr;
    ui::Image* Stretched = nullptr;

protected:
    void build() override
    {
        setTwipsGeometry(0, 0, 3000, 3000);
        make(Plain, "Plain")->Move(150, 150);
        make(Stretched, "Stretched")->Move(1500, 150, 900, 600);
        Stretched->setStretch(true);
    }
};

}  // namespace

class TestShownPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        ui::setReadyMadeSizes(nullptr);
        readyMade() = QPixmap();
    }

    void scaledOnceOrNotAtAll()
    {
        const QPixmap p = chequer({40, 30}, Qt::red, Qt::blue);
        ui::StretchedPicture s;
        QCOMPARE(s.shown(p, {40, 30}).cacheKey(), p.cacheKey());
        const qint64 first = s.shown(p, {80, 60}).cacheKey();
        QCOMPARE(s.shown(p, {80, 60}).size(), QSize(80, 60));
        QCOMPARE(s.shown(p, {80, 60}).cacheKey(), first);
        QVERIFY(s.shown(p, {20, 15}).cacheKey() != first);
        QCOMPARE(s.shown(p, {20, 15}).size(), QSize(20, 15));
        // another picture at the same size is made afresh
        const QPixmap q = chequer({40, 30}, Qt::green, Qt::black);
        QCOMPARE(s.shown(q, {20, 15}).toImage(), ui::stretchedImage(q.toImage(), {20, 15}));
    }

    void readyMadeSizeIsTakenAsItIs()
    {
        readyMade() = chequer({60, 45}, Qt::yellow, Qt::white);
        ui::setReadyMadeSizes(&standInSource);
        const QPixmap p = chequer({40, 30}, Qt::red, Qt::blue);
        QCOMPARE(ui::stretchedPicture(p, {60, 45}).cacheKey(), readyMade().cacheKey());
        QCOMPARE(ui::stretchedPicture(p, {61, 45}).size(), QSize(61, 45));  // none at that size
    }

    void stretchedImageShowsTheScaledPicture()
    {
        TestGame g;
        PictureForm f(g.c());
        f.Show();
        const QPixmap p = chequer({30, 20}, Qt::red, Qt::blue);
        f.Stretched->setPicture(p);
        const QImage shot = f.Stretched->grab().toImage();
        QCOMPARE(shot.size(), QSize(60, 40));
        QCOMPARE(shot.convertToFormat(QImage::Format_RGB32), ui::stretchedImage(p.toImage(), {60, 40}));
        QCOMPARE(f.Stretched->Picture().cacheKey(), p.cacheKey());  // the control keeps the picture given
        f.Unload();
    }

    void laterPictureIsMadeWhenNeeded()
    {
        TestGame g;
        PictureForm f(g.c());
        f.Load();
        int made = 0;
        const QPixmap p = chequer({50, 40}, Qt::red, Qt::blue);
        f.Plain->setPicture(ui::LaterPicture{QSize(50, 40), [&] { ++made; return p; }});
        // the control takes the picture's size at once, before it is made
        QCOMPARE(f.Plain->geometry().size(), QSize(50, 40));
        QCOMPARE(made, 0);
        f.Plain->hide();
        f.Show();
        QCoreApplication::processEvents();
        QCOMPARE(made, 0);  // hidden: never painted
        QCOMPARE(f.Plain->Picture().cacheKey(), p.cacheKey());
        QCOMPARE(made, 1);
        f.Plain->show();
        f.Plain->grab();
        QCOMPARE(made, 1);

        // a picture set in its place before it was made is never made
        f.Plain->setPicture(ui::LaterPicture{QSize(50, 40), [&] { ++made; return p; }});
        f.Plain->setPicture(chequer({10, 10}, Qt::green, Qt::black));
        f.Plain->grab();
        QCOMPARE(made, 1);
        QCOMPARE(f.Plain->geometry().size(), QSize(10, 10));
        f.Unload();
    }

    // A stretched control bound to a picture column unpacks the row's picture when shown.
    void boundPictureOfAStretchedControl()
    {
        TestGame g;
        PictureForm f(g.c());
        f.Show();
        const QImage img = chequer({24, 24}, Qt::red, Qt::blue).toImage();
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        f.Stretched->setBoundValue(png);
        QVERIFY(!f.Stretched->DataChanged);
        QCOMPARE(f.Stretched->Picture().toImage().convertToFormat(QImage::Format_RGB32), img);
        f.Stretched->setBoundValue(QByteArray());
        QVERIFY(f.Stretched->Picture().isNull());
        f.Unload();
    }
};

QTEST_MAIN(TestShownPictures)
#include "test_shown_pictures.moc"
