// EnemyThrowAttack: a walking unit's grenade module. CheckPlayer answers whether an opponent
// (by default only a fortress) is inside the detection circle; the attack animation's event
// calls Throw, which clones the grenade at the hand, turns it to the throw angle and launches it
// with one push of random strength and a spin that follows the throw side.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/physics/layer_mask.h"

namespace rampart {

class Collider2D;

class EnemyThrowAttack : public Script {
 public:
  /// Launch angle when facing left, whatever angleThrow says.
  static constexpr float kLeftThrowAngle = 135.0f;

  /// Launch angle in degrees when facing right.
  float angleThrow = 60.0f;
  /// Range of the launch force.
  float throwForceMin = 290.0f;
  float throwForceMax = 320.0f;
  /// Spin given to the grenade.
  float addTorque = 100.0f;
  /// Seconds that must pass between throws.
  float throwRate = 0.5f;
  /// Where the grenade is created; this node when unset.
  NodeRef throwPosition;
  /// The grenade: a root with a Rigidbody2D (and usually a Grenade script).
  TemplateRef _Grenade;
  /// Authored; not played.
  AudioClip soundAttack;
  /// Layers of the opponents.
  LayerMask targetPlayer;
  /// Only a fortress counts as a target.
  bool onlyAttackTheFortrest = true;
  /// Centre of the detection circle.
  NodeRef checkPoint;
  float radiusDetectPlayer = 5.0f;
  /// Nothing sets it.
  bool isAttacking = false;

  /// More than throwRate seconds since the last throw.
  bool AllowAction() const;
  /// A collider of targetPlayer inside the circle; with onlyAttackTheFortrest only one whose
  /// node carries a TheFortrest counts.
  bool CheckPlayer();
  /// Records now as the last throw, when there is a grenade to throw.
  void Action();
  /// Clones and launches one grenade (see the header comment). Answers the clone, or null.
  SceneNode* Throw(bool isFacingRight);

  float LastShoot() const { return lastShoot; }
  void SetLastShoot(float time) { lastShoot = time; }

 private:
  float lastShoot = 0.0f;
  bool warnedNoCheckPoint_ = false;
  bool warnedNoBody_ = false;
  std::vector<Collider2D*> overlaps_;
};

}  // namespace rampart
