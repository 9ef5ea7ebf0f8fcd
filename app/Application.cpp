/*
 * Names the application and defers work until a window's first paint event, through an event
 * filter that belongs to the window and deletes itself once it has fired.
 */
#include "app/Application.h"
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace app {

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("orx-via-tarsa"));
}

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            // Taken off first: deleteLater acts only later, and another paint before then would
            // post the emptied function.
            watched->removeEventFilter(this);
            // after the paint has been drawn and handed to the window system
            QTimer::singleShot(0, [work = std::move(work_)] { work(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void afterFirstPaint(QWidget* window, std::function<void()> work) {
    // With no window to wait for, the work runs before this call returns.
    if (!window) return work();
    new FirstPaint(window, std::move(work));
}

}  // namespace app
