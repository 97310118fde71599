// Rigid bodies on real Box2D worlds: gravity and its scale, body types, forces and torque,
// poses written back into nodes and nodes moved by scripts carrying their bodies.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/physics_fixture.h"

namespace rampart {
namespace {

using testing::AddBox;
using testing::PhysicsScene;

/// Counts the physics steps the loop ran.
class StepCounter : public Script {
 public:
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

struct Falling {
  // Filled in by the scene's build function, so declared before the scene.
  SceneNode* body = nullptr;
  Rigidbody2D* rb = nullptr;
  StepCounter* counter = nullptr;
  PhysicsScene ps;

  explicit Falling(RigidbodyType2D type = RigidbodyType2D::Dynamic)
      : ps([&](Scene& s) {
          body = &AddBox(s, "body", {0, 10}, {1, 1});
          rb = body->AddScript<Rigidbody2D>(type);
          counter = s.CreateNode("counter").AddScript<StepCounter>();
        }) {}

  /// Where semi-implicit Euler puts a body falling from rest after n steps.
  static float FallAfter(int n, float gravityScale = 1.0f) {
    const float h = Time::FixedDeltaTime();
    return Physics2D::Gravity().y * gravityScale * h * h * static_cast<float>(n * (n + 1)) / 2.0f;
  }
};

TEST(Rigidbody, DynamicBodyFallsUnderGravityAndWritesItsPoseBack) {
  for (float scale : {1.0f, 0.0f, 2.5f, -1.0f}) {
    SCOPED_TRACE(scale);
    Falling f;
    f.rb->SetGravityScale(scale);
    f.ps.Step(60);
    ASSERT_GT(f.counter->steps, 40);
    EXPECT_NEAR(f.body->Position().y, 10.0f + Falling::FallAfter(f.counter->steps, scale), 1e-3f);
    EXPECT_NEAR(f.rb->Velocity().y,
                Physics2D::Gravity().y * scale * Time::FixedDeltaTime() *
                    static_cast<float>(f.counter->steps),
                1e-3f);
    EXPECT_FLOAT_EQ(f.body->Position().x, 0.0f);
  }
}

TEST(Rigidbody, GravityIsGlobalAndPointsDown) {
  EXPECT_EQ(Physics2D::Gravity(), (Vec2{0.0f, -9.81f}));
  LogCapture log;
  Physics2D::SetGravity({std::nanf(""), 0});
  EXPECT_EQ(Physics2D::Gravity(), (Vec2{0.0f, -9.81f}));
  EXPECT_TRUE(log.ContainsFragment("refused a gravity"));
}

TEST(Rigidbody, KinematicBodyMovesByItsVelocityOnly) {
  Falling f(RigidbodyType2D::Kinematic);
  f.rb->SetVelocity({2, 1});
  f.ps.Step(60);
  const float t = static_cast<float>(f.counter->steps) * Time::FixedDeltaTime();
  EXPECT_NEAR(f.body->Position().x, 2.0f * t, 1e-3f);
  EXPECT_NEAR(f.body->Position().y, 10.0f + t, 1e-3f);
}

TEST(Rigidbody, StaticBodyStaysAndSwitchingTypeAtRunTimeWorks) {
  Falling f(RigidbodyType2D::Static);
  f.ps.Step(30);
  EXPECT_FLOAT_EQ(f.body->Position().y, 10.0f);
  f.rb->SetBodyType(RigidbodyType2D::Dynamic);
  f.ps.Step(30);
  EXPECT_LT(f.body->Position().y, 9.9f);
  // An arrow that stuck: velocity zero and no more motion under physics.
  f.rb->SetVelocity({0, 0});
  f.rb->SetKinematic(true);
  const float y = f.body->Position().y;
  f.ps.Step(30);
  EXPECT_FLOAT_EQ(f.body->Position().y, y);
}

TEST(Rigidbody, BodyLandsOnAStaticFloorAndRests) {
  PhysicsScene ps([](Scene& s) {
    AddBox(s, "floor", {0, -0.5f}, {20, 1});
    AddBox(s, "crate", {0, 3}, {1, 1}).AddScript<Rigidbody2D>();
  });
  ps.Step(180);
  // Box2D keeps touching shapes apart by their skin (0.01 each side).
  EXPECT_NEAR(ps.GetScene().FindNode("crate")->Position().y, 0.5f, 0.03f);
  EXPECT_NEAR(ps.GetScene().FindNode("crate")->GetScript<Rigidbody2D>()->Velocity().y, 0.0f, 1e-2f);
}

TEST(Rigidbody, ARestingBodyLiftedByAScriptFallsAgain) {
  PhysicsScene ps([](Scene& s) {
    AddBox(s, "floor", {0, -0.5f}, {20, 1});
    AddBox(s, "crate", {0, 0.5f}, {1, 1}).AddScript<Rigidbody2D>();
  });
  ps.Step(120);  // long enough at rest for Box2D to put it to sleep
  SceneNode& crate = *ps.GetScene().FindNode("crate");
  ASSERT_FALSE(crate.GetScript<Rigidbody2D>()->Box2DBody()->IsAwake());
  crate.SetPosition({0, 5, 0});
  ps.Step(30);
  EXPECT_LT(crate.Position().y, 4.0f);
}

TEST(Rigidbody, NodeMovedByAScriptCarriesItsBody) {
  Falling f;
  f.rb->SetGravityScale(0);
  f.ps.Step(5);
  f.body->SetPosition({7, -3, 2});
  // A query right away sees the body at its new place; the next step starts from there.
  EXPECT_TRUE(f.ps.World().Raycast({7, 0}, {0, -1}, 5, LayerMask::Everything()));
  f.ps.Step(5);
  EXPECT_FLOAT_EQ(f.rb->Position().x, 7.0f);
  EXPECT_FLOAT_EQ(f.body->Position().y, -3.0f);
  EXPECT_FLOAT_EQ(f.body->Position().z, 2.0f) << "depth is the node's own";
}

TEST(Rigidbody, ImpulseAndForceRespectTheAuthoredMass) {
  Falling f;
  f.rb->SetGravityScale(0);
  f.rb->SetMass(2);
  f.rb->AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(f.rb->Velocity().x, 2.0f, 1e-5f);
  f.rb->SetVelocity({0, 0});
  f.rb->AddForce({4, 0});  // applied over one step
  f.ps.World().FixedStep(Time::FixedDeltaTime());
  EXPECT_NEAR(f.rb->Velocity().x, 4.0f / 2.0f * Time::FixedDeltaTime(), 1e-5f);
}

// The body's own frame is the one it has now: a rotation given to the node in the same frame is
// adopted at the next sync.
TEST(Rigidbody, RelativeForceUsesTheBodysCurrentAxes) {
  Falling f;
  f.rb->SetGravityScale(0);
  f.body->SetEulerAngles({0, 0, 90});
  f.ps.World().Sync();
  f.rb->AddRelativeForce({3, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(f.rb->Velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(f.rb->Velocity().y, 3.0f, 1e-5f);
  f.rb->SetVelocity({0, 0});
  f.body->SetEulerAngles({0, 0, 180});  // not yet adopted by the body
  f.rb->AddRelativeForce({3, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(f.rb->Velocity().y, 3.0f, 1e-5f);
}

TEST(Rigidbody, TorqueSpinsTheBodyAndTheNodeTurnsWithIt) {
  Falling f;
  f.rb->SetGravityScale(0);
  f.rb->AddTorque(100);
  f.ps.Step(30);
  EXPECT_GT(f.rb->AngularVelocity(), 0.0f);
  const float bodyDegrees = f.rb->Box2DBody()->GetAngle() * kRad2Deg;
  EXPECT_NEAR(math::DeltaAngle(f.body->EulerAngles().z, bodyDegrees), 0.0f, 1e-2f);
  EXPECT_NE(f.body->EulerAngles().z, 0.0f);
}

TEST(Rigidbody, MirroredNodeStaysMirroredWhileItsBodyTurns) {
  Falling f;
  f.rb->SetGravityScale(0);
  f.body->SetEulerAngles({0, 180, 0});
  f.rb->SetAngularVelocity(90);
  f.ps.Step(30);
  // Still mirrored: the node's right axis points left of its turned up axis.
  const Vec3 right = f.body->Right();
  const Vec3 up = f.body->Up();
  EXPECT_LT(right.x * up.y - right.y * up.x, 0.0f);
  EXPECT_GT(std::fabs(f.body->Up().x), 0.1f) << "it turned";
}

TEST(Rigidbody, FrozenRotationAndNotSimulated) {
  Falling f;
  f.rb->SetFreezeRotation(true);
  f.rb->AddTorque(100);
  f.ps.Step(20);
  EXPECT_FLOAT_EQ(f.body->EulerAngles().z, 0.0f);

  f.rb->SetSimulated(false);
  const float y = f.body->Position().y;
  f.ps.Step(20);
  EXPECT_FLOAT_EQ(f.body->Position().y, y);
  EXPECT_FALSE(f.ps.World().Raycast({0, 20}, {0, -1}, 30, LayerMask::Everything()))
      << "colliders of a body that is not simulated are not in the world";
  f.rb->SetSimulated(true);
  EXPECT_TRUE(f.ps.World().Raycast({0, 20}, {0, -1}, 30, LayerMask::Everything()));
}

TEST(Rigidbody, CollidersOfChildrenRideOnTheParentsBody) {
  PhysicsScene ps([](Scene& s) {
    SceneNode& root = s.CreateNode("root");
    root.SetPosition({0, 10, 0});
    root.AddScript<Rigidbody2D>();
    SceneNode& child = AddBox(s, "child", {0, 0}, {1, 1});
    child.SetParent(&root, false);
    child.SetLocalPosition({3, 0, 0});
  });
  SceneNode& child = *ps.GetScene().FindNode("child");
  auto* collider = child.GetScript<BoxCollider2D>();
  ps.World().Sync();
  EXPECT_EQ(collider->AttachedRigidbody(),
            ps.GetScene().FindNode("root")->GetScript<Rigidbody2D>());
  ps.Step(30);
  const float y = child.Position().y;
  EXPECT_LT(y, 9.5f);
  RaycastHit2D hit = ps.World().Raycast({3, 20}, {0, -1}, 30, LayerMask::Everything());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.y, y + 0.5f, 1e-3f);
  // Without the body the collider goes back to following its node.
  ps.GetScene().FindNode("root")->GetScript<Rigidbody2D>()->SetEnabled(false);
  ps.World().Sync();
  EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
  EXPECT_TRUE(collider->InWorld());
}

TEST(Rigidbody, ValuesThatWouldAbortBox2DAreRefused) {
  LogCapture log;
  Falling f;
  const float nan = std::nanf("");
  const float inf = Physics2D::kInfinity;
  f.rb->SetVelocity({nan, 0});
  f.rb->SetVelocity({inf, 0});
  f.rb->AddForce({0, inf});
  f.rb->AddRelativeForce({nan, 1});
  f.rb->AddTorque(nan);
  f.rb->SetAngularVelocity(inf);
  f.rb->SetMass(0);
  f.rb->SetMass(nan);
  f.rb->SetGravityScale(nan);
  f.ps.Step(10);
  EXPECT_TRUE(math::IsFinite(f.body->Position()));
  EXPECT_TRUE(log.ContainsFragment("refused a velocity"));
  EXPECT_TRUE(log.ContainsFragment("refused a force"));
  EXPECT_TRUE(log.ContainsFragment("refused a mass"));
  EXPECT_FLOAT_EQ(f.rb->Mass(), 1.0f);
  // A node sent far away parks its body instead of feeding Box2D huge coordinates.
  f.body->SetPosition({1e20f, 0, 0});
  f.ps.Step(2);
  EXPECT_TRUE(log.ContainsFragment("too far out"));
  f.body->SetPosition({0, 0, 0});
  f.ps.Step(2);
  EXPECT_TRUE(f.rb->Box2DBody()->IsEnabled());
}

TEST(Rigidbody, VelocitySetBeforeTheBodyExistsIsKept) {
  PhysicsScene ps([](Scene& s) {
    SceneNode& n = s.CreateNode("late");
    n.SetActive(false);
    auto* rb = n.AddScript<Rigidbody2D>(RigidbodyType2D::Kinematic);
    rb->SetVelocity({5, 0});
  });
  SceneNode& n = *ps.GetScene().FindNode("late", true);
  n.SetActive(true);
  ps.Step(30);
  EXPECT_GT(n.Position().x, 1.0f);
  EXPECT_NEAR(n.GetScript<Rigidbody2D>()->Velocity().x, 5.0f, 1e-5f);
}

}  // namespace
}  // namespace rampart
