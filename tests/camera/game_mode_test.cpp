// GameMode: kept across scene loads (one of it), the target frame rate, the progress wipe, and
// the developer's shortcuts and read-out, which only a developer's game (--dev) answers.
#include "defence/game_mode.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "battle/global_value.h"
#include "content/game_scenes.h"
#include "content/playing_scene.h"
#include "platform/core/time.h"
#include "platform/store/settings_store.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

using testing::RenderHarness;

// A battle-like scene (build index 2) with the settings in it, over the harness's first scene
// "Test" (build index 0).
struct ModeRig {
  explicit ModeRig(bool developer) {
    Services::SetDeveloperMode(developer);
    h.loop.Scenes().Register({"Battle", 2, {[](Scene& s) { AddGameMode(s); }}});
    h.loop.Scenes().LoadSceneNow("Battle");
    h.Step();
    GlobalValue::SavedCoins(500);
    GlobalValue::LevelPass(3);
  }
  std::string SceneName() { return h.GetScene().Name(); }
  int Readouts() const {
    int n = 0;
    const DrawList& frame = h.Frame();
    for (const DrawCommand& c : frame.Commands()) {
      if (c.type == DrawType::Text && frame.Text(c).find(" fps)") != std::string_view::npos) ++n;
    }
    return n;
  }

  ScopedTestServices services;
  RenderHarness h;
};

struct ShortcutCase {
  const char* name;
  Key key;
  int coins;
  int levelPass;
  bool wiped;
  const char* scene;
};

class GameModeShortcutTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(GameModeShortcutTest, ControlShortcutsWorkOnlyInADevelopersGame) {
  const ShortcutCase& c = GetParam();
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "developer" : "player");
    ModeRig rig(developer);
    rig.h.input.KeyDown(Key::LeftControl).Tap(c.key);
    rig.h.Step(2);
    if (!developer) {
      EXPECT_EQ(GlobalValue::SavedCoins(), 500);
      EXPECT_EQ(GlobalValue::LevelPass(), 3);
      EXPECT_EQ(rig.SceneName(), "Battle");
      continue;
    }
    EXPECT_EQ(Services::Store().HasKey(GlobalValue::kCoinsKey), !c.wiped);
    EXPECT_EQ(GlobalValue::SavedCoins(), c.coins);
    EXPECT_EQ(GlobalValue::LevelPass(), c.levelPass);
    EXPECT_EQ(rig.SceneName(), c.scene);
  }
}

// Coins read 200 and LevelReached 0 once the store is wiped.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameModeShortcutTest,
    ::testing::Values(ShortcutCase{"UOpensEveryLevel", Key::U, 500, 999, false, "Test"},
                      ShortcutCase{"RWipesEverything", Key::R, 200, 0, true, "Test"},
                      ShortcutCase{"GAddsCoins", Key::G, 500 + 999999, 3, false, "Battle"},
                      ShortcutCase{"AOpensEverything", Key::A, 500, 999999, false, "Battle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameModeTest, TheLettersAloneAreNoShortcut) {
  ModeRig rig(true);
  for (Key key : {Key::U, Key::R, Key::G, Key::A})
    rig.h.input.Tap(key);
  rig.h.Step(2);
  EXPECT_EQ(GlobalValue::SavedCoins(), 500);
  EXPECT_EQ(GlobalValue::LevelPass(), 3);
  EXPECT_EQ(rig.SceneName(), "Battle");
}

TEST(GameModeTest, CoinsStopAtTheLargestNumber) {
  ModeRig rig(true);
  GlobalValue::SavedCoins(INT_MAX - 5);
  rig.h.input.KeyDown(Key::LeftControl).Tap(Key::G);
  rig.h.Step(2);
  EXPECT_EQ(GlobalValue::SavedCoins(), INT_MAX);
}

TEST(GameModeTest, ResetWipesTheStoreAndOpensTheFirstSceneWithTheSameSettings) {
  ModeRig rig(false);
  GameMode* mode = GameMode::Instance;
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  GlobalValue::LevelStar(2, 3);

  mode->ResetDATA();
  rig.h.Step();
  EXPECT_EQ(rig.SceneName(), "Test");
  EXPECT_FALSE(Services::Store().HasKey(GlobalValue::kCoinsKey));
  EXPECT_FALSE(Services::Store().HasKey(GlobalValue::kLevelReachedKey));
  EXPECT_EQ(GlobalValue::LevelStar(2), 0);
  EXPECT_EQ(GameMode::Instance, mode) << "kept across the load";

  // Back into a scene that asks for the settings: the kept ones serve, no second one is made.
  rig.h.loop.Scenes().LoadScene("Battle");
  rig.h.Step(2);
  EXPECT_EQ(GameMode::Instance, mode);
  EXPECT_EQ(rig.h.GetScene().FindScripts<GameMode>(true).size(), 1u);
}

TEST(GameModeTest, TheFrameTimeReadoutIsADeveloperToolAndShownOnce) {
  {
    ModeRig rig(false);
    rig.h.Step(3);
    EXPECT_EQ(rig.Readouts(), 0);
  }
  ModeRig rig(true);
  // Through several scenes of the game, each of which asks for the settings.
  RegisterGameScenes(rig.h.loop.Scenes(), {});
  rig.h.loop.Scenes().LoadScene("Tutorial");
  rig.h.Step(2);
  rig.h.loop.Scenes().LoadScene("Menu");
  // Real frame time, whatever the time scale.
  Time::SetTimeScale(0.0f);
  rig.h.Step(200);
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(rig.SceneName(), "Menu");
  EXPECT_EQ(rig.Readouts(), 1);
  EXPECT_NE(rig.h.Frame().FindText("16.7 ms (60 fps)"), nullptr);
  GameMode::Instance->showInfor = false;
  rig.h.Step();
  EXPECT_EQ(rig.Readouts(), 0);
}

}  // namespace
}  // namespace rampart
