/*
 * Drives a walking enemy: movement, detection, attacks, hits and death. Update() sends the speed
 * to the animator and looks for targets; LateUpdate() turns the state into velocity, moves the
 * Controller2D and then lets CheckAttack() decide. An attack sets an animator trigger, and the
 * Anim methods, registered by name, hand the strike, shot or throw to the matching module.
 * enemyState, velocity and flags such as isStunning and isDead link these steps. Start() must run
 * first, because it looks up the controller and modules.
 */
#include "units/smart_enemy_grounded.h"

#include <cmath>

#include "battle/animation_helper.h"
#include "battle/game_manager.h"
#include "battle/spawn_system_helper.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "units/check_target_helper.h"
#include "units/controller_2d.h"
#include "units/enemy_call_minion.h"
#include "units/enemy_melee_attack.h"
#include "units/enemy_range_attack.h"
#include "units/enemy_throw_attack.h"
#include "units/spawn_item_helper.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {

// Makes these methods callable by name. AnimCallMinion() relies on this when it schedules
// "AllowCheckAttack" through Invoke(), so a name changed here must change there too.
SmartEnemyGrounded::SmartEnemyGrounded() {
  RegisterOperation("AnimMeleeAttackStart", [this] { AnimMeleeAttackStart(); });
  RegisterOperation("AnimMeleeAttackEnd", [this] { AnimMeleeAttackEnd(); });
  RegisterOperation("AnimThrow", [this] { AnimThrow(); });
  RegisterOperation("AnimShoot", [this] { AnimShoot(); });
  RegisterOperation("AnimCallMinion", [this] { AnimCallMinion(); });
  RegisterOperation("AllowCheckAttack", [this] { AllowCheckAttack(); });
  RegisterOperation("StunManuallyOn", [this] { StunManuallyOn(); });
  RegisterOperation("StunManuallyOff", [this] { StunManuallyOff(); });
  RegisterOperation("Flip", [this] { Flip(); });
}

// Also false when there is no manager; the enemy then neither looks for targets nor moves.
bool SmartEnemyGrounded::BattlePlaying() {
  const GameManager* manager = GameManager::Instance;
  return manager && manager->State() == GameManager::GameState::Playing;
}

void SmartEnemyGrounded::MissingModule(const char* what) {
  // One flag covers every message: after the first missing module is logged, later ones stay
  // silent, even about a different module.
  if (warnedMissing_) return;
  warnedMissing_ = true;
  Log::Warning("SmartEnemyGrounded '" + Node().Name() + "' has no " + what);
}

// --- First frame ---------------------------------------------------------------------------------

void SmartEnemyGrounded::Start() {
  Enemy::Start();

  controller = Node().GetScript<Controller2D>();
  if (!controller) MissingModule("Controller2D; it cannot move");

  // Walk the way the start behaviour says, turning round if the facing disagrees.
  _direction = isFacingRight() ? Vec2{1.0f, 0.0f} : Vec2{-1.0f, 0.0f};
  // An enemy facing right with WALK_LEFT starts with direction +1 and is flipped to -1; one that
  // already faces the right way is left alone.
  if ((_direction.x > 0.0f && startBehavior == STARTBEHAVIOR::WALK_LEFT) ||
      (_direction.x < 0.0f && startBehavior == STARTBEHAVIOR::WALK_RIGHT)) {
    Flip();
  }

  isPlaying = true;
  isSocking = false;
  if (Controller2D* move = controller.Get()) move->collisions.faceDir = 1;

  rangeAttack = Node().GetScript<EnemyRangeAttack>();
  meleeAttack = Node().GetScript<EnemyMeleeAttack>();
  throwAttack = Node().GetScript<EnemyThrowAttack>();
  callMinion = Node().GetScript<EnemyCallMinion>();
  spawnItem = Node().GetScript<SpawnItemHelper>();

  // Only the weapon in use is shown.
  if (EnemyRangeAttack* range = rangeAttack.Get()) {
    if (SceneNode* gun = range->GunObj.Get()) gun->SetActive(attackType == ATTACKTYPE::RANGE);
  }
  if (EnemyMeleeAttack* melee = meleeAttack.Get()) {
    if (SceneNode* weapon = melee->MeleeObj.Get())
      weapon->SetActive(attackType == ATTACKTYPE::MELEE);
  }

  // The upgrade's numbers replace the damage set on the modules; without an upgrade the modules
  // keep their own.
  if (const UpgradedCharacterParameter* upgrade = upgradedCharacterID.Get()) {
    if (EnemyMeleeAttack* melee = meleeAttack.Get()) {
      melee->dealDamage = static_cast<float>(upgrade->UpgradeMeleeDamage());
      melee->criticalPercent = upgrade->UpgradeCriticalDamage();
    }
    if (EnemyRangeAttack* range = rangeAttack.Get())
      range->damage = static_cast<float>(upgrade->UpgradeRangeDamage());
  }
}

