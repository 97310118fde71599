// Small physics scenes for tests: a loop with one scene built by a function, and helpers that
// put box, polygon and slope colliders on new nodes.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"

namespace rampart::testing {

class PhysicsScene {
 public:
  explicit PhysicsScene(std::function<void(Scene&)> build = {}) {
    loop.Scenes().Register({"Physics", 0, {[build](Scene& s) {
                              if (build) build(s);
                            }}});
    loop.Scenes().LoadSceneNow("Physics");
  }
  Scene& GetScene() { return *loop.Scenes().ActiveScene(); }
  PhysicsWorld2D& World() { return GetScene().GetOrAddSystem<PhysicsWorld2D>(); }
  void Step(int frames = 1) { loop.Step(frames); }

  Loop loop;
};

/// A node at `center` with a box collider of `size`.
inline SceneNode& AddBox(Scene& scene, std::string name, Vec2 center, Vec2 size, int layer = 0,
                         std::string tag = "Untagged") {
  SceneNode& node = scene.CreateNode(std::move(name));
  node.SetLayer(layer);
  node.SetTag(std::move(tag));
  node.SetPosition({center.x, center.y, 0.0f});
  node.AddScript<BoxCollider2D>(size);
  return node;
}

/// A node at the origin with a polygon collider of the given world outline.
inline SceneNode& AddPolygon(Scene& scene, std::string name, std::vector<Vec2> points,
                             int layer = 0) {
  SceneNode& node = scene.CreateNode(std::move(name));
  node.SetLayer(layer);
  node.AddScript<PolygonCollider2D>(std::move(points));
  return node;
}

/// A solid ramp rising to the right at `degrees` from its foot at `foot` for `run` units across,
/// then a flat top of `topLength`. The solid reaches down to `bottom`.
inline SceneNode& AddRamp(Scene& scene, std::string name, Vec2 foot, float degrees, float run,
                          float topLength, int layer, float bottom = -1.0f) {
  const float rise = run * std::tan(degrees * kDeg2Rad);
  std::vector<Vec2> outline = {{foot.x, bottom},
                               {foot.x + run + topLength, bottom},
                               {foot.x + run + topLength, foot.y + rise},
                               {foot.x + run, foot.y + rise},
                               {foot.x, foot.y}};
  if (foot.y <= bottom) outline.erase(outline.begin());
  return AddPolygon(scene, std::move(name), std::move(outline), layer);
}

}  // namespace rampart::testing
