#pragma once
// Motifs shared by the database picture families.
#include "media/art/ArtKit.h"

namespace art {

// A body of the planet library by its Sondas key ("SOL", "TERRA", "PLUTÃO"...), with its marks.
void libraryBody(QPainter& p, const QString& key, QPointF c, double r);
// The lost satellite Z5, `size` about half its span; `damaged` tears a panel and shows sparks.
void satelliteZ5(QPainter& p, QPointF c, double size, double angle, bool damaged);

}  // namespace art
