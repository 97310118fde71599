// RaycastController: keeps the ray origins and spacing of a unit that moves by casting short
// rays from just inside its box collider (see Controller2D). The collider's world bounds, shrunk
// by skinWidth on every side, give the four corners the rays start from.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/raycast_hit_2d.h"

namespace rampart {

class PhysicsWorld2D;

class RaycastController : public Script {
 public:
  /// The four inset corners of the box collider, in world space.
  struct RaycastOrigins {
    Vec2 topLeft;
    Vec2 topRight;
    Vec2 bottomLeft;
    Vec2 bottomRight;
  };

  /// Inset of every ray origin inside the collider.
  static constexpr float skinWidth = 0.015f;

  /// Layers that block movement.
  LayerMask collisionMask;
  int horizontalRayCount = 4;
  int verticalRayCount = 4;
  float horizontalRaySpacing = 0.0f;
  float verticalRaySpacing = 0.0f;
  /// The collider whose bounds place the rays; the node's own box collider when not set.
  ScriptRef<BoxCollider2D> boxcollider;
  /// Switch the box collider off at creation (its bounds still place the rays).
  bool disableBoxColliderOnStart = false;
  RaycastOrigins raycastOrigins;
  /// Debug drawing: every ray cast is added to the physics world's debug lines.
  bool drawRays = false;

  void Awake() override;
  void Start() override;

  /// Spacing between rays from the shrunk bounds; ray counts below 2 are raised to 2.
  void CalculateRaySpacing();
  /// The four corners of the shrunk bounds.
  void UpdateRaycastOrigins();
  /// Both of the above from one reading of the bounds (what every move starts with).
  void UpdateRays();

 protected:
  /// The box collider, looked up on the node if not yet known; null (with one warning) when
  /// there is none.
  BoxCollider2D* Box();
  /// The closest hit on collisionMask; drawn in `color` when drawRays is set.
  RaycastHit2D Cast(PhysicsWorld2D& world, Vec2 origin, Vec2 direction, float length, Color color);
  PhysicsWorld2D& World();

 private:
  Bounds2D ShrunkBounds(BoxCollider2D& box) const;
  void SpacingFrom(const Bounds2D& bounds);
  void OriginsFrom(const Bounds2D& bounds);

  bool warnedMissingBox_ = false;
};

}  // namespace rampart
