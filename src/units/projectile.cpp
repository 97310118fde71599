/*
 * Stores a projectile's launch data and sorts its trigger contacts into overridable reactions.
 * Both forms of Initialize() fill their fields first and call OnInitialized() last, so a derived
 * kind's hook can read them. A contact is then judged in a fixed order: still active, layer,
 * owner, damageable, body part, anything else.
 */
#include "units/projectile.h"

#include <cmath>
#include <utility>

#include "platform/base/random.h"
#include "platform/physics/collider_2d.h"

namespace rampart {

void Projectile::Initialize(SceneNode* owner, Vec2 direction, Vec2 initialVelocity,
                            bool isExplosion, bool canGoBackToOwner, float newDamage,
                            std::shared_ptr<const WeaponEffect> effect) {
  FaceAlong(direction);
  owner_ = owner;
  direction_ = direction;
  initialVelocity_ = initialVelocity;
  newDamage_ = newDamage;
  weaponEffect = std::move(effect);
  Explosion = isExplosion;
  // Only an explosive projectile may come back (the boomerang dart).
  canGoBackOwner_ = isExplosion && canGoBackToOwner;
  OnInitialized();
}

void Projectile::Initialize(SceneNode* owner, Vec2 direction, Vec2 initialVelocity,
                            bool isExplosion, float minDamage, float maxDamage,
                            float /*critPercent*/, Vec2 launchForce,
                            std::shared_ptr<const WeaponEffect> effect) {
  owner_ = owner;
  direction_ = direction;
  initialVelocity_ = initialVelocity;
  force = launchForce;
  newDamage_ = Random::Range(minDamage, maxDamage);
  Explosion = isExplosion;
  weaponEffect = std::move(effect);
  OnInitialized();
}

void Projectile::FaceAlong(Vec2 direction) {
  // A zero, infinite or not-a-number direction has no usable angle, so the node keeps its present
  // rotation.
  if (direction.SqrLength() <= 0.0f || !std::isfinite(direction.x) || !std::isfinite(direction.y)) {
    return;
  }
  // Direction (0, 1) gives 90 degrees and (-1, 0) gives 180, measured from the x axis.
  const float degrees = std::atan2(direction.y, direction.x) * kRad2Deg;
  Node().SetRotation(Quat::Euler(0.0f, 0.0f, degrees));
}

void Projectile::OnTriggerEnter2D(Collider2D& other) {
  // A projectile that ended on an earlier contact of the same step touches nothing more.
  if (!IsActiveAndEnabled()) return;
  if (!LayerCollision.Contains(other.Layer())) {
    OnNotCollideWith(other);
    return;
  }
  SceneNode& node = other.Node();
  // Tested before the damage look-up, so a damageable owner gets OnCollideOwner() and not
  // OnCollideTakeDamage().
  if (&node == Owner()) {
    OnCollideOwner();
    return;
  }
  if (auto* target = node.GetScript<ICanTakeDamage>()) {
    // A node that is both damageable and a projectile does not reach OnCollideTakeDamage(); with a
    // different owner it falls through to OnCollideOther().
    auto* projectile = node.GetScript<Projectile>();
    if (!projectile) {
      OnCollideTakeDamage(other, *target);
      return;
    }
    // Shots of one shooter pass through each other; two owner-less ones count as one side.
    if (projectile->Owner() == Owner()) return;
  } else if (auto* part = node.GetScript<ICanTakeDamageBodyPart>()) {
    OnCollideTakeDamageBodyPart(other, *part);
    return;
  }
  OnCollideOther(other);
}

}  // namespace rampart
