// Ray, line and circle queries against real Box2D worlds: what they report, the 32 layers,
// casts that start inside a collider, triggers, and colliders that follow their nodes.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "platform/base/log.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/physics_fixture.h"

namespace rampart {
namespace {

using testing::AddBox;
using testing::AddPolygon;
using testing::PhysicsScene;

// For values that went through float arithmetic. Results that must be exact, such as a distance of
// 0, use EXPECT_EQ, and circle casts allow a little more.
constexpr float kEps = 1e-4f;

TEST(PhysicsQueries, RaycastReportsPointNormalDistanceFractionAndCollider) {
  PhysicsScene ps([](Scene& s) { AddBox(s, "floor", {0, -0.5f}, {10, 1}); });
  // The direction has length 2 on purpose. The distance must still be 3, from y = 3 down to the
  // floor's top at 0, and the fraction 3 / 10 of the given length.
  RaycastHit2D hit = ps.World().Raycast({1, 3}, {0, -2}, 10.0f, LayerMask::Everything());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 1.0f, kEps);
  EXPECT_NEAR(hit.point.y, 0.0f, kEps);
  EXPECT_NEAR(hit.normal.x, 0.0f, kEps);
  EXPECT_NEAR(hit.normal.y, 1.0f, kEps);
  EXPECT_NEAR(hit.distance, 3.0f, kEps);
  EXPECT_NEAR(hit.fraction, 0.3f, kEps);
  EXPECT_EQ(hit.Node()->Name(), "floor");

  // This ray ends at y = 0.1, just above the floor, and the next one points away from it.
  EXPECT_FALSE(ps.World().Raycast({1, 3}, {0, -1}, 2.9f, LayerMask::Everything()));
  EXPECT_FALSE(ps.World().Raycast({1, 3}, {0, 1}, 10.0f, LayerMask::Everything()));
}

// The nearest box is neither the first nor the last one made, so an answer that followed the order
// of creation would fail. Its near face is at 3 - 0.5 = 2.5.
TEST(PhysicsQueries, ClosestHitIsTheNearestOfSeveral) {
  PhysicsScene ps([](Scene& s) {
    AddBox(s, "far", {8, 0}, {1, 1});
    AddBox(s, "near", {3, 0}, {1, 1});
    AddBox(s, "middle", {5, 0}, {1, 1});
  });
  RaycastHit2D hit =
      ps.World().Raycast({0, 0}, {1, 0}, Physics2D::kInfinity, LayerMask::Everything());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.Node()->Name(), "near");
  EXPECT_NEAR(hit.distance, 2.5f, kEps);
}

