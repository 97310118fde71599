// The ray-cast movement controller on real Box2D worlds: ray placement, walls, slopes, one-way
// platforms, the ground-ahead probe and the collision record.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "movement_fixture.h"
#include "platform/base/log.h"
#include "platform/physics/physics_2d.h"

namespace rampart {
namespace {

using namespace rampart::testing;

constexpr float kEps = 1e-4f;

float Tan(float degrees) {
  return std::tan(degrees * kDeg2Rad);
}

// The angle the controller measures on a face: that of the face's normal, as a ray cast at it
// reports it, to the up axis; -1 when the ray misses.
float MeasuredAngle(const std::vector<Vec2>& outline, Vec2 rayFrom, Vec2 rayDirection) {
  PhysicsScene ps([&](Scene& s) { AddPolygon(s, "face", outline, kGroundLayer); });
  const RaycastHit2D hit = Physics2D::Raycast(ps.GetScene(), rayFrom, rayDirection);
  return hit ? Vec2::Angle(hit.normal, Vec2::Up()) : -1.0f;
}

// An outline built from `start` whose measured angle is exactly `limit`: `outline(v)` is moved
// ulp by ulp away from `start` in both directions until the face measures the limit (float
// geometry rarely lands on it by itself). Empty when none is found.
std::vector<Vec2> MeasuringExactly(float limit, float start,
                                   const std::function<std::vector<Vec2>(float)>& outline,
                                   Vec2 rayFrom, Vec2 rayDirection) {
  float up = start;
  float down = start;
  for (int i = 0; i < 2000; ++i) {
    for (const float v : {up, down}) {
      std::vector<Vec2> points = outline(v);
      if (MeasuredAngle(points, rayFrom, rayDirection) == limit) return points;
    }
    up = std::nextafter(up, std::numeric_limits<float>::max());
    down = std::nextafter(down, -std::numeric_limits<float>::max());
  }
  return {};
}

std::vector<QueryRecord> RecordMove(UnitRig& rig, Vec3 v, Vec2 input = {}) {
  std::vector<QueryRecord> rays;
  rig.World().RecordQueries(&rays);
  rig.controller->Move(v, input);
  rig.World().RecordQueries(nullptr);
  return rays;
}

TEST(RaycastController, OriginsSitSkinWidthInsideTheBoxAndCountsBelowTwoBecomeTwo) {
  struct Case {
    int requested;
    int used;
  };
  for (Case c : {Case{-3, 2}, Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{4, 4}, Case{7, 7}}) {
    SCOPED_TRACE(c.requested);
    UnitRig rig(nullptr, {3, 0.5f}, {1, 2});
    rig.controller->horizontalRayCount = c.requested;
    rig.controller->verticalRayCount = c.requested;
    rig.controller->CalculateRaySpacing();
    rig.controller->UpdateRaycastOrigins();
    EXPECT_EQ(rig.controller->horizontalRayCount, c.used);
    EXPECT_EQ(rig.controller->verticalRayCount, c.used);
    EXPECT_NEAR(rig.controller->horizontalRaySpacing, 1.97f / static_cast<float>(c.used - 1), kEps);
    EXPECT_NEAR(rig.controller->verticalRaySpacing, 0.97f / static_cast<float>(c.used - 1), kEps);
    const auto& o = rig.controller->raycastOrigins;
    EXPECT_NEAR(o.bottomLeft.x, 2.515f, kEps);
    EXPECT_NEAR(o.bottomLeft.y, -0.485f, kEps);
    EXPECT_NEAR(o.topRight.x, 3.485f, kEps);
    EXPECT_NEAR(o.topRight.y, 1.485f, kEps);
    EXPECT_EQ(o.topLeft, (Vec2{o.bottomLeft.x, o.topRight.y}));
    EXPECT_EQ(o.bottomRight, (Vec2{o.topRight.x, o.bottomLeft.y}));
  }
  EXPECT_FLOAT_EQ(RaycastController::skinWidth, 0.014999999664723873f);
}

TEST(Controller2D, DefaultsAndFirstFrame) {
  UnitRig rig(Floor, {0, 0.5f});
  const Controller2D& c = *rig.controller;
  EXPECT_EQ(c.collisions.faceDir, 1);
  EXPECT_FLOAT_EQ(c.MaxClimbAngle(), 80.0f);
  EXPECT_FLOAT_EQ(c.MaxDescendAngle(), 80.0f);
  EXPECT_FLOAT_EQ(c.CheckGroundAheadLength(), 0.35f);
  EXPECT_TRUE(c.HandlePhysic);
  EXPECT_FALSE(c.inverseGravity);
  EXPECT_TRUE(c.IgnoreCheckGroundAhead());
  EXPECT_EQ(c.horizontalRayCount, 4);
  EXPECT_EQ(c.verticalRayCount, 4);
  EXPECT_NEAR(c.horizontalRaySpacing, 0.97f / 3.0f, kEps);
}

// A unit that stands still still casts its horizontal rays 0.075 ahead the way it faces.
TEST(Controller2D, StandingStillProbesTheWayItFaces) {
  struct Case {
    int faceDir;
    float wallX;  // near face of the wall
    bool blocked;
  };
  for (Case c : {Case{1, 0.55f, true}, Case{1, 0.57f, false}, Case{-1, -0.55f, true},
                 Case{-1, 0.55f, false}}) {
    SCOPED_TRACE(c.faceDir * 10 + c.blocked);
    UnitRig rig(
        [&](Scene& s) {
          AddBox(s, "wall", {c.wallX + (c.wallX > 0 ? 0.5f : -0.5f), 1}, {1, 4}, kGroundLayer);
        },
        {0, 0.5f});
    rig.controller->collisions.faceDir = c.faceDir;
    std::vector<QueryRecord> rays = RecordMove(rig, {0, 0, 0});
    ASSERT_EQ(rays.size(), 5u) << "four horizontal rays and the ground probe";
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(rays[i].direction, (Vec2{static_cast<float>(c.faceDir), 0}));
      // Five skin widths; once a ray hit, the next ones reach only as far as that hit.
      EXPECT_NEAR(rays[i].distance, i > 0 && c.blocked ? 0.065f : 0.075f, kEps);
    }
    const auto& col = rig.controller->collisions;
    EXPECT_EQ(col.right, c.blocked && c.faceDir == 1);
    EXPECT_EQ(col.left, c.blocked && c.faceDir == -1);
    EXPECT_EQ(rig.controller->isWall, c.blocked);
    if (c.blocked) {
      // The gap closes: the unit now touches the wall.
      const Bounds2D b = rig.Box();
      EXPECT_NEAR(c.faceDir == 1 ? b.Max().x : b.Min().x, c.wallX, kEps);
      EXPECT_EQ(col.ClosestHit.Node()->Name(), "wall");
    } else {
      EXPECT_NEAR(rig.unit->Position().x, 0.0f, kEps);
    }
  }
}

TEST(Controller2D, HorizontalRayStartingInsideAColliderIsIgnored) {
  UnitRig rig(
      [](Scene& s) {
        AddBox(s, "sliver", {0.49f, 0.5f}, {0.04f, 3}, kGroundLayer);  // around the ray origins
        AddBox(s, "wall", {1.5f, 0.5f}, {1, 3}, kGroundLayer);
      },
      {0, 0.5f});
  rig.controller->Move({0.2f, 0, 0}, false);
  EXPECT_FALSE(rig.controller->collisions.right);
  EXPECT_NEAR(rig.unit->Position().x, 0.2f, kEps);
}

TEST(Controller2D, WalkingUnitStopsAtAWall) {
  UnitRig rig(
      [](Scene& s) {
        Floor(s);
        AddBox(s, "wall", {4.5f, 1}, {1, 2}, kGroundLayer);
      },
      {0, 0.5f});
  rig.AddWalker(3);
  rig.ps.Step(120);
  const auto& col = rig.controller->collisions;
  EXPECT_NEAR(rig.Box().Max().x, 4.0f, 1e-3f);
  EXPECT_TRUE(col.right);
  EXPECT_TRUE(col.below);
  EXPECT_TRUE(rig.controller->isWall);
  EXPECT_EQ(col.ClosestHit.Node()->Name(), "floor") << "the last shortening hit: the floor";
  EXPECT_NEAR(rig.Box().Min().y, 0.0f, 1e-3f);
}

// Slopes up to 80° are climbed, one that measures exactly 80° too; steeper ones are walls.
TEST(Controller2D, ClimbsSlopesUpToEightyDegreesAndStopsAtSteeperOnes) {
  struct Case {
    float degrees;
    bool climbs;
    bool exactlyTheLimit = false;
  };
  constexpr float kLimit = 80.0f;
  // A ramp as AddRamp makes it (foot at (2, 0), 3 across, a top of 5), its top at `rise`.
  auto ramp = [](float rise) {
    return std::vector<Vec2>{{2, -1}, {10, -1}, {10, rise}, {5, rise}, {2, 0}};
  };
  const std::vector<Vec2> exact =
      MeasuringExactly(kLimit, 3 * Tan(kLimit), ramp, {0, 0.2f}, {1, 0});
  ASSERT_FALSE(exact.empty()) << "no ramp measures exactly " << kLimit << " degrees";
  for (Case c : {Case{30, true}, Case{60, true}, Case{79, true}, Case{kLimit, true, true},
                 Case{85, false}}) {
    SCOPED_TRACE(c.degrees);
    UnitRig rig(
        [&](Scene& s) {
          Floor(s);
          if (c.exactlyTheLimit) {
            AddPolygon(s, "ramp", exact, kGroundLayer);
          } else {
            AddRamp(s, "ramp", {2, 0}, c.degrees, 3, 5, kGroundLayer);
          }
        },
        {0, 0.5f});
    ASSERT_EQ(rig.controller->MaxClimbAngle(), kLimit);
    rig.AddWalker(3);
    int climbingFrames = 0;
    rig.walker->afterMove = [&] { climbingFrames += rig.controller->collisions.climbingSlope; };
    rig.ps.Step(60);
    const auto& col = rig.controller->collisions;
    const Bounds2D b = rig.Box();
    if (c.climbs) {
      EXPECT_GT(climbingFrames, 5);
      EXPECT_TRUE(col.climbingSlope);
      EXPECT_TRUE(col.below);
      EXPECT_NEAR(col.slopeAngle, c.degrees, 0.01f);
      if (c.exactlyTheLimit) {
        EXPECT_EQ(col.slopeAngle, kLimit);
      }
      // The leading bottom corner rides on the slope.
      EXPECT_NEAR(b.Min().y, (b.Max().x - 2.0f) * Tan(c.degrees), 0.02f);
      EXPECT_GT(b.Min().y, 0.2f);
    } else {
      EXPECT_EQ(climbingFrames, 0);
      EXPECT_TRUE(col.right);
      EXPECT_NEAR(b.Max().x, 2.0f, 0.02f);
      EXPECT_NEAR(b.Min().y, 0.0f, 1e-3f);
    }
  }
}

// Slopes up to 80° are descended, one that measures exactly 80° too.
TEST(Controller2D, DescendsSlopesUpToEightyDegreesButNotSteeper) {
  constexpr float kLimit = 80.0f;
  // A face falling to the right through (0, 0), its lower end at height `lowY`.
  auto face = [](float degrees) {
    return [degrees](float lowY) {
      const Vec2 along{std::cos(degrees * kDeg2Rad), -std::sin(degrees * kDeg2Rad)};
      const Vec2 a = along * -2.0f;
      const Vec2 b{along.x * 2.0f, lowY};
      return std::vector<Vec2>{a, b, {a.x, b.y}};
    };
  };
  const std::vector<Vec2> exact =
      MeasuringExactly(kLimit, -2.0f * std::sin(kLimit * kDeg2Rad), face(kLimit), {0, 3}, {0, -1});
  ASSERT_FALSE(exact.empty()) << "no face measures exactly " << kLimit << " degrees";
  for (float degrees : {30.0f, 79.0f, kLimit, 85.0f}) {
    SCOPED_TRACE(degrees);
    // The unit's trailing corner 0.02 above the face.
    const float lowY = -2.0f * std::sin(degrees * kDeg2Rad);
    UnitRig rig(
        [&](Scene& sc) {
          AddPolygon(sc, "slope", degrees == kLimit ? exact : face(degrees)(lowY), kGroundLayer);
        },
        {0.5f - kSkin, 0.5f + 0.02f - kSkin});
    ASSERT_EQ(rig.controller->MaxDescendAngle(), kLimit);
    rig.controller->CalculateRaySpacing();
    rig.controller->UpdateRaycastOrigins();
    Vec3 v{0.1f, -0.01f, 0};
    rig.controller->collisions.Reset();
    rig.controller->DescendSlope(v);
    const auto& col = rig.controller->collisions;
    if (degrees <= kLimit) {
      EXPECT_TRUE(col.descendingSlope);
      EXPECT_TRUE(col.below);
      EXPECT_NEAR(col.slopeAngle, degrees, 0.01f);
      if (degrees == kLimit) {
        EXPECT_EQ(col.slopeAngle, kLimit);
      }
      EXPECT_NEAR(v.x, std::cos(degrees * kDeg2Rad) * 0.1f, kEps);
      EXPECT_NEAR(v.y, -0.01f - std::sin(degrees * kDeg2Rad) * 0.1f, kEps);
    } else {
      EXPECT_FALSE(col.descendingSlope);
      EXPECT_EQ(v, (Vec3{0.1f, -0.01f, 0}));
    }
  }
}

TEST(Controller2D, WalksDownASlopeWithoutLeavingIt) {
  UnitRig rig(
      [](Scene& s) {
        Floor(s);
        // A plateau at height 2 from x = −3 to 0, then 30° down to the floor.
        const float run = 2.0f / Tan(30);
        AddPolygon(s, "hill", {{-3, -1}, {run, -1}, {run, 0}, {0, 2}, {-3, 2}}, kGroundLayer);
      },
      {-1, 2.5f});
  rig.AddWalker(3);
  int descending = 0;
  int airborne = 0;
  rig.walker->afterMove = [&] {
    const auto& col = rig.controller->collisions;
    if (col.descendingSlope) ++descending;
    const Bounds2D b = rig.Box();
    if (b.Min().x > 0.1f && b.Min().x < 3.3f && !col.below) ++airborne;
  };
  rig.ps.Step(120);
  EXPECT_GT(descending, 20);
  EXPECT_EQ(airborne, 0);
  EXPECT_NEAR(rig.Box().Min().y, 0.0f, 1e-3f);
}

// Climbing onto a slope of another angle stops the unit at the foot of the new slope.
TEST(Controller2D, SlopeToSlopeStopsAtTheFootOfTheNewSlope) {
  const float junctionY = 3 * Tan(30);
  const float cornerX = 2.9f;
  const float cornerY = cornerX * Tan(30);
  UnitRig rig(
      [&](Scene& s) {
        AddPolygon(s, "slopes", {{0, -1}, {6, -1}, {6, junctionY + 3}, {3, junctionY}, {0, 0}},
                   kGroundLayer);
      },
      {cornerX - 0.5f, cornerY + 0.5f});
  rig.controller->Move({0.3f, -0.01f, 0}, false);
  const auto& col = rig.controller->collisions;
  EXPECT_TRUE(col.climbingSlope);
  EXPECT_NEAR(col.slopeAngle, 45.0f, 0.01f);
  const Bounds2D b = rig.Box();
  // The right edge touches the 45° face at the height of the ray origins.
  const float faceX = 3.0f + (b.Min().y + kSkin - junctionY);
  EXPECT_NEAR(b.Max().x, faceX, 1e-3f);
  EXPECT_LT(b.Max().x - cornerX, std::cos(30 * kDeg2Rad) * 0.3f);
}

TEST(Controller2D, OneWayPlatformLetsTheUnitUpAndCarriesItFromAbove) {
  auto platform = [](Scene& s) {
    AddBox(s, "platform", {0, 2}, {4, 0.2f}, kGroundLayer, "Through");
  };
  {
    SCOPED_TRACE("from below");
    UnitRig rig(platform, {0, 1.3f});  // top at 1.8
    rig.controller->Move({0, 0.5f, 0}, false);
    EXPECT_NEAR(rig.unit->Position().y, 1.8f, kEps);
    EXPECT_FALSE(rig.controller->collisions.above);
  }
  {
    SCOPED_TRACE("from above");
    UnitRig rig(platform, {0, 2.8f});  // bottom at 2.3
    rig.controller->Move({0, -0.5f, 0}, false);
    EXPECT_NEAR(rig.Box().Min().y, 2.1f, kEps);
    EXPECT_TRUE(rig.controller->collisions.below);
    EXPECT_EQ(rig.controller->collisions.hitBelowObj->Name(), "platform");
  }
  {
    SCOPED_TRACE("overlapping it (distance 0)");
    UnitRig rig(platform, {0, 2.5f});  // bottom at 2.0, inside the platform
    rig.controller->Move({0, -0.3f, 0}, false);
    EXPECT_NEAR(rig.Box().Min().y, 1.7f, kEps);
    EXPECT_FALSE(rig.controller->collisions.below);
  }
}

TEST(Controller2D, DownInputDropsThroughForAFifthOfASecond) {
  UnitRig rig(
      [](Scene& s) {
        AddBox(s, "platform", {0, 2}, {4, 0.2f}, kGroundLayer, "Through");
      },
      {0, 2.6f});  // standing on the platform (bottom at 2.1)
  auto& col = rig.controller->collisions;
  rig.controller->Move({0, -0.1f, 0}, Vec2{0, -1});
  EXPECT_TRUE(col.fallingThroughPlatform);
  EXPECT_FALSE(col.below);
  EXPECT_NEAR(rig.Box().Min().y, 2.0f, kEps);
  // While the drop lasts the platform is ignored: landing on it from above passes too.
  rig.unit->SetPosition({0, 2.8f, 0});
  rig.controller->Move({0, -0.5f, 0}, false);
  EXPECT_FALSE(col.below);
  EXPECT_NEAR(rig.Box().Min().y, 1.8f, kEps);
  rig.unit->SetPosition({0, 2.6f, 0});
  rig.ps.Step(11);  // 0.183 s
  EXPECT_TRUE(col.fallingThroughPlatform);
  rig.ps.Step(2);  // 0.217 s
  EXPECT_FALSE(col.fallingThroughPlatform);
  // Standing on top again without the down input: carried.
  rig.unit->SetPosition({0, 2.6f, 0});
  rig.controller->Move({0, -0.1f, 0}, false);
  EXPECT_TRUE(col.below);
}

TEST(Controller2D, InverseGravityTurnsOneWayPlatformsAndBelowAbove) {
  auto platform = [](Scene& s) {
    AddBox(s, "platform", {0, 2}, {4, 0.2f}, kGroundLayer, "Through");
  };
  {
    UnitRig rig(platform, {0, 2.8f});  // above it, moving down passes
    rig.controller->inverseGravity = true;
    rig.controller->Move({0, -0.5f, 0}, false);
    EXPECT_NEAR(rig.Box().Min().y, 1.8f, kEps);
  }
  {
    UnitRig rig(platform, {0, 1.3f});  // below it, moving up is stopped, and counts as below
    rig.controller->inverseGravity = true;
    rig.controller->Move({0, 0.5f, 0}, false);
    EXPECT_NEAR(rig.Box().Max().y, 1.9f, kEps);
    EXPECT_TRUE(rig.controller->collisions.below);
    EXPECT_FALSE(rig.controller->collisions.above);
  }
}

TEST(Controller2D, StandingOnPlatformForcesBelow) {
  UnitRig rig(nullptr, {0, 5});
  rig.controller->Move({0.1f, -0.1f, 0}, false);
  EXPECT_FALSE(rig.controller->collisions.below);
  rig.controller->Move({0.1f, -0.1f, 0}, true);
  EXPECT_TRUE(rig.controller->collisions.below);
  rig.controller->Move({0, 0, 0}, Vec2{}, true);
  EXPECT_TRUE(rig.controller->collisions.below);
}

TEST(Controller2D, HitRecordsNameTheNodesAboveAndBelow) {
  UnitRig rig(
      [](Scene& s) {
        Floor(s);
        AddBox(s, "ceiling", {0, 3.5f}, {4, 1}, kGroundLayer);
      },
      {0, 1.5f});
  auto& col = rig.controller->collisions;
  rig.controller->Move({0, -2, 0}, false);
  EXPECT_TRUE(col.below);
  EXPECT_FALSE(col.above);
  EXPECT_EQ(col.hitBelowObj->Name(), "floor");
  EXPECT_FALSE(col.hitAboveObj);
  // A move without vertical rays keeps them.
  rig.controller->Move({0.1f, 0, 0}, false);
  EXPECT_EQ(col.hitBelowObj->Name(), "floor");
  // Up into the ceiling: above, and the floor is forgotten.
  rig.controller->Move({0, 5, 0}, false);
  EXPECT_TRUE(col.above);
  EXPECT_FALSE(col.below);
  EXPECT_EQ(col.hitAboveObj->Name(), "ceiling");
  EXPECT_FALSE(col.hitBelowObj);
  EXPECT_NEAR(rig.Box().Max().y, 3.0f, kEps);
  EXPECT_EQ(col.velocityOld, (Vec3{0, 5, 0}));
}

TEST(Controller2D, GroundAheadProbe) {
  struct Case {
    const char* name;
    float unitX;
    float vx;
    bool facingRight;
    float floorTop;
    bool grounded;
  };
  // The floor ends at x = 0; the unit is 1 wide.
  const std::vector<Case> cases = {
      {"walking right on the floor", -2, 0.1f, true, 0, true},
      {"walking right, corner past the ledge", -0.3f, 0.1f, true, 0, false},
      {"walking left, back over the ledge", 0.3f, -0.1f, false, 0, true},
      {"standing, facing left, over the floor", 0.3f, 0, false, 0, true},
      {"standing, facing right, over the gap", 0.3f, 0, true, 0, false},
      {"probe reaches 0.35 down", -2, 0.1f, true, -0.33f, true},
      {"but not 0.4", -2, 0.1f, true, -0.4f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UnitRig rig(
        [&](Scene& s) {
          AddBox(s, "floor", {-10, c.floorTop - 0.5f}, {20, 1}, kGroundLayer);
        },
        {c.unitX, 0.5f});
    rig.controller->HandlePhysic = false;  // only the probe matters here
    rig.controller->Move({c.vx, 0, 0}, false, c.facingRight);
    EXPECT_EQ(rig.controller->collisions.isGrounedAhead, c.grounded);
  }
}

TEST(Controller2D, WithoutHandlePhysicOnlyTheProbeRuns) {
  UnitRig rig(Floor, {0, 0.5f});
  std::vector<QueryRecord> rays = RecordMove(rig, {0.1f, -1, 0});
  EXPECT_EQ(rays.size(), 10u);
  EXPECT_NEAR(rig.unit->Position().y, 0.5f, kEps);
  rig.controller->HandlePhysic = false;
  rays = RecordMove(rig, {0.1f, -1, 0});
  EXPECT_EQ(rays.size(), 2u) << "the descend ray of a downward move and the ground probe";
  EXPECT_NEAR(rig.unit->Position().y, -0.5f, kEps) << "falls through the floor";
}

TEST(Controller2D, AMoveCastsAtMostTheRayBudget) {
  UnitRig rig(
      [](Scene& s) {
        Floor(s);
        AddRamp(s, "ramp", {0.6f, 0}, 30, 3, 1, kGroundLayer);
      },
      {0, 0.5f});
  for (int frame = 0; frame < 30; ++frame) {
    std::vector<QueryRecord> rays = RecordMove(rig, {0.05f, -0.05f, 0});
    EXPECT_LE(rays.size(), 4u + 4u + 3u);
  }
  EXPECT_TRUE(rig.controller->collisions.climbingSlope);
}

TEST(Controller2D, MissingBoxColliderFailsTheMoveWithOneWarning) {
  LogCapture log;
  PhysicsScene ps([](Scene& s) { s.CreateNode("ghost").AddScript<Controller2D>(); });
  ps.Step();
  SceneNode& ghost = *ps.GetScene().FindNode("ghost");
  auto* c = ghost.GetScript<Controller2D>();
  c->Move({1, 1, 0}, false);
  c->Move({1, 1, 0}, false);
  EXPECT_EQ(ghost.Position(), (Vec3{0, 0, 0}));
  int warnings = 0;
  for (const LogEntry& e : log.Entries())
    warnings += e.message.find("no BoxCollider2D") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST(Controller2D, BoxColliderSwitchedOffAtCreationStillPlacesTheRays) {
  PhysicsScene ps([](Scene& s) {
    Floor(s);
    SceneNode& unit = AddBox(s, "unit", {0, 2}, {1, 1}, kGroundLayer);
    auto* c = unit.AddScript<Controller2D>();
    c->disableBoxColliderOnStart = true;
    c->collisionMask = LayerMask::FromLayer(kGroundLayer);
  });
  ps.Step();
  SceneNode& unit = *ps.GetScene().FindNode("unit");
  EXPECT_FALSE(unit.GetScript<BoxCollider2D>()->Enabled());
  // On the ground layer, yet its own box is not in the world to block its rays.
  unit.GetScript<Controller2D>()->Move({0, -3, 0}, false);
  EXPECT_NEAR(unit.Position().y, 0.5f, kEps);
  EXPECT_TRUE(unit.GetScript<Controller2D>()->collisions.below);
}

TEST(Controller2D, RaysAreDrawnWhenAsked) {
  UnitRig rig(Floor, {0, 0.5f});
  rig.controller->drawRays = true;
  rig.ps.Step();
  rig.controller->Move({0.1f, -0.1f, 0}, false);
  const auto lines = rig.World().DebugLines();
  ASSERT_EQ(lines.size(), 10u);  // descend, 4 horizontal, 4 vertical, ground probe
  EXPECT_EQ(lines.back().color, (Color{0, 1, 0, 1})) << "the ground probe is green";
  rig.ps.Step();
  EXPECT_TRUE(rig.World().DebugLines().empty()) << "lines last one frame";
}

}  // namespace
}  // namespace rampart
