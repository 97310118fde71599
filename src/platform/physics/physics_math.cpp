#include "platform/physics/physics_math.h"

#include "platform/core/scene_node.h"

namespace rampart {

bool Affine2::Near(const Affine2& o, float tolerance) const {
  auto near = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
  return near(ex.x, o.ex.x) && near(ex.y, o.ex.y) && near(ey.x, o.ey.x) && near(ey.y, o.ey.y) &&
         near(t.x, o.t.x) && near(t.y, o.t.y);
}

Affine2 NodeAffine(const SceneNode& node) {
  Vec3 origin = node.TransformPoint({0, 0, 0});
  Vec3 x = node.TransformPoint({1, 0, 0});
  Vec3 y = node.TransformPoint({0, 1, 0});
  return {(x - origin).XY(), (y - origin).XY(), origin.XY()};
}

Pose2 RigidPart(const Affine2& map) {
  Pose2 pose;
  pose.position = map.t;
  if (map.ex.SqrLength() > 1e-12f) {
    pose.angle = std::atan2(map.ex.y, map.ex.x);
  } else if (map.ey.SqrLength() > 1e-12f) {
    pose.angle = std::atan2(map.ey.y, map.ey.x) - kPi * 0.5f;
  }
  return pose;
}

Affine2 Residual(const Affine2& map, const Pose2& pose) {
  Affine2 r = pose.InverseAffine() * map;
  r.t = {};
  return r;
}

}  // namespace rampart
