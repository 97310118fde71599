/*
 * Runs a unit's life in battle, from activation through damage and status effects to death. Hits
 * arrive in TakeDamage, fire and shock take health in Update, and poison ticks once a second in
 * its own routine; all of them subtract through LoseHealth and call Die once currentHealth is zero
 * or less. enemyState and the single enemyEffect slot tie the methods together: the methods that
 * end an effect first check that it still holds the slot. Start has to come before the fighting,
 * because it fills currentHealth and finds the animator and bar that the other methods use.
 */
#include "units/enemy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/battle_statistics.h"
#include "battle/floating_text_manager.h"
#include "battle/game_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "units/check_target_helper.h"
#include "units/give_coin_when_die.h"
#include "units/health_bar_enemy_new.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

/// Damage numbers are opaque red.
constexpr Color kDamageRed{1.0f, 0.0f, 0.0f, 1.0f};

Vec2 Flat(Vec3 v) {
  return {v.x, v.y};
}

/// A uniform offset within ±range in x and y.
Vec2 Scatter(Vec2 range) {
  // The axes are drawn separately, so the points fill a rectangle: a range of (0.5, 0.25) gives x
  // from −0.5 to 0.5 and y from −0.25 to 0.25.
  return {Random::Range(-range.x, range.x), Random::Range(-range.y, range.y)};
}

}  // namespace

// Registration happens in the constructor so that the names exist before Start schedules
// "FinishSpawning" by name. The strings must stay in step with the timed calls and animation
// events that use them.
Enemy::Enemy() {
  // Names reached by timed calls and animation events.
  RegisterOperation("FinishSpawning", [this] { FinishSpawning(); });
  RegisterOperation("UnFreeze", [this] { UnFreeze(); });
  RegisterOperation("BurnOut", [this] { BurnOut(); });
  RegisterOperation("PoisonEnd", [this] { PoisonEnd(); });
  RegisterOperation("UnShock", [this] { UnShock(); });
  // Die is virtual, so the call by name reaches a derived class's override.
  RegisterOperation("Die", [this] { Die(); });
}

// --- Lifecycle ---------------------------------------------------------------------------------

void Enemy::OnEnable() {
  if (GameManager* manager = GameManager::Instance) manager->AddListener(*this);
  // Set with or without a battle controller; FinishSpawning and IGameOver do nothing while it is
  // false.
  isPlaying = true;
}

void Enemy::Start() {
  if (UpgradedCharacterParameter* upgrade = upgradedCharacterID.Get())
    health = upgrade->UpgradeHealth();
  // Has to follow the upgrade above, or an upgraded unit would start with its authored health
  // instead of a full bar.
  currentHealth = health;
  moveSpeed = walkSpeed;

  // The floating bar is a node of its own that follows the unit.
  const Vec3 barOffset{healthBarOffset.x, healthBarOffset.y, 0.0f};
  if (healthBarTemplate) {
    SceneNode& bar = GetScene().Clone(*healthBarTemplate, Node().Position() + barOffset, Quat{});
    if (auto* script = bar.GetScript<HealthBarEnemyNew>()) {
      script->Init(&Node(), barOffset);
      healthBar = script;
    } else {
      Log::Warning("Enemy '" + Node().Name() + "': the health bar template has no health bar");
    }
  }

  anim = Node().GetScript<Animator>();
  // Only a warning: the AnimSet methods skip their work without an animator, so the unit still
  // fights.
  if (!anim) Log::Warning("Enemy '" + Node().Name() + "' has no animator");
  checkTarget = Node().GetScript<CheckTargetHelper>();

  switch (startBehavior) {
    case STARTBEHAVIOR::NONE:
    case STARTBEHAVIOR::WALK_RIGHT:
    case STARTBEHAVIOR::WALK_LEFT:
      enemyState = ENEMYSTATE::WALK;
      break;
    case STARTBEHAVIOR::BURROWUP:
      SoundManager::PlaySfx(soundSpawn, soundSpawnVol);
      enemyState = ENEMYSTATE::SPAWNING;
      // Needs the animator found above. The state stays SPAWNING until the timed call below runs
      // FinishSpawning after spawnDelay seconds.
      AnimSetTrigger("spawn");
      Invoke("FinishSpawning", spawnDelay);
      break;
    case STARTBEHAVIOR::PARACHUTE:
      break;
  }
}

