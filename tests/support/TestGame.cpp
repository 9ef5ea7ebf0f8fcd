#include "TestGame.h"
#include <QtGlobal>

namespace {
// The offscreen platform cannot raise tool windows and says so on every show; the rest of
// the messages still reach the test log.
QtMessageHandler previous = nullptr;
void filter(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    if (msg == QLatin1String("This plugin does not support raise()")) return;
    if (previous) previous(type, ctx, msg);
}
const bool installed = [] {
    previous = qInstallMessageHandler(filter);
    return true;
}();
}  // namespace
