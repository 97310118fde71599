// The Bézier authoring helper: the curve formula and how many points it samples.
#include <gtest/gtest.h>

#include "support/physics_fixture.h"
#include "units/bezier_collider_2d.h"

namespace rampart {
namespace {

// Checks a cubic curve in two ways: one test samples it through a script placed in a scene,
// changing only the quantity between calls, and the other evaluates single points on a standalone
// object against values worked out by hand.
TEST(BezierCollider2D, PointCountsFollowPointsQuantity) {
  testing::PhysicsScene ps([](Scene& s) { s.CreateNode("curve").AddScript<BezierCollider2D>(); });
  auto* bezier = ps.GetScene().FindNode("curve")->GetScript<BezierCollider2D>();
  bezier->firstPoint = {0, 0};
  bezier->secondPoint = {3, 0};
  bezier->handlerFirstPoint = {1, 0};
  bezier->handlerSecondPoint = {2, 0};
  struct Case {
    int quantity;
    size_t points;
  };
  // A quantity n of at least 1 yields n + 1 points; zero and negative values still yield the two
  // ends.
  for (Case c : {Case{-4, 2}, Case{0, 2}, Case{1, 2}, Case{2, 3}, Case{3, 4}, Case{10, 11}}) {
    SCOPED_TRACE(c.quantity);
    bezier->pointsQuantity = c.quantity;
    std::vector<Vec2> points = bezier->calculate2DPoints();
    ASSERT_EQ(points.size(), c.points);
    EXPECT_EQ(points.front(), bezier->firstPoint);
    EXPECT_EQ(points.back(), bezier->secondPoint);
    // Handles at the thirds make the curve run evenly along the line.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
      // With x values 0, 1, 2 and 3 the cubic reduces to 3t, so for quantity 3 point 1 lies at x =
      // 1. Interior points exist only from quantity 2 up, which keeps the divisor positive.
      EXPECT_NEAR(points[i].x, 3.0f * static_cast<float>(i) / static_cast<float>(c.quantity),
                  1e-5f);
      EXPECT_NEAR(points[i].y, 0.0f, 1e-6f);
    }
  }
}

TEST(BezierCollider2D, CubicFormula) {
  BezierCollider2D bezier;
  const Vec3 p0{0, 0, 0};
  const Vec3 h0{0, 4, 0};
  const Vec3 h1{4, 4, 2};
  const Vec3 p1{4, 0, 0};
  EXPECT_EQ(bezier.CalculateBezierPoint(0, p0, h0, h1, p1), p0);
  EXPECT_EQ(bezier.CalculateBezierPoint(1, p0, h0, h1, p1), p1);
  const Vec3 mid = bezier.CalculateBezierPoint(0.5f, p0, h0, h1, p1);
  // u = t = 1/2: (p0 + 3 h0 + 3 h1 + p1) / 8.
  EXPECT_NEAR(mid.x, 2.0f, 1e-6f);
  EXPECT_NEAR(mid.y, 3.0f, 1e-6f);
  EXPECT_NEAR(mid.z, 0.75f, 1e-6f);
  const Vec3 quarter = bezier.CalculateBezierPoint(0.25f, p0, h0, h1, p1);
  // The handle weights 3u²t and 3ut² are 0.421875 and 0.140625; each times 4, they add up to 2.25.
  EXPECT_NEAR(quarter.y, 3 * 0.5625f * 0.25f * 4 + 3 * 0.75f * 0.0625f * 4, 1e-5f);
}

}  // namespace
}  // namespace rampart
