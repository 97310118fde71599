// The battle's panels with a gamepad or the keyboard alone: Start pauses and resumes as Escape
// does, B resumes, F or Back switches the speed, the pause, victory and failure panels take the
// focus (framed) on their safe choice, the d-pad, the stick and the arrows move it and A or Enter
// press it; a gamepad pulled out during play pauses the battle.
#include <gtest/gtest.h>

#include <string>

#include "menus/menu_fixture.h"
#include "platform/ui/focus_navigator.h"
#include "support/focused_control.h"

namespace rampart {
namespace {

using testing::FocusedName;

// Drives the battle's panels with simulated pad and key input, one frame at a time, and reads the
// outcome from three places: Time::TimeScale, where 0 means paused, the name of the focused
// control, and which panel is shown. FocusNavigator::Current links them, as it gives the navigator
// that holds the keys, or null during play. Endings are timed from Mark, with RunTo waiting until
// their panels are in.
class BattlePanelFocusTest : public MenuTest {
 protected:
  // The tap is queued first and takes effect in the frame stepped after it, so callers can check
  // the result at once.
  void Pad(PadButton button) {
    harness.input.PadTap(button);
    harness.Step(1);
  }
  // Fetched anew at each call, because the current navigator changes as panels open and close.
  FocusNavigator* Navigator() { return FocusNavigator::Current(scene()); }
  /// The focus frame is shown on the focused control.
  bool Framed() {
    FocusNavigator* n = Navigator();
    SceneNode* marker = n ? n->focusMarker.Get() : nullptr;
    // A marker that is not null implies that n is not null either, so the order of these tests
    // guards the dereferences. The frame counts when it is a direct child of the focused control's
    // node; a visible marker left on another control fails.
    return marker && marker->ActiveInScene() && n->Focused() &&
           marker->Parent() == &n->Focused()->Node();
  }
};

TEST_F(BattlePanelFocusTest, StartPausesWithTheFocusOnResumeAndBResumesAtTheSavedSpeed) {
  StartBattle();
  EXPECT_EQ(Navigator(), nullptr) << "nothing holds the keys during play";
  Time::SetTimeScale(2.0f);
  Pad(PadButton::Start);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  ASSERT_TRUE(Shown("PauseUI"));
  // One more frame before the focus is read, as the panel is already shown in the frame that
  // handled Start.
  harness.Step(1);
  EXPECT_EQ(FocusedName(scene()), "Resume");
  EXPECT_TRUE(Framed());

  Pad(PadButton::B);
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_FALSE(Shown("PauseUI"));
  Pad(PadButton::B);
  EXPECT_EQ(Time::TimeScale(), 2.0f) << "B during play does not pause";
  Pad(PadButton::Start);
  Pad(PadButton::Start);
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  // Start, B, Start and Start make four sounds: two pauses and two resumes. The B pressed during
  // play adds none.
  EXPECT_EQ(audio().CountOneShots("soundPause"), 4);
}

TEST_F(BattlePanelFocusTest, ThePausePanelIsReachedByDPadStickAndArrowsAndPressedByAOrEnter) {
  StartBattle();
  Press(Key::Escape);
  RunFrames(30);  // the panel pops up
  ASSERT_EQ(FocusedName(scene()), "Resume");
  Pad(PadButton::DPadUp);
  // Either name will do: the check fixes that the focus moves up from Resume, not which of the two
  // controls it reaches.
  EXPECT_TRUE(FocusedName(scene()) == "Sound" || FocusedName(scene()) == "Music")
      << FocusedName(scene());
  Press(Key::Down);
  EXPECT_EQ(FocusedName(scene()), "Resume");
  harness.input.PadStick({0.0f, 0.9f});
  harness.Step(1);
  EXPECT_TRUE(FocusedName(scene()) == "Restart" || FocusedName(scene()) == "Menu")
      << FocusedName(scene());
  // The stick is centred again so that its held direction does not mix with the arrow keys that
  // follow.
  harness.input.PadStick({0.0f, 0.0f});
  Press(Key::Up);
  Press(Key::Down);
  EXPECT_EQ(FocusedName(scene()), "Resume");
  Pad(PadButton::A);
  EXPECT_EQ(Time::TimeScale(), 1.0f) << "A pressed Resume";
  EXPECT_FALSE(Shown("PauseUI"));

  Press(Key::Escape);
  RunFrames(30);
  Press(Key::Down);
  Press(Key::Right);
  ASSERT_EQ(FocusedName(scene()), "Menu");
  Press(Key::Return);
  EXPECT_TRUE(Shown("LoadingUI")) << "Enter pressed the home button";
}

TEST_F(BattlePanelFocusTest, APanelOpenedOverThePausePanelKeepsEscapeStartAndBForItself) {
  StartBattle();
  Press(Key::Escape);
  RunFrames(2);
  // A bare node with a navigator is enough to play the part of a panel on top; it needs no
  // controls of its own.
  SceneNode& over = scene().CreateNode("Over", scene().FindNode(kBattleUiNodeName, true));
  over.AddScript<RectTransform>()->Stretch();
  over.AddScript<FocusNavigator>();
  harness.Step(1);
  Press(Key::Escape);
  Pad(PadButton::B);
  Pad(PadButton::Start);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));
  // Switching the node off is enough to hand the keys back; it need not be destroyed.
  over.SetActive(false);
  harness.Step(1);
  Press(Key::Escape);
  EXPECT_EQ(Time::TimeScale(), 1.0f) << "with it closed the pause panel has them back";
}

