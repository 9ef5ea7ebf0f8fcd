#pragma once
// The commander's photo, chosen by the player from any folder: read with care, since the
// file is the player's and may be anything.
#include <QImage>
#include <QSize>
#include <QString>

namespace app {

// The picture kinds the enrolment lists.
inline const QString kPhotoPatterns = QStringLiteral("*.Bmp;*.Wmf;*.Ico");

// Largest file and picture we try to read; a photo is a small picture.
inline constexpr qint64 kMaxPhotoBytes = 32 * 1024 * 1024;
inline constexpr int kMaxPhotoSide = 8192;

// The picture in the file, scaled to fit the portrait keeping its shape; a null image when the
// file is not a bitmap or an icon we can read whole (metafiles included), or is too large.
QImage loadPhoto(const QString& path, QSize portrait);

}  // namespace app
