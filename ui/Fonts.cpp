#include "ui/Fonts.h"
#include <QHash>
#include <cmath>

namespace ui {

QString installedFamily(const QString& family) {
    static const QHash<QString, QString> map = {
        {"arial", "Liberation Sans"},        {"ms sans serif", "Liberation Sans"},
        {"microsoft sans serif", "Liberation Sans"}, {"tahoma", "Liberation Sans"},
        {"verdana", "Liberation Sans"},      {"helvetica", "Liberation Sans"},
        {"times new roman", "Liberation Serif"}, {"ms serif", "Liberation Serif"},
        {"courier new", "Liberation Mono"},  {"courier", "Liberation Mono"},
        {"arial narrow", "Liberation Sans Narrow"},
    };
    return map.value(family.trimmed().toLower(), family);
}

QFont gameFont(const QString& family, double points, bool bold, bool italic, bool underline) {
    QFont f(installedFamily(family));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace ui
