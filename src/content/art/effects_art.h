// Effects and status overlays. Group "Effect": "HitSpark" (4), "BloodSplash" (4),
// "BloodPuddle", "Explosion" (8), "Smoke" (4), "FreezeBurst" (4), "PoisonCloud" (4),
// "SummonPuff" (4), "Coin" (4, a spin), "Dust" (4). Group "Status": overlays laid over a unit of
// about one unit's height with the pivot on the ground under it — "Frozen" (ice crust and
// shards), "Burning" (4), "Poisoned" (4, rising bubbles), "Shocked" (4, lightning). Effects are
// centred on their pivot except the puddle and the dust (pivot on the ground).
#pragma once

#include <string_view>
#include <vector>

#include "content/art/art_sequence.h"
#include "platform/base/math.h"

namespace rampart::art {

std::vector<ArtSequence> PaintEffects();
std::vector<ArtSequence> PaintStatusOverlays();

/// The colour a unit's sprite is multiplied by while a status holds it ("Frozen", "Burning",
/// "Poisoned", "Shocked"); white for anything else.
Color StatusTintFor(std::string_view status);

}  // namespace rampart::art
