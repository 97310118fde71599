// The movement sandbox run headless: the walker climbs and leaves the hill, turns at the walls,
// passes up through the one-way platform and lands on it, with its rays and the collider
// outlines handed to the render pass every frame.
#include <gtest/gtest.h>

#include "content/sandbox_scene.h"
#include "platform/core/loop.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/render/draw_list.h"
#include "support/render_harness.h"
#include "units/controller_2d.h"

namespace rampart {
namespace {

TEST(SandboxScene, WalkerTakesTheWholeCourse) {
  testing::RenderHarness harness;  // draws into a recording renderer
  Loop& loop = harness.loop;
  loop.Scenes().Register({"sandbox", 1, {BuildSandboxScene}});
  ASSERT_TRUE(loop.Scenes().LoadSceneNow("sandbox"));
  Scene& scene = *loop.Scenes().ActiveScene();
  SceneNode& walker = *scene.FindNode("walker");
  auto* controller = walker.GetScript<Controller2D>();
  SceneNode* platform = scene.FindNode("platform");

  bool climbed = false;
  bool descended = false;
  bool turnedAtRight = false;
  bool turnedAtLeft = false;
  bool roseThroughPlatform = false;
  bool stoodOnPlatform = false;
  bool drawnEveryFrame = true;
  float lastFacing = 1.0f;
  float minBottom = 10.0f;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    const float bottomBefore = walker.Position().y - 0.4f;
    loop.Step();
    const auto& col = controller->collisions;
    const Vec3 p = walker.Position();
    const float bottom = p.y - 0.4f;
    minBottom = std::min(minBottom, bottom);
    climbed |= col.climbingSlope && std::fabs(col.slopeAngle - 30.0f) < 0.01f;
    descended |= col.descendingSlope && std::fabs(col.slopeAngle - 30.0f) < 0.01f;
    // The platform spans y 1.8 … 2.0 over x 4 … 8.
    if (p.x > 4.2f && p.x < 7.8f && bottomBefore < 1.8f && bottom > 1.8f) {
      roseThroughPlatform = true;
    }
    stoodOnPlatform |=
        col.below && col.hitBelowObj.Get() == platform && std::fabs(bottom - 2.0f) < 1e-3f;
    const float facing = walker.Right().x;
    if (facing != lastFacing) {
      if (p.x > 10.0f) turnedAtRight = true;
      if (p.x < -10.0f) turnedAtLeft = true;
      lastFacing = facing;
    }
    // Ten controller rays, the upward platform probe and the outlines (4 boxes × 4 sides,
    // the hill's 4, the walker's 4) reach the renderer as lines.
    drawnEveryFrame &= scene.GetOrAddSystem<PhysicsWorld2D>().DebugLines().size() >= 5 &&
                       harness.Frame().Count(DrawType::Line) >= 5 + 24;
  }
  EXPECT_TRUE(climbed);
  EXPECT_TRUE(descended);
  EXPECT_TRUE(turnedAtRight);
  EXPECT_TRUE(turnedAtLeft);
  EXPECT_TRUE(roseThroughPlatform);
  EXPECT_TRUE(stoodOnPlatform);
  EXPECT_TRUE(drawnEveryFrame);
  EXPECT_GT(minBottom, -1e-3f) << "never sinks into the ground";
  EXPECT_GT(walker.Position().x, -12.0f);
  EXPECT_LT(walker.Position().x, 12.0f);
}

}  // namespace
}  // namespace rampart