// Box2D's own ray cast skips a shape around the start; the engine reports it at distance 0.
TEST(PhysicsQueries, CastStartingInsideReportsTheColliderAtDistanceZero) {
  // Each shape is built around the origin so that the start (0.1, -0.2) lies inside. In the
  // triangle the half-width at that height is 0.6.
  struct Case {
    const char* name;
    std::function<void(SceneNode&)> addShape;
  };
  const std::vector<Case> cases = {
      {"box",
       [](SceneNode& n) {
         n.AddScript<BoxCollider2D>(Vec2{2, 2});
       }},
      {"circle", [](SceneNode& n) { n.AddScript<CircleCollider2D>(1.0f); }},
      {"polygon",
       [](SceneNode& n) {
         n.AddScript<PolygonCollider2D>(std::vector<Vec2>{{-1, -1}, {1, -1}, {0, 1}});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene ps([&](Scene& s) {
      c.addShape(s.CreateNode("shape"));
      AddBox(s, "beyond", {5, 0}, {1, 1});
    });
    PhysicsWorld2D& world = ps.World();
    RaycastHit2D hit = world.Raycast({0.1f, -0.2f}, {1, 0}, 10.0f, LayerMask::Everything());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Node()->Name(), "shape");
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(hit.point, (Vec2{0.1f, -0.2f}));
    // A start inside meets no face, so the normal is the reversed cast direction and the point is
    // the start itself.
    EXPECT_EQ(hit.normal, (Vec2{-1, 0}));

    RaycastHit2D line = world.Linecast({0.1f, -0.2f}, {0.1f, -0.2f}, LayerMask::Everything());
    ASSERT_TRUE(line) << "a zero-length line inside the shape touches it";
    EXPECT_EQ(line.distance, 0.0f);

    std::vector<RaycastHit2D> all;
    // The collider around the start must not hide the one behind it: the second box's face is at
    // 4.5, which is 4.4 from the start.
    ASSERT_EQ(world.RaycastAll({0.1f, -0.2f}, {1, 0}, 10.0f, LayerMask::Everything(), all), 2);
    EXPECT_EQ(all[0].Node()->Name(), "shape");
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_EQ(all[1].Node()->Name(), "beyond");
    EXPECT_NEAR(all[1].distance, 4.4f, kEps);
  }
}

TEST(PhysicsQueries, EdgesHaveNoInsideAndBlockFromBothSides) {
  PhysicsScene ps([](Scene& s) {
    s.CreateNode("edge").AddScript<EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {4, 1}});
  });
  PhysicsWorld2D& world = ps.World();
  // The same flat segment is hit from above and from below, and both times the normal points back
  // to the caster.
  RaycastHit2D down = world.Raycast({1, 1}, {0, -1}, 5.0f, LayerMask::Everything());
  ASSERT_TRUE(down);
  EXPECT_NEAR(down.distance, 1.0f, kEps);
  EXPECT_NEAR(down.normal.y, 1.0f, kEps);
  RaycastHit2D up = world.Raycast({1, -1}, {0, 1}, 5.0f, LayerMask::Everything());
  ASSERT_TRUE(up);
  EXPECT_NEAR(up.normal.y, -1.0f, kEps);
  // The start lies exactly on the edge, but an edge encloses nothing, so a point test finds no
  // collider.
  EXPECT_FALSE(world.Raycast({1, 0}, {0, 0}, 0.0f, LayerMask::Everything()));
}

// Box2D has 16 category bits; the engine filters all 32 layers by the node's layer.
TEST(PhysicsQueries, MasksSelectAmongAllThirtyTwoLayersAndOthersDoNotBlock) {
  // The list has both neighbours of the 16-bit limit, 15 and 16, and the top bit, 31.
  const std::vector<int> layers = {0, 5, 15, 16, 17, 30, 31};
  PhysicsScene ps([&](Scene& s) {
    // The boxes stand in one row at x = 2, 4, … 14, so the ray for layer 31 has to pass six boxes
    // of other layers.
    for (size_t i = 0; i < layers.size(); ++i) {
      AddBox(s, "layer" + std::to_string(layers[i]), {2.0f + 2.0f * static_cast<float>(i), 0},
             {1, 1}, layers[i]);
    }
  });
  PhysicsWorld2D& world = ps.World();
  for (int layer : layers) {
    SCOPED_TRACE(layer);
    RaycastHit2D hit = world.Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::FromLayer(layer));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Node()->Name(), "layer" + std::to_string(layer));
  }
  // None of these layers is in use, so the ray must pass the whole row.
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::Of({1, 2, 14, 18, 29})));
  // The nearer box wins, whatever the order in the mask: layer 16 stands at x = 8 and layer 31 at
  // x = 14.
  RaycastHit2D high = world.Raycast({0, 0}, {1, 0}, 100.0f, LayerMask::Of({31, 16}));
  ASSERT_TRUE(high);
  EXPECT_EQ(high.Node()->Name(), "layer16");
  std::vector<Collider2D*> overlaps;
  // The circle reaches from x = -6 to 34 and covers all seven boxes, so only the mask brings the
  // count down to three.
  EXPECT_EQ(world.OverlapCircleAll({14, 0}, 20.0f, LayerMask::Of({16, 17, 31}), overlaps), 3);
  std::vector<RaycastHit2D> casts;
  EXPECT_EQ(world.CircleCastAll({0, 0}, 0.2f, {1, 0}, 100.0f, LayerMask::FromLayer(30), casts), 1);
}

