// The world map as a panel of the menu: it opens behind the black screen, its level buttons
// load the battle on the menu's loading screen, its cross and Escape close the panel (the menu
// stays), and while it is open the home view below hears no keys.
#include <gtest/gtest.h>

#include "main_menu_fixture.h"
#include "platform/ui/focus_navigator.h"

namespace rampart {
namespace {

class MapHostTest : public MainMenuTest {
 protected:
  void OpenMap() {
    OpenMenu();
    home().OpenMap(true);
    Run(0.5);
    ASSERT_TRUE(Shown("MapUI"));
  }
  SceneNode* Map() { return Ui("MapUI/WorldMap"); }
};

TEST_F(MapHostTest, ALevelLoadsTheBattleOnTheMenusLoadingScreen) {
  GlobalValue::LevelPass(2);
  OpenMap();
  SceneNode* level = Map()->FindDescendant("Level3");
  ASSERT_NE(level, nullptr);
  Tap("MapUI/WorldMap/BlockLevel/World1/Level3");
  EXPECT_EQ(GlobalValue::levelPlaying, 3);
  EXPECT_TRUE(home().IsLoading());
  EXPECT_TRUE(Shown("Loading"));
  ASSERT_TRUE(harness.loop.RunUntil([&] { return scene().Name() == "Playing"; }, 1.0));
}

TEST_F(MapHostTest, TheCrossAndEscapeCloseThePanelAndTheMenuStays) {
  OpenMap();
  Scene* menu = &scene();
  Tap("MapUI/WorldMap/Close");
  harness.Step(2);
  EXPECT_FALSE(Shown("MapUI"));
  EXPECT_EQ(&scene(), menu) << "the menu is not loaded again";

  home().OpenMap(true);
  Run(0.5);
  ASSERT_TRUE(Shown("MapUI"));
  Press(Key::Escape);
  harness.Step(2);
  EXPECT_FALSE(Shown("MapUI"));
  EXPECT_EQ(&scene(), menu);
}

TEST_F(MapHostTest, WhileTheMapIsOpenTheHomeViewHearsNoKeys) {
  OpenMap();
  FocusNavigator* holder = FocusNavigator::Current(scene());
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Node().Name(), "MapUI");
  Press(Key::Up);
  Press(Key::Up);
  EXPECT_TRUE(Shown("MapUI"));
  EXPECT_FALSE(Shown("Settings")) << "the home view's settings button was not pressed";
  EXPECT_FALSE(home().IsLoading());
}

}  // namespace
}  // namespace rampart
