// A unit with a 1 × 1 box collider and a Controller2D in a small physics scene, and a walker
// script that drives it the way units do: a speed, gravity, one Move per frame.
#pragma once

#include <functional>

#include "platform/core/time.h"
#include "support/physics_fixture.h"
#include "units/controller_2d.h"

namespace rampart::testing {

inline constexpr int kUnitLayer = 8;
inline constexpr int kGroundLayer = 9;
inline constexpr int kTargetLayer = 10;
inline constexpr float kSkin = RaycastController::skinWidth;

/// Walks at `speed` (0 stands) with gravity, like a grounded unit's per-frame move.
class Walker : public Script {
 public:
  explicit Walker(Controller2D* controller) : controller_(controller) {}
  void Update() override {
    const float dt = Time::DeltaTime();
    velocity.x = speed;
    velocity.y += gravity * dt;
    controller_->Move(velocity * dt, input, false);
    if (controller_->collisions.above || controller_->collisions.below) velocity.y = 0.0f;
    if (afterMove) afterMove();
  }

  float speed = 3.0f;
  float gravity = -20.0f;
  Vec3 velocity;
  Vec2 input;
  std::function<void()> afterMove;

 private:
  Controller2D* controller_;
};

class UnitRig {
 public:
  UnitRig(std::function<void(Scene&)> ground, Vec2 unitCenter, Vec2 unitSize = {1, 1})
      : ps([&](Scene& s) {
          if (ground) ground(s);
          unit = &AddBox(s, "unit", unitCenter, unitSize, kUnitLayer);
          controller = unit->AddScript<Controller2D>();
          controller->collisionMask = LayerMask::FromLayer(kGroundLayer);
        }) {
    ps.Step();  // first frame: Start sets the ray spacing and faceDir
  }

  Walker& AddWalker(float speed) {
    walker = unit->AddScript<Walker>(controller);
    walker->speed = speed;
    return *walker;
  }
  Scene& GetScene() { return ps.GetScene(); }
  PhysicsWorld2D& World() { return ps.World(); }
  /// World bounds of the unit's box.
  Bounds2D Box() const { return unit->GetScript<BoxCollider2D>()->Bounds(); }

  // Filled in while the scene is built, so declared before it.
  SceneNode* unit = nullptr;
  Controller2D* controller = nullptr;
  Walker* walker = nullptr;
  PhysicsScene ps;
};

/// A floor on the ground layer with its top at y = 0 from x = −50 to 50.
inline void Floor(Scene& s) {
  AddBox(s, "floor", {0, -0.5f}, {100, 1}, kGroundLayer);
}

}  // namespace rampart::testing