TEST_F(BattlePanelFocusTest, FOrAGamepadsBackSwitchesTheSpeedButOnlyDuringPlay) {
  StartBattle();
  Press(Key::F);
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  Pad(PadButton::Back);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  Pad(PadButton::Start);
  Press(Key::F);
  EXPECT_EQ(Time::TimeScale(), 0.0f) << "the speed button is hidden under the pause panel";
  Pad(PadButton::Start);
  // Resuming at 1 also shows that the F pressed during the pause was not stored up: otherwise the
  // speed would come back as 2.
  EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// Start toggles the pause, but a removal can only set it. The second removal would resume the
// battle if both shared the toggle.
TEST_F(BattlePanelFocusTest, APadPulledOutDuringPlayPausesAndNothingResumesByItself) {
  harness.input.PadAdded();
  StartBattle();
  harness.input.PadRemoved();
  harness.Step(1);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(Shown("PauseUI"));
  harness.input.PadAdded();
  RunFrames(20);
  EXPECT_TRUE(Shown("PauseUI")) << "plugging it back in leaves the choice to the player";
  harness.input.PadRemoved();
  harness.Step(1);
  EXPECT_TRUE(Shown("PauseUI")) << "a pause is not undone by a second removal";
}

// OpenBattle is used in place of StartBattle, so the removal arrives before play has begun.
TEST_F(BattlePanelFocusTest, APadPulledOutBeforeTheBattleStartsPausesNothing) {
  OpenBattle();
  harness.input.PadRemoved();
  harness.Step(1);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(Shown("PauseUI"));
}

TEST_F(BattlePanelFocusTest, TheFailurePanelFocusesTryAgainAndAPressesIt) {
  StartBattle();
  game().GameOver();
  Mark();
  RunTo(2.0);
  ASSERT_TRUE(Shown("FailUI"));
  EXPECT_EQ(FocusedName(scene()), "Restart");
  EXPECT_TRUE(Framed());
  // Here Menu lies to the left of Restart, and moving right again restores the first choice before
  // A presses it.
  Pad(PadButton::DPadLeft);
  EXPECT_EQ(FocusedName(scene()), "Menu");
  Pad(PadButton::DPadRight);
  Pad(PadButton::A);
  EXPECT_TRUE(Shown("LoadingUI"));
}

// The buttons run Menu, Restart, Next from left to right, so two presses of Left walk from the
// default to the far end. Escape then must neither pause nor move the focus.
TEST_F(BattlePanelFocusTest, TheVictoryPanelFocusesNextOnceItsButtonsAreIn) {
  StartBattle();
  game().Victory();
  Mark();
  RunTo(6.0);
  ASSERT_TRUE(Shown("VictotyUI/Panel/Next"));
  EXPECT_EQ(FocusedName(scene()), "Next");
  EXPECT_TRUE(Framed());
  Press(Key::Left);
  EXPECT_EQ(FocusedName(scene()), "Restart");
  Press(Key::Left);
  EXPECT_EQ(FocusedName(scene()), "Menu");
  Press(Key::Escape);
  EXPECT_FALSE(Shown("PauseUI")) << "no pause over an ending";
  EXPECT_EQ(FocusedName(scene()), "Menu");
}

}  // namespace
}  // namespace rampart
