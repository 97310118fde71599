#include "units/enemy_throw_attack.h"

#include "defence/the_fortrest.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "units/grenade.h"

namespace rampart {

bool EnemyThrowAttack::AllowAction() const {
  return Time::ElapsedTime() - lastShoot > throwRate;
}

bool EnemyThrowAttack::CheckPlayer() {
  SceneNode* point = checkPoint.Get();
  if (!point) {
    if (!warnedNoCheckPoint_) {
      warnedNoCheckPoint_ = true;
      Log::Warning("EnemyThrowAttack on '" + Node().Name() +
                   "' has no checkPoint; it sees nothing");
    }
    return false;
  }
  PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
  world.OverlapCircleAll(point->Position().XY(), radiusDetectPlayer, targetPlayer, overlaps_);
  if (!onlyAttackTheFortrest) return !overlaps_.empty();
  for (Collider2D* collider : overlaps_) {
    if (collider->Node().GetScript<TheFortrest>()) return true;
  }
  return false;
}

void EnemyThrowAttack::Action() {
  if (_Grenade) lastShoot = Time::ElapsedTime();
}

SceneNode* EnemyThrowAttack::Throw(bool isFacingRight) {
  if (!_Grenade) return nullptr;
  SceneNode* hand = throwPosition.Get();
  const Vec3 from = hand ? hand->Position() : Node().Position();
  SceneNode& grenade = GetScene().Clone(*_Grenade, from, Quat{});

  // Facing left the throw always leaves at 135°, not at the mirror of angleThrow.
  const float angle = isFacingRight ? angleThrow : kLeftThrowAngle;
  grenade.SetRotation(Quat::Euler(0.0f, 0.0f, angle));
  if (auto* fuse = grenade.GetScript<Grenade>()) fuse->owner = &Node();

  auto* body = grenade.GetScript<Rigidbody2D>();
  if (!body) {
    if (!warnedNoBody_) {
      warnedNoBody_ = true;
      Log::Warning("EnemyThrowAttack on '" + Node().Name() + "': the grenade has no Rigidbody2D");
    }
    return &grenade;
  }
  // One push along the throw angle. It is given in world axes, so it does not depend on when
  // the body adopts the rotation set just above.
  const Vec3 right = grenade.Right();
  const float force = Random::Range(throwForceMin, throwForceMax);
  body->AddForce(Vec2{right.x, right.y} * force);
  body->AddTorque(addTorque * right.x);
  return &grenade;
}

}  // namespace rampart
