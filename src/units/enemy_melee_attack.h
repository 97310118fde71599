// EnemyMeleeAttack: a walking unit's close-combat module. The unit's attack decision asks
// CheckPlayer whether an opponent stands inside the reach circle and records the strike time;
// the blow itself lands on the attack animation's event (Check4Hit), which damages up to
// maxTargetPerHit damageable colliders in a slightly larger circle, with a ±10 % spread and a
// chance of a doubled critical strike shown as "CRIT!". One attack sound plays per collider met.
//
// Operations reachable by name: "Check4Hit", "EndCheck4Hit", "EndAttack".
#pragma once

#include <memory>
#include <vector>

#include "combat/weapon_effect.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit_2d.h"

namespace rampart {

class EnemyMeleeAttack : public Script {
 public:
  /// The strike circle is this much larger than the reach test.
  static constexpr float kStrikeRadiusFactor = 1.2f;
  /// Font size and local offset of the "CRIT!" text.
  static constexpr int kCritFontSize = 30;

  EnemyMeleeAttack();

  /// Layers of the opponents.
  LayerMask targetLayer;
  /// Centre of the reach and strike circles.
  NodeRef checkPoint;
  /// Most targets damaged by one strike.
  int maxTargetPerHit = 1;
  /// Radius of the reach test; the strike uses kStrikeRadiusFactor × this.
  float radiusCheck = 1.0f;
  /// Base damage of a strike.
  float dealDamage = 20.0f;
  /// Chance in percent of a critical (doubled) strike.
  int criticalPercent = 10;
  /// Seconds that must pass between strikes.
  float meleeRate = 1.0f;
  /// Cleared 1 s after a strike ends; nothing sets it.
  bool isAttacking = false;
  /// The weapon's picture, shown only on melee units.
  NodeRef MeleeObj;
  float soundAttacksVol = 0.5f;
  /// One clip is picked per struck collider.
  std::vector<AudioClip> soundAttacks;

  /// Takes the weapon effect and target limit of the unit's upgrade record, if it has one.
  void Start() override;

  /// More than meleeRate seconds since the last strike.
  bool AllowAction() const;
  /// Any collider of targetLayer inside radiusCheck around checkPoint; records the facing.
  bool CheckPlayer(bool isFacingRight);
  /// Records now as the time of the last strike.
  void Action();
  /// The blow: damages up to maxTargetPerHit damageable colliders in the strike circle.
  void Check4Hit();
  /// Cancels this module's timed calls and schedules EndAttack 1 s later.
  void EndCheck4Hit();
  void EndAttack() { isAttacking = false; }

  float LastShoot() const { return lastShoot; }
  void SetLastShoot(float time) { lastShoot = time; }
  const std::shared_ptr<const WeaponEffect>& HasWeaponEffect() const { return hasWeaponEffect; }
  void SetWeaponEffect(std::shared_ptr<const WeaponEffect> effect) {
    hasWeaponEffect = std::move(effect);
  }
  bool IsFacingRight() const { return isFacingRight; }

 private:
  /// checkPoint's position, or null (warned once) when it is missing.
  SceneNode* CheckPointNode();

  float lastShoot = -999.0f;
  std::shared_ptr<const WeaponEffect> hasWeaponEffect;
  bool isFacingRight = false;
  bool warnedNoCheckPoint_ = false;
  // Reused by every query so a strike allocates nothing once warmed up.
  std::vector<Collider2D*> overlaps_;
  std::vector<RaycastHit2D> hits_;
};

}  // namespace rampart
