// Physics2D: the static face of the scene's physics world — the queries scripts call with a
// scene (its PhysicsWorld2D is made on first use) or with a world, and the global gravity.
#pragma once

#include <limits>
#include <vector>

#include "platform/base/math.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit_2d.h"

namespace rampart {

class Collider2D;
class PhysicsWorld2D;
class Scene;

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

  /// Gravity of every world, (0, −9.81) unless changed; non-finite values are refused.
  static Vec2 Gravity();
  static void SetGravity(Vec2 gravity);

  static PhysicsWorld2D& World(Scene& scene);

  static RaycastHit2D Raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::Everything());
  static RaycastHit2D Raycast(PhysicsWorld2D& world, Vec2 origin, Vec2 direction,
                              float distance = kInfinity, LayerMask mask = LayerMask::Everything());
  static int RaycastAll(Scene& scene, Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                        std::vector<RaycastHit2D>& results);
  static int RaycastAll(PhysicsWorld2D& world, Vec2 origin, Vec2 direction, float distance,
                        LayerMask mask, std::vector<RaycastHit2D>& results);
  static RaycastHit2D Linecast(Scene& scene, Vec2 start, Vec2 end,
                               LayerMask mask = LayerMask::Everything());
  static RaycastHit2D Linecast(PhysicsWorld2D& world, Vec2 start, Vec2 end,
                               LayerMask mask = LayerMask::Everything());
  static int OverlapCircleAll(Scene& scene, Vec2 point, float radius, LayerMask mask,
                              std::vector<Collider2D*>& results);
  static int OverlapCircleAll(PhysicsWorld2D& world, Vec2 point, float radius, LayerMask mask,
                              std::vector<Collider2D*>& results);
  static int CircleCastAll(Scene& scene, Vec2 origin, float radius, Vec2 direction, float distance,
                           LayerMask mask, std::vector<RaycastHit2D>& results);
  static int CircleCastAll(PhysicsWorld2D& world, Vec2 origin, float radius, Vec2 direction,
                           float distance, LayerMask mask, std::vector<RaycastHit2D>& results);
};

}  // namespace rampart
