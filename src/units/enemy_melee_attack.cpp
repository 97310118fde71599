/*
 * Keeps the decision to strike apart from the blow. AllowAction, CheckPlayer and Action handle
 * timing and reach and damage nothing; Check4Hit queries the colliders again, so a target that has
 * left the strike circle in between is not hit. Both queries are centred on checkPoint and give up
 * early without one. EndCheck4Hit leads to EndAttack through the name registered in the
 * constructor.
 */
#include "units/enemy_melee_attack.h"

#include "battle/floating_text_manager.h"
#include "battle/sound_manager.h"
#include "combat/i_can_take_damage.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world_2d.h"
#include "units/enemy.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

constexpr Color kCritRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Vec2 kCritOffset{0.0f, 1.0f};

}  // namespace

EnemyMeleeAttack::EnemyMeleeAttack() {
  RegisterOperation("Check4Hit", [this] { Check4Hit(); });
  RegisterOperation("EndCheck4Hit", [this] { EndCheck4Hit(); });
  RegisterOperation("EndAttack", [this] { EndAttack(); });
}

void EnemyMeleeAttack::Start() {
  const Enemy* unit = Node().GetScript<Enemy>();
  if (!unit) return;
  if (const UpgradedCharacterParameter* upgrade = unit->upgradedCharacterID.Get()) {
    hasWeaponEffect = upgrade->weaponEffect;
    maxTargetPerHit = upgrade->maxTargetPerHit;
  }
}

bool EnemyMeleeAttack::AllowAction() const {
  // lastShoot starts at -999, so the first strike need not wait: at time 0 with the default rate,
  // 999 > 1.
  return Time::ElapsedTime() - lastShoot > meleeRate;
}

SceneNode* EnemyMeleeAttack::CheckPointNode() {
  SceneNode* point = checkPoint.Get();
  if (!point && !warnedNoCheckPoint_) {
    warnedNoCheckPoint_ = true;
    Log::Warning("EnemyMeleeAttack on '" + Node().Name() + "' has no checkPoint; it never strikes");
  }
  return point;
}

bool EnemyMeleeAttack::CheckPlayer(bool facingRight) {
  isFacingRight = facingRight;
  SceneNode* point = CheckPointNode();
  if (!point) return false;
  PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
  return world.OverlapCircleAll(point->Position().XY(), radiusCheck, targetLayer, overlaps_) > 0;
}

void EnemyMeleeAttack::Action() {
  lastShoot = Time::ElapsedTime();
}

void EnemyMeleeAttack::Check4Hit() {
  SceneNode* point = CheckPointNode();
  if (!point) return;
  PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
  // A cast of zero length: every collider the circle overlaps, with its contact point.
  world.CircleCastAll(point->Position().XY(), kStrikeRadiusFactor * radiusCheck, Vec2{}, 0.0f,
                      targetLayer, hits_);

  int struck = 0;
  for (const RaycastHit2D& hit : hits_) {
    // Past the target limit nothing more is struck and nothing more is heard.
    if (struck >= maxTargetPerHit) break;
    SceneNode* target = hit.Node();
    if (!target) continue;
    if (auto* damageable = target->GetScript<ICanTakeDamage>()) {
      // The spread is cut to a whole number before it is added: with dealDamage 20 a factor of
      // 0.07 gives 1.4, cut to 1, so the strike deals 21. A base below 10 gets no spread, as the
      // product stays under 1.
      float damage =
          dealDamage +
          static_cast<float>(math::SaturatingTruncate(dealDamage * Random::Range(-0.1f, 0.1f)));
      // The draw runs from 0 to 99, so a criticalPercent of 10 wins on 0 to 9. Doubling comes
      // after the spread: 21 becomes 42.
      if (Random::Range(0, 100) < criticalPercent) {
        if (FloatingTextManager* texts = FloatingTextManager::Instance) {
          texts->ShowText(PelmoLocalizedText::GetLocalizedValue("CRIT!"), kCritOffset, kCritRed,
                          target->Position().XY(), kCritFontSize);
        }
        damage *= 2.0f;
      }
      // The target's reaction may switch this unit off; the hit list stays ours either way.
      damageable->TakeDamage(damage, Vec2{}, hit.point, &Node(), BODYPART::NONE,
                             hasWeaponEffect.get());
      ++struck;
    }
    // Colliders without ICanTakeDamage get here too; they are heard but do not count towards the
    // limit.
    SoundManager::PlaySfx(soundAttacks, soundAttacksVol);
  }
}

void EnemyMeleeAttack::EndCheck4Hit() {
  // Dropping a pending EndAttack first makes the 1 s count start over.
  CancelInvoke();
  Invoke("EndAttack", 1.0f);
}

}  // namespace rampart