void SmartEnemyGrounded::Flip() {
  // Direction and rotation must turn together, since walking uses _direction while detection uses
  // the rotation. An enemy facing right ends at yaw 0 with direction -1, one facing left at yaw
  // 180 with direction +1.
  const bool wasFacingRight = isFacingRight();
  _direction = _direction * -1.0f;
  Node().SetRotation(Quat::Euler(0.0f, wasFacingRight ? 0.0f : 180.0f, 0.0f));
}

// --- Every frame ---------------------------------------------------------------------------------

void SmartEnemyGrounded::Update() {
  Enemy::Update();
  HandleAnimation();

  if (enemyState == ENEMYSTATE::WALK && BattlePlaying()) {
    CheckTargetHelper* detector = checkTarget.Get();
    if (detector && detector->CheckTarget(FacingRight() ? 1 : -1))
      DetectPlayer(delayChasePlayerWhenDetect);
  } else {
    // Outside WALK or outside a running battle the sideways speed drops to zero at once instead of
    // being eased down by LateUpdate(). HandleAnimation() has already run, so the animator hears
    // of it next frame at the earliest.
    velocity.x = 0.0f;
  }
}

bool SmartEnemyGrounded::FacingRight() {
  // The exact test converts the rotation to angles; a walker asks several times a frame while
  // its rotation stays the same, so the answer is kept until the rotation changes.
  const Quat rotation = Node().Rotation();
  if (!facingKnown_ || rotation.x != facingRotation_.x || rotation.y != facingRotation_.y ||
      rotation.z != facingRotation_.z || rotation.w != facingRotation_.w) {
    facingRight_ = isFacingRight();
    facingRotation_ = rotation;
    facingKnown_ = true;
  }
  return facingRight_;
}

void SmartEnemyGrounded::HandleAnimation() {
  // A walk at steady speed sends the same number every frame; the look-up by name is skipped
  // then (setting an unchanged number changes nothing).
  const float speed = std::fabs(velocity.x);
  if (speed == sentSpeed_ && speedSent_) return;
  AnimSetFloat("speed", speed);
  sentSpeed_ = speed;
  // Counts as sent only if an animator was there; otherwise the same number is tried again next
  // frame, so an animator that appears later still gets it.
  speedSent_ = anim.Get() != nullptr;
}

void SmartEnemyGrounded::LateUpdate() {
  if (!BattlePlaying()) return;
  // Out of the battle, held or shocked: no movement at all, not even falling.
  if (!isPlaying || isSocking || enemyEffect == ENEMYEFFECT::SHOKING) {
    velocity = {};
    return;
  }
  Controller2D* move = controller.Get();
  if (!move) return;

  const float dt = Time::DeltaTime();
  // Only a walking enemy that is not frozen aims for its walking speed: direction -1 with
  // moveSpeed 2 aims for -2. Otherwise the target is 0, while gravity goes on acting.
  float targetSpeed = enemyState == ENEMYSTATE::WALK && enemyEffect != ENEMYEFFECT::FREEZE
                          ? _direction.x * moveSpeed
                          : 0.0f;
  if (isStopping || isStunning) targetSpeed = 0.0f;

  // The contact flags read here and in the wall test come from the previous Move(), as this
  // frame's move is still to come. SmoothDamp keeps its rate of change in velocityXSmoothing
  // between frames.
  const float smoothTime = move->collisions.below ? kGroundSmoothTime : kAirSmoothTime;
  velocity.x = math::SmoothDamp(velocity.x, targetSpeed, velocityXSmoothing, smoothTime, dt);
  velocity.y -= gravity * dt;

  // A wall in the walking direction stops the walk before the move.
  if ((_direction.x > 0.0f && move->collisions.right) ||
      (_direction.x < 0.0f && move->collisions.left)) {
    velocity.x = 0.0f;
  }

  // multipleSpeed scales the step and not the stored velocity, so smoothing and gravity do not
  // build on it. Velocity 2 with dt 0.02 and multipleSpeed 1.5 moves 0.06 units.
  move->Move(velocity * (dt * multipleSpeed), false, FacingRight(), true);
  // Without this reset gravity would add up while the enemy stands, and it would leave the next
  // ledge already falling fast.
  if (move->collisions.above || move->collisions.below) velocity.y = 0.0f;

  // Decided after the move, so the modules look for targets from the position reached this frame.
  if (isPlaying && isPlayerDetected && allowCheckAttack) CheckAttack();
}