// There is no step between SetLayer() and the casts, so a layer kept from an earlier query would
// show up here.
TEST(PhysicsQueries, LayerOfTheNodeIsReadAtQueryTime) {
  PhysicsScene ps([](Scene& s) { AddBox(s, "box", {2, 0}, {1, 1}, 3); });
  PhysicsWorld2D& world = ps.World();
  EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}, 5.0f, LayerMask::FromLayer(3)));
  ps.GetScene().FindNode("box")->SetLayer(25);
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 5.0f, LayerMask::FromLayer(3)));
  EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}, 5.0f, LayerMask::FromLayer(25)));
}

TEST(PhysicsQueries, RaycastAllAndCircleCastAllAreSortedAndReportEachColliderOnce) {
  PhysicsScene ps([](Scene& s) {
    AddBox(s, "c", {9, 0}, {1, 1});
    AddBox(s, "a", {3, 0}, {1, 1});
    // A concave outline becomes several Box2D pieces; it is still one collider.
    AddPolygon(
        s, "u",
        {{5, -1}, {7, -1}, {7, 1}, {6.5f, 1}, {6.5f, -0.5f}, {5.5f, -0.5f}, {5.5f, 1}, {5, 1}});
  });
  PhysicsWorld2D& world = ps.World();
  std::vector<RaycastHit2D> hits;
  // At y = 0 the ray crosses both arms of the u. Only the first crossing, at x = 5, may appear in
  // the list, which leaves three hits and not four.
  ASSERT_EQ(world.RaycastAll({0, 0}, {1, 0}, 20.0f, LayerMask::Everything(), hits), 3);
  EXPECT_EQ(hits[0].Node()->Name(), "a");
  EXPECT_EQ(hits[1].Node()->Name(), "u");
  EXPECT_NEAR(hits[1].distance, 5.0f, kEps);
  EXPECT_EQ(hits[2].Node()->Name(), "c");

  // The same list is passed again and must hold only the new hits. The circle's centre stops one
  // radius before the face, at 2.5 - 0.25 = 2.25, while the reported point is on the face itself.
  ASSERT_EQ(world.CircleCastAll({0, 0}, 0.25f, {1, 0}, 20.0f, LayerMask::Everything(), hits), 3);
  EXPECT_EQ(hits[0].Node()->Name(), "a");
  EXPECT_NEAR(hits[0].distance, 2.25f, 1e-3f);
  EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-3f);
  EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-3f);
  EXPECT_EQ(hits[1].Node()->Name(), "u");
  EXPECT_EQ(hits[2].Node()->Name(), "c");
}

