// The battle and a window in the background: losing the focus (or being minimised) pauses a
// battle being played, silently, with the pause panel up; getting the focus back resumes
// nothing, and the player's own resume brings back the speed saved when it paused.
#include <gtest/gtest.h>

#include "menus/menu_fixture.h"

namespace rampart {
namespace {

class FocusPauseTest : public MenuTest {
 protected:
  void LeaveWindow() {
    harness.input.LoseFocus();
    harness.Step(1);
  }
  void ComeBack() {
    harness.input.GainFocus();
    harness.Step(1);
  }
};

TEST_F(FocusPauseTest, LosingTheFocusPausesTheBattleAndComingBackDoesNotResumeIt) {
  StartBattle();
  Time::SetTimeScale(2.0f);
  audio().ClearEvents();

  LeaveWindow();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_FALSE(Shown("UI"));
  EXPECT_FALSE(Shown(kCharacterContainerPath));
  EXPECT_EQ(audio().CountOneShots("soundPause"), 0) << "no sound from a window left behind";

  ComeBack();
  RunFrames(120);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));

  Tap("PauseUI/Panel/Resume");
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_TRUE(Shown("UI"));
  EXPECT_FALSE(Shown("PauseUI"));
}

// Already paused by the player, then away and back, twice: the pause and its saved speed stay.
TEST_F(FocusPauseTest, LeavingAPausedBattleKeepsItsPauseAndItsSavedSpeed) {
  StartBattle();
  Time::SetTimeScale(2.0f);
  Tap("UI/PauseButton");
  ASSERT_EQ(Time::TimeScale(), 0.0f);
  for (int i = 0; i < 2; ++i) {
    LeaveWindow();
    ComeBack();
  }
  EXPECT_TRUE(Shown("PauseUI"));
  EXPECT_FLOAT_EQ(menu().SavedTimeScale(), 2.0f);
  Tap("PauseUI/Panel/Resume");
  EXPECT_EQ(Time::TimeScale(), 2.0f);
}

// Where there is no battle being played to pause, the focus changes nothing on screen.
TEST_F(FocusPauseTest, NothingPausesOverTheStartBannerTheEndingsOrTheLoadingPanel) {
  OpenBattle();
  LeaveWindow();
  EXPECT_FALSE(Shown("PauseUI")) << "start banner";
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  ComeBack();
  Mark();
  RunTo(1.1);
  EXPECT_EQ(game().State(), GameManager::GameState::Playing) << "the battle starts as usual";

  game().Victory();
  RunFrames(120);
  LeaveWindow();
  EXPECT_FALSE(Shown("PauseUI")) << "victory panel";
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(FocusPauseTest, NothingPausesOnceTheBattleIsBeingLeft) {
  StartBattle();
  menu().LoadHomeMenuScene();
  harness.Step(1);
  LeaveWindow();
  EXPECT_FALSE(Shown("PauseUI"));
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace rampart
