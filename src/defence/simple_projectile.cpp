/*
 * Flies a pooled bullet outward, optionally back, and ends it. OnEnable resets the clock and the
 * direction on each activation; Update counts the clock down and moves the bullet. Contacts, being
 * struck and running out of time end in DestroyProjectile with its effects, while reaching the
 * owner only switches the moved node off.
 */
#include "defence/simple_projectile.h"

#include "battle/game_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace rampart {

SceneNode& SimpleProjectile::MovedNode() {
  // An unset reference is filled with the bullet's own node and kept for later calls.
  if (!destroyParent) destroyParent = &Node();
  return *destroyParent.Get();
}

void SimpleProjectile::OnEnable() {
  timeToLiveCounter_ = timeToLive;
  // A pooled bullet that came back last time flies outward again.
  comeBackToPlayer_ = false;
}

void SimpleProjectile::Start() {
  if (SceneNode* normal = NormalFX.Get()) normal->SetActive(!Explosion);
  if (SceneNode* dart = DartFX.Get()) dart->SetActive(Explosion);
  if (GameManager::Instance) GameManager::Instance->AddListener(*this);
}

void SimpleProjectile::Update() {
  // Leaves before the countdown, so a paused bullet loses no flight time.
  if (isStop_) return;
  SceneNode& moved = MovedNode();
  const float dt = Time::DeltaTime();
  timeToLiveCounter_ -= dt;
  if (timeToLiveCounter_ <= 0.0f) {
    // The counter stays at or below 0 on the way back, so this test repeats every moving frame and
    // sets the same flag again.
    if (Explosion && CanGoBackOwner()) {
      comeBackToPlayer_ = true;
    } else {
      DestroyProjectile();
      return;
    }
  }
  if (comeBackToPlayer_) {
    SceneNode* owner = Owner();
    if (!owner) {
      // Nobody to come back to: end where it is.
      DestroyProjectile();
      return;
    }
    const Vec2 from = moved.Position().XY();
    const Vec2 to = owner->Position().XY();
    const Vec2 gap = to - from;
    const float maxStep = Speed * dt;
    const float distance = gap.Length();
    // Limits the step so the bullet can't overshoot. At Speed 10 and dt 0.02 the limit is 0.2: a
    // gap of 5 is shortened by 0.2, a gap of 0.1 lands on the owner. The zero test keeps the
    // division away from a distance of 0.
    const Vec2 next =
        distance <= maxStep || distance <= 0.0f ? to : from + gap * (maxStep / distance);
    moved.SetPosition({next.x, next.y, 0.0f});
    if (Vec2::Distance(Node().Position().XY(), owner->Position().XY()) < kReturnDistance) {
      moved.SetActive(false);
    }
    return;
  }
  const Vec2 dir = Direction();
  // Only the horizontal launch velocity is added, and Speed scales it too: direction (1, 0) with
  // 0.5 flies at 1.5 times Speed.
  const Vec2 along{dir.x + InitialVelocity().x, dir.y};
  Node().Translate(Vec3(along * (Speed * dt)));
}

void SimpleProjectile::OnCollideTakeDamage(Collider2D& /*other*/, ICanTakeDamage& target) {
  const float damage = NewDamage() != 0.0f ? NewDamage() : static_cast<float>(Damage);
  target.TakeDamage(damage, {}, Node().Position().XY(), Owner(), BODYPART::NONE, Effect());
  SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
  DestroyProjectile();
}

void SimpleProjectile::OnCollideOther(Collider2D& /*other*/) {
  SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
  DestroyProjectile();
}

void SimpleProjectile::TakeDamage(float /*damage*/, Vec2 /*force*/, Vec2 /*hitPoint*/,
                                  SceneNode* /*instigator*/, BODYPART /*bodyPart*/,
                                  const WeaponEffect* /*weaponEffect*/) {
  SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
  DestroyProjectile();
}

void SimpleProjectile::DestroyProjectile() {
  const Vec3 here = Node().Position();
  if (DestroyEffect) {
    if (SceneNode* fx = SpawnSystemHelper::GetNextObject(*DestroyEffect)) fx->SetPosition(here);
  }
  if (Explosion && ExplosionObj) GetScene().Clone(*ExplosionObj, here, Quat::Identity());
  // Switched off last, once the effects have been placed at the position read at the top.
  MovedNode().SetActive(false);
}

}  // namespace rampart
