// A headless battle-test fixture: memory store and recording audio installed, the run-time
// globals back at their program-start values, the clock and time scale reset, and a loop whose
// "Test" scene is built by the test's own stage.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "battle/global_value.h"
#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_audio_backend.h"
#include "platform/input/input.h"
#include "platform/store/settings_store.h"

namespace rampart {

class BattleTest : public ::testing::Test {
 protected:
  BattleTest() {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    Input::Reset();
  }
  ~BattleTest() override {
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
    Input::Reset();
  }

  /// Registers a scene named "Test" (build index 0) with `stage` and loads it now.
  Scene& Load(std::function<void(Scene&)> stage) {
    loop.Scenes().Register({"Test", 0, {std::move(stage)}});
    loop.Scenes().LoadSceneNow("Test");
    return *loop.Scenes().ActiveScene();
  }
  Scene& scene() { return *loop.Scenes().ActiveScene(); }

  RecordingAudioBackend& audio() { return static_cast<RecordingAudioBackend&>(Services::Audio()); }
  SettingsStore& store() { return Services::Store(); }

  ScopedTestServices services;
  LogCapture log;
  Loop loop;
};

}  // namespace rampart
