// Animation frames of every unit kind. Each kind has "idle" (2 frames), "walk" (6), its attack
// ("attack", 4–6; the player's archer calls it "shoot"), "hit" (2) and "death" (5); kinds that
// rise out of the ground also have "spawn" (5). All art faces right with the pivot on the
// ground under the feet. Anchors on every sequence of a kind: "head" (above the head, where a
// health bar goes), "center" (the body), and "fire" (where shots, throws and spells leave) or
// "melee" (the weapon's reach at the blow).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/art/art_sequence.h"

namespace rampart::art {

/// The kinds, in catalogue order: the enemies, the wolf, the allies, the player's archer.
std::vector<std::string> UnitKindNames();
/// Paints every animation of one kind; empty for an unknown kind.
std::vector<ArtSequence> PaintUnitKind(std::string_view kind);

}  // namespace rampart::art
