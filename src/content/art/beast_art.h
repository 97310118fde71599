// Four-legged kinds. The wolf: a fast runner that lunges and bites, drawn with its own small
// rig (body, neck and head, four two-part legs, tail), facing right with the pivot on the
// ground under its middle.
#pragma once

#include <vector>

#include "content/art/art_sequence.h"

namespace rampart::art {

/// The wolf's "idle" (2), "walk" (6, a trot), "attack" (5, lunge and bite), "hit" (2) and
/// "death" (5) sequences, group "Wolf".
std::vector<ArtSequence> PaintWolf();

}  // namespace rampart::art
