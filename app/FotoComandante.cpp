#include "app/FotoComandante.h"

#include <QFileInfo>
#include <QImageReader>

namespace app {

QImage carregaFoto(const QString& path, QSize portrait) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || info.size() <= 0 || info.size() > kMaxBytesFoto) return {};

    QImageReader reader(path);
    // the content decides, whatever the name says; only the two kinds the game takes
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(256);
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "ico") return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxLadoFoto || size.height() > kMaxLadoFoto) return {};

    QImage image = reader.read();
    if (image.isNull()) return {};
    if (!portrait.isValid() || portrait.isEmpty()) return image;
    return image.scaled(portrait, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace app
