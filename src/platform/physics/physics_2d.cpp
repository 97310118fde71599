/*
 * Passes static physics queries on to a PhysicsWorld2D and holds the one gravity value that the
 * worlds share. The Scene overloads go through World first, so even a plain query can add the
 * physics system to a scene, while the overloads that take a world skip that lookup. Arguments and
 * results pass through unchanged. Gravity is not pushed to the worlds: each one reads it when
 * built and compares it with its own copy in FixedStep, waking its bodies when the two differ.
 */
#include "platform/physics/physics_2d.h"

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart {
namespace {
Vec2 g_gravity = Physics2D::kDefaultGravity;
}  // namespace

SceneNode* RaycastHit2D::Node() const {
  // A miss holds no collider and gives null here, so callers can test the node alone.
  Collider2D* c = collider.Get();
  return c ? &c->Node() : nullptr;
}

Vec2 Physics2D::Gravity() {
  return g_gravity;
}

void Physics2D::SetGravity(Vec2 gravity) {
  // NaN compares false with everything and would slip past the two size tests, hence the finite
  // test as well. The limit applies to each axis and is inclusive: (0, -1e6) is accepted, while
  // (0, -2e6) is refused and the old gravity stays.
  if (!math::IsFinite(gravity) || std::fabs(gravity.x) > 1e6f || std::fabs(gravity.y) > 1e6f) {
    Log::Warning("Physics2D: refused a gravity that is not finite or too large");
    return;
  }
  g_gravity = gravity;
}

PhysicsWorld2D& Physics2D::World(Scene& scene) {
  return scene.GetOrAddSystem<PhysicsWorld2D>();
}

RaycastHit2D Physics2D::Raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance,
                                LayerMask mask) {
  return World(scene).Raycast(origin, direction, distance, mask);
}

RaycastHit2D Physics2D::Raycast(PhysicsWorld2D& world, Vec2 origin, Vec2 direction, float distance,
                                LayerMask mask) {
  return world.Raycast(origin, direction, distance, mask);
}

int Physics2D::RaycastAll(Scene& scene, Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                          std::vector<RaycastHit2D>& results) {
  return World(scene).RaycastAll(origin, direction, distance, mask, results);
}

int Physics2D::RaycastAll(PhysicsWorld2D& world, Vec2 origin, Vec2 direction, float distance,
                          LayerMask mask, std::vector<RaycastHit2D>& results) {
  return world.RaycastAll(origin, direction, distance, mask, results);
}

RaycastHit2D Physics2D::Linecast(Scene& scene, Vec2 start, Vec2 end, LayerMask mask) {
  return World(scene).Linecast(start, end, mask);
}

RaycastHit2D Physics2D::Linecast(PhysicsWorld2D& world, Vec2 start, Vec2 end, LayerMask mask) {
  return world.Linecast(start, end, mask);
}

int Physics2D::OverlapCircleAll(Scene& scene, Vec2 point, float radius, LayerMask mask,
                                std::vector<Collider2D*>& results) {
  return World(scene).OverlapCircleAll(point, radius, mask, results);
}

int Physics2D::OverlapCircleAll(PhysicsWorld2D& world, Vec2 point, float radius, LayerMask mask,
                                std::vector<Collider2D*>& results) {
  return world.OverlapCircleAll(point, radius, mask, results);
}

int Physics2D::CircleCastAll(Scene& scene, Vec2 origin, float radius, Vec2 direction,
                             float distance, LayerMask mask, std::vector<RaycastHit2D>& results) {
  return World(scene).CircleCastAll(origin, radius, direction, distance, mask, results);
}

int Physics2D::CircleCastAll(PhysicsWorld2D& world, Vec2 origin, float radius, Vec2 direction,
                             float distance, LayerMask mask, std::vector<RaycastHit2D>& results) {
  return world.CircleCastAll(origin, radius, direction, distance, mask, results);
}

}  // namespace rampart
