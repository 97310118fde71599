// The two fortresses, each in four pictures from intact to ruined (frames 0 … 3 of "states"):
// group "PlayerFortress" — a grey stone wall with a tower and blue banners, its front facing
// right; group "EnemyFortress" — a dark stone footing with a log palisade, a watchtower and
// red banners, its front facing left. The pivot is the middle of the base on the ground, so a
// shake moves the whole building about its footing. Anchors: "top" (the wall walk, where the
// archer stands) and "healthBar".
#pragma once

#include <vector>

#include "content/art/art_sequence.h"

namespace rampart::art {

std::vector<ArtSequence> PaintFortresses();

}  // namespace rampart::art
