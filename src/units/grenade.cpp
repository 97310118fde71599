/*
 * Carries a thrown bomb from launch to blast. Two clocks, age_ and landedFor_, feed FuseLeft(),
 * which Update() checks against zero; touching a target calls Explode() directly, while touching
 * the ground goes through Land() and can only shorten the fuse. Whichever path comes first sets
 * exploded_, and Update(), OnTriggerEnter2D() and Explode() test that flag, so there is one blast
 * until OnEnable() clears it.
 */
#include "units/grenade.h"

#include <algorithm>

#include "battle/battle_statistics.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "combat/i_can_take_damage.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "units/enemy.h"

namespace rampart {

void Grenade::OnEnable() {
  age_ = 0.0f;
  landedFor_ = 0.0f;
  landed_ = false;
  exploded_ = false;
}

void Grenade::Update() {
  if (exploded_) return;
  const float dt = Time::DeltaTime();
  age_ += dt;
  if (landed_) landedFor_ += dt;
  if (FuseLeft() <= 0.0f) Explode();
}

float Grenade::FuseLeft() const {
  const float left = fuseTime - age_;
  // Landing can bring the blast forward but not put it off. With the defaults, landing at age 1.0
  // leaves min(1.5, 0.5) = 0.5 s, while landing at age 2.3 leaves min(0.2, 0.5) = 0.2 s.
  return landed_ ? std::min(left, groundFuse - landedFor_) : left;
}

void Grenade::OnTriggerEnter2D(Collider2D& other) {
  if (exploded_) return;
  const int layer = other.Layer();
  // The target mask is tested first, so a layer present in both masks sets the grenade off instead
  // of landing it.
  if (targetLayer.Contains(layer)) {
    Explode();
  } else if (groundLayer.Contains(layer)) {
    Land();
  }
}

void Grenade::Land() {
  if (landed_) return;
  landed_ = true;
  landedFor_ = 0.0f;
  // It lies where it fell while the fuse burns.
  if (auto* body = Node().GetScript<Rigidbody2D>()) {
    body->SetVelocity(Vec2{});
    body->SetAngularVelocity(0.0f);
    body->SetKinematic(true);
  }
}

void Grenade::Explode() {
  if (exploded_) return;
  // Set before any damage is dealt, so a contact or call that reaches this grenade during the
  // blast returns at once.
  exploded_ = true;
  const Vec2 centre = Node().Position().XY();

  PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
  world.OverlapCircleAll(centre, radius, targetLayer, overlaps_);
  // A node with several colliders in the blast is hurt once.
  struck_.clear();
  SceneNode* instigator = owner.Get();
  for (Collider2D* collider : overlaps_) {
    SceneNode& target = collider->Node();
    if (std::find(struck_.begin(), struck_.end(), &target) != struck_.end()) continue;
    auto* damageable = target.GetScript<ICanTakeDamage>();
    if (!damageable) continue;
    struck_.push_back(&target);
    const Vec2 hitPoint = collider->Bounds().center;
    const Vec2 away = (hitPoint - centre).Normalized();
    // A blast's kills are the effects', whoever threw it.
    const BattleStatistics::EffectDamageScope blast;
    damageable->TakeDamage(damage, away * pushForce, hitPoint, instigator);
    // Fire catches on units that survived the blast (the fortress does not burn).
    if (burnDamage > 0.0f) {
      if (auto* unit = target.GetScript<Enemy>(); unit && unit->enemyState != ENEMYSTATE::DEATH)
        unit->Burning(burnDamage, instigator);
    }
  }

  if (explosionFX) {
    if (SceneNode* fx = SpawnSystemHelper::GetNextObject(*explosionFX, false)) {
      fx->SetPosition({centre.x, centre.y, 0.0f});
      fx->SetActive(true);
    }
  }
  SoundManager::PlaySfx(soundExplosion, soundExplosionVol);
  Node().Destroy();
}

}  // namespace rampart
