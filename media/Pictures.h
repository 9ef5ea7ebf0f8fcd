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
    QSize size;      // the size it is drawn at
    QString family;  // the ORX_PICTURES block that registered it (contact sheets group by it)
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

namespace detail {
// Names the family for the registrations made while it lives.
struct FamilyScope {
    explicit FamilyScope(const char* family);
    ~FamilyScope();
};
}  // namespace detail

}  // namespace media

// In a family's .cpp: ORX_PICTURES(bridge) { media::addPicture(...); ... }
#define ORX_PICTURES(family)                                            \
    static void orx_pictures_##family();                                \
    namespace {                                                         \
    const bool orx_pictures_reg_##family =                              \
        (media::detail::FamilyScope(#family), orx_pictures_##family(), true); \
    }                                                                   \
    static void orx_pictures_##family()
