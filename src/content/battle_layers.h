// The physics layers of the battle scenes and the masks built from them. Layers 0 … 7 are left
// to the engine's own uses; the game's layers start at 8.
#pragma once

#include <cstdint>

namespace rampart {

inline constexpr int kLayerGround = 8;   ///< ground and platforms
inline constexpr int kLayerEnemy = 9;    ///< enemy units
inline constexpr int kLayerPlayer = 10;  ///< the player's side: fortress, archer, allies

/// The mask bit of a layer (0 … 31).
constexpr uint32_t LayerBit(int layer) {
  return uint32_t{1} << layer;
}

}  // namespace rampart
