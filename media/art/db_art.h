#pragma once
// Motifs shared by the database picture families.
#include "media/art/ArtKit.h"

namespace art {

// A body of the planet library by its Sondas key ("SOL", "TERRA", "PLUTÃO"...), with its marks.
void libraryBody(QPainter& p, const QString& key, QPointF c, double r);
// The lost satellite Z5, `size` about half its span; `damaged` tears a panel and shows sparks.
void satelliteZ5(QPainter& p, QPointF c, double size, double angle, bool damaged);
// The equipment of a ship module by its Nave key ("CPU1", "SV2"...), drawn for an area of about
// 130 x 108 pixels; false, with nothing drawn, for a key that is not a module.
bool drawShipModule(QPainter& p, const QString& key, const QRectF& area);
// The colour that marks the module's pictures.
QColor shipModuleAccent(const QString& key);

}  // namespace art
