// A headless scene for projectile tests: memory and recording services, a sound manager (so hit
// sounds reach the recording output), a pool, and helpers for targets that record the hits they
// take.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "combat/i_can_take_damage.h"
#include "content/battle_layers.h"
#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace rampart::testing {

/// One TakeDamage call as a target received it.
struct TakenHit {
  float damage = 0.0f;
  Vec2 force;
  Vec2 hitPoint;
  SceneNode* instigator = nullptr;
  BODYPART bodyPart = BODYPART::NONE;
  const WeaponEffect* effect = nullptr;
};

/// A damageable stand-in that records its hits.
class HitRecorder : public Script, public ICanTakeDamage {
 public:
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator, BODYPART bodyPart,
                  const WeaponEffect* weaponEffect) override {
    hits.push_back({damage, force, hitPoint, instigator, bodyPart, weaponEffect});
  }
  std::vector<TakenHit> hits;
};

/// A node with only the body-part contract.
class BodyPartOnly : public Script, public ICanTakeDamageBodyPart {
 public:
  void TakeDamage(float, Vec2, Vec2, SceneNode*, const WeaponEffect*, float, float,
                  float) override {
    ++calls;
  }
  int calls = 0;
};

/// Counts how often its node is switched on (a pooled effect being handed out).
class ActivationCounter : public Script {
 public:
  void OnEnable() override { ++count; }
  int count = 0;
};

class ProjectileTest : public ::testing::Test {
 protected:
  ProjectileTest() {
    Time::SetTimeScale(1.0f);
    Physics2D::SetGravity(Physics2D::kDefaultGravity);
  }
  ~ProjectileTest() override { Time::SetTimeScale(1.0f); }

  /// Loads a scene with a sound manager and a pool holding `pooled` (3 clones each), then
  /// builds the test's own nodes with `stage`; runs no frame.
  Scene& Load(std::function<void(Scene&)> stage, std::vector<TemplateRef> pooled = {}) {
    loop.Scenes().Register({"Test", 0, {[stage, pooled](Scene& s) {
                              s.CreateNode("SoundManager").AddScript<SoundManager>();
                              auto* pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
                              for (const TemplateRef& t : pooled) {
                                pool->objectsToPreload.push_back(t);
                                pool->objectsToPreloadTimes.push_back(3);
                              }
                              if (stage) stage(s);
                            }}});
    loop.Scenes().LoadSceneNow("Test");
    return scene();
  }
  Scene& scene() { return *loop.Scenes().ActiveScene(); }
  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }

  /// A box target at `center` on `layer` that records its hits.
  static HitRecorder& AddTarget(Scene& s, std::string name, Vec2 center, Vec2 size,
                                int layer = kLayerEnemy) {
    SceneNode& node = s.CreateNode(std::move(name));
    node.SetLayer(layer);
    node.SetPosition({center.x, center.y, 0.0f});
    node.AddScript<BoxCollider2D>(size);
    return *node.AddScript<HitRecorder>();
  }
  /// A plain box (ground, wall) at `center` on `layer`.
  static SceneNode& AddBox(Scene& s, std::string name, Vec2 center, Vec2 size,
                           int layer = kLayerGround) {
    SceneNode& node = s.CreateNode(std::move(name));
    node.SetLayer(layer);
    node.SetPosition({center.x, center.y, 0.0f});
    node.AddScript<BoxCollider2D>(size);
    return node;
  }

  /// Steps frame by frame until `done` holds; false after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      loop.Step();
    }
    return done();
  }

  ScopedTestServices services;
  LogCapture log;
  Loop loop;
};

}  // namespace rampart::testing