// Which of several equal hits comes first must not depend on how a search structure was built:
// equal hits come in the order their colliders joined the world, through the index and through
// Box2D's tree alike; a collider switched off and on again joins anew.
TEST(PhysicsQueries, EqualHitsComeInTheOrderTheCollidersJoinedTheWorld) {
  // Both searches must pass the same checks, so a rule for ties that holds in only one of them
  // fails here.
  for (bool index : {true, false}) {
    SCOPED_TRACE(index ? "side-view index" : "Box2D tree");
    PhysicsScene ps([](Scene& s) {
      // These three boxes coincide exactly, so distance cannot decide between them.
      AddBox(s, "first", {3, 0}, {1, 1});
      AddBox(s, "second", {3, 0}, {1, 1});
      AddBox(s, "third", {3, 0}, {1, 1});
      AddBox(s, "far right", {9, 0}, {1, 1});
      AddBox(s, "left", {-4, 0}, {1, 1});
    });
    PhysicsWorld2D& world = ps.World();
    world.UseSideViewIndex(index);
    const LayerMask all = LayerMask::Everything();
    EXPECT_EQ(world.Raycast({0, 0}, {1, 0}, 20, all).Node()->Name(), "first");
    // From inside all three the distance is 0 for each, and the joining order still decides.
    EXPECT_EQ(world.Raycast({3, 0}, {1, 0}, 20, all).Node()->Name(), "first") << "from inside";
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(world.RaycastAll({0, 0}, {1, 0}, 20, all, hits), 4);
    EXPECT_EQ(hits[1].Node()->Name(), "second");
    EXPECT_EQ(hits[2].Node()->Name(), "third");
    std::vector<Collider2D*> found;
    // Overlaps are listed purely by joining order. "left" is nearer to the circle's centre (5.5
    // against 6.5) but joined after "far right", so it comes last.
    ASSERT_EQ(world.OverlapCircleAll({2, 0}, 8, all, found), 5);
    EXPECT_EQ(found[3]->Node().Name(), "far right");
    EXPECT_EQ(found[4]->Node().Name(), "left");

    auto* first = ps.GetScene().FindNode("first")->GetScript<BoxCollider2D>();
    // No query runs between the two calls, so switching off and on must give a new place in the
    // order even when nothing looked at the world in between.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(world.Raycast({0, 0}, {1, 0}, 20, all).Node()->Name(), "second");
    ASSERT_EQ(world.CircleCastAll({0, 0}, 0.2f, {1, 0}, 20, all, hits), 4);
    // The order among the equal hits is now second, third, first. "far right" still comes after
    // them because distance counts before joining order.
    EXPECT_EQ(hits[2].Node()->Name(), "first");
  }
}

TEST(PhysicsQueries, ConcaveOutlineLeavesItsNotchOpen) {
  PhysicsScene ps([](Scene& s) {
    AddPolygon(s, "u", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  });
  PhysicsWorld2D& world = ps.World();
  // The ray at x = 1.5 falls between the arms, which cover 0 to 1 and 2 to 3, and must reach the
  // notch's floor at y = 1. A filled outline would stop it at 3, as the arm does below.
  RaycastHit2D intoNotch = world.Raycast({1.5f, 5}, {0, -1}, 10.0f, LayerMask::Everything());
  ASSERT_TRUE(intoNotch);
  EXPECT_NEAR(intoNotch.point.y, 1.0f, kEps);
  RaycastHit2D onArm = world.Raycast({0.5f, 5}, {0, -1}, 10.0f, LayerMask::Everything());
  ASSERT_TRUE(onArm);
  EXPECT_NEAR(onArm.point.y, 3.0f, kEps);
}

TEST(PhysicsQueries, LinecastCoversExactlyTheSegment) {
  PhysicsScene ps([](Scene& s) { AddBox(s, "box", {3, 0}, {1, 1}); });
  PhysicsWorld2D& world = ps.World();
  // The box's near face is at x = 2.5, so the two segments end 0.01 before it and 0.01 behind it.
  EXPECT_FALSE(world.Linecast({0, 0}, {2.49f, 0}, LayerMask::Everything()));
  RaycastHit2D hit = world.Linecast({0, 0}, {2.51f, 0}, LayerMask::Everything());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.distance, 2.5f, kEps);
  // The fraction is measured against the whole segment of 2.51, not against the distance
  // travelled.
  EXPECT_NEAR(hit.fraction, 2.5f / 2.51f, kEps);
  EXPECT_TRUE(world.Linecast({6, 0}, {3.4f, 0}, LayerMask::Everything())) << "from the far side";
}

