/*
 * Moves a box by casting rays from its edges and cutting the requested displacement down before
 * the node is translated. Move fixes the order: slope descent, horizontal pass, vertical pass,
 * ground probe, then the translation. Each of the first three edits velocity in place and leaves
 * flags in collisions that the next ones read, so they cannot be reordered freely. moveWorld_
 * keeps the physics world at hand for the length of one Move; outside it the helpers look the
 * world up themselves.
 */
#include "units/controller_2d.h"

#include <cmath>

#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart {
namespace {

constexpr Color kRayColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGroundProbeColor{0.0f, 1.0f, 0.0f, 1.0f};
constexpr const char* kThroughTag = "Through";

void AssignNode(NodeRef& ref, SceneNode* node) {
  if (ref.Get() != node) ref = NodeRef(node);
}

}  // namespace

void Controller2D::CollisionInfo::Reset() {
  above = false;
  below = false;
  left = false;
  right = false;
  climbingSlope = false;
  descendingSlope = false;
  isGrounedAhead = false;
  // Must be saved before slopeAngle is cleared: HorizontalCollisions compares it with the new
  // angle to notice a change of slope. The facing and the platform drop flag are left alone and
  // carry over to the next move.
  slopeAngleOld = slopeAngle;
  slopeAngle = 0.0f;
}

Controller2D::Controller2D() {
  RegisterOperation("ResetFallingThroughPlatform", [this] { ResetFallingThroughPlatform(); });
}

void Controller2D::Start() {
  RaycastController::Start();
  collisions.faceDir = 1;
}

// Passes a zero input, so a move made this way does not start a drop through a one-way platform.
void Controller2D::Move(Vec3 velocity, bool standingOnPlatform, bool _isFacingRight,
                        bool _ignoreCheckGroundAhead) {
  isFacingRight = _isFacingRight;
  ignoreCheckGroundAhead = _ignoreCheckGroundAhead;
  Move(velocity, Vec2{}, standingOnPlatform);
}

void Controller2D::Move(Vec3 velocity, Vec2 input, bool standingOnPlatform) {
  // Without a box collider there is nothing to place the rays on: the move fails.
  if (!Box()) return;
  PhysicsWorld2D& world = World();
  moveWorld_ = &world;
  // The ray origins must match the node's present position before anything is cast.
  UpdateRays();
  collisions.Reset();
  playerInput = input;
  // The untouched request: the horizontal pass goes back to it when a descent turns into a climb,
  // and the vertical pass reads its sign.
  collisions.velocityOld = velocity;

  if (velocity.x != 0.0f) collisions.faceDir = static_cast<int>(math::Sign(velocity.x));
  if (velocity.y < 0.0f) DescendSlope(velocity);
  // With HandlePhysic off the unit passes through colliders, though the descent and the ground
  // probe still run.
  if (HandlePhysic) {
    HorizontalCollisions(velocity);
    if (velocity.y != 0.0f) VerticalCollisions(velocity);
  }
  CheckGroundedAhead(velocity);
  Node().Translate(velocity);
  // Set after the vertical pass, where a hit on the way up would have cleared it.
  if (standingOnPlatform) collisions.below = true;
  moveWorld_ = nullptr;
}

void Controller2D::ResetFallingThroughPlatform() {
  collisions.fallingThroughPlatform = false;
}

void Controller2D::SetClosestHit(RaycastHit2D& hit) {
  RaycastHit2D& closest = collisions.ClosestHit;
  closest.point = hit.point;
  closest.normal = hit.normal;
  closest.distance = hit.distance;
  closest.fraction = hit.fraction;
  // This may move the collider out of hit, so callers must read what they need from it first.
  if (closest.collider.Get() != hit.collider.Get()) closest.collider = std::move(hit.collider);
}

