// Projectile: the base of everything that flies across the battlefield and deals damage on
// contact. It holds the launch data (owner, direction, speed, damage, weapon effect) and turns a
// trigger contact into one of five overridable reactions:
//
//   layer not in LayerCollision          → OnNotCollideWith(other)
//   the owner's own collider             → OnCollideOwner()
//   a damageable node (no Projectile)    → OnCollideTakeDamage(other, target)
//   a projectile of the same owner       → ignored (two owner-less ones count as the same)
//   a node with only a body-part script  → OnCollideTakeDamageBodyPart(other, target)
//   anything else (also other owners' projectiles) → OnCollideOther(other)
//
// A shooter launches a pooled projectile like this (the template must be preloaded in the
// scene's SpawnSystemHelper):
//
//   SceneNode* shot = SpawnSystemHelper::GetNextObject(*bulletTemplate, false);
//   if (shot) {
//     shot->SetPosition(firePoint);
//     shot->GetScript<Projectile>()->Initialize(&Node(), direction, {}, false, 0.9f * damage,
//                                               1.1f * damage);
//     shot->SetActive(true);
//   }
#pragma once

#include <memory>

#include "combat/i_can_take_damage.h"
#include "combat/weapon_effect.h"
#include "platform/base/math.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/physics/layer_mask.h"

namespace rampart {

class Collider2D;

class Projectile : public Script {
 public:
  /// Travel speed in world units per second (straight-flying kinds).
  float Speed = 3.0f;
  /// Layers the projectile reacts to.
  LayerMask LayerCollision;

  /// Launch, first form: turns the node so its local x axis points along `direction`, stores
  /// the launch data (NewDamage := newDamage; CanGoBackOwner only when also isExplosion), then
  /// OnInitialized().
  void Initialize(SceneNode* owner, Vec2 direction, Vec2 initialVelocity, bool isExplosion = false,
                  bool canGoBackToOwner = false, float newDamage = 0.0f,
                  std::shared_ptr<const WeaponEffect> weaponEffect = nullptr);
  /// Launch, second form: stores the launch data and force, NewDamage := a uniform random float
  /// in [minDamage, maxDamage], then OnInitialized(). Does not turn the node; critPercent is
  /// accepted and not used. Pass the damage bounds as floats.
  void Initialize(SceneNode* owner, Vec2 direction, Vec2 initialVelocity, bool isExplosion,
                  float minDamage, float maxDamage, float critPercent = 0.0f, Vec2 force = {},
                  std::shared_ptr<const WeaponEffect> weaponEffect = nullptr);

  /// Who fired it (null when none or gone); the instigator of its damage.
  SceneNode* Owner() const { return owner_.Get(); }
  /// Sets who fired it, for a projectile launched without Initialize (the archer's arrows).
  void SetOwner(SceneNode* owner) { owner_ = owner; }
  /// Unit direction of travel.
  Vec2 Direction() const { return direction_; }
  /// Extra velocity inherited from the shooter.
  Vec2 InitialVelocity() const { return initialVelocity_; }
  /// Flies back to its owner when its life runs out.
  bool CanGoBackOwner() const { return canGoBackOwner_; }
  /// Damage chosen at launch; 0 means the kind's own damage applies.
  float NewDamage() const { return newDamage_; }
  /// Spawns an explosion when it ends (for bullets also the dart look).
  bool Explosion = false;
  /// The effect handed to the target with the damage (null: none).
  const WeaponEffect* Effect() const { return weaponEffect.get(); }
  /// The push given at launch (no kind of projectile applies it).
  Vec2 Force() const { return force; }

  /// The contact dispatch above; replaced by kinds that find hits otherwise.
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  /// Called at the end of either Initialize; nothing in the base.
  virtual void OnInitialized() {}
  virtual void OnNotCollideWith(Collider2D& /*other*/) {}
  virtual void OnCollideOwner() {}
  virtual void OnCollideTakeDamage(Collider2D& /*other*/, ICanTakeDamage& /*target*/) {}
  virtual void OnCollideTakeDamageBodyPart(Collider2D& /*other*/,
                                           ICanTakeDamageBodyPart& /*target*/) {}
  virtual void OnCollideOther(Collider2D& /*other*/) {}

  /// Turns the node so that its local x axis points along `direction` (no turn for zero).
  void FaceAlong(Vec2 direction);

  Vec2 force;
  std::shared_ptr<const WeaponEffect> weaponEffect;

 private:
  NodeRef owner_;
  Vec2 direction_;
  Vec2 initialVelocity_;
  bool canGoBackOwner_ = false;
  float newDamage_ = 0.0f;
};

}  // namespace rampart