TEST(PhysicsQueries, OverlapCircleSeesTheAuthoredOutlineNotBox2DsSkin) {
  PhysicsScene ps([](Scene& s) {
    AddBox(s, "box", {0, 0}, {2, 2});
    s.CreateNode("ball").SetPosition({5, 0, 0});
    s.FindNode("ball")->AddScript<CircleCollider2D>(0.5f);
    s.CreateNode("edge").AddScript<EdgeCollider2D>(std::vector<Vec2>{{-1, 4}, {1, 4}});
  });
  PhysicsWorld2D& world = ps.World();
  std::vector<Collider2D*> found;
  // Box2D pads polygons by 0.01; a circle 0.005 away from the box must not count.
  EXPECT_EQ(world.OverlapCircleAll({1.505f, 0}, 0.5f, LayerMask::Everything(), found), 0);
  // The box's side is at x = 1, and this circle reaches to 0.995, an overlap of 0.005. Together
  // with the check before, it pins the outline to within 0.005 on both sides.
  EXPECT_EQ(world.OverlapCircleAll({1.495f, 0}, 0.5f, LayerMask::Everything(), found), 1);
  EXPECT_EQ(world.OverlapCircleAll({0, 0}, 0.1f, LayerMask::Everything(), found), 1)
      << "a circle inside the box overlaps it";
  // The ball's left side is at 4.5, half a unit from the centre of this circle, so 0.49 falls
  // short and 0.51 touches.
  EXPECT_EQ(world.OverlapCircleAll({4.0f, 0}, 0.49f, LayerMask::Everything(), found), 0);
  EXPECT_EQ(world.OverlapCircleAll({4.0f, 0}, 0.51f, LayerMask::Everything(), found), 1);
  EXPECT_EQ(world.OverlapCircleAll({0, 4.4f}, 0.45f, LayerMask::Everything(), found), 1);
  // The circle covers x from -0.5 to 5.5 and so meets the box and the ball. The edge's nearest
  // end, (1, 4), is about 4.27 away and stays out.
  ASSERT_EQ(world.OverlapCircleAll({2.5f, 0}, 3.0f, LayerMask::Everything(), found), 2);
  // A zero-length circle cast is the same overlap test, every hit at distance 0.
  std::vector<RaycastHit2D> hits;
  ASSERT_EQ(world.CircleCastAll({2.5f, 0}, 3.0f, {1, 0}, 0.0f, LayerMask::Everything(), hits), 2);
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[1].distance, 0.0f);
}

TEST(PhysicsQueries, CircleCastStopsWhereTheCircleFirstTouches) {
  PhysicsScene ps([](Scene& s) {
    AddBox(s, "floor", {0, -0.5f}, {20, 1});
    AddPolygon(s, "ramp", {{4, 0}, {8, 0}, {8, 4}});  // 45° face
  });
  PhysicsWorld2D& world = ps.World();
  std::vector<RaycastHit2D> hits;
  // The centre comes to rest one radius above the floor, at y = 0.5, after falling 2.5. The ramp
  // begins at x = 4 and is not touched.
  ASSERT_EQ(world.CircleCastAll({0, 3}, 0.5f, {0, -1}, 10.0f, LayerMask::Everything(), hits), 1);
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hits[0].point.y, 0.0f, 1e-3f);
  EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-3f);
  // Sideways into the 45° face at height 1: the circle touches it at 45°.
  ASSERT_EQ(world.CircleCastAll({0, 1}, 0.5f, {1, 0}, 10.0f, LayerMask::FromLayer(0), hits), 1);
  // At height 1 the face is at x = 5. Against a 45° face the centre stops 0.5 * sqrt(2), about
  // 0.71, earlier, so the expected distance is about 4.29.
  const float expected = 5.0f - 0.5f * std::sqrt(2.0f);
  EXPECT_NEAR(hits[0].distance, expected, 2e-3f);
  EXPECT_NEAR(hits[0].normal.x, -std::sqrt(0.5f), 1e-2f);
  EXPECT_NEAR(hits[0].normal.y, std::sqrt(0.5f), 1e-2f);
  // The circle's front gets only to x = 3.5, short of the ramp, and at height 3 it is clear of the
  // floor.
  EXPECT_EQ(world.CircleCastAll({0, 3}, 0.5f, {1, 0}, 3.0f, LayerMask::Everything(), hits), 0);
}

