// The battlefield's backdrop. Group "Background", each a whole texture of its own that repeats
// horizontally without a seam (its left and right edges continue into each other): "Sky" (a
// vertical ramp), "Far" (mountains and clouds), "Mid" (hills with trees), "Near" (bushes and
// grass) — the three parallax layers, 10 world units of height for the sky and far layer —
// and "Ground" (the strip units walk on; anchor "surface" is the top of the grass, which is also
// the pivot). Group "Foliage": swaying plants with the pivot at their root — "Grass0" … "Grass2",
// "Bush0", "Bush1", "Flowers0", "Flowers1", "Reeds". Group "Decor": props standing on the
// ground — "Rock0", "Rock1", "Fence", "Signpost", "Barrel", "Stump", "Bones", "Tree".
#pragma once

#include <vector>

#include "content/art/art_sequence.h"

namespace rampart::art {

/// Pixels per world unit of the parallax layers (512 pixels = 10 units).
inline constexpr float kBackgroundPpu = 51.2f;

std::vector<ArtSequence> PaintBackground();
std::vector<ArtSequence> PaintFoliageAndDecor();

}  // namespace rampart::art
