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

  /// Gravity of every world in m/s², (0, −9.81) unless changed; readable at any time.
  static Vec2 Gravity();
  /// Sets every world's gravity (m/s²) from its next step; refuses non-finite or huge values.
  static void SetGravity(Vec2 gravity);

  /// The scene's physics world, made on first use; it lives as long as the scene.
  static PhysicsWorld2D& World(Scene& scene);

  // Queries, on a scene's world or on a given one. Points and distances in metres (casts stop at
  // PhysicsWorld2D::kMaxCastDistance), directions of any length; only colliders whose node's
  // layer is in `mask` count. Callable from any hook: each query first syncs moved nodes.

  /// Nearest collider along the ray (a miss has no collider); a start inside one hits at 0.
  static RaycastHit2D Raycast(Scene& scene, Vec2 origin, Vec2 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::Everything());
  static RaycastHit2D Raycast(PhysicsWorld2D& world, Vec2 origin, Vec2 direction,
                              float distance = kInfinity, LayerMask mask = LayerMask::Everything());
  /// Every collider along the ray, nearest first, into `results` (cleared first); the count.
  static int RaycastAll(Scene& scene, Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                        std::vector<RaycastHit2D>& results);
  static int RaycastAll(PhysicsWorld2D& world, Vec2 origin, Vec2 direction, float distance,
                        LayerMask mask, std::vector<RaycastHit2D>& results);
  /// Nearest collider on the segment from `start` to `end` (world points, m).
  static RaycastHit2D Linecast(Scene& scene, Vec2 start, Vec2 end,
                               LayerMask mask = LayerMask::Everything());
  static RaycastHit2D Linecast(PhysicsWorld2D& world, Vec2 start, Vec2 end,
                               LayerMask mask = LayerMask::Everything());
  /// Every collider touching the circle (centre and radius in m) into `results`; the count.
  static int OverlapCircleAll(Scene& scene, Vec2 point, float radius, LayerMask mask,
                              std::vector<Collider2D*>& results);
  static int OverlapCircleAll(PhysicsWorld2D& world, Vec2 point, float radius, LayerMask mask,
                              std::vector<Collider2D*>& results);
  /// Every collider a circle (radius m) touches on its way, nearest first, into `results`.
  static int CircleCastAll(Scene& scene, Vec2 origin, float radius, Vec2 direction, float distance,
                           LayerMask mask, std::vector<RaycastHit2D>& results);
  static int CircleCastAll(PhysicsWorld2D& world, Vec2 origin, float radius, Vec2 direction,
                           float distance, LayerMask mask, std::vector<RaycastHit2D>& results);
};

}  // namespace rampart
