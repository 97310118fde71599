// PlaceholderEnemy: the stand-in for an enemy kind whose record cannot be read (the roster puts
// it in the kind's place, so that the kind's waves still come). It walks left along the ground at
// its speed while the battle is playing, stops at `stopX`, and loses truncated health when hit; at
// zero health it switches itself off (so the spawner counts it as gone). Whatever of the player's
// side stands right ahead of it (the fortress) it strikes every `attackRate` seconds instead of
// walking on. Without a picture of its own it shows a stand-in figure.
#pragma once

#include <cstdint>

#include "combat/i_can_take_damage.h"
#include "content/battle_layers.h"
#include "platform/core/script.h"

namespace rampart {

class PlaceholderEnemy : public Script, public ICanTakeDamage {
 public:
  float walkSpeed = 1.0f;
  int health = 100;
  /// Where the walk ends (the player's fortress line).
  float stopX = -6.0f;
  /// The blows at the player's side: damage, seconds between blows, reach ahead (world units)
  /// and the layers struck.
  float attackDamage = 20.0f;
  float attackRate = 1.0f;
  float attackRange = 0.35f;
  uint32_t targetLayers = LayerBit(kLayerPlayer);

  void Awake() override;

  void Update() override;
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                  BODYPART bodyPart = BODYPART::NONE,
                  const WeaponEffect* weaponEffect = nullptr) override;

 private:
  ICanTakeDamage* TargetAhead(Vec3 position) const;

  float attackTimer_ = 0.0f;
};

}  // namespace rampart
