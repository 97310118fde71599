// Signed distances in pixels to the shapes the art kit paints, negative inside. A pixel's
// coverage is how much of a one-pixel-wide edge its centre lies inside, so every outline is
// anti-aliased the same way whatever the shape.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/base/math.h"

namespace rampart::artkit {

/// Coverage (0 … 1) of a pixel whose centre is `distance` pixels outside a shape's edge.
inline float Coverage(float distance) {
  return math::Clamp01(0.5f - distance);
}

/// A box with corners rounded by `radius` (clamped to half the shorter side).
inline float BoxDistance(Vec2 p, const Rect& r, float radius) {
  float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  Vec2 c = r.Center();
  Vec2 q{std::fabs(p.x - c.x) - (r.width * 0.5f - rad),
         std::fabs(p.y - c.y) - (r.height * 0.5f - rad)};
  Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - rad;
}

inline float CircleDistance(Vec2 p, Vec2 c, float r) {
  return Vec2::Distance(p, c) - r;
}

/// Close to the true distance near the edge, which is all the coverage needs.
inline float EllipseDistance(Vec2 p, Vec2 c, Vec2 radii) {
  Vec2 n{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
  float k = n.Length();
  return (k - 1.0f) * std::min(radii.x, radii.y);
}

/// A stroke `thickness` pixels wide from a to b with round ends.
inline float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float thickness) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  float t = len2 > 0.0f ? math::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
  return Vec2::Distance(p, a + ab * t) - thickness * 0.5f;
}

/// Any polygon; inside by the even-odd rule.
inline float PolygonDistance(Vec2 p, std::span<const Vec2> v) {
  float d = (p - v[0]).SqrLength();
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    Vec2 e = v[j] - v[i];
    Vec2 w = p - v[i];
    Vec2 b = w - e * math::Clamp01(Vec2::Dot(w, e) / e.SqrLength());
    d = std::min(d, b.SqrLength());
    bool c1 = p.y >= v[i].y;
    bool c2 = p.y < v[j].y;
    bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

/// An arc of a ring with round ends; angles in degrees anticlockwise as seen, from +x.
inline float ArcDistance(Vec2 p, Vec2 c, float radius, float fromDeg, float spanDeg,
                         float thickness) {
  Vec2 d = p - c;
  float angle = std::atan2(-d.y, d.x) * kRad2Deg;
  float along = std::fmod(angle - fromDeg, 360.0f);
  if (along < 0.0f) along += 360.0f;
  if (along <= spanDeg) return std::fabs(d.Length() - radius) - thickness * 0.5f;
  auto end = [&](float deg) {
    float r = deg * kDeg2Rad;
    return c + Vec2{std::cos(r), -std::sin(r)} * radius;
  };
  float toEnds =
      std::min(Vec2::Distance(p, end(fromDeg)), Vec2::Distance(p, end(fromDeg + spanDeg)));
  return toEnds - thickness * 0.5f;
}

}  // namespace rampart::artkit
