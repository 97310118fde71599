// The world map as the main menu's map panel: its music against the menu's opening jingle and
// music, and its close control and Escape closing the menu's panel.
#include "battle/sound_manager.h"
#include "content/world_map_builder.h"
#include "frontend/map_controller_ui.h"
#include "mainmenu/main_menu_fixture.h"

namespace rampart {
namespace {

class MapInTheMenuTest : public MainMenuTest {
 protected:
  std::string Music() { return audio().MusicClip().Name(); }
  float JingleSeconds() { return SoundManager::Instance->beginSoundInMainMenu.Length(); }
  void OpenTheMap() {
    Tap("Home/Play");
    Run(0.5);
    ASSERT_TRUE(Shown("MapUI/WorldMap"));
  }
};

TEST_F(MapInTheMenuTest, AMapOpenedDuringTheJingleKeepsItsMusicAfterIt) {
  OpenMenu();
  ASSERT_FALSE(GlobalValue::isFirstOpenMainMenu) << "the jingle is playing";
  OpenTheMap();
  EXPECT_EQ(Music(), "musicMap");
  Run(JingleSeconds() + 0.5);
  EXPECT_EQ(Music(), "musicMap");
  EXPECT_FALSE(audio().MusicMuted());

  Tap("MapUI/WorldMap/Close");
  Run(0.5);
  EXPECT_FALSE(Shown("MapUI"));
  EXPECT_EQ(Music(), "musicMenu");
}

TEST_F(MapInTheMenuTest, TheMenusMusicFollowsTheJingleWhenTheMapIsClosed) {
  OpenMenu();
  Run(JingleSeconds() + 0.5);
  EXPECT_EQ(Music(), "musicMenu");
  OpenTheMap();
  EXPECT_EQ(Music(), "musicMap");
  EXPECT_TRUE(log.Contains(MapControllerUI::kEnableWarning));
}

TEST_F(MapInTheMenuTest, EscapeClosesTheMapPanelAndTheHomeViewHasTheKeysAgain) {
  OpenMenu();
  OpenTheMap();
  Press(Key::Escape);
  Run(0.5);
  EXPECT_FALSE(Shown("MapUI"));
  EXPECT_EQ(scene().Name(), "Menu");
  // Enter on the home view opens the map again (Play has the focus).
  Press(Key::Return);
  Run(0.5);
  EXPECT_TRUE(Shown("MapUI/WorldMap"));
}

}  // namespace
}  // namespace rampart
