// Transform2D: a 2D affine map (linear part plus translation), the shape every drawing path in the
// engine reduces to: a sprite's node transform seen through the camera, or a UI element's
// placement inside its canvas, maps the element's local rectangle onto the screen.
#pragma once

#include <cmath>

#include "platform/base/math.h"

namespace rampart {

struct Transform2D {
  // p' = (a·x + c·y + tx, b·x + d·y + ty): (a, b) is the image of the x axis, (c, d) of y.
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static constexpr Transform2D Identity() { return {}; }
  static constexpr Transform2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static constexpr Transform2D Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  /// Counter-clockwise in a y-up space (degrees).
  static Transform2D Rotation(float degrees) {
    float r = degrees * kDeg2Rad;
    float cs = std::cos(r);
    float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  /// The map that sends the origin to `origin`, (1, 0) to origin + xAxis, (0, 1) to
  /// origin + yAxis.
  static constexpr Transform2D FromBasis(Vec2 origin, Vec2 xAxis, Vec2 yAxis) {
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
  }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Vec2 XAxis() const { return {a, b}; }
  constexpr Vec2 YAxis() const { return {c, d}; }
  constexpr Vec2 Origin() const { return {tx, ty}; }
  constexpr float Determinant() const { return a * d - b * c; }

  /// this ∘ o: applies o first.
  constexpr Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  /// The inverse map; false (and `out` untouched) when the map is degenerate.
  bool Inverse(Transform2D& out) const {
    float det = Determinant();
    if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det)) return false;
    float inv = 1.0f / det;
    out = {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    return true;
  }
};

}  // namespace rampart
