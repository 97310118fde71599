// The battlefield's backdrop and plants, painted from a world's look (world_look.h). Every
// painter here is a pure function of its look.
//
// The backdrop of world 1: group "Background", each a whole texture of its own that repeats
// horizontally without a seam (its left and right edges continue into each other): "Sky" (a
// vertical ramp), "Far" (mountains and clouds), "Mid" (hills with trees), "Near" (bushes and
// grass) — the three parallax layers, 10 world units of height for the sky and far layer —
// and "Ground" (the strip units walk on; anchor "surface" is the top of the grass, which is also
// the pivot). Group "Foliage": swaying plants with the pivot at their root — "Grass0" … "Grass2",
// "Bush0", "Bush1", "Flowers0", "Flowers1", "Reeds". Group "Decor": props standing on the
// ground — "Rock0", "Rock1", "Fence", "Signpost", "Barrel", "Stump", "Bones", "Tree" (a leafy
// tree whose crown fills its upper half, so it may sway too). Later worlds have the same
// backdrop layers in "Background2", "Background3" and the same plants in "Foliage2",
// "Foliage3", their tree named by the caller.
#pragma once

#include <string>
#include <vector>

#include "content/art/art_sequence.h"

namespace rampart::art {

/// Pixels per world unit of the parallax layers (512 pixels = 10 units).
inline constexpr float kBackgroundPpu = 51.2f;

struct WorldLook;

/// World 1's backdrop ("Background/…").
std::vector<ArtSequence> PaintBackground();
/// World 1's plants ("Foliage/…") and the props ("Decor/…").
std::vector<ArtSequence> PaintFoliageAndDecor();

/// A world's backdrop layers, in its look's background group.
std::vector<ArtSequence> PaintWorldBackground(const WorldLook& look);
/// A world's plants (grass, bushes, flowers, reeds), in its look's foliage group.
std::vector<ArtSequence> PaintWorldFoliage(const WorldLook& look);
/// A world's tree (leafy, or a snowy pine), about 3.2 units tall, as group/anim.
ArtSequence PaintWorldTree(const WorldLook& look, const std::string& group,
                           const std::string& anim);

}  // namespace rampart::art
