#pragma once
#include <QFont>
#include <QString>

namespace ui {

// A font as the forms name it ("Arial", 8.25 pt, bold), mapped to an installed
// metric-compatible family and sized for 96 dpi whatever the screen says.
QFont gameFont(const QString& family = QStringLiteral("MS Sans Serif"), double points = 8.25,
               bool bold = false, bool italic = false, bool underline = false);
QString installedFamily(const QString& family);

// Readies the fonts the screens use most, glyphs drawn, so that a screen's first opening
// neither loads them nor draws its letters for the first time. Runs one font per turn of the
// event loop, from the call on; a second call does nothing.
void warmUpGameFonts();
bool gameFontsWarm();

}  // namespace ui