TEST(PhysicsQueries, TriggersAreHitUnlessSwitchedOff) {
  PhysicsScene ps([](Scene& s) {
    // The trigger stands in front of the wall, so the name of the first hit tells whether triggers
    // were considered.
    AddBox(s, "zone", {2, 0}, {1, 1}).GetScript<BoxCollider2D>()->SetTrigger(true);
    AddBox(s, "wall", {5, 0}, {1, 1});
  });
  PhysicsWorld2D& world = ps.World();
  EXPECT_EQ(world.Raycast({0, 0}, {1, 0}, 10, LayerMask::Everything()).Node()->Name(), "zone");
  world.SetQueriesHitTriggers(false);
  EXPECT_EQ(world.Raycast({0, 0}, {1, 0}, 10, LayerMask::Everything()).Node()->Name(), "wall");
}

// With ordinary values the rays from (-5, 0) towards +x would hit the box, so a miss can only come
// from the bad argument.
TEST(PhysicsQueries, BadInputAnswersNothingAndNeverReachesBox2D) {
  PhysicsScene ps([](Scene& s) { AddBox(s, "box", {0, 0}, {2, 2}); });
  PhysicsWorld2D& world = ps.World();
  const float nan = std::nanf("");
  const float inf = Physics2D::kInfinity;
  const LayerMask all = LayerMask::Everything();
  std::vector<RaycastHit2D> hits;
  std::vector<Collider2D*> colliders;
  EXPECT_FALSE(world.Raycast({nan, 0}, {1, 0}, 5, all));
  EXPECT_FALSE(world.Raycast({-5, 0}, {nan, 0}, 5, all));
  EXPECT_FALSE(world.Raycast({-5, 0}, {inf, 0}, 5, all));
  EXPECT_FALSE(world.Raycast({-5, 0}, {1, 0}, nan, all));
  // The start is finite here but far beyond any usable coordinate, so checking for NaN and
  // infinity alone is not enough.
  EXPECT_FALSE(world.Raycast({1e30f, 0}, {-1, 0}, inf, all));
  EXPECT_FALSE(world.Linecast({-5, 0}, {inf, 0}, all));
  EXPECT_EQ(world.OverlapCircleAll({0, 0}, nan, all, colliders), 0);
  EXPECT_EQ(world.OverlapCircleAll({0, 0}, -1, all, colliders), 0);
  EXPECT_EQ(world.CircleCastAll({0, 0}, inf, {1, 0}, 1, all, hits), 0);
  // An unlimited ray and a negative length still work: the first reaches, the second only
  // tests its start.
  EXPECT_TRUE(world.Raycast({-500, 0}, {1, 0}, inf, all));
  // The start is outside the box, so the point test misses; the next cast starts inside and hits.
  EXPECT_FALSE(world.Raycast({-5, 0}, {1, 0}, -3, all));
  EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}, -3, all));
  // A ray too short to survive float rounding far from the origin is a point test.
  EXPECT_FALSE(world.Raycast({50000, 0}, {1, 0}, 1e-6f, all));
}

TEST(PhysicsQueries, CollidersFollowTheirNodesBeforeEveryQuery) {
  PhysicsScene ps([](Scene& s) {
    SceneNode& parent = s.CreateNode("parent");
    SceneNode& child = AddBox(s, "child", {0, 0}, {1, 1});
    // The local position is set after the parent, so it counts from the parent: the child stands
    // at x = 2 now and at x = 12 once the parent moves to 10.
    child.SetParent(&parent);
    child.SetLocalPosition({2, 0, 0});
  });
  PhysicsWorld2D& world = ps.World();
  SceneNode& parent = *ps.GetScene().FindNode("parent");
  EXPECT_TRUE(world.Raycast({2, 5}, {0, -1}, 10, LayerMask::Everything()));
  parent.SetPosition({10, 0, 0});
  // Only the parent was moved and no step was run, so the query itself has to bring the child's
  // collider to its new place. The old place must be empty.
  EXPECT_FALSE(world.Raycast({2, 5}, {0, -1}, 10, LayerMask::Everything()));
  RaycastHit2D moved = world.Raycast({12, 5}, {0, -1}, 10, LayerMask::Everything());
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved.point.y, 0.5f, kEps);
  // Rotation and scale of the parent shape the child's box.
  parent.SetEulerAngles({0, 0, 90});
  // The child's offset (2, 0) is doubled to (4, 0) and turned by 90° to (0, 4). The box around
  // (10, 4) is then 2 high and ends at y = 5.
  parent.SetLocalScale({2, 2, 2});
  RaycastHit2D turned = world.Raycast({10, 10}, {0, -1}, 20, LayerMask::Everything());
  ASSERT_TRUE(turned);
  EXPECT_NEAR(turned.point.y, 5.0f, kEps);  // child centre at (10, 4), box 2 × 2
  // The box now covers x from 9 to 11, so nothing may remain at 12.
  EXPECT_FALSE(world.Raycast({12, 10}, {0, -1}, 20, LayerMask::Everything()));
}

