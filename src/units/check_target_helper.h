// CheckTargetHelper: a unit's spotting sense. It casts a fan of line segments from a check point
// to evenly spaced points on a vertical segment at the far end of its reach; the first segment
// that touches a collider of the target layers makes the answer true.
#pragma once

#include "platform/base/math.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/physics/layer_mask.h"

namespace rampart {

class CheckTargetHelper : public Script {
 public:
  /// Reach in world units.
  float detectDistance = 5.0f;
  /// Height of the far vertical segment, centred on the check point's height.
  float width = 5.0f;
  /// Layers that count as targets.
  LayerMask targetLayer;
  /// Parts the far segment is divided into; numberLineCheck + 1 lines are cast.
  int numberLineCheck = 5;
  /// Origin of every line; its up axis orients the far segment.
  NodeRef checkPoint;

  /// Anything of targetLayer in front within detectDistance? direction +1 looks right, any
  /// other value left.
  bool CheckTarget(int direction = 1);
  /// The same query with customDistance as the reach.
  bool CheckTargetManual(int direction, float customDistance);

  int Dir() const { return dir; }
  Vec3 LimitUp() const { return limitUp; }

 private:
  bool Query(int direction, float reach);

  int dir = 1;
  Vec3 limitUp;
  bool warnedMissingPoint_ = false;
};

}  // namespace rampart