void Controller2D::DescendSlope(Vec3& velocity) {
  PhysicsWorld2D& world = moveWorld_ ? *moveWorld_ : World();
  const float directionX = math::Sign(velocity.x);
  // The trailing bottom corner: the slope is below and behind the way we go.
  const Vec2 rayOrigin =
      directionX == -1.0f ? raycastOrigins.bottomRight : raycastOrigins.bottomLeft;
  RaycastHit2D hit = Cast(world, rayOrigin, -Vec2::Up(), Physics2D::kInfinity, kRayColor);
  if (!hit) return;
  const float slopeAngle = Vec2::Angle(hit.normal, Vec2::Up());
  if (slopeAngle == 0.0f || slopeAngle > maxDescendAngle) return;
  // The normal of a downhill slope leans the way the unit goes; leaning against it, the slope is
  // uphill and left to the horizontal pass.
  if (math::Sign(hit.normal.x) != directionX) return;
  // Farther from the slope than this move would drop along it, the unit is in the air. For a move
  // of 0.2 at 30 degrees the limit is about 0.115.
  if (hit.distance - skinWidth > std::tan(slopeAngle * kDeg2Rad) * std::fabs(velocity.x)) return;
  const float moveDistance = std::fabs(velocity.x);
  const float descendVelocityY = std::sin(slopeAngle * kDeg2Rad) * moveDistance;
  // The horizontal distance is spent along the slope: 0.2 at 30 degrees becomes 0.173 across and
  // 0.1 down. The drop is added to the fall already in velocity.y.
  velocity.x = std::cos(slopeAngle * kDeg2Rad) * moveDistance * math::Sign(velocity.x);
  velocity.y -= descendVelocityY;
  collisions.slopeAngle = slopeAngle;
  collisions.descendingSlope = true;
  collisions.below = true;
}

void Controller2D::ClimbSlope(Vec3& velocity, float slopeAngle) {
  const float moveDistance = std::fabs(velocity.x);
  const float climbVelocityY = std::sin(slopeAngle * kDeg2Rad) * moveDistance;
  // Above the climb speed the unit is jumping: leave the move alone.
  if (velocity.y > climbVelocityY) return;
  // Replaces the fall instead of adding to it, so gravity does not slow the climb. below is set by
  // hand because the vertical pass will now cast upwards and not see the ground.
  velocity.y = climbVelocityY;
  velocity.x = std::cos(slopeAngle * kDeg2Rad) * moveDistance * math::Sign(velocity.x);
  collisions.below = true;
  collisions.climbingSlope = true;
  collisions.slopeAngle = slopeAngle;
}

void Controller2D::HorizontalCollisions(Vec3& velocity) {
  PhysicsWorld2D& world = moveWorld_ ? *moveWorld_ : World();
  isWall = false;
  // The facing, not the sign of the move: a unit standing still still probes ahead.
  const float directionX = static_cast<float>(collisions.faceDir);
  float rayLength = std::fabs(velocity.x) + skinWidth;
  // A unit that barely moves still looks five skin widths ahead, so a wall beside it is noticed.
  if (std::fabs(velocity.x) < skinWidth) rayLength = 5.0f * skinWidth;
  const Vec2 up = Node().Up().XY();

  for (int i = 0; i < horizontalRayCount; ++i) {
    Vec2 rayOrigin = directionX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
    rayOrigin += up * (horizontalRaySpacing * static_cast<float>(i));
    RaycastHit2D hit = Cast(world, rayOrigin, Vec2::Right() * directionX, rayLength, kRayColor);
    // A ray that starts inside a collider says nothing about the way ahead.
    if (!hit || hit.distance == 0.0f) continue;

    const float slopeAngle = Vec2::Angle(hit.normal, up);
    if (slopeAngle > 85.0f && slopeAngle < 95.0f) isWall = true;

    // Climbing is decided by the lowest ray alone. If the descent had already bent the move, as at
    // the bottom of a dip, the original request is restored before climbing.
    if (i == 0 && slopeAngle <= maxClimbAngle) {
      if (collisions.descendingSlope) {
        collisions.descendingSlope = false;
        velocity = collisions.velocityOld;
      }
      // On reaching a new slope, walk up to its foot first and climb with the rest.
      float distanceToSlopeStart = 0.0f;
      // With 0.1 to the foot and a move of 0.3, 0.2 goes into the climb and 0.1 is added back
      // afterwards.
      if (slopeAngle != collisions.slopeAngleOld) {
        distanceToSlopeStart = hit.distance - skinWidth;
        velocity.x -= distanceToSlopeStart * directionX;
      }
      ClimbSlope(velocity, slopeAngle);
      velocity.x += distanceToSlopeStart * directionX;
    }

    if (!collisions.climbingSlope || slopeAngle > maxClimbAngle) {
      velocity.x = (hit.distance - skinWidth) * directionX;
      // Later rays reach no farther than this hit, so a more distant one cannot lengthen the move
      // again.
      rayLength = hit.distance;
      if (collisions.climbingSlope) {
        // The shortened x needs a matching y, or the unit would leave the slope line.
        velocity.y = std::tan(collisions.slopeAngle * kDeg2Rad) * std::fabs(velocity.x);
      }
      collisions.left = directionX == -1.0f;
      collisions.right = directionX == 1.0f;
      SetClosestHit(hit);
    }
  }
}