TEST(PhysicsQueries, MirroredNodeMirrorsItsColliderOffset) {
  PhysicsScene ps([](Scene& s) {
    SceneNode& n = s.CreateNode("unit");
    // The collider sits two units to the side of its node, so a mirrored pose moves it visibly
    // from x = 2 to x = -2.
    n.AddScript<BoxCollider2D>(Vec2{1, 1}, Vec2{2, 0});
  });
  PhysicsWorld2D& world = ps.World();
  SceneNode& unit = *ps.GetScene().FindNode("unit");
  EXPECT_TRUE(world.Raycast({2, 5}, {0, -1}, 10, LayerMask::Everything()));
  unit.SetEulerAngles({0, 180, 0});  // facing left
  EXPECT_FALSE(world.Raycast({2, 5}, {0, -1}, 10, LayerMask::Everything()));
  EXPECT_TRUE(world.Raycast({-2, 5}, {0, -1}, 10, LayerMask::Everything()));
  const Bounds2D b = unit.GetScript<BoxCollider2D>()->Bounds();
  EXPECT_NEAR(b.center.x, -2.0f, kEps);
  // Mirroring flips the offset only. The size must stay positive, or the bounds would be inside
  // out.
  EXPECT_NEAR(b.Size().x, 1.0f, kEps);
}

TEST(PhysicsQueries, SwitchedOffCollidersAndInactiveNodesAreNotFound) {
  PhysicsScene ps([](Scene& s) { AddBox(s, "box", {2, 0}, {1, 1}); });
  PhysicsWorld2D& world = ps.World();
  SceneNode& box = *ps.GetScene().FindNode("box");
  auto* collider = box.GetScript<BoxCollider2D>();
  collider->SetEnabled(false);
  // No step runs after SetEnabled(), so the change must count for the very next query. The same
  // holds for SetActive() below.
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 5, LayerMask::Everything()));
  EXPECT_NEAR(collider->Bounds().center.x, 2.0f, kEps) << "bounds stay for a switched-off collider";
  collider->SetEnabled(true);
  EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}, 5, LayerMask::Everything()));
  box.SetActive(false);
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 5, LayerMask::Everything()));
  box.SetActive(true);
  EXPECT_TRUE(world.Raycast({0, 0}, {1, 0}, 5, LayerMask::Everything()));
  box.Destroy();
  // A step runs after Destroy() before the world is asked again; by then the collider must be gone
  // from the count too, not just from the answers.
  ps.Step();
  EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 5, LayerMask::Everything()));
  EXPECT_EQ(world.ColliderCount(), 0);
}

TEST(PhysicsQueries, ShapeChangesTakeEffectAtTheNextQuery) {
  PhysicsScene ps([](Scene& s) { AddBox(s, "box", {0, 0}, {1, 1}); });
  PhysicsWorld2D& world = ps.World();
  auto* box = ps.GetScene().FindNode("box")->GetScript<BoxCollider2D>();
  EXPECT_FALSE(world.Raycast({1.5f, 5}, {0, -1}, 10, LayerMask::Everything()));
  // The box now reaches to x = 2, so the ray at 1.5 that missed before hits it.
  box->SetSize({4, 1});
  EXPECT_TRUE(world.Raycast({1.5f, 5}, {0, -1}, 10, LayerMask::Everything()));
  box->SetOffset({0, 2});
  // An offset of 2 and half the height of 1 put the top at 2.5. The size set before must survive
  // the change of offset.
  EXPECT_NEAR(world.Raycast({1.5f, 5}, {0, -1}, 10, LayerMask::Everything()).point.y, 2.5f, kEps);
}

