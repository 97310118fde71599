/*
 * Runs summoning as a cycle: Start draws the first pause, CanCallMinion tells when the next summon
 * is due, and CallMinion places a clone and draws a new pause. While a summon over a pit waits for
 * its retry, isSpawning stays true and holds CanCallMinion at false. The live count is worked out
 * afresh from the stored references on each query.
 */
#include "units/enemy_call_minion.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart {

EnemyCallMinion::EnemyCallMinion() {
  RegisterOperation("CallMinion", [this] { CallMinion(facingRight_); });
}

void EnemyCallMinion::Start() {
  delaySpawn = Random::Range(delayCallMin, delayCallMax);
  listEnemy.clear();
}

int EnemyCallMinion::numberEnemyLive() const {
  int live = 0;
  for (const NodeRef& ref : listEnemy) {
    const SceneNode* node = ref.Get();
    // Only Start removes entries, so a minion that is gone or switched off is skipped here and
    // thereby frees its place under numberMinionMax.
    if (node && node->ActiveInScene()) ++live;
  }
  return live;
}

bool EnemyCallMinion::CanCallMinion() const {
  if (isSpawning || numberEnemyLive() >= numberMinionMax) return false;
  return Time::ElapsedTime() >= lastCallTime + delaySpawn;
}

void EnemyCallMinion::CallMinion(bool isFacingRight) {
  // A retry still pending when the summoner was switched off (dead) summons nothing.
  if (!Node().ActiveInScene()) {
    isSpawning = false;
    return;
  }
  isSpawning = true;
  facingRight_ = isFacingRight;
  const float d = isFacingRight ? 1.0f : -1.0f;
  const Vec3 p = Node().Position();
  // For a summoner at x = 10 with the default distances the bounds are 11 and 13 facing right, 9
  // and 7 facing left.
  const float x = Random::Range(p.x + d * distanceMin, p.x + d * distanceMax);

  PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
  const RaycastHit2D ground =
      world.Raycast({x, p.y + kGroundRayLift}, {0.0f, -1.0f}, kGroundRayLength, layerAsGround);
  if (!ground) {
    // Over a pit: try again shortly (isSpawning stays set meanwhile).
    Invoke("CallMinion", kRetryDelay);
    return;
  }
  if (minion) {
    SceneNode& clone =
        GetScene().Clone(*minion, Vec3{ground.point.x, ground.point.y + kMinionLift, 0.0f}, Quat{});
    listEnemy.emplace_back(&clone);
  } else {
    Log::Warning("EnemyCallMinion on '" + Node().Name() + "' has no minion template");
  }
  isSpawning = false;
  lastCallTime = Time::ElapsedTime();
  delaySpawn = Random::Range(delayCallMin, delayCallMax);
}

}  // namespace rampart