// --- Attack decision -----------------------------------------------------------------------------

void SmartEnemyGrounded::CheckAttack() {
  const float now = Time::ElapsedTime();
  switch (attackType) {
    case ATTACKTYPE::RANGE: {
      EnemyRangeAttack* range = rangeAttack.Get();
      if (!range) return MissingModule("EnemyRangeAttack for its RANGE attack");
      // Until the rate has passed nothing changes, enemyState included. With a rate of 1 and the
      // last shot at 5.0, a check at exactly 6.0 is still too early.
      if (!(now - range->LastShoot() > range->shootingRate)) return;
      // ATTACK is set before the look for a target and taken back to WALK if none is found, unless
      // an attack is still under way.
      enemyState = ENEMYSTATE::ATTACK;
      if (range->CheckPlayer(FacingRight())) {
        range->isAttacking = true;
        range->SetLastShoot(now);
        AnimSetTrigger("shoot");
        DetectPlayer(0.0f);
      } else if (!range->isAttacking && enemyState == ENEMYSTATE::ATTACK) {
        enemyState = ENEMYSTATE::WALK;
      }
      return;
    }
    case ATTACKTYPE::MELEE: {
      EnemyMeleeAttack* melee = meleeAttack.Get();
      if (!melee) return MissingModule("EnemyMeleeAttack for its MELEE attack");
      if (!(now - melee->LastShoot() > melee->meleeRate)) return;
      // Here ATTACK is set only once a target is found, so a failed check leaves a walking enemy
      // in WALK.
      if (melee->CheckPlayer(FacingRight())) {
        enemyState = ENEMYSTATE::ATTACK;
        melee->SetLastShoot(now);
        AnimSetTrigger("melee");
      } else if (!melee->isAttacking && enemyState == ENEMYSTATE::ATTACK) {
        enemyState = ENEMYSTATE::WALK;
      }
      return;
    }
    case ATTACKTYPE::THROW: {
      EnemyThrowAttack* thrower = throwAttack.Get();
      if (!thrower) return MissingModule("EnemyThrowAttack for its THROW attack");
      if (!(now - thrower->LastShoot() > thrower->throwRate)) return;
      enemyState = ENEMYSTATE::ATTACK;
      if (thrower->CheckPlayer()) {
        thrower->Action();
        AnimSetTrigger("throw");
      } else if (!thrower->isAttacking && enemyState == ENEMYSTATE::ATTACK) {
        enemyState = ENEMYSTATE::WALK;
      }
      return;
    }
    case ATTACKTYPE::NONE:
      return;
  }
}

// Clearing allowCheckAttack keeps LateUpdate() from choosing another attack during the summon. The
// animation has to call AnimCallMinion(), which schedules the release.
void SmartEnemyGrounded::CallMinion() {
  AnimSetTrigger("callMinion");
  enemyState = ENEMYSTATE::ATTACK;
  allowCheckAttack = false;
}

void SmartEnemyGrounded::DetectPlayer(float delayChase) {
  Enemy::DetectPlayer(delayChase);
}

// --- Animation events ----------------------------------------------------------------------------

void SmartEnemyGrounded::AnimMeleeAttackStart() {
  // Setting the "melee" trigger starts no hit check by itself; the clip's events open it here and
  // close it in AnimMeleeAttackEnd().
  if (EnemyMeleeAttack* melee = meleeAttack.Get()) {
    melee->Check4Hit();
  } else {
    MissingModule("EnemyMeleeAttack for its melee animation");
  }
}

void SmartEnemyGrounded::AnimMeleeAttackEnd() {
  if (EnemyMeleeAttack* melee = meleeAttack.Get()) {
    melee->EndCheck4Hit();
  } else {
    MissingModule("EnemyMeleeAttack for its melee animation");
  }
}

void SmartEnemyGrounded::AnimThrow() {
  if (EnemyThrowAttack* thrower = throwAttack.Get()) {
    thrower->Throw(isFacingRight());
  } else {
    MissingModule("EnemyThrowAttack for its throw animation");
  }
}

void SmartEnemyGrounded::AnimShoot() {
  if (EnemyRangeAttack* range = rangeAttack.Get()) {
    // The volley runs on the module, so it outlives nothing of this script's routines.
    range->Shoot(isFacingRight());
  } else {
    MissingModule("EnemyRangeAttack for its shoot animation");
  }
}

