// The real battle scene on the shipped data, for tests of what allies do in it: the run's
// values, the level table and the ally roster start fresh and are cleared again afterwards, and
// the random generator starts from the seed the test names so that every run fights the same.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle/global_value.h"
#include "battle/level_manager.h"
#include "content/ally_roster.h"
#include "content/playing_scene.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/resources/resources.h"
#include "support/render_harness.h"

namespace rampart {

inline std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

class BattleSceneTest : public ::testing::Test {
 protected:
  explicit BattleSceneTest(uint64_t seed) {
    Services::SetData(std::make_unique<Resources>(DataDir()));
    GlobalValue::ResetRunValues();
    ResetLevelTableCache();
    AllyRoster::Reset();
    Time::SetTimeScale(1.0f);
    Random::Seed(seed);
    harness.loop.Scenes().Register(PlayingSceneDefinition());
  }
  ~BattleSceneTest() override {
    harness.loop.Scenes().Shutdown();
    GlobalValue::ResetRunValues();
    ResetLevelTableCache();
    AllyRoster::Reset();
    Time::SetTimeScale(1.0f);
  }

  /// Opens the battle of `level` and runs its first frame.
  void LoadBattle(int level) {
    GlobalValue::levelPlaying = level;
    harness.loop.Scenes().LoadSceneNow("Playing");
    harness.Step();
  }

  Scene& scene() { return *harness.loop.Scenes().ActiveScene(); }

  ScopedTestServices services;
  LogCapture log;
  testing::RenderHarness harness;
};

}  // namespace rampart
