// Escape on the battle menu: it pauses and resumes as the pause button does, only while the
// battle is being played, never over the start banner, the ending panels or the loading panel.
#include <gtest/gtest.h>

#include "menus/menu_fixture.h"

namespace rampart {
namespace {

// Drives Escape through whole frames and reads the result from the time scale, the panels on
// screen and the count of pause sounds. StartBattle carries a test past the banner into Playing,
// where Escape toggles the pause, while OpenBattle alone leaves it under the banner. A pause sets
// the scale to zero and keeps the state at Playing, so the scale tells the two apart.
class EscapeTest : public MenuTest {};

TEST_F(EscapeTest, EscapePausesAndASecondEscapeResumesAtTheSavedSpeed) {
  StartBattle();
  // Differs from the normal 1.0, so a resume that merely reset the speed would show.
  Time::SetTimeScale(2.0f);

  Press(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_FALSE(Shown("UI"));
  EXPECT_EQ(audio().CountOneShots("soundPause"), 1);
  EXPECT_EQ(game().State(), GameManager::GameState::Playing);

  RunFrames(10);
  Press(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_TRUE(Shown("UI"));
  EXPECT_EQ(audio().CountOneShots("soundPause"), 2);
}

TEST_F(EscapeTest, EscapeAndThePauseButtonShareOnePause) {
  StartBattle();
  Tap("UI/PauseButton");
  ASSERT_TRUE(Shown("PauseUI"));
  Press(Key::Escape);  // the pause panel's resume
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Shown("PauseUI"));

  Press(Key::Escape);
  ASSERT_TRUE(Shown("PauseUI"));
  // Escape works on the very next frame, but a tap needs the panel to have popped up first.
  RunFrames(30);
  Tap("PauseUI/Panel/Resume");
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(Shown("UI"));
}

TEST_F(EscapeTest, HeldEscapeActsOnce) {
  StartBattle();
  harness.input.KeyDown(Key::Escape);
  RunFrames(5);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));
}

TEST_F(EscapeTest, EscapeDuringTheStartBannerDoesNothing) {
  OpenBattle();
  Press(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_EQ(audio().CountOneShots("soundPause"), 0);
}

class EscapeAtTheEnd : public EscapeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EscapeAtTheEnd, EscapeAfterTheBattleEndedDoesNothing) {
  StartBattle();
  if (GetParam()) {
    game().Victory();
  } else {
    game().GameOver();
  }
  Press(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  Mark();
  // Passes the 1.5 s wait after which the ending panel opens, so the second press meets the panel
  // and the first one the gap before it.
  RunTo(1.6);
  Press(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_TRUE(Shown(GetParam() ? "VictotyUI" : "FailUI"));
  EXPECT_EQ(audio().CountOneShots("soundPause"), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, EscapeAtTheEnd, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Victory" : "GameOver"; });

TEST_F(EscapeTest, EscapeWhileLeavingThroughTheLoadingPanelDoesNothing) {
  StartBattle();
  Press(Key::Escape);
  ASSERT_TRUE(Shown("PauseUI"));
  RunFrames(30);  // the panel pops up before it can be tapped
  Tap("PauseUI/Panel/Restart");
  ASSERT_TRUE(Shown("LoadingUI"));
  // The two-stage load still has the old battle active here, so the checks below read the scene
  // being left, frozen as it was.
  Press(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_FALSE(Shown("UI"));
}

}  // namespace
}  // namespace rampart
