#pragma once
#include <functional>

class QWidget;

namespace app {

// Names the program for the system. No display name is given: on X11 Qt would append it to
// every window's title, and each form's caption is its own.
void nameApplication();

// Runs `work` once, as soon as the window has been painted on screen for the first time: the
// place for whatever the first window does not need.
void afterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace app
