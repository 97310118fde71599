// The game's own battle scene ("Playing", from the data folder) on a recording renderer of the
// test's screen size, with a scripted input device polled every frame: for the tests of what
// the battle shows on screens of different shapes.
#pragma once

#include <cstdlib>
#include <memory>

#include "battle/battle_fixture.h"
#include "content/playing_scene.h"
#include "platform/headless/recording_render_backend.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"

namespace rampart {

class ShapedBattleTest : public BattleTest, public ::testing::WithParamInterface<PixelSize> {
 protected:
  struct InputHooks : FrameHooks {
    ScriptedInputBackend input;
    void PollInput() override { Input::Update(input); }
  };

  /// Loads the battle on a screen of the test's parameter; its first frame has not run yet.
  ShapedBattleTest() : screen(GetParam()) {
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    Services::SetRenderer(&screen);
    ResetLevelTableCache();
    loop.SetHooks(&hooks);
    loop.Scenes().Register(PlayingSceneDefinition());
    loop.Scenes().LoadSceneNow("Playing");
  }
  ~ShapedBattleTest() override {
    loop.Scenes().Shutdown();
    Services::SetRenderer(nullptr);
    ResetLevelTableCache();
  }

  RecordingRenderBackend screen;
  InputHooks hooks;
};

}  // namespace rampart
