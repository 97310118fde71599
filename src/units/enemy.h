// Enemy: the base of every combat unit on the battlefield — the attacking enemies, the allies the
// player summons and the fortress archer. The two sides differ only in authored values (layers,
// facing, start behaviour, an upgrade record on the player's own kinds); this code treats them
// alike.
//
// It owns what every unit has in common: health (integer, shown over the unit as red floating
// numbers and on its floating bar), the behaviour state, the one status effect in force
// (burning, freeze, shock or poison) with its timers, hit and death effects and sounds, the coin
// reward on death, and the short pause between spotting a target and reacting to it. Movement,
// attacks and their animation belong to the derived classes, which override the virtual hooks
// below and call the base versions first.
//
// Damage arrives through ICanTakeDamage::TakeDamage and battle events through IListener; the
// unit registers itself as a listener when it becomes active and leaves the list when it dies.
// Operations reachable by name (timed calls, animation events): "FinishSpawning", "UnFreeze",
// "BurnOut", "PoisonEnd", "UnShock", "Die".
#pragma once

#include <vector>

#include "combat/combat_enums.h"
#include "combat/i_can_take_damage.h"
#include "combat/i_listener.h"
#include "combat/weapon_effect.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"
#include "platform/core/node_template.h"
#include "platform/core/routine.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Animator;
class CheckTargetHelper;
class HealthBarEnemyNew;
class UpgradedCharacterParameter;

class Enemy : public Script, public ICanTakeDamage, public IListener {
 public:
  Enemy();

  // --- Authored settings (defaults are a fresh unit's) -------------------------------------

  /// When set, the unit's health (and its attack modules' damage) come from the stored
  /// upgrade level of this record.
  ScriptRef<UpgradedCharacterParameter> upgradedCharacterID;
  /// Authored tag; no behaviour reads it.
  ENEMYTYPE enemyType = ENEMYTYPE::ONGROUND;
  /// Downward acceleration of walking units (units per second²).
  float gravity = 35.0f;
  /// Walking speed (units per second).
  float walkSpeed = 3.0f;
  /// The attack module in use.
  ATTACKTYPE attackType = ATTACKTYPE::RANGE;
  STARTBEHAVIOR startBehavior = STARTBEHAVIOR::WALK_LEFT;
  DIEBEHAVIOR dieBehavior = DIEBEHAVIOR::NORMAL;
  HITBEHAVIOR hitBehavior = HITBEHAVIOR::NONE;
  /// Seconds of the burrow-up entrance.
  float spawnDelay = 1.0f;
  /// Multiplier on the unit's per-frame displacement; poison lowers it.
  float multipleSpeed = 1.0f;
  /// Maximum health.
  int health = 100;

  /// Cloned (not pooled) where the unit dies.
  TemplateRef dieFX;
  /// Pooled effect placed at each hit point.
  TemplateRef hitFX;
  /// Pooled effect shown when a dead unit is removed (by the derived classes).
  TemplateRef disableFX;
  /// Where disableFX is shown; the unit's own position when unset.
  NodeRef spawnDisableFX;
  /// Pooled puddle placed under the unit on each hit and scattered when it blows up.
  TemplateRef bloodPuddleFX;
  /// Pooled explosion effects for a blow-up death (one picked at random per explosion).
  std::vector<TemplateRef> explosionFX;
  /// Cloned on the first frame as the unit's floating health bar (a HealthBarEnemyNew on its
  /// root); set by the unit builder. A unit without it shows no bar.
  TemplateRef healthBarTemplate;
  /// Half-range of the random scatter of hitFX around the hit point.
  Vec2 randomHitPoint{0.2f, 0.2f};
  /// Half-range of the random scatter of bloodPuddleFX around the unit.
  Vec2 randomBloodPuddlePoint{0.5f, 0.25f};
  /// Offset of the health bar and of floating damage numbers from the unit's position.
  Vec2 healthBarOffset{0.0f, 1.5f};

