// The loop a player lives in, through the real scenes and pointer taps only: the splash, the
// menu's Play, the map's next level, the battle loading with its bar, the battle won by the
// archer, the victory panel's home button, the menu again and its map with the level passed,
// its stars and the next level open. The battle is kept short by a test level table (one goblin
// per level) in a scratch copy of the game's data; everything else is the game's own data and
// flow.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "battle/game_manager.h"
#include "battle/menu_manager.h"
#include "content/battle_menus_builder.h"
#include "content/game_scenes.h"
#include "content/main_menu_builder.h"
#include "map_fixture.h"

namespace rampart {
namespace {

class MapLoopTest : public WorldMapTest {
 protected:
  MapLoopTest() {
    std::filesystem::copy(ShippedDataDir(), data.Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    data.Write("levels/levels.json", LevelTableText(kMapLevelButtons, 1));
    UseData(data.Path().string());
    SceneManager& scenes = harness.loop.Scenes();
    RegisterGameScenes(scenes, {});
    scenes.LoadSceneNow(kBootScene);
  }

  /// A node of the menu by its path below the menu's canvas.
  SceneNode* MenuUi(std::string_view path) {
    SceneNode* root = scene().FindNode(kMenuCanvasName, true);
    return root ? root->FindChild(path) : nullptr;
  }
  /// In the menu, taps Play and waits until the map is open and its levels have set up.
  void OpenMapFromTheMenu() {
    ASSERT_TRUE(RunUntil(
        [&] {
          SceneNode* play = MenuUi("Home/Play");
          return play && play->ActiveInScene();
        },
        10.0));
    Tap(*MenuUi("Home/Play"));
    ASSERT_TRUE(RunUntil([&] { return LevelButton(1).Look() != Level::LevelLook::Hidden; }, 5.0));
    RunSeconds(0.5);
  }

  SceneNode* BattleUi(std::string_view path) {
    SceneNode* root = scene().FindNode(kBattleUiNodeName, true);
    return root ? root->FindChild(path) : nullptr;
  }
  bool BattleShown(std::string_view path) {
    SceneNode* node = BattleUi(path);
    return node && node->ActiveInScene();
  }
  /// Runs frames until `done`, at most `seconds` of unscaled time.
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    return harness.loop.RunUntil(done, seconds);
  }

  ScratchFolder data;
};

TEST_F(MapLoopTest, ALevelWonFromTheMapShowsAsPassedWithItsStarsWhenTheMapComesBack) {
  // The splash loads the menu by itself; Play opens the map on the first level.
  ASSERT_TRUE(harness.loop.Scenes().LoadSceneNow(kFlashSceneName));
  ASSERT_TRUE(RunUntil([&] { return scene().Name() == kMenuSceneName; }, 10.0));
  OpenMapFromTheMenu();
  ASSERT_EQ(LevelButton(1).Look(), Level::LevelLook::Next);

  // The next level, tapped: the loading screen shows the load's progress until the battle opens.
  Tap(LevelButton(1).Node());
  EXPECT_EQ(GlobalValue::levelPlaying, 1);
  // What the frames drew on the loading screen, frame by frame: from 0 % up to 100 %.
  std::vector<int> drawn;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (int percent = 0; percent <= 100; ++percent) {
          if (harness.Frame().FindText(std::to_string(percent) + "%")) drawn.push_back(percent);
        }
        return scene().Name() == "Playing";
      },
      5.0));
  drawn.erase(std::unique(drawn.begin(), drawn.end()), drawn.end());
  ASSERT_GE(drawn.size(), 3u);
  EXPECT_EQ(drawn.front(), 0);
  EXPECT_EQ(drawn.back(), 100);
  EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end()));

  // The battle: speed it up by the HUD's button, then let the archer win it.
  ASSERT_TRUE(RunUntil([&] { return BattleShown(kSpeedButtonPath); }, 5.0));
  Tap(*BattleUi(kSpeedButtonPath));
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  ASSERT_TRUE(RunUntil([&] { return BattleShown("VictotyUI/Panel/Menu"); }, 240.0))
      << "the battle was not won";
  const int stars = GameManager::Instance->levelStarGot;
  EXPECT_GE(stars, 1);
  EXPECT_EQ(GlobalValue::LevelPass(), 1);
  EXPECT_EQ(GlobalValue::LevelStar(1), stars);

  // Home: through the battle's loading panel to the menu, whose Play opens the map again.
  Tap(*BattleUi("VictotyUI/Panel/Menu"));
  ASSERT_TRUE(RunUntil([&] { return scene().Name() == kMenuSceneName; }, 5.0));
  OpenMapFromTheMenu();
  Level& first = LevelButton(1);
  EXPECT_EQ(first.Look(), Level::LevelLook::Passed);
  EXPECT_EQ(first.StarsShown(), stars);
  EXPECT_TRUE(Shown(first.starGroup));
  EXPECT_EQ(LevelButton(2).Look(), Level::LevelLook::Next);
  EXPECT_TRUE(Tappable(2));
  EXPECT_EQ(LevelButton(3).Look(), Level::LevelLook::Locked);
  EXPECT_EQ(map().CurrentPos(), 0);
}

}  // namespace
}  // namespace rampart
