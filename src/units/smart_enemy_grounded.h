// SmartEnemyGrounded: the walking combat unit. Every attacking enemy and every ally the player
// summons is one; which side it fights for is only its authored facing, start behaviour and
// its modules' target layers.
//
// Each frame it walks along the ground in its facing direction with gravity through its
// Controller2D (the horizontal speed eased by a critically damped step, stopping at walls),
// watches ahead with its CheckTargetHelper and, once a target has been spotted, asks its one
// attack module (chosen by attackType) whether a target is in reach. On a yes it stands and
// sets the attack animation's trigger; the animation's events (AnimShoot, AnimMeleeAttackStart,
// AnimThrow, AnimCallMinion, …) make the module fire, strike, throw or summon. It reacts to hits
// (hit animation, knock-back, item drops), stuns, shocks and freezes, and after death plays its
// death animation and switches itself off.
//
// The unit stays in ATTACK while its module is busy; every frame after the module's rate has
// passed it checks again and, finding no target, walks on.
//
// Operations reachable by name (animation events, timed calls): "AnimMeleeAttackStart",
// "AnimMeleeAttackEnd", "AnimThrow", "AnimShoot", "AnimCallMinion", "AllowCheckAttack",
// "StunManuallyOn", "StunManuallyOff", "Flip", and the base's.
#pragma once

#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"
#include "units/enemy.h"

namespace rampart {

class Controller2D;
class EnemyCallMinion;
class EnemyMeleeAttack;
class EnemyRangeAttack;
class EnemyThrowAttack;
class SpawnItemHelper;

class SmartEnemyGrounded : public Enemy {
 public:
  /// Horizontal smoothing times on the ground and in the air (seconds).
  static constexpr float kGroundSmoothTime = 0.1f;
  static constexpr float kAirSmoothTime = 0.2f;
  /// Seconds after a summon before attack checks are allowed again.
  static constexpr float kAllowCheckAfterSummon = 2.0f;
  /// Added to the length of the "Die" clip before a dead unit is switched off.
  static constexpr float kDisableAfterDieClip = 2.0f;

  SmartEnemyGrounded();

  /// While true the unit holds still; cleared on the first frame.
  bool isSocking = false;
  /// Set once the unit has died; a second death does nothing.
  bool isDead = false;
  /// Current velocity in units per second (z always 0).
  Vec3 velocity;
  /// The node's movement controller and modules, found on the first frame.
  ScriptRef<Controller2D> controller;
  ScriptRef<EnemyRangeAttack> rangeAttack;
  ScriptRef<EnemyMeleeAttack> meleeAttack;
  ScriptRef<EnemyThrowAttack> throwAttack;
  ScriptRef<EnemyCallMinion> callMinion;
  ScriptRef<SpawnItemHelper> spawnItem;

  // --- Engine hooks --------------------------------------------------------------------------
  /// The base's first frame, then the walking direction (turning round when the facing and
  /// the start behaviour disagree), the modules, weapon visuals and upgraded damage.
  void Start() override;
  /// The base's per-frame work, the "speed" parameter, and spotting while walking.
  void Update() override;
  /// Movement and the attack decision (only while the battle is playing).
  void LateUpdate() override;

  // --- Reactions -----------------------------------------------------------------------------
  void DetectPlayer(float delayChase = 0.0f) override;
  /// Hit animation, knock-back, a possible item drop, push or shock; ignored while stunned or
  /// out of the battle.
  void Hit(Vec2 force = {}, bool pushBack = false, bool knockDownRagdoll = false,
           bool shock = false) override;
  /// Throws the unit with `force` as its velocity; the smoothing eases it back.
  void KnockBack(Vec2 force, float stunningTime = 0.0f) override;
  /// Once only: the base's death, colliders off, a possible drop, the death animation, then
  /// the node is switched off (at once, when the fire ends, or after the "Die" clip + 2 s).
  void Die() override;
  /// Stands stunned for `time` seconds.
  void Stun(float time = 2.0f) override;
  void StunManuallyOn() override;
  void StunManuallyOff() override;

  // --- Operations ----------------------------------------------------------------------------
  /// Reverses the walking direction and turns the node to face the other way.
  void Flip();
  /// The attack decision by attackType (see smart_enemy_grounded.cpp).
  void CheckAttack();
  /// Animation float "speed" = |velocity.x|.
  void HandleAnimation();
  void SetForce(float x, float y) { velocity = {x, y, 0.0f}; }
  /// Starts a summon: trigger "callMinion", ATTACK, attack checks blocked.
  void CallMinion();
  void AllowCheckAttack() { allowCheckAttack = true; }

  // Animation events.
  void AnimMeleeAttackStart();
  void AnimMeleeAttackEnd();
  void AnimThrow();
  void AnimShoot();
  void AnimCallMinion();

  // --- Read access -----------------------------------------------------------------------------
  Vec2 Direction() const { return _direction; }
  bool AllowsCheckAttack() const { return allowCheckAttack; }
  float VelocityXSmoothing() const { return velocityXSmoothing; }

 protected:
  Routine PushBack(Vec2 force);
  Routine Shock();
  Routine DisableEnemy(float delay);
  Routine StunCo(float time);

 private:
  /// Warns once about a module the unit's attackType or an event needs but the node lacks.
  void MissingModule(const char* what);
  /// The battle controller exists and is in its playing state.
  static bool BattlePlaying();
  /// isFacingRight(), worked out again only when the node's rotation has changed.
  bool FacingRight();

  Vec2 _direction;
  float velocityXSmoothing = 0.0f;
  bool allowCheckAttack = true;
  bool warnedMissing_ = false;
  float sentSpeed_ = 0.0f;  // the "speed" last given to the animator
  bool speedSent_ = false;
  Quat facingRotation_;  // the rotation facingRight_ was worked out for
  bool facingRight_ = false;
  bool facingKnown_ = false;
};

}  // namespace rampart
