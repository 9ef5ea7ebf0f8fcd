// The yardstick of the start-up benchmark: a bare Qt Widgets window of the start menu's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(536, 562);
    w.setWindowTitle(QStringLiteral("bare"));
    w.show();
    return app.exec();
}
