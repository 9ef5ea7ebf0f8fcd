#pragma once

namespace app {

// Names the program for the system. No display name is given: on X11 Qt would append it to
// every window's title, and each form's caption is its own.
void nameApplication();

}  // namespace app
