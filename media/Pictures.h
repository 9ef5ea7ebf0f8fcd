#pragma once
// Pictures by numeric resource ID (bitmaps, icons, strips) and by name (pictures stored
// with a window, "Form/Control", and pictures of installed database rows, "db/Table/Key").
// The pictures are drawn when the game is built (media/art/, tools/picturegen) and carried
// in the program; each is unpacked the first time it is asked for and kept.
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include "ui/Stretch.h"

namespace media {

enum class PictureKind { Bitmap, Icon, Strip, Window, Database };

struct PictureInfo {
    PictureKind kind = PictureKind::Bitmap;
    QSize size;      // the size it is drawn at
    QString family;  // the family of drawings it belongs to (contact sheets group by it)
};

// Lookups; a null pixmap when nothing is carried under the key.
QPixmap picture(int id);
QImage pictureImage(int id);
QPixmap namedPicture(const QString& name);
QImage namedPictureImage(const QString& name);
bool hasPicture(int id);
bool hasNamedPicture(const QString& name);
PictureInfo pictureInfo(int id);
PictureInfo namedPictureInfo(const QString& name);
QList<int> pictureIds();
QStringList pictureNames();

// The picture for a control of a panel that starts hidden: unpacked when first shown.
ui::LaterPicture pictureLater(int id);
ui::LaterPicture namedPictureLater(const QString& name);

// The other sizes a picture is carried at, for the screens that show it stretched.
QList<QSize> pictureShownSizes(int id);
QList<QSize> namedPictureShownSizes(const QString& name);
// The picture at one of those sizes (the size it is drawn at included); null at any other.
QImage pictureImageAt(int id, QSize size);
QImage namedPictureImageAt(const QString& name, QSize size);

}  // namespace media