void SmartEnemyGrounded::AnimCallMinion() {
  if (EnemyCallMinion* summoner = callMinion.Get()) {
    summoner->CallMinion(isFacingRight());
  } else {
    MissingModule("EnemyCallMinion for its summon animation");
  }
  // Scheduled even when the module is missing, so the enemy does not stay barred from attacking.
  Invoke("AllowCheckAttack", kAllowCheckAfterSummon);
}

// --- Hits, stuns and death -----------------------------------------------------------------------

void SmartEnemyGrounded::Hit(Vec2 force, bool pushBack, bool knockDownRagdoll, bool shock) {
  if (!isPlaying || isStunning) return;
  Enemy::Hit(force, pushBack, knockDownRagdoll, shock);
  // Tested after the base handler, so a dead enemy gets no hit animation, item drop or push.
  if (isDead) return;

  AnimSetTrigger("hit");
  if (SpawnItemHelper* items = spawnItem.Get()) {
    if (items->spawnWhenHit) items->Spawn();
  }
  // The order sets the priority: a knock-down starts neither routine, and a push wins over a shock
  // when both are asked for.
  if (knockDownRagdoll) return;
  if (pushBack) {
    StartRoutine(PushBack(force), "PushBack");
  } else if (shock) {
    StartRoutine(Shock(), "Shock");
  }
}

void SmartEnemyGrounded::KnockBack(Vec2 force, float) {
  // Replaces the velocity instead of adding to it, and the second argument is not used. For a
  // walking enemy LateUpdate() then eases x back to walking speed while gravity pulls on y.
  velocity = {force.x, force.y, 0.0f};
}

Routine SmartEnemyGrounded::PushBack(Vec2 force) {
  velocity = {force.x, force.y, 0.0f};
  if (isDead) Die();
  co_return;
}

Routine SmartEnemyGrounded::Shock() {
  if (isDead) Die();
  co_return;
}

void SmartEnemyGrounded::Stun(float time) {
  StartRoutine(StunCo(time), "Stun");
}

Routine SmartEnemyGrounded::StunCo(float time) {
  AnimSetTrigger("stun");
  // While this is set, LateUpdate() aims for zero speed and Hit() returns early. StunManuallyOff()
  // can end it before the wait is over.
  isStunning = true;
  co_await Wait(time);
  isStunning = false;
}

// Sets no time limit: the stun lasts until StunManuallyOff(), or the end of a StunCo() already
// running, clears the flag.
void SmartEnemyGrounded::StunManuallyOn() {
  AnimSetTrigger("stun");
  isStunning = true;
}

void SmartEnemyGrounded::StunManuallyOff() {
  isStunning = false;
}

void SmartEnemyGrounded::Die() {
  // A second call does nothing, so the death drop and the death animation are not started again.
  if (isDead) return;
  Enemy::Die();
  isDead = true;
  // Drops calls scheduled by name, such as a pending AllowCheckAttack, which would otherwise still
  // reach the dead enemy.
  CancelInvoke();

  // No longer hit or detected.
  for (BoxCollider2D* box : Node().GetScripts<BoxCollider2D>())
    box->SetEnabled(false);

  if (SpawnItemHelper* items = spawnItem.Get()) {
    if (items->spawnWhenDie) items->Spawn();
  }

  AnimSetBool("isDead", true);
  if (Random::Range(0, 2) == 0) AnimSetTrigger("die2");

  // A burning body stays until the fire ends; the burn routine then hides it.
  if (enemyEffect == ENEMYEFFECT::BURNING) return;
  // These deaths skip the clip and hide the node at once, so DisableEnemy() does not run and
  // disableFX is not placed.
  if (enemyEffect == ENEMYEFFECT::EXPLOSION || dieBehavior == DIEBEHAVIOR::DESTROY) {
    Node().SetActive(false);
    return;
  }
  // Must come before StartRoutine(), or it would stop DisableEnemy() too and the body would stay.
  // A burning body has returned above, so its burn routine is not stopped here.
  StopAllRoutines();
  const float clip = AnimationHelper::getAnimationLength(anim.Get(), "Die");
  StartRoutine(DisableEnemy(clip + kDisableAfterDieClip), "DisableEnemy");
}

Routine SmartEnemyGrounded::DisableEnemy(float delay) {
  co_await Wait(delay);
  // The effect goes to the spawnDisableFX node if there is one, otherwise to the enemy's own
  // position, and is placed before the enemy is switched off.
  if (disableFX) {
    const SceneNode* at = spawnDisableFX.Get();
    PlacePooled(disableFX, (at ? at->Position() : Node().Position()).XY());
  }
  Node().SetActive(false);
}

}  // namespace rampart
