// A scene for the foliage and weather tests: whatever the test builds in it, loaded at once,
// with the weather's random stream seeded and the one-per-program weather forgotten between
// tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "frontend/foliage_waver.h"
#include "frontend/weather_data.h"
#include "frontend/weather_random.h"
#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/render/sprite_renderer.h"

namespace rampart::testing {

class FoliageTest : public ::testing::Test {
 protected:
  FoliageTest() {
    WeatherRandom().Seed(11);
    Singleton<WeatherData>::ResetState();
    loop.Scenes().Register({"Field", 0, {[this](Scene& s) {
                              if (build) build(s);
                            }}});
    loop.Scenes().Register({"Elsewhere", 1, {[this](Scene& s) {
                              if (buildElsewhere) buildElsewhere(s);
                            }}});
  }
  ~FoliageTest() override { Singleton<WeatherData>::ResetState(); }

  void Open(std::function<void(Scene&)> builder) {
    build = std::move(builder);
    loop.Scenes().LoadSceneNow("Field");
  }
  Scene& scene() { return *loop.Scenes().ActiveScene(); }

  /// A weather with a steady wind of `w` along x (both ends of the range the same).
  static WeatherData& AddWind(Scene& s, float w, const char* name = "Weather") {
    auto* weather = s.CreateNode(name).AddScript<WeatherData>();
    weather->activateWind = true;
    weather->minVelocity = {w, 0.0f};
    weather->maxVelocity = {w, 0.0f};
    return *weather;
  }
  /// A plant with a sprite renderer and a waver at `at`.
  static FoliageWaver& AddPlant(Scene& s, Vec3 at = {}, const char* name = "Plant") {
    SceneNode& node = s.CreateNode(name);
    node.SetPosition(at);
    node.AddScript<SpriteRenderer>()->material.shader = SpriteShader::Foliage;
    return *node.AddScript<FoliageWaver>();
  }

  ScopedTestServices services;
  LogCapture log;
  Loop loop;
  std::function<void(Scene&)> build;
  std::function<void(Scene&)> buildElsewhere;
};

}  // namespace rampart::testing
