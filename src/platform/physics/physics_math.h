// 2D affine maps and body poses used between scene nodes and Box2D bodies. A node's transform
// may rotate, scale and mirror; a Box2D body only translates and rotates, so a node's map is
// split into a body pose (position and angle) and a residual linear part (scale, mirror) that is
// baked into the fixtures' shapes.
#pragma once

#include <cmath>

#include "platform/base/math.h"

namespace rampart {

class SceneNode;

/// p ↦ M·p + t with M = [ex ey] (columns).
struct Affine2 {
  Vec2 ex{1.0f, 0.0f};
  Vec2 ey{0.0f, 1.0f};
  Vec2 t;

  Vec2 Apply(Vec2 p) const {
    return {ex.x * p.x + ey.x * p.y + t.x, ex.y * p.x + ey.y * p.y + t.y};
  }
  Vec2 ApplyLinear(Vec2 v) const { return {ex.x * v.x + ey.x * v.y, ex.y * v.x + ey.y * v.y}; }
  float Determinant() const { return ex.x * ey.y - ey.x * ex.y; }
  /// Composition: (a * b)(p) = a(b(p)).
  friend Affine2 operator*(const Affine2& a, const Affine2& b) {
    return {a.ApplyLinear(b.ex), a.ApplyLinear(b.ey), a.Apply(b.t)};
  }
  /// Close to another map within `tolerance` in every entry.
  bool Near(const Affine2& o, float tolerance = 1e-5f) const;
};

/// Position and rotation (radians) of a rigid frame.
struct Pose2 {
  Vec2 position;
  float angle = 0.0f;

  Affine2 ToAffine() const {
    float c = std::cos(angle);
    float s = std::sin(angle);
    return {{c, s}, {-s, c}, position};
  }
  /// The inverse rigid map (world → frame).
  Affine2 InverseAffine() const {
    float c = std::cos(angle);
    float s = std::sin(angle);
    Vec2 p = position;
    return {{c, -s}, {s, c}, {-(c * p.x + s * p.y), -(-s * p.x + c * p.y)}};
  }
};

/// The node's local → world map in the xy plane.
Affine2 NodeAffine(const SceneNode& node);
/// The rigid part of a map: its translation and the angle of its x axis (of its y axis minus
/// 90° when the x axis has collapsed).
Pose2 RigidPart(const Affine2& map);
/// map = pose · residual; answers the residual (a pure linear map).
Affine2 Residual(const Affine2& map, const Pose2& pose);

}  // namespace rampart
