// Grenade: the bomb a throwing unit lobs. Its node carries a dynamic Rigidbody2D and a trigger
// circle, so it flies on its own arc through friend and foe alike. Touching a collider of
// `targetLayer` sets it off at once; touching the ground stops it where it lands and lets the
// fuse burn down (at most `groundFuse` more seconds); otherwise it goes off when `fuseTime`
// runs out. The blast damages every damageable node of `targetLayer` within `radius` once
// (through ICanTakeDamage, with a push away from the blast) and, with `burnDamage`, sets the
// combat units among them burning; then it shows a pooled explosion effect and its sound and
// removes the grenade.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/physics/layer_mask.h"

namespace rampart {

class Collider2D;

class Grenade : public Script {
 public:
  /// Seconds from the throw to the blast when nothing sets it off sooner.
  float fuseTime = 2.5f;
  /// Most seconds the fuse burns on after the grenade has landed.
  float groundFuse = 0.5f;
  /// Blast radius (world units) and damage of the blast.
  float radius = 1.4f;
  float damage = 60.0f;
  /// Push given to the struck, away from the blast.
  float pushForce = 4.0f;
  /// Burning damage per frame given to combat units in the blast (0: no fire).
  float burnDamage = 0.0f;
  /// Layers the blast hurts and whose touch sets the grenade off.
  LayerMask targetLayer;
  /// Layers the grenade lands on.
  LayerMask groundLayer;
  /// Pooled effect placed at the blast (must be preloaded in the scene's pool).
  TemplateRef explosionFX;
  std::vector<AudioClip> soundExplosion;
  float soundExplosionVol = 0.6f;
  /// The thrower: the instigator of the blast's damage.
  NodeRef owner;

  void OnEnable() override;
  /// Burns the fuse down (scaled time) and blows up when it is out.
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  /// The blast (once): damage, effect, sound, then the grenade is destroyed.
  void Explode();

  bool Exploded() const { return exploded_; }
  bool Landed() const { return landed_; }
  /// Seconds until the blast if nothing sets it off sooner.
  float FuseLeft() const;

 private:
  void Land();

  float age_ = 0.0f;        // seconds since the throw
  float landedFor_ = 0.0f;  // seconds since it landed
  bool landed_ = false;
  bool exploded_ = false;
  std::vector<Collider2D*> overlaps_;
  std::vector<const SceneNode*> struck_;
};

}  // namespace rampart
