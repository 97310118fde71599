// From the menu the keyboard alone reaches the next level to play: Enter presses the focused
// Play, which opens the map on the next level's button, and Enter again starts it.
#include <gtest/gtest.h>

#include "battle/global_value.h"
#include "content/game_scenes.h"
#include "platform/core/loop.h"
#include "platform/engine/services.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"

namespace rampart {
namespace {

struct ScriptedHooks : FrameHooks {
  ScriptedInputBackend input;
  void PollInput() override { Input::Update(input); }
};

TEST(MenuStart, EnterOpensTheBattleAtTheNextLevelToPlay) {
  ScopedTestServices services;
  Input::Reset();
  GlobalValue::LevelPass(4);
  ScriptedHooks hooks;
  {
    Loop loop;
    loop.SetHooks(&hooks);
    RegisterGameScenes(loop.Scenes(), {});
    ASSERT_TRUE(loop.Scenes().LoadSceneNow("Menu"));
    hooks.input.At(5).Tap(Key::Return).At(30).Tap(Key::Return);
    ASSERT_TRUE(
        loop.RunUntil([&] { return loop.Scenes().ActiveScene()->Name() == "Playing"; }, 5.0));
    EXPECT_EQ(GlobalValue::levelPlaying, 5);
    loop.Scenes().Shutdown();
  }
  Input::Reset();
}

}  // namespace
}  // namespace rampart
