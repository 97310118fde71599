#include "platform/physics/physics_math.h"

#include "platform/core/scene_node.h"

namespace rampart {

bool Affine2::Near(const Affine2& o, float tolerance) const {
  auto near = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
  return near(ex.x, o.ex.x) && near(ex.y, o.ex.y) && near(ey.x, o.ey.x) && near(ey.y, o.ey.y) &&
         near(t.x, o.t.x) && near(t.y, o.t.y);
}

Affine2 NodeAffine(const SceneNode& node) {
  // The node maps p to position + rotation · (scale ⊙ p): the x and y columns of the rotation
  // matrix, scaled, restricted to the screen plane.
  const Quat q = node.Rotation();
  const Vec3 s = node.LossyScale();
  const Vec2 col0{1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z)};
  const Vec2 col1{2.0f * (q.x * q.y - q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)};
  return {col0 * s.x, col1 * s.y, node.Position().XY()};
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
