#pragma once
#include <QFont>
#include <QString>

namespace ui {

// A font as the forms name it ("Arial", 8.25 pt, bold), mapped to an installed
// metric-compatible family and sized for 96 dpi whatever the screen says.
QFont gameFont(const QString& family = QStringLiteral("MS Sans Serif"), double points = 8.25,
               bool bold = false, bool italic = false, bool underline = false);
QString installedFamily(const QString& family);

}  // namespace ui