  /// Behaviour state.
  ENEMYSTATE enemyState = ENEMYSTATE::IDLE;

  bool canBeFreeze = true;
  /// Pooled effect at the last hit point when the unit dies frozen.
  TemplateRef dieFrozenFX;
  bool canBeBurn = true;
  /// Authored; no behaviour reads it.
  TemplateRef dieBurnFX;
  bool canBePoison = true;
  /// Lowers each poison tick by this many percentage points.
  float resistPoisonPercent = 10.0f;
  /// Fraction of speed lost while poisoned.
  float poisonSlowSpeed = 0.3f;
  /// Poison damage per second before resistance (set by Poison).
  float damagePoisonPerSecond = 0.0f;
  bool canBeShock = true;
  /// Seconds a shock lasts.
  float timeShocking = 2.0f;

  // Sounds: one clip of each set is picked at random, played at the set's volume.
  float soundHitVol = 0.5f;
  float soundDieVol = 0.5f;
  float soundDieBlowVol = 0.5f;
  float soundSpawnVol = 0.5f;
  std::vector<AudioClip> soundHit;
  std::vector<AudioClip> soundDie;
  std::vector<AudioClip> soundDieBlow;
  std::vector<AudioClip> soundSpawn;

  /// Health left; set to health on the first frame.
  int currentHealth = 0;
  /// The unit takes part in the battle: true from activation until death or game over.
  bool isPlaying = false;
  /// While true the unit ignores all damage and holds still.
  bool isStopping = false;
  /// The unit is stunned (set by the derived classes' stun).
  bool isStunning = false;
  /// The node's target detector, taken on the first frame.
  ScriptRef<CheckTargetHelper> checkTarget;
  /// A target has been spotted and the spotting wait is over; a template may author it true
  /// so that the unit attacks without spotting first.
  bool isPlayerDetected = false;
  /// Seconds the unit stands idle after spotting a target.
  float delayChasePlayerWhenDetect = 1.0f;

  // --- Engine hooks --------------------------------------------------------------------------

  /// Registers with the battle's listeners (when a battle controller exists); isPlaying = true.
  void OnEnable() override;
  /// First frame: upgraded health, full health, walking speed, the health bar, the animator
  /// and detector, then the start behaviour (walk, burrow up, or parachute: state unchanged).
  void Start() override;
  /// Burning and shock damage per frame, then mirrors the health bar to the unit's facing.
  void Update() override;
  /// Empty in the base.
  void FixedUpdate() override {}

  // --- Damage and reactions ------------------------------------------------------------------

