#include "media/DesktopDocuments.h"

#include <QDesktopServices>
#include <QUrl>

namespace media {

void DesktopDocuments::open(const QString& path)
{
    // The desktop reports failures its own way; the game goes on either way.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace media
