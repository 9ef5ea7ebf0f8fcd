#pragma once
// The crew's posts and whereabouts (Contratados.Area): one closed vocabulary that the whole
// game writes and compares letter for letter, and the picture the crew screen shows for each.
#include <QString>

namespace crew {

// The picture of the place a post text names; the default picture for any text without one.
int areaPicture(const QString& area);

inline constexpr int kDefaultAreaPicture = 1182;

}  // namespace crew
