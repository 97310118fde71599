// ArrowProjectile: the archer's arrow. A dynamic physics body launched by Init with a velocity
// and its own gravity scale; every frame it turns along its path and casts a line from where it
// was at the end of the previous frame to where it is now, so a fast arrow cannot pass through a
// thin target between two frames. On the first collider of LayerCollision on that line it puts
// its "head" child on the hit point and sticks: into a damageable node (exact integer damage,
// blood picture, switched off on the next frame) or into anything else (ground, wall: stays 3 s).
// It does not use the base's trigger dispatch. An arrow that hits nothing for timeToLive
// seconds is stopped and switched off. It joins the battle's listeners but ignores every event.
// A switched-off arrow may be launched again (the archer reuses its spent arrows): each
// activation starts a fresh flight with its own picture back.
//
// The template needs a Rigidbody2D on the root and a child named "head" at the tip; the arrow
// points along its local +x axis.
#pragma once

#include "combat/i_can_take_damage.h"
#include "combat/i_listener.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/node_template.h"
#include "platform/core/routine.h"
#include "platform/physics/raycast_hit_2d.h"
#include "platform/render/sprite.h"
#include "units/projectile.h"

namespace rampart {

class Rigidbody2D;
class SpriteRenderer;

class ArrowProjectile : public Projectile, public IListener, public ICanTakeDamage {
 public:
  /// Picture swapped in after hitting a damageable target.
  Sprite hitImageBlood;
  /// The arrow's picture.
  ScriptRef<SpriteRenderer> arrowImage;
  /// Effect taken from the pool where the arrow is switched off.
  TemplateRef DestroyEffect;
  /// Seconds of flight before the arrow is removed.
  float timeToLive = 3.0f;
  AudioClip soundHitEnemy;
  float soundHitEnemyVolume = 0.5f;
  AudioClip soundHitNothing;
  float soundHitNothingVolume = 0.5f;
  /// Cloned where the arrow ends when Explosion is set.
  TemplateRef ExplosionObj;
  /// The arrow becomes a child of what it hit, so it moves with it.
  bool parentToHitObject = true;
  /// Editor guide only (not used in play).
  Vec2 checkTargetDistanceOffset{-0.25f, 0.0f};
  float checkTargetDistance = 1.0f;

  /// Launch: Damage := damage, the body's gravity scale and velocity are set, and the flight
  /// path is traced from where the arrow stands now.
  void Init(Vec2 velocityForce, float gravityScale, int damage);

  /// Each activation: full time to live, not hit, the body dynamic again, the flight picture.
  void OnEnable() override;
  /// First frame: the path start (unless Init set it) and the battle's listener list.
  void Start() override;
  /// Flight while not hit: alignment, the line cast, the time to live.
  void Update() override;

  /// Arrows find hits by their line cast, not by trigger contact.
  void OnTriggerEnter2D(Collider2D& /*other*/) override {}

  /// A struck arrow is removed at once (no sound); the damage is ignored.
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                  BODYPART bodyPart = BODYPART::NONE,
                  const WeaponEffect* weaponEffect = nullptr) override;

  int Damage() const { return damage_; }
  bool IsHit() const { return isHit_; }
  float TimeToLiveLeft() const { return timeToLiveCounter_; }
  Rigidbody2D* Body() const;

 protected:
  void OnCollideTakeDamage(Collider2D& other, ICanTakeDamage& target) override;
  void OnCollideOther(Collider2D& other) override;

 private:
  void Hit(const RaycastHit2D& hit);
  /// Stops the body, waits `delay`, shows the effects and switches the arrow off.
  Routine DestroyProjectile(float delay);
  void StartRemoval(float delay);
  void FindBody();

  Vec2 oldPos_;
  int damage_ = 30;
  float timeToLiveCounter_ = 0.0f;
  bool isHit_ = false;
  bool removing_ = false;
  bool pathStarted_ = false;
  ScriptRef<Rigidbody2D> rig_;
  /// The picture before the blood one was swapped in, while that one shows.
  Sprite flightImage_;
  bool bloodShown_ = false;
};

}  // namespace rampart
