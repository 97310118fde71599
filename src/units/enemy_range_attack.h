// EnemyRangeAttack: a walking unit's shooting module. CheckPlayer looks for the damageable
// opponent horizontally nearest to the check point inside a circle (behind the unit too); the
// attack animation's event starts a volley (ShootCo) of multiShoot pooled bullets, aimed at that
// target or fired straight ahead, multiShootRate seconds apart. The attack counts as under way
// until 1 s after the volley.
//
// The bullet template must be preloaded in the scene's pool. Operations reachable by name:
// "EndAttack".
#pragma once

#include <memory>
#include <vector>

#include "combat/weapon_effect.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"
#include "platform/core/node_template.h"
#include "platform/core/routine.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/physics/layer_mask.h"

namespace rampart {

class Collider2D;

class EnemyRangeAttack : public Script {
 public:
  EnemyRangeAttack();

  /// Layers of the opponents.
  LayerMask enemyLayer;
  /// Centre of the detection circle.
  NodeRef checkPoint;
  /// Aim the bullets at the found target instead of straight ahead.
  bool aimTarget = false;
  /// Added to the target's position when aiming.
  Vec2 aimTargetOffset{0.0f, 0.5f};
  /// Muzzle used when shootingPoint is unset.
  NodeRef firePoint;
  /// Played for each bullet.
  AudioClip soundShoot;
  float soundShootVolume = 0.5f;
  /// Muzzle, and the origin of aiming.
  NodeRef shootingPoint;
  /// Base bullet damage (each bullet takes 90 … 110 % of it).
  float damage = 30.0f;
  /// Detection radius.
  float detectDistance = 5.0f;
  /// The pooled bullet (its root carries a Projectile).
  TemplateRef bullet;
  /// Seconds that must pass between volleys.
  float shootingRate = 1.0f;
  /// Bullets per volley and the seconds between them.
  int multiShoot = 1;
  float multiShootRate = 0.2f;
  /// The weapon's picture, shown only on range units.
  NodeRef GunObj;
  /// A volley is under way; cleared 1 s after it ends.
  bool isAttacking = false;

  /// Takes the weapon effect of the unit's upgrade record, if it has one.
  void Start() override;

  /// More than shootingRate seconds since the last volley.
  bool AllowAction() const;
  /// Finds the damageable opponent horizontally nearest to checkPoint within detectDistance
  /// (facing does not matter) and remembers where it stands.
  bool CheckPlayer(bool isFacingRight);
  /// Marks the attack under way and records now as the last volley.
  void Action();
  /// Starts the volley routine on this module.
  void Shoot(bool isFacingRight);
  /// The volley: multiShoot bullets, then EndAttack 1 s after the last pause.
  Routine ShootCo(bool isFacingRight);
  /// The muzzle's world position (firePoint's; this node's when unset).
  Vec3 firePosition() const;
  void EndAttack() { isAttacking = false; }

  float LastShoot() const { return lastShoot; }
  void SetLastShoot(float time) { lastShoot = time; }
  Vec3 Target() const { return _target; }
  Vec3 Dir() const { return dir; }
  const std::shared_ptr<const WeaponEffect>& HasWeaponEffect() const { return hasWeaponEffect; }
  void SetWeaponEffect(std::shared_ptr<const WeaponEffect> effect) {
    hasWeaponEffect = std::move(effect);
  }

 private:
  /// Fires one bullet of the volley.
  void FireOne(bool isFacingRight);
  /// The node bullets leave from: shootingPoint, else firePoint, else this node.
  SceneNode& Muzzle() const;

  float lastShoot = 0.0f;
  Vec3 dir{1.0f, 0.0f, 0.0f};
  std::shared_ptr<const WeaponEffect> hasWeaponEffect;
  Vec3 _target;
  bool warnedNoCheckPoint_ = false;
  bool warnedNoBullet_ = false;
  std::vector<Collider2D*> overlaps_;
};

}  // namespace rampart
