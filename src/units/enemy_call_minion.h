// EnemyCallMinion: a walking unit's summoning module. The summon animation's event calls
// CallMinion, which picks a spot a little ahead of the summoner, finds the ground below it and
// clones the minion there; over a pit (no ground within 10 units below) it tries again 0.1 s
// later. At most numberMinionMax of its minions live at a time, with a random pause between
// summons.
//
// Operations reachable by name: "CallMinion" (a retry; it uses the facing of the first try).
#pragma once

#include <vector>

#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/physics/layer_mask.h"

namespace rampart {

class EnemyCallMinion : public Script {
 public:
  /// Length of the ground ray below a summon spot, and the start of it above the summoner.
  static constexpr float kGroundRayLength = 10.0f;
  static constexpr float kGroundRayLift = 1.0f;
  /// Seconds before a summon over a pit is tried again.
  static constexpr float kRetryDelay = 0.1f;
  /// A minion appears this far above the ground point found.
  static constexpr float kMinionLift = 0.1f;

  EnemyCallMinion();

  /// The unit summoned.
  TemplateRef minion;
  /// Layers that count as ground for placing a minion.
  LayerMask layerAsGround;
  /// Range of the pause between summons.
  float delayCallMin = 3.0f;
  float delayCallMax = 6.0f;
  /// Horizontal range ahead of the summoner where a minion appears.
  float distanceMin = 1.0f;
  float distanceMax = 3.0f;
  /// Most living minions of this summoner.
  int numberMinionMax = 3;

  /// Draws the first pause and starts an empty minion list.
  void Start() override;

  /// The minions summoned so far that are active in the scene.
  int numberEnemyLive() const;
  /// Not while a summon is under way or too many minions live; else once the pause is over.
  bool CanCallMinion() const;
  /// One summon; over a pit it is scheduled again after kRetryDelay.
  void CallMinion(bool isFacingRight);

  float LastCallTime() const { return lastCallTime; }
  bool IsSpawning() const { return isSpawning; }
  float DelaySpawn() const { return delaySpawn; }
  const std::vector<NodeRef>& Minions() const { return listEnemy; }

 private:
  float lastCallTime = 0.0f;
  bool isSpawning = false;
  float delaySpawn = 0.0f;
  std::vector<NodeRef> listEnemy;
  /// The facing of the summon under way (a retry by name carries none).
  bool facingRight_ = false;
};

}  // namespace rampart
