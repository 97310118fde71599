// PlaceholderEnemy: a stand-in for the real enemy units. It walks left along the ground at its
// speed while the battle is playing, stops at `stopX`, and loses truncated health when hit;
// at zero health it switches itself off (so the spawner counts it as gone).
#pragma once

#include "platform/core/script.h"
#include "units/i_can_take_damage.h"

namespace rampart {

class PlaceholderEnemy : public Script, public ICanTakeDamage {
 public:
  float walkSpeed = 1.0f;
  int health = 100;
  /// Where the walk ends (the player's fortress line).
  float stopX = -6.0f;

  void Update() override;
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                  BODYPART bodyPart = BODYPART::NONE,
                  const WeaponEffect* weaponEffect = nullptr) override;
};

}  // namespace rampart
