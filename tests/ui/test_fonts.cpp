// The forms' fonts: the families they name are found among the installed ones at the sizes a
// 96 dpi screen gave them, and the warm-up of the most used fonts never holds up the loop.
#include "ui/Fonts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void namedFamiliesAreInstalled_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<int>("pixels");
        QTest::newRow("Arial 8.25") << "Arial" << 8.25 << "Liberation Sans" << 11;
        QTest::newRow("MS Sans Serif 9.75") << "MS Sans Serif" << 9.75 << "Liberation Sans" << 13;
        QTest::newRow("Arial Narrow 11.25") << "Arial Narrow" << 11.25 << "Liberation Sans Narrow" << 15;
        QTest::newRow("Times New Roman 12") << "Times New Roman" << 12.0 << "Liberation Serif" << 16;
        QTest::newRow("Courier New 9") << "Courier New" << 9.0 << "Liberation Mono" << 12;
    }
    void namedFamiliesAreInstalled()
    {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(QString, installed);
        QFETCH(int, pixels);
        const QFont f = ui::gameFont(family, points);
        QCOMPARE(f.pixelSize(), pixels);
        QCOMPARE(QFontInfo(f).family(), installed);
    }

    void warmUpRunsBetweenEvents()
    {
        QVERIFY(!ui::gameFontsWarm());
        ui::warmUpGameFonts();
        QVERIFY(!ui::gameFontsWarm());  // one font now, the others in later turns
        int turns = 0;
        while (!ui::gameFontsWarm() && turns < 100) {
            QCoreApplication::processEvents();
            ++turns;
        }
        QVERIFY(ui::gameFontsWarm());
        QVERIFY(turns > 1);
        ui::warmUpGameFonts();  // once is enough
        QVERIFY(ui::gameFontsWarm());
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