void Enemy::Update() {
  // The damage is taken once per frame, so the total depends on the frame rate: 2 per frame over a
  // one-second burn at 60 frames per second is about 120.
  if (enemyEffect == ENEMYEFFECT::BURNING) CheckDamagePerFrame(damageBurningPerFrame);
  if (enemyEffect == ENEMYEFFECT::SHOKING) CheckDamagePerFrame(damageShockingPerFrame);

  // The bar faces the way the unit is drawn.
  if (HealthBarEnemyNew* bar = healthBar.Get()) {
    SceneNode& barNode = bar->Node();
    Vec3 scale = barNode.LocalScale();
    // Taking the absolute width first keeps the result independent of the last frame's flip: a bar
    // at −1 becomes 1 again when the unit's x scale is positive.
    const float width = std::fabs(scale.x);
    scale.x = Node().LocalScale().x > 0.0f ? width : -width;
    scale.z = 0.0f;
    barNode.SetLocalScale(scale);
  }
}

// --- Damage --------------------------------------------------------------------------------------

void Enemy::LoseHealth(int amount) {
  // Widened so that neither a huge hit nor a huge heal (negative infinity) wraps around.
  const long long left = static_cast<long long>(currentHealth) - amount;
  // For example, 5 health less an amount of −2147483648 is 2147483653, which is held at
  // 2147483647.
  currentHealth = static_cast<int>(std::clamp<long long>(left, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
}

void Enemy::CountHealthLoss(int amount) {
  // Only the health the unit had counts: an overkill deals no more than what was left.
  const int before = currentHealth;
  LoseHealth(amount);
  if (before > 0 && currentHealth < before) {
    // With 30 health, a hit of 50 leaves −20 and reports 30, while a hit of 10 leaves 20 and
    // reports 10. A zero or negative amount, or a unit already at zero, reports nothing.
    const int lost = currentHealth > 0 ? before - currentHealth : before;
    BattleStatistics::UnitDamaged(Node(), static_cast<float>(lost));
  }
}

void Enemy::UpdateHealthBar() {
  // Both numbers are converted to float before the division, since 25 / 100 in integers would give
  // 0 instead of 0.25.
  HealthBarEnemyNew* bar = healthBar.Get();
  if (!bar) return;
  // A unit authored with no health shows an empty bar rather than a division by zero.
  bar->UpdateValue(health > 0 ? static_cast<float>(currentHealth) / static_cast<float>(health)
                              : 0.0f);
}

void Enemy::ShowDamageNumber(int amount) {
  if (FloatingTextManager* texts = FloatingTextManager::Instance)
    texts->ShowText(std::to_string(amount), healthBarOffset, kDamageRed, Flat(Node().Position()));
}

SceneNode* Enemy::PlacePooled(const TemplateRef& tmpl, Vec2 pos) {
  if (!tmpl) return nullptr;
  SceneNode* fx = SpawnSystemHelper::GetNextObject(*tmpl, true);
  if (fx) fx->SetPosition({pos.x, pos.y, 0.0f});
  return fx;
}

void Enemy::TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator,
                       BODYPART bodyPart, const WeaponEffect* weaponEffect) {
  // Nothing below runs for a dead or stopped unit, so it records no hit, shows no number and
  // catches no weapon effect.
  if (enemyState == ENEMYSTATE::DEATH || isStopping) return;

  const int d = TruncateDamage(damage);
  _bodyPart = bodyPart;
  _bodyPartForce = force;
  _damage = damage;
  // Kept beyond this call: Die places the frozen-death effect here.
  hitPos = hitPoint;
  CountHealthLoss(d);

  ShowDamageNumber(d);
  // Must be stored before Hit is called, because Hit ignores its own force argument and passes
  // this field to KnockBack.
  knockBackForce = force;

  if (hitFX) PlacePooled(hitFX, hitPos + Scatter(randomHitPoint));
  if (bloodPuddleFX)
    PlacePooled(bloodPuddleFX, Flat(Node().Position()) + Scatter(randomBloodPuddlePoint));
  UpdateHealthBar();

  if (currentHealth <= 0) {
    // Set before Die, which chooses between the scattered explosion and the ordinary death by this
    // value. It also replaces a freeze, so a unit that blows up shows no frozen-death effect.
    if (dieBehavior == DIEBEHAVIOR::BLOWUP) enemyEffect = ENEMYEFFECT::EXPLOSION;
    BattleStatistics::UnitKilled(Node(), instigator, false);
    Die();
    // Leaves before the weapon effect, so a killing hit never starts a freeze or poison.
    return;
  }

  // Freeze and poison return early and so replace the ordinary hit reaction, even when the unit is
  // immune to them. Other effect types fall through to Hit.
  if (weaponEffect) {
    if (weaponEffect->effectType == WEAPON_EFFECT::FREEZE) {
      Freeze(weaponEffect->freezeTime, instigator);
      return;
    }
    if (weaponEffect->effectType == WEAPON_EFFECT::POISON) {
      Poison(weaponEffect->poisonDamagePerSec, weaponEffect->poisonTime, instigator);
      return;
    }
  }
  Hit(force, false, false, false);
}

void Enemy::CheckDamagePerFrame(float damage) {
  if (enemyState == ENEMYSTATE::DEATH) return;
  // Each frame is truncated by itself and fractions are not carried over: 1.9 takes 1 health per
  // frame, and 0.9 takes none.
  CountHealthLoss(TruncateDamage(damage));
  UpdateHealthBar();
  if (currentHealth <= 0) {
    BattleStatistics::UnitKilled(Node(), nullptr, true);
    Die();
  }
}

// --- Reactions -----------------------------------------------------------------------------------

void Enemy::Hit(Vec2, bool, bool, bool) {
  SoundManager::PlaySfx(soundHit, soundHitVol);
  if (hitBehavior == HITBEHAVIOR::CANKNOCKBACK) KnockBack(knockBackForce, 0.0f);
}

void Enemy::KnockBack(Vec2, float) {}

void Enemy::Die() {
  // Death is final; only a poison tick can reach here twice, and it must not pay twice.
  if (enemyState == ENEMYSTATE::DEATH) return;

  // Cleared together with leaving the listeners, so a later game over cannot turn DEATH back into
  // IDLE.
  isPlaying = false;
  if (GameManager* manager = GameManager::Instance) {
    manager->RemoveListener(*this);
  } else {
    Log::Warning("Enemy '" + Node().Name() + "' died without a battle controller");
  }
  isPlayerDetected = false;
  enemyState = ENEMYSTATE::DEATH;

  if (auto* coins = Node().GetScript<GiveCoinWhenDie>()) coins->GiveCoin();

  const Vec3 here = Node().Position();
  if (dieFX) {
    // The template keeps its own rotation.
    SceneNode& fx = GetScene().CloneUnder(*dieFX, nullptr);
    fx.SetPosition(here);
  }

  if (enemyEffect == ENEMYEFFECT::FREEZE && dieFrozenFX) PlacePooled(dieFrozenFX, hitPos);

  if (enemyEffect == ENEMYEFFECT::EXPLOSION) {
    // A fresh bound is drawn before each further piece: 2–4 puddles, 1–2 explosions.
    if (bloodPuddleFX) {
      // The first two puddles pass whatever is drawn. The third needs a draw of 3 or 4, and the
      // fourth a draw of 4.
      for (int placed = 0; placed < Random::Range(2, 5); ++placed)
        PlacePooled(bloodPuddleFX, Flat(here) + Scatter(randomBloodPuddlePoint * 2.0f));
    }
    if (!explosionFX.empty()) {
      for (int placed = 0; placed < Random::Range(1, 3); ++placed) {
        const int pick = Random::Range(0, static_cast<int>(explosionFX.size()));
        const TemplateRef& tmpl = explosionFX[static_cast<size_t>(pick)];
        // An empty entry still uses up its turn, so fewer explosions may appear than were drawn.
        if (!tmpl) continue;
        if (SceneNode* fx = SpawnSystemHelper::GetNextObject(*tmpl, false)) {
          // The instance is moved while still inactive, so it does not start at the place of its
          // previous use.
          fx->SetPosition(here);
          fx->SetActive(true);
        }
      }
    }
    SoundManager::PlaySfx(soundDieBlow, soundDieBlowVol);
  } else {
    // Only shock is cleared here. A burning unit keeps its effect until BurnCo ends and hides the
    // body.
    if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
    SoundManager::PlaySfx(soundDie, soundDieVol);
  }
}

void Enemy::DetectPlayer(float delayChase) {
  if (isPlayerDetected) return;
  StartRoutine(DetectPlayerCo(delayChase), "DetectPlayer");
}

Routine Enemy::DetectPlayerCo(float delayChase) {
  co_await NextFrame();
  // The delay starts only after any stop or stun is over, and isPlayerDetected stays unchanged
  // until then.
  while (isStopping || isStunning)
    co_await NextFrame();
  isPlayerDetected = true;
  // A unit that died meanwhile stays dead.
  if (delayChase > 0.0f) {
    if (enemyState != ENEMYSTATE::DEATH) enemyState = ENEMYSTATE::IDLE;
    co_await Wait(delayChase);
  }
  // Checked again because the state may have changed during the wait; an attack already begun is
  // not interrupted.
  if (enemyState != ENEMYSTATE::ATTACK && enemyState != ENEMYSTATE::DEATH)
    enemyState = ENEMYSTATE::WALK;
}

void Enemy::FinishSpawning() {
  // The timed call may arrive after the unit has died or the battle has ended; both checks keep it
  // from walking again.
  if (enemyState == ENEMYSTATE::SPAWNING && isPlaying) enemyState = ENEMYSTATE::WALK;
}

void Enemy::IGameOver() {
  if (!isPlaying) return;
  isPlaying = false;
  enemyState = ENEMYSTATE::IDLE;
}

// --- Status effects ------------------------------------------------------------------------------

void Enemy::Freeze(float time, SceneNode*) {
  // A second freeze is ignored and does not lengthen the first.
  if (enemyEffect == ENEMYEFFECT::FREEZE) return;
  // This comes before the immunity test, so even a unit that cannot be frozen loses its fire or
  // shock.
  if (enemyEffect == ENEMYEFFECT::SHOKING || enemyEffect == ENEMYEFFECT::BURNING)
    enemyEffect = ENEMYEFFECT::NONE;
  if (!canBeFreeze) return;
  enemyEffect = ENEMYEFFECT::FREEZE;
  StartRoutine(FreezeCo(time), "Freeze");
}

void Enemy::Burning(float damage, SceneNode*) {
  if (enemyEffect == ENEMYEFFECT::BURNING) return;
  // Goes through UnFreeze instead of just clearing the slot, because the animator's "isFreezing"
  // flag must be lowered too.
  if (enemyEffect == ENEMYEFFECT::FREEZE) UnFreeze();
  if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
  if (!canBeBurn) return;
  damageBurningPerFrame = damage;
  enemyEffect = ENEMYEFFECT::BURNING;
  StartRoutine(BurnCo(1.0f), "Burning");
}

void Enemy::Poison(float damage, float time, SceneNode*) {
  // Fire keeps poison out, but Burning does not test for poison and takes the slot from it.
  if (enemyEffect == ENEMYEFFECT::BURNING || enemyEffect == ENEMYEFFECT::POISON) return;
  if (enemyEffect == ENEMYEFFECT::FREEZE) UnFreeze();
  if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
  if (!canBePoison) return;
  damagePoisonPerSecond = damage;
  enemyEffect = ENEMYEFFECT::POISON;
  StartRoutine(PoisonCo(time), "Poison");
}

void Enemy::Shoking(float damage, SceneNode*) {
  if (enemyEffect == ENEMYEFFECT::SHOKING) return;
  if (enemyEffect == ENEMYEFFECT::FREEZE) UnFreeze();
  if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
  if (!canBeShock) return;
  damageShockingPerFrame = damage;
  enemyEffect = ENEMYEFFECT::SHOKING;
  StartRoutine(ShockCo(), "Shoking");
}

void Enemy::Stun(float) {}
void Enemy::StunManuallyOn() {}
void Enemy::StunManuallyOff() {}

Routine Enemy::FreezeCo(float time) {
  AnimSetBool("isFreezing", true);
  if (enemyEffect != ENEMYEFFECT::FREEZE) co_return;
  co_await Wait(time);
  // Does nothing if another effect has replaced the freeze during the wait.
  UnFreeze();
}

void Enemy::UnFreeze() {
  if (enemyEffect != ENEMYEFFECT::FREEZE) return;
  enemyEffect = ENEMYEFFECT::NONE;
  AnimSetBool("isFreezing", false);
}

Routine Enemy::BurnCo(float time) {
  if (enemyEffect != ENEMYEFFECT::BURNING) co_return;
  co_await Wait(time);
  // A unit that died in the fire disappears when the fire ends.
  if (enemyState == ENEMYSTATE::DEATH) {
    if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
    // Happens whenever the unit is dead as the wait ends, whatever killed it.
    Node().SetActive(false);
  }
  if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
}

void Enemy::BurnOut() {
  if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
}

Routine Enemy::ShockCo() {
  if (enemyEffect != ENEMYEFFECT::SHOKING) co_return;
  co_await Wait(timeShocking);
  if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
}

void Enemy::UnShock() {
  if (enemyEffect == ENEMYEFFECT::SHOKING) enemyEffect = ENEMYEFFECT::NONE;
}

Routine Enemy::PoisonCo(float time) {
  AnimSetBool("isPoisoning", true);
  // The default slow-down of 0.3 leaves the unit 0.7 of its displacement.
  multipleSpeed = 1.0f - poisonSlowSpeed;
  if (enemyEffect != ENEMYEFFECT::POISON) co_return;

  // Whole seconds only: 0.5 s gives no tick at all. The ticks go on even when another effect
  // has taken the slot meanwhile.
  int ticks = math::SaturatingTruncate(time);
  // A time of 3.7 gives three ticks, after 1, 2 and 3 seconds; the poison ends with the third,
  // without waiting out the remaining 0.7.
  while (ticks > 0) {
    co_await Wait(1.0f);
    // With the default resistance of 10 the share lies between 80 and 90 percent, so 20 damage per
    // second takes roughly 16 to 18 per tick.
    const float percent = Random::Range(90.0f - resistPoisonPercent, 100.0f - resistPoisonPercent);
    const int damage = TruncateDamage(damagePoisonPerSecond * percent * 0.01f);
    // A unit already killed by something else goes on ticking, but counts nothing more.
    const bool alive = enemyState != ENEMYSTATE::DEATH;
    if (alive) {
      CountHealthLoss(damage);
    } else {
      LoseHealth(damage);
    }
    UpdateHealthBar();
    ShowDamageNumber(damage);
    if (currentHealth <= 0) {
      if (alive) BattleStatistics::UnitKilled(Node(), nullptr, true);
      // Poison is cleared before Die looks at the slot. If a freeze holds it instead, it stays,
      // and Die can still show the frozen-death effect.
      PoisonEnd();
      Die();
      co_return;
    }
    --ticks;
  }

  // The unit can be dead here with health left, since Die can also be called by name; the body is
  // then hidden as after a fire.
  if (enemyState == ENEMYSTATE::DEATH) {
    if (enemyEffect == ENEMYEFFECT::BURNING) enemyEffect = ENEMYEFFECT::NONE;
    Node().SetActive(false);
  }
  PoisonEnd();
}

void Enemy::PoisonEnd() {
  if (enemyEffect != ENEMYEFFECT::POISON) return;
  AnimSetBool("isPoisoning", false);
  // Returns to full speed, not to whatever value was set before the poison.
  multipleSpeed = 1.0f;
  enemyEffect = ENEMYEFFECT::NONE;
}

// --- Facing and animation ------------------------------------------------------------------------

bool Enemy::isFacingRight() const {
  // Exactly half a turn: the rotation is stored as a quaternion, whose round trip puts a yaw of
  // 180° at 180 ± 0.00002, so only that rounding is forgiven (179.9° faces left).
  constexpr float kRoundTrip = 0.001f;
  return std::fabs(Node().EulerAngles().y - 180.0f) <= kRoundTrip;
}

void Enemy::AnimSetTrigger(std::string_view name) {
  if (Animator* animator = anim.Get()) animator->SetTrigger(name);
}

void Enemy::AnimSetBool(std::string_view name, bool value) {
  if (Animator* animator = anim.Get()) animator->SetBool(name, value);
}

void Enemy::AnimSetFloat(std::string_view name, float value) {
  if (Animator* animator = anim.Get()) animator->SetFloat(name, value);
}

HealthBarEnemyNew* Enemy::HealthBar() const {
  // Null before Start, and for a unit whose template is unset or has no health bar script.
  return healthBar.Get();
}

Animator* Enemy::Anim() const {
  return anim.Get();
}

}  // namespace rampart
