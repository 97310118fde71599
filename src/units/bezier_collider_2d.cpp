/*
 * Turns two end points and two handles into a polyline by evaluating the curve at equal steps of
 * t.
 */
#include "units/bezier_collider_2d.h"

#include <algorithm>

#include "platform/base/log.h"

namespace rampart {

Vec3 BezierCollider2D::CalculateBezierPoint(float t, Vec3 p0, Vec3 handlerP0, Vec3 handlerP1,
                                            Vec3 p1) const {
  const float u = 1.0f - t;
  const float tt = t * t;
  const float uu = u * u;
  return p0 * (uu * u) + handlerP0 * (3.0f * uu * t) + handlerP1 * (3.0f * u * tt) + p1 * (tt * t);
}

std::vector<Vec2> BezierCollider2D::calculate2DPoints() const {
  int quantity = pointsQuantity;
  if (quantity > kMaxPoints) {
    Log::Warning("BezierCollider2D: pointsQuantity " + std::to_string(quantity) +
                 " is more than a collider outline needs; " + std::to_string(kMaxPoints) + " used");
    quantity = kMaxPoints;
  }
  std::vector<Vec2> points;
  // With pointsQuantity 4, t is 0.25, 0.5 and 0.75, five points with the ends. The max keeps a
  // negative quantity from becoming a huge size_t; such a quantity yields just the two ends.
  points.reserve(static_cast<size_t>(std::max(quantity, 1)) + 1);
  points.push_back(firstPoint);
  if (quantity >= 2) {
    for (int i = 1; i < quantity; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(quantity);
      points.push_back(
          CalculateBezierPoint(t, firstPoint, handlerFirstPoint, handlerSecondPoint, secondPoint)
              .XY());
    }
  }
  // Added as given, not evaluated, so the chain ends exactly there.
  points.push_back(secondPoint);
  return points;
}

}  // namespace rampart
