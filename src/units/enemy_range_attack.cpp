/*
 * Splits an attack into finding a target, marking the start and firing. CheckPlayer stores the
 * position of the chosen target in _target, and FireOne aims at that stored point, so bullets of a
 * running volley do not follow a moving target unless CheckPlayer runs again. Action sets
 * isAttacking and the time that AllowAction measures from. ShootCo spaces the bullets and finally
 * schedules EndAttack, which clears the flag.
 */
#include "units/enemy_range_attack.h"

#include <cmath>

#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "combat/i_can_take_damage.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world_2d.h"
#include "units/enemy.h"
#include "units/projectile.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

/// An aim vector shorter than this gives no direction at all.
constexpr float kMinAimLength = 0.00001f;

}  // namespace

EnemyRangeAttack::EnemyRangeAttack() {
  RegisterOperation("EndAttack", [this] { EndAttack(); });
}

void EnemyRangeAttack::Start() {
  const Enemy* unit = Node().GetScript<Enemy>();
  if (!unit) return;
  if (const UpgradedCharacterParameter* upgrade = unit->upgradedCharacterID.Get())
    hasWeaponEffect = upgrade->weaponEffect;
}

bool EnemyRangeAttack::AllowAction() const {
  // The pause counts from Action, not from the last bullet. lastShoot starts at 0, so at the
  // default rate the first volley has to wait until more than 1 s has elapsed.
  return shootingRate < Time::ElapsedTime() - lastShoot;
}

bool EnemyRangeAttack::CheckPlayer(bool isFacingRight) {
  dir = isFacingRight ? Vec3{1.0f, 0.0f, 0.0f} : Vec3{-1.0f, 0.0f, 0.0f};
  SceneNode* point = checkPoint.Get();
  if (!point) {
    if (!warnedNoCheckPoint_) {
      warnedNoCheckPoint_ = true;
      Log::Warning("EnemyRangeAttack on '" + Node().Name() +
                   "' has no checkPoint; it sees nothing");
    }
    return false;
  }
  const Vec3 centre = point->Position();
  PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
  world.OverlapCircleAll(centre.XY(), detectDistance, enemyLayer, overlaps_);

  // Only the horizontal distance counts; the first of equals wins.
  const SceneNode* nearest = nullptr;
  float nearestDx = 0.0f;
  for (Collider2D* collider : overlaps_) {
    const SceneNode& node = collider->Node();
    if (!node.GetScript<ICanTakeDamage>()) continue;
    const float dx = std::fabs(node.Position().x - centre.x);
    // With the centre at x = 0, targets at x = 3 and x = -2 give 3 and 2, so the second wins
    // whatever their heights.
    if (!nearest || dx < nearestDx) {
      nearest = &node;
      nearestDx = dx;
    }
  }
  if (!nearest) return false;
  _target = nearest->Position();
  return true;
}

void EnemyRangeAttack::Action() {
  isAttacking = true;
  lastShoot = Time::ElapsedTime();
}

void EnemyRangeAttack::Shoot(bool isFacingRight) {
  StartRoutine(ShootCo(isFacingRight), "ShootCo");
}

SceneNode& EnemyRangeAttack::Muzzle() const {
  if (SceneNode* point = shootingPoint.Get()) return *point;
  if (SceneNode* point = firePoint.Get()) return *point;
  return Node();
}

// shootingPoint is not consulted here, so the result can differ from the place Muzzle() gives.
Vec3 EnemyRangeAttack::firePosition() const {
  SceneNode* point = firePoint.Get();
  return point ? point->Position() : Node().Position();
}

void EnemyRangeAttack::FireOne(bool isFacingRight) {
  SoundManager::PlaySfx(soundShoot, soundShootVolume);
  if (!bullet) {
    if (!warnedNoBullet_) {
      warnedNoBullet_ = true;
      Log::Warning("EnemyRangeAttack on '" + Node().Name() + "' has no bullet template");
    }
    return;
  }
  SceneNode* shot = SpawnSystemHelper::GetNextObject(*bullet, false);
  if (!shot) return;
  auto* projectile = shot->GetScript<Projectile>();
  if (!projectile) {
    Log::Warning("EnemyRangeAttack: the bullet template of '" + Node().Name() +
                 "' carries no Projectile");
    return;
  }

  const SceneNode& muzzle = Muzzle();
  const Vec3 from = muzzle.Position();
  shot->SetPosition(from);
  // The rotation follows the facing alone, even when the flight direction below is aimed.
  shot->SetRotation(Quat::Euler(0.0f, 0.0f, isFacingRight ? 0.0f : 180.0f));

  Vec2 direction = isFacingRight ? Vec2{1.0f, 0.0f} : Vec2{-1.0f, 0.0f};
  if (aimTarget) {
    const Vec2 aim = _target.XY() - from.XY() + aimTargetOffset;
    const float length = aim.Length();
    // From (0, 0) to a target at (3, 3.5) with the default offset, aim is (3, 4) and its length 5,
    // giving (0.6, 0.8). The length test prevents a division by zero.
    direction = length < kMinAimLength ? Vec2{} : aim / length;
  }
  projectile->Initialize(&Node(), direction, Vec2{}, false, 0.9f * damage, 1.1f * damage, 0.0f,
                         Vec2{}, hasWeaponEffect);
  // Activation comes last, once position, rotation and projectile data are set.
  shot->SetActive(true);
}

Routine EnemyRangeAttack::ShootCo(bool isFacingRight) {
  for (int i = 0; i < multiShoot; ++i) {
    FireOne(isFacingRight);
    // The wait follows the last bullet too: 3 bullets at 0.2 s leave at about 0, 0.2 and 0.4 s,
    // the volley ends at 0.6 s and EndAttack comes at 1.6 s.
    co_await Wait(multiShootRate);
  }
  CancelInvoke();
  Invoke("EndAttack", 1.0f);
}

}  // namespace rampart
