// BezierCollider2D: an authoring aid for curved collider edges. It samples the cubic Bézier
// curve from firstPoint to secondPoint, shaped by the two handles, into a chain of points
// (for an EdgeCollider2D's outline). Nothing in the running game calls it.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class BezierCollider2D : public Script {
 public:
  /// More samples than this are not taken (the chain is for a collider outline).
  static constexpr int kMaxPoints = 65536;

  Vec2 firstPoint;
  Vec2 secondPoint;
  Vec2 handlerFirstPoint;
  Vec2 handlerSecondPoint;
  int pointsQuantity = 0;

  /// B(t) = u³·p0 + 3u²t·handlerP0 + 3ut²·handlerP1 + t³·p1 with u = 1 − t.
  Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 handlerP0, Vec3 handlerP1, Vec3 p1) const;
  /// firstPoint, then B(i / pointsQuantity) for i = 1 … pointsQuantity − 1 when pointsQuantity
  /// is at least 2, then secondPoint.
  std::vector<Vec2> calculate2DPoints() const;
};

}  // namespace rampart
