#include "app/Application.h"
#include <QCoreApplication>

namespace app {

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("orx-via-tarsa"));
}

}  // namespace app