void Controller2D::VerticalCollisions(Vec3& velocity) {
  PhysicsWorld2D& world = moveWorld_ ? *moveWorld_ : World();
  const float directionY = math::Sign(velocity.y);
  float rayLength = std::fabs(velocity.y) + skinWidth;
  // A climb may have turned a requested fall into an upward move, so the original sign is kept for
  // the flags below.
  const float requestedY = collisions.velocityOld.y;
  const float passDirection = inverseGravity ? -1.0f : 1.0f;

  for (int i = 0; i < verticalRayCount; ++i) {
    Vec2 rayOrigin = directionY == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.topLeft;
    // Cast from where the unit will be after the horizontal correction.
    rayOrigin += Vec2::Right() * (verticalRaySpacing * static_cast<float>(i) + velocity.x);
    RaycastHit2D hit = Cast(world, rayOrigin, Vec2::Up() * directionY, rayLength, kRayColor);
    if (!hit) continue;
    Collider2D* struck = hit.collider.Get();

    // One-way platforms let the unit through in their pass direction and while it drops.
    if (struck->CompareTag(kThroughTag)) {
      // The pass direction is up, or down under inverse gravity. Distance 0 means the ray starts
      // inside the platform, so the unit is still on its way through.
      if (directionY == passDirection || hit.distance == 0.0f ||
          collisions.fallingThroughPlatform) {
        continue;
      }
      if (playerInput.y == -1.0f) {
        // The flag lets the remaining rays, and the moves of the next 0.2 s, pass as well;
        // otherwise the unit would be caught again before it is clear.
        collisions.fallingThroughPlatform = true;
        Invoke("ResetFallingThroughPlatform", 0.2f);
        continue;
      }
    }

    velocity.y = (hit.distance - skinWidth) * directionY;
    rayLength = hit.distance;
    if (collisions.climbingSlope) {
      // Something overhead cut the climb, so x is cut to match: at 45 degrees a y of 0.05 leaves
      // an x of 0.05.
      velocity.x = velocity.y / std::tan(collisions.slopeAngle * kDeg2Rad) * math::Sign(velocity.x);
    }
    if (!inverseGravity) {
      collisions.below = directionY == -1.0f;
      collisions.above = requestedY >= 0.0f;
    } else {
      collisions.below = requestedY >= 0.0f;
      collisions.above = directionY == -1.0f;
    }
    // Taken before SetClosestHit, which may empty hit.collider.
    SceneNode* struckNode = &struck->Node();
    SetClosestHit(hit);
    // Both references are cleared by each shortening hit, then set again as it decides.
    AssignNode(collisions.hitBelowObj, directionY == -1.0f ? struckNode : nullptr);
    AssignNode(collisions.hitAboveObj, requestedY >= 0.0f ? struckNode : nullptr);
  }

  if (collisions.climbingSlope) {
    // Stop at the foot of a slope of another angle instead of entering it this frame.
    const float directionX = math::Sign(velocity.x);
    const float length = std::fabs(velocity.x) + skinWidth;
    // Cast from the height the corner will have after the climb, where the next slope would be
    // met.
    const Vec2 rayOrigin =
        (directionX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight) +
        Node().Up().XY() * velocity.y;
    RaycastHit2D hit = Cast(world, rayOrigin, Node().Right().XY() * directionX, length, kRayColor);
    if (hit) {
      const float slopeAngle = Vec2::Angle(hit.normal, Node().Up().XY());
      if (slopeAngle != collisions.slopeAngle) {
        velocity.x = (hit.distance - skinWidth) * directionX;
        collisions.slopeAngle = slopeAngle;
      }
    }
  }
}

bool Controller2D::CheckGroundedAhead(Vec3 velocity) {
  PhysicsWorld2D& world = moveWorld_ ? *moveWorld_ : World();
  float directionX = static_cast<float>(collisions.faceDir);
  // Without horizontal movement the side comes from isFacingRight, which the Move overload taking
  // a facing sets, rather than from the last direction moved.
  if (velocity.x == 0.0f) directionX = isFacingRight ? 1.0f : -1.0f;
  const Vec2 rayOrigin =
      directionX == -1.0f ? raycastOrigins.bottomLeft : raycastOrigins.bottomRight;
  RaycastHit2D hit = Cast(world, rayOrigin, -Vec2::Up(), checkGroundAheadLength, kGroundProbeColor);
  if (!hit) return false;
  // Left false on a miss, since Reset cleared it at the start of the move.
  collisions.isGrounedAhead = true;
  return true;
}

}  // namespace rampart
