#pragma once
// What the picture families register: each picture's number or name, its kind, the size it
// is drawn at and the code that draws it. Only the build-time picture generator links the
// families; the game carries the pictures it wrote and looks them up through media/Pictures.h.
#include "media/Pictures.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace art {

using Drawing = std::function<QImage()>;

struct Drawn {
    int id = -1;         // numbered pictures (bitmaps, icons, strips); -1 for named ones
    QString name;        // named pictures ("Form/Control", "db/Table/Key")
    media::PictureInfo info;
    Drawing draw;
};

// Registration, from the families' static initialisers.
void addPicture(int id, media::PictureKind kind, QSize size, Drawing draw);
void addNamedPicture(const QString& name, media::PictureKind kind, QSize size, Drawing draw);

// A screen shows the picture stretched to another size: the generator writes it at that size
// too, so the game never scales it.
void alsoShownAt(int id, QSize size);
void alsoShownAt(const QString& name, QSize size);

// The picture drawn (once, then kept), for drawings that reuse another; null when unknown.
QImage drawnPicture(int id);
QImage drawnNamedPicture(const QString& name);

// Everything registered: numbered pictures by number, then named ones by name.
std::vector<const Drawn*> drawings();
QList<QSize> shownSizes(const Drawn& d);
// Shown sizes given for a picture nobody registered (a misspelt name); empty when none.
QStringList strayShownSizes();

namespace detail {
// Names the family for the registrations made while it lives.
struct FamilyScope {
    explicit FamilyScope(const char* family);
    ~FamilyScope();
};
}  // namespace detail

}  // namespace art

// In a family's .cpp: ORX_PICTURES(bridge) { art::addPicture(...); ... }
#define ORX_PICTURES(family)                                            \
    static void orx_pictures_##family();                                \
    namespace {                                                         \
    const bool orx_pictures_reg_##family =                              \
        (art::detail::FamilyScope(#family), orx_pictures_##family(), true); \
    }                                                                   \
    static void orx_pictures_##family()
