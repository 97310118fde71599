// SpawnItemHelper: drops a random item from a unit, on a hit it survives and/or on its death
// (the unit decides when to call Spawn, by spawnWhenHit and spawnWhenDie).
#pragma once

#include <vector>

#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class SpawnItemHelper : public Script {
 public:
  /// Drop on a hit the unit survives.
  bool spawnWhenHit = false;
  /// Drop on death.
  bool spawnWhenDie = true;
  /// Probability of a drop, 0 … 1.
  float chanceSpawn = 0.5f;
  /// The possible drops.
  std::vector<TemplateRef> Items;
  /// Where a drop appears; the unit's own node when not set.
  NodeRef spawnPoint;

  /// One drop attempt: with probability chanceSpawn clones (not pooled) a uniformly chosen
  /// element of Items at spawnPoint's position with no rotation. Returns the clone, or null.
  SceneNode* Spawn();
};

}  // namespace rampart
