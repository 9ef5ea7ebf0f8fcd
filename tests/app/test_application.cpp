// The program's name as the system sees it; window titles are left as the forms caption them.
#include "app/Application.h"

#include <QGuiApplication>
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
};

QTEST_MAIN(TestApplication)
#include "test_application.moc"
