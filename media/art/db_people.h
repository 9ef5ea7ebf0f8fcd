#pragma once
// The faces of the people the game database holds: the station's hiring candidates and the 18
// specialists. The rescue panel's survivor photos show the same specialists, so they take their
// faces from here too.
#include "media/art/ArtKit.h"

namespace art {

// The face of a specialist by name ("Duarte Lemos" ... "Ramiro Ibarra"); a plain default face for
// any other name.
FaceParams specialistFace(const QString& name);

}  // namespace art
