// SimpleProjectile: the bullet of enemy ranged attacks. It flies in a straight line at Speed,
// damages the first damageable thing its trigger collider touches (through the base's contact
// dispatch) and ends; an explosive one launched with canGoBackToOwner turns round when its time
// runs out and flies back to its owner like a boomerang, ending within 0.26 of it.
//
// Bullets come from the scene's pool: take one without activating it, place it, Initialize it,
// then activate it (see projectile.h). A switched-off bullet is back in the pool. The template
// needs a trigger collider and a kinematic Rigidbody2D (trigger contacts need a body on one
// side), and children "NormalFX" and "DartFX" for its two looks.
#pragma once

#include "combat/i_can_take_damage.h"
#include "combat/i_listener.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "units/projectile.h"

namespace rampart {

class SimpleProjectile : public Projectile, public ICanTakeDamage, public IListener {
 public:
  /// Returning bullets end when they come closer than this to their owner.
  static constexpr float kReturnDistance = 0.26f;

  /// Damage when NewDamage is 0.
  int Damage = 30;
  /// Effect taken from the pool where the bullet ends.
  TemplateRef DestroyEffect;
  /// Seconds of flight.
  float timeToLive = 3.0f;
  AudioClip soundHitEnemy;
  float soundHitEnemyVolume = 0.5f;
  AudioClip soundHitNothing;
  float soundHitNothingVolume = 0.5f;
  /// Cloned where the bullet ends when Explosion is set.
  TemplateRef ExplosionObj;
  /// The two looks; exactly one is shown (DartFX for an explosive bullet).
  NodeRef NormalFX;
  NodeRef DartFX;
  /// The node that moves on the way back and is switched off at the end; the bullet's own
  /// node when unset.
  NodeRef destroyParent;

  /// Each activation: full time to live, flying outward.
  void OnEnable() override;
  /// First frame: the look for Explosion, and the battle's listener list.
  void Start() override;
  /// Straight flight, or the way back to the owner.
  void Update() override;

  /// A struck bullet ends at once with its hit-nothing sound; the damage is ignored.
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                  BODYPART bodyPart = BODYPART::NONE,
                  const WeaponEffect* weaponEffect = nullptr) override;

  // Battle events: only the two stop-moving events pause and resume the flight.
  void IOnStopMovingOn() override { isStop_ = true; }
  void IOnStopMovingOff() override { isStop_ = false; }

  bool IsReturning() const { return comeBackToPlayer_; }
  bool IsStopped() const { return isStop_; }
  float TimeToLiveLeft() const { return timeToLiveCounter_; }

 protected:
  void OnCollideTakeDamage(Collider2D& other, ICanTakeDamage& target) override;
  void OnCollideOther(Collider2D& other) override;

 private:
  /// Effects at the bullet, then destroyParent (or the bullet) switched off.
  void DestroyProjectile();
  SceneNode& MovedNode();

  float timeToLiveCounter_ = 0.0f;
  bool comeBackToPlayer_ = false;
  bool isStop_ = false;
};

}  // namespace rampart