  /// Truncated damage off currentHealth, a red number, hit and puddle effects, the bar; then
  /// death (armed as a blow-up when dieBehavior is BLOWUP), the weapon's freeze or poison, or
  /// the ordinary Hit. Ignored when dead or while isStopping.
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                  BODYPART bodyPart = BODYPART::NONE,
                  const WeaponEffect* weaponEffect = nullptr) override;
  /// Starts the spotting routine unless a target was spotted already: after a frame and any
  /// stop or stun, isPlayerDetected is set, the unit idles delayChase seconds, then walks
  /// again unless it is attacking.
  virtual void DetectPlayer(float delayChase = 0.0f);
  /// Plays a hit sound; with CANKNOCKBACK calls KnockBack(last hit's force, 0).
  virtual void Hit(Vec2 force = {}, bool pushBack = false, bool knockDownRagdoll = false,
                   bool shock = false);
  /// Nothing in the base.
  virtual void KnockBack(Vec2 force, float stunningTime = 0.0f);
  /// Leaves the battle (state DEATH), pays coins, places the death effects (frozen, blow-up
  /// scatter) and plays the death sound.
  virtual void Die();

  // --- Battle events: IGameOver stops a playing unit (IDLE); the rest do nothing -------------
  void IGameOver() override;

  // --- Status effects (one in force at a time; see enemy.cpp for the arrival rules) ---------

  /// Freezes for `time` seconds; puts out fire and ends a shock first.
  virtual void Freeze(float time, SceneNode* instigator);
  /// Burns for 1 s at `damage` per frame; ends a freeze and a shock first.
  virtual void Burning(float damage, SceneNode* instigator);
  /// Poisons for whole seconds of `time` at `damage` per second less resistance; ignored
  /// while burning or poisoned.
  virtual void Poison(float damage, float time, SceneNode* instigator);
  /// Shocks for timeShocking seconds at `damage` per frame; ends a freeze and fire first.
  virtual void Shoking(float damage, SceneNode* instigator);
  /// Nothing in the base.
  virtual void Stun(float time = 2.0f);
  virtual void StunManuallyOn();
  virtual void StunManuallyOff();

  /// End the matching effect, if it is still the one in force.
  void UnFreeze();
  void BurnOut();
  void PoisonEnd();
  void UnShock();

  /// Per-frame damage (burning, shock): truncated off currentHealth with the bar updated and
  /// death at zero; no number, no blow-up. Ignored when dead.
  void CheckDamagePerFrame(float damage);
  /// Ends the burrow-up entrance (state WALK) if still spawning and playing.
  void FinishSpawning();

  /// True when the node's rotation about the vertical axis is exactly 180° (units face left
  /// unrotated).
  bool isFacingRight() const;

  // Animator parameters (ignored without an animator).
  void AnimSetTrigger(std::string_view name);
  void AnimSetBool(std::string_view name, bool value);
  void AnimSetFloat(std::string_view name, float value);

  void SetEnemyState(ENEMYSTATE state) { enemyState = state; }
  void SetEnemyEffect(ENEMYEFFECT effect) { enemyEffect = effect; }

  // --- Read access for the game and tests ----------------------------------------------------
  ENEMYEFFECT EnemyEffect() const { return enemyEffect; }
  float MoveSpeed() const { return moveSpeed; }
  Vec2 HitPos() const { return hitPos; }
  Vec2 KnockBackForce() const { return knockBackForce; }
  float DamageBurningPerFrame() const { return damageBurningPerFrame; }
  float DamageShockingPerFrame() const { return damageShockingPerFrame; }
  HealthBarEnemyNew* HealthBar() const;
  Animator* Anim() const;
  BODYPART LastBodyPart() const { return _bodyPart; }
  float LastDamage() const { return _damage; }

 protected:
  /// Subtracts `amount` from currentHealth without overflowing the int range.
  void LoseHealth(int amount);
  /// LoseHealth, reporting the health actually lost to the battle's statistics.
  void CountHealthLoss(int amount);
  /// Shows currentHealth ÷ health on the bar, if there is one.
  void UpdateHealthBar();
  /// A red floating number over the unit.
  void ShowDamageNumber(int amount);
  /// A pooled, activated instance of `tmpl` at `pos` (z = 0); null without a pool or template.
  static SceneNode* PlacePooled(const TemplateRef& tmpl, Vec2 pos);

  // The effect and spotting routines.
  Routine FreezeCo(float time);
  Routine BurnCo(float time);
  Routine PoisonCo(float time);
  Routine ShockCo();
  Routine DetectPlayerCo(float delayChase);

  /// The status effect in force.
  ENEMYEFFECT enemyEffect = ENEMYEFFECT::NONE;
  /// The unit's floating bar (its own node, following the unit).
  ScriptRef<HealthBarEnemyNew> healthBar;
  /// The node's animator.
  ScriptRef<Animator> anim;
  /// Current walking speed; walkSpeed from the first frame.
  float moveSpeed = 0.0f;
  // Recorded from the last hit; nothing depends on them.
  BODYPART _bodyPart = BODYPART::NONE;
  Vec2 _bodyPartForce{};
  float _damage = 0.0f;

 private:
  float damageBurningPerFrame = 0.0f;
  float damageShockingPerFrame = 0.0f;
  Vec2 hitPos{};
  Vec2 knockBackForce{};
};

}  // namespace rampart
