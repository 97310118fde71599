// SceneSystem: a per-scene engine service (the physics world, the renderer's draw pass) that
// the loop calls at its fixed points. Systems are created on first use through
// Scene::GetOrAddSystem<T>() and live as long as their scene.
#pragma once

namespace rampart {

class Scene;
class SceneNode;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  /// After the physics-step hooks of every script, once per fixed step.
  virtual void FixedStep(float /*fixedDelta*/) {}
  /// Drawing phase, before the immediate-mode hooks.
  virtual void Render() {}
  /// Called for every node of a subtree about to be destroyed.
  virtual void OnNodeDestroyed(SceneNode& /*node*/) {}
};

}  // namespace rampart
