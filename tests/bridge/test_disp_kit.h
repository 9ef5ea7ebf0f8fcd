#pragma once
// What the display windows' tests share: a fixture step that must hold, and a small photo.
#include "PictureChecks.h"
#include <QByteArray>
#include <QColor>
#include <stdexcept>

namespace disp_test {

inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

using testing_support::fotoPng;

}  // namespace disp_test
