// The program's name as the system sees it; window titles are left as the forms caption them.
// What the first window does not need waits until it has been painted.
#include "app/Application.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void captionsCarryNoProgramSuffix() {
        app::nameApplication();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("orx-via-tarsa"));
        // A display name of its own is what X11 appends to every title ("... — ORX Via-Tarsa").
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    void workWaitsForTheFirstPaint() {
        QWidget w;
        w.resize(200, 100);
        int runs = 0;
        app::afterFirstPaint(&w, [&] { ++runs; });
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        w.show();
        QTRY_COMPARE(runs, 1);
        w.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(TestApplication)
#include "test_application.moc"
