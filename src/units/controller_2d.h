// Controller2D: moves a unit by the displacement its behaviour asks for, corrected by short rays
// cast from just inside its box collider. It stops the unit at walls, floors and ceilings, bends
// the move along slopes it can climb or descend, lets it pass upward through one-way platforms
// (colliders tagged "Through"), probes for ground just ahead, and reports what it touched in
// `collisions`.
#pragma once

#include "platform/base/math.h"
#include "platform/core/scene_node.h"
#include "platform/physics/raycast_hit_2d.h"
#include "units/raycast_controller.h"

namespace rampart {

class Controller2D : public RaycastController {
 public:
  /// The result record of the last move.
  struct CollisionInfo {
    bool above = false;
    bool below = false;
    bool left = false;
    bool right = false;
    /// The last ray hit that shortened the move.
    RaycastHit2D ClosestHit;
    /// Node struck by the last shortening downward vertical ray.
    NodeRef hitBelowObj;
    /// Node struck by the last shortening vertical ray of a move that asked for zero or upward.
    NodeRef hitAboveObj;
    bool isGrounedAhead = false;
    bool climbingSlope = false;
    bool descendingSlope = false;
    float slopeAngle = 0.0f;
    float slopeAngleOld = 0.0f;
    /// The displacement requested for this move, before any correction.
    Vec3 velocityOld;
    /// +1 or −1: the last non-zero horizontal direction.
    int faceDir = 0;
    bool fallingThroughPlatform = false;

    /// Clears the per-move flags; slopeAngleOld takes slopeAngle.
    void Reset();
  };

  CollisionInfo collisions;
  /// Steering input of the last move; y = −1 asks to drop through a one-way platform.
  Vec2 playerInput;
  /// When false the move skips the horizontal and vertical collision passes.
  bool HandlePhysic = true;
  /// Swaps up and down for one-way platforms and for below / above.
  bool inverseGravity = false;
  /// A horizontal ray of the last move struck a surface 85° … 95° from the unit's up axis.
  bool isWall = false;

  Controller2D();

  void Start() override;

  /// The form units use: records the facing and the ground-ahead flag, then moves with no
  /// steering input.
  void Move(Vec3 velocity, bool standingOnPlatform, bool _isFacingRight = false,
            bool _ignoreCheckGroundAhead = true);
  /// One move: corrects `velocity` by the rays and moves the node by it in world space.
  void Move(Vec3 velocity, Vec2 input, bool standingOnPlatform = false);
  void ResetFallingThroughPlatform();

  // The passes of a move; each corrects the displacement in place.
  void HorizontalCollisions(Vec3& velocity);
  void VerticalCollisions(Vec3& velocity);
  void ClimbSlope(Vec3& velocity, float slopeAngle);
  void DescendSlope(Vec3& velocity);
  /// Casts the ground-ahead probe; sets collisions.isGrounedAhead on a hit.
  bool CheckGroundedAhead(Vec3 velocity);

  float MaxClimbAngle() const { return maxClimbAngle; }
  float MaxDescendAngle() const { return maxDescendAngle; }
  float CheckGroundAheadLength() const { return checkGroundAheadLength; }
  bool IsFacingRight() const { return isFacingRight; }
  bool IgnoreCheckGroundAhead() const { return ignoreCheckGroundAhead; }

 private:
  /// Copies a hit into collisions.ClosestHit without churning the collider handle.
  void SetClosestHit(RaycastHit2D& hit);

  float maxClimbAngle = 80.0f;
  float maxDescendAngle = 80.0f;
  float checkGroundAheadLength = 0.35f;
  bool isFacingRight = false;
  bool ignoreCheckGroundAhead = true;
  PhysicsWorld2D* moveWorld_ = nullptr;  // the world of the move under way
};

}  // namespace rampart
