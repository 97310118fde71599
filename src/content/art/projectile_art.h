// Things that fly, and the loose weapons: group "Projectile" — "Arrow" (pivot at its middle,
// anchor "head" at the tip, pointing along +x), "ArrowBlood" (the same arrow bloodied, for the
// picture swapped in after a hit; same pivot and head), "Bullet", "MagicBolt" and "FrostBolt" (4
// frames each), "Grenade" (2 frames, the fuse sparking), "Stone"; group "Weapon" — "Bow" and
// "BowDrawn" (pivot at the grip).
#pragma once

#include <vector>

#include "content/art/art_sequence.h"

namespace rampart::art {

std::vector<ArtSequence> PaintProjectiles();

}  // namespace rampart::art
