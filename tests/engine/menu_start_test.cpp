// From the menu the keyboard alone reaches the next level to play: Enter presses the focused
// Play, which opens the map on the next level's button, and Enter again starts it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/global_value.h"
#include "content/game_scenes.h"
#include "content/playing_scene.h"
#include "platform/core/loop.h"
#include "platform/engine/services.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input.h"
#include "platform/resources/resources.h"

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

// The menu (through Play, then the map) offers only a level the table defines: past the last one it
// replays the last, and without any level it offers no battle at all (one without level data could
// not be won).
TEST(MenuStart, TheMenuNeverOffersALevelTheTableDoesNotDefine) {
  struct Case {
    int passed;
    bool withData;
    int lastLevel;  // the highest level that may start; 0: no battle starts
  };
  const char* dir = std::getenv("RAMPART_DATA");
  const std::string data = dir && *dir ? dir : "data";
  for (const Case c : {Case{36, true, 36}, Case{9999, true, 36}, Case{0, false, 0}}) {
    SCOPED_TRACE(c.passed);
    ScopedTestServices services;
    Services::SetData(std::make_unique<Resources>(c.withData ? data : "/nonexistent/rampart"));
    ResetLevelTableCache();
    Input::Reset();
    GlobalValue::ResetRunValues();
    GlobalValue::levelPlaying = -5;
    GlobalValue::LevelPass(c.passed);
    ScriptedHooks hooks;
    {
      Loop loop;
      loop.SetHooks(&hooks);
      RegisterGameScenes(loop.Scenes(), {});
      ASSERT_TRUE(loop.Scenes().LoadSceneNow("Menu"));
      hooks.input.At(5).Tap(Key::Return).At(30).Tap(Key::Return);
      const bool started =
          loop.RunUntil([&] { return loop.Scenes().ActiveScene()->Name() == "Playing"; }, 3.0);
      EXPECT_EQ(started, c.lastLevel != 0);
      if (c.lastLevel != 0) {
        EXPECT_GE(GlobalValue::levelPlaying, 1);
        EXPECT_LE(GlobalValue::levelPlaying, c.lastLevel);
      } else {
        EXPECT_EQ(GlobalValue::levelPlaying, -5);
      }
      loop.Scenes().Shutdown();
    }
    ResetLevelTableCache();
    GlobalValue::ResetRunValues();
    Input::Reset();
  }
}

}  // namespace
}  // namespace rampart
