#pragma once
// Pictures by numeric resource ID (bitmaps, icons, strips) and by name (pictures stored
// with a window, "Form/Control", and pictures of installed database rows, "db/Table/Key").
// Every picture is drawn by code in media/art/ on first use and kept.
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

namespace media {

using Drawing = std::function<QImage()>;

enum class PictureKind { Bitmap, Icon, Strip, Window, Database };

struct PictureInfo {
    PictureKind kind = PictureKind::Bitmap;
    QSize size;  // the size it is drawn at
};

// Registration, from the families' static initialisers.
void addPicture(int id, PictureKind kind, QSize size, Drawing draw);
void addNamedPicture(const QString& name, PictureKind kind, QSize size, Drawing draw);

// Lookups; a null pixmap when nothing is registered under the key.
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

}  // namespace media

// In a family's .cpp: ORX_PICTURES(bridge) { media::addPicture(...); ... }
#define ORX_PICTURES(family)                                            \
    static void orx_pictures_##family();                                \
    namespace {                                                         \
    const bool orx_pictures_reg_##family = (orx_pictures_##family(), true); \
    }                                                                   \
    static void orx_pictures_##family()
