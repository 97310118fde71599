/*
 * Both public checks go through Query, which records the direction and the top of the far segment,
 * then casts lines from the top down until one hits.
 */
#include "units/check_target_helper.h"

#include <cstdint>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart {

bool CheckTargetHelper::CheckTarget(int direction) {
  return Query(direction, detectDistance);
}

bool CheckTargetHelper::CheckTargetManual(int direction, float customDistance) {
  return Query(direction, customDistance);
}

bool CheckTargetHelper::Query(int direction, float reach) {
  dir = direction;
  SceneNode* point = checkPoint.Get();
  if (!point) {
    // Warned once per helper, so repeated checks do not flood the log.
    if (!warnedMissingPoint_) {
      warnedMissingPoint_ = true;
      Log::Warning("CheckTargetHelper on '" + Node().Name() +
                   "' has no checkPoint; it sees nothing");
    }
    return false;
  }
  const Vec3 p = point->Position();
  const Vec3 u = point->Up();
  // The reach runs along the world's x axis; the check point's rotation tilts the far segment but
  // not the reach.
  const Vec3 far = p + (dir == 1 ? Vec3{1, 0, 0} : Vec3{-1, 0, 0}) * reach;
  limitUp = far + u * width * 0.5f;
  if (numberLineCheck < 0) return false;

  // Zero parts leave a single line, to the top of the far segment.
  const float step = numberLineCheck == 0 ? 0.0f : 1.0f / static_cast<float>(numberLineCheck);
  PhysicsWorld2D& world = GetScene().GetOrAddSystem<PhysicsWorld2D>();
  // With width 5 and 5 parts, the ends lie at 2.5, 1.5, 0.5, -0.5, -1.5 and -2.5 along u. The
  // 64-bit counter cannot overflow at the largest int count.
  for (int64_t i = 0; i <= numberLineCheck; ++i) {
    const Vec3 end = limitUp - u * (width * step * static_cast<float>(i));
    if (world.Linecast(p.XY(), end.XY(), targetLayer)) return true;
  }
  return false;
}

}  // namespace rampart
