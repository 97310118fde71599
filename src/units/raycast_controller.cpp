/*
 * Works out where a box-shaped unit's rays start and how far apart they lie, and casts them. Box()
 * finds the collider, ShrunkBounds() insets its world bounds, and SpacingFrom() and OriginsFrom()
 * fill the public fields from that rectangle. UpdateRays() does both from one reading, so spacing
 * and corners agree. Without a collider the previous values stay as they were.
 */
#include "units/raycast_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart {

void RaycastController::Awake() {
  if (!boxcollider) boxcollider = Node().GetScript<BoxCollider2D>();
  if (disableBoxColliderOnStart && boxcollider) boxcollider->SetEnabled(false);
}

void RaycastController::Start() {
  CalculateRaySpacing();
}

BoxCollider2D* RaycastController::Box() {
  if (!boxcollider) boxcollider = Node().GetScript<BoxCollider2D>();
  BoxCollider2D* box = boxcollider.Get();
  // The look-up is repeated on each call while no collider is known, so one added later is still
  // found; only the warning is limited to once.
  if (!box && !warnedMissingBox_) {
    warnedMissingBox_ = true;
    Log::Warning("RaycastController on '" + Node().Name() +
                 "' has no BoxCollider2D: its rays cannot be placed and it does not move");
  }
  return box;
}

Bounds2D RaycastController::ShrunkBounds(BoxCollider2D& box) const {
  Bounds2D bounds = box.Bounds();
  // The amount is the change in full size: -2 × 0.015 = -0.03 moves each side in by 0.015.
  bounds.Expand(skinWidth * -2.0f);
  return bounds;
}

void RaycastController::CalculateRaySpacing() {
  if (BoxCollider2D* box = Box()) SpacingFrom(ShrunkBounds(*box));
}

void RaycastController::UpdateRaycastOrigins() {
  if (BoxCollider2D* box = Box()) OriginsFrom(ShrunkBounds(*box));
}

void RaycastController::UpdateRays() {
  BoxCollider2D* box = Box();
  if (!box) return;
  const Bounds2D bounds = ShrunkBounds(*box);
  SpacingFrom(bounds);
  OriginsFrom(bounds);
}

void RaycastController::SpacingFrom(const Bounds2D& bounds) {
  horizontalRayCount = std::max(horizontalRayCount, 2);
  verticalRayCount = std::max(verticalRayCount, 2);
  // Horizontal rays are stacked up the height, so their spacing comes from y. Four rays have three
  // gaps: a height of 0.9 gives 0.3. Raising the counts to 2 above keeps the divisor from reaching
  // zero.
  horizontalRaySpacing = bounds.Size().y / static_cast<float>(horizontalRayCount - 1);
  verticalRaySpacing = bounds.Size().x / static_cast<float>(verticalRayCount - 1);
}

void RaycastController::OriginsFrom(const Bounds2D& bounds) {
  const Vec2 min = bounds.Min();
  const Vec2 max = bounds.Max();
  raycastOrigins.bottomLeft = {min.x, min.y};
  raycastOrigins.bottomRight = {max.x, min.y};
  raycastOrigins.topLeft = {min.x, max.y};
  raycastOrigins.topRight = {max.x, max.y};
}

PhysicsWorld2D& RaycastController::World() {
  return GetScene().GetOrAddSystem<PhysicsWorld2D>();
}

RaycastHit2D RaycastController::Cast(PhysicsWorld2D& world, Vec2 origin, Vec2 direction,
                                     float length, Color color) {
  RaycastHit2D hit = world.Raycast(origin, direction, length, collisionMask);
  if (drawRays) {
    // An unlimited ray is drawn to its hit (or 2 units when it found nothing).
    const float shown = std::isfinite(length) ? length : (hit ? hit.distance : 2.0f);
    world.AddDebugLine(origin, origin + direction * shown, color);
  }
  return hit;
}

}  // namespace rampart