TEST(PhysicsQueries, DegenerateShapesAreRefusedOrLeftOutWithAWarning) {
  // Declared before the scene so that warnings given while the shapes are being added are caught
  // as well.
  LogCapture log;
  PhysicsScene ps([](Scene& s) {
    // Three ways to have nothing to collide with: points on one line, an outline too small to use,
    // and an edge whose two ends coincide.
    AddPolygon(s, "line", {{0, 0}, {1, 0}, {2, 0}});
    AddPolygon(s, "dot", {{0, 0}, {0.001f, 0}, {0, 0.001f}});
    s.CreateNode("edge").AddScript<EdgeCollider2D>(std::vector<Vec2>{{3, 0}, {3, 0}});
    AddBox(s, "zero", {0, 0}, {0, 0});
    s.CreateNode("nan").AddScript<CircleCollider2D>(std::nanf(""));
  });
  Scene& scene = ps.GetScene();
  // Brings the colliders into the world first, so that InWorld() tells of a refused shape and not
  // of one still waiting.
  ps.World().Sync();
  EXPECT_FALSE(scene.FindNode("line")->GetScript<Collider2D>()->InWorld());
  EXPECT_FALSE(scene.FindNode("dot")->GetScript<Collider2D>()->InWorld());
  EXPECT_FALSE(scene.FindNode("edge")->GetScript<Collider2D>()->InWorld());
  // Refused sizes keep the defaults.
  EXPECT_EQ(scene.FindNode("zero")->GetScript<BoxCollider2D>()->Size(), (Vec2{1, 1}));
  // A refused value does not make the collider useless: it goes on with its default radius, as the
  // box above does with its default size.
  EXPECT_EQ(scene.FindNode("nan")->GetScript<CircleCollider2D>()->Radius(), 0.5f);
  ps.Step(2);
  EXPECT_TRUE(log.ContainsFragment("left out"));
  EXPECT_TRUE(log.ContainsFragment("refused a size"));
  EXPECT_TRUE(log.ContainsFragment("refused a radius"));
}

TEST(PhysicsQueries, RaycastHitForgetsADestroyedCollider) {
  PhysicsScene ps([](Scene& s) { AddBox(s, "box", {2, 0}, {1, 1}); });
  RaycastHit2D hit = ps.World().Raycast({0, 0}, {1, 0}, 5, LayerMask::Everything());
  ASSERT_TRUE(hit);
  ps.GetScene().FindNode("box")->Destroy();
  ps.Step();
  // The hit is a stored copy from before the collider was destroyed. It must turn false by itself,
  // so that code keeping a hit across frames can test it before use.
  EXPECT_FALSE(hit);
  EXPECT_EQ(hit.Node(), nullptr);
}

TEST(PhysicsQueries, SceneHelpersMakeTheWorldOnFirstUse) {
  // No colliders are made here, because adding one could bring the world into being before the
  // first check.
  PhysicsScene ps;
  EXPECT_EQ(ps.GetScene().GetSystem<PhysicsWorld2D>(), nullptr);
  // This cast finds nothing but still has to create the world, which the next line checks.
  EXPECT_FALSE(Physics2D::Raycast(ps.GetScene(), {0, 0}, {1, 0}));
  EXPECT_NE(ps.GetScene().GetSystem<PhysicsWorld2D>(), nullptr);
  // The box is added after the world exists and no step follows, so the helper must find a
  // collider that has only just joined.
  AddBox(ps.GetScene(), "box", {2, 0}, {1, 1});
  EXPECT_TRUE(Physics2D::Linecast(ps.GetScene(), {0, 0}, {3, 0}));
}

}  // namespace
}  // namespace rampart
