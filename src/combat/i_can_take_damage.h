// The damage contracts: ICanTakeDamage is implemented by everything that can be hurt (units,
// fortresses, summoned characters, projectiles). A sender asks the struck node for its first
// script implementing it (`node.GetScript<ICanTakeDamage>()`) and leaves a node without one
// untouched. The body-part and status-effect contracts complete the vocabulary; nothing
// implements them yet.
#pragma once

#include "combat/combat_enums.h"
#include "combat/weapon_effect.h"
#include "platform/base/math.h"

namespace rampart {

class SceneNode;

class ICanTakeDamage {
 public:
  virtual ~ICanTakeDamage() = default;
  /// Removes `damage` health points. `force` is the push of the hit (zero when none),
  /// `hitPoint` where it landed in world coordinates, `instigator` the shooter or attacker (not
  /// the projectile; may be null). A FREEZE or POISON `weaponEffect` makes a surviving unit
  /// start that status effect instead of its ordinary hit reaction.
  virtual void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                          BODYPART bodyPart = BODYPART::NONE,
                          const WeaponEffect* weaponEffect = nullptr) = 0;
};

/// A separately collidable body part; looked for only on a node without ICanTakeDamage.
class ICanTakeDamageBodyPart {
 public:
  virtual ~ICanTakeDamageBodyPart() = default;
  virtual void TakeDamage(float damage, Vec2 force, Vec2 hitPosition, SceneNode* instigator,
                          const WeaponEffect* weaponEffect = nullptr, float pushBackPercent = 0.0f,
                          float knockDownRagdollPercent = 0.0f, float shockPercent = 0.0f) = 0;
};

class ICanBurn {
 public:
  virtual ~ICanBurn() = default;
  virtual void Burning(float damage, SceneNode* instigator) = 0;
};

class ICanFreeze {
 public:
  virtual ~ICanFreeze() = default;
  virtual void Freeze(SceneNode* instigator) = 0;
};

class ICanShock {
 public:
  virtual ~ICanShock() = default;
  virtual void Shoking(float damage, SceneNode* instigator) = 0;
};

/// The health points a unit loses for `damage`: truncated toward zero, saturating at the int
/// range so that an infinite or huge hit stays a huge loss instead of wrapping into a heal.
/// NaN counts as no damage.
inline int TruncateDamage(float damage) {
  return math::SaturatingTruncate(damage);
}

}  // namespace rampart
