// The resets ask first: nothing is changed until the player confirms, Cancel (or Escape, or a
// stray Enter on the focused Cancel) changes nothing, the level reset keeps coins, stars and
// upgrades, and the full reset wipes every key.
#include <gtest/gtest.h>

#include "frontend/confirm_dialog.h"
#include "frontend/reset_data.h"
#include "main_menu_fixture.h"
#include "platform/store/settings_store.h"
#include "platform/ui/focus_navigator.h"

namespace rampart {
namespace {

// SavedProgress fills the save with values that a fresh one does not have, a reset is asked for,
// and the tests compare the save before and after the dialog's answer. Three resets share one
// ConfirmDialog: Reset and ResetGame on the ResetData script, and the menu's own ResetData. The
// save has to be filled before the menu opens, and the helpers that return references need an open
// menu, since they dereference what they find in the scene.
class ResetTest : public MainMenuTest {
 protected:
  // A player some way into the game.
  void SavedProgress() {
    GlobalValue::SavedCoins(1234);
    GlobalValue::LevelPass(7);
    GlobalValue::LevelStar(3, 2);
    GlobalValue::UpgradeStrongWall(2);
    GlobalValue::isNewGame(true);
    // This upgrade is written by its raw key, so the tests also cover data that is not reached
    // through GlobalValue.
    Services::Store().SetInt("Archer_Damage", 3);
  }
  void OpenSettings() {
    OpenMenu();
    home().Setting(true);
    Run(0.3);
  }
  ResetData& resets() { return *scene().FindScript<ResetData>(true); }
  ConfirmDialog& dialog() { return *home().confirmDialog.Get(); }
  bool ProgressUntouched() {
    return GlobalValue::SavedCoins() == 1234 && GlobalValue::LevelPass() == 7 &&
           GlobalValue::LevelStar(3) == 2 && GlobalValue::UpgradeStrongWall() == 2 &&
           Services::Store().GetInt("Archer_Damage") == 3;
  }
};

enum class Answer { kCancelButton, kEscape, kEnterOnTheFocus };

class ResetAnswerTest : public ResetTest, public ::testing::WithParamInterface<Answer> {
 protected:
  // Three ways of saying no; the test using it runs once for each and expects the same result.
  void Reply(Answer answer) {
    switch (answer) {
      case Answer::kCancelButton:
        Tap("ConfirmDialog/Panel/Cancel");
        break;
      case Answer::kEscape:
        Press(Key::Escape);
        break;
      case Answer::kEnterOnTheFocus:
        Press(Key::Return);
        break;
    }
  }
};

TEST_P(ResetAnswerTest, NeitherResetChangesAnythingUntilConfirmed) {
  SavedProgress();
  OpenSettings();
  // Both resets run in one menu, so the second round also shows that the dialog can be opened
  // again after it was refused.
  for (int which = 0; which < 2; ++which) {
    if (which == 0) {
      resets().Reset();
    } else {
      resets().ResetGame();
    }
    EXPECT_TRUE(dialog().IsOpen());
    Run(0.3);
    ASSERT_TRUE(ProgressUntouched()) << "asking changes nothing";
    FocusNavigator* focus = FocusNavigator::Current(scene());
    ASSERT_NE(focus, nullptr);
    // This focus is what makes a stray Enter harmless: the key presses whatever is focused, and
    // that must not be Confirm.
    EXPECT_EQ(focus->Focused(), dialog().cancelButton.Get()) << "Cancel is the focused choice";
    Reply(GetParam());
    Run(0.1);
    EXPECT_FALSE(dialog().IsOpen());
    EXPECT_TRUE(ProgressUntouched());
    EXPECT_EQ(scene().Name(), "Menu");
    EXPECT_TRUE(Shown("Settings")) << "the settings stay open behind the dialog";
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ResetAnswerTest,
                         ::testing::Values(Answer::kCancelButton, Answer::kEscape,
                                           Answer::kEnterOnTheFocus));

TEST_F(ResetTest, TheLevelResetKeepsCoinsStarsAndUpgrades) {
  SavedProgress();
  OpenSettings();
  resets().Reset();
  EXPECT_EQ(audio().CountOneShots("soundClick"), 2) << "opening the settings, then the reset";
  Run(0.3);
  Tap("ConfirmDialog/Panel/Confirm");
  // The level falls from 7 to 0 and the new-game flag from true to false, while the stars earned
  // on level 3 stay.
  EXPECT_EQ(GlobalValue::LevelPass(), 0);
  EXPECT_FALSE(GlobalValue::isNewGame());
  EXPECT_EQ(GlobalValue::SavedCoins(), 1234);
  EXPECT_EQ(GlobalValue::LevelStar(3), 2);
  EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 2);
  EXPECT_EQ(Services::Store().GetInt("Archer_Damage"), 3);
}

TEST_F(ResetTest, TheFullResetWipesEveryKeyAndOpensTheMenuAgain) {
  SavedProgress();
  OpenSettings();
  // The new scene is called "Menu" as well, so its name cannot show that the menu was loaded
  // again; the address can.
  Scene* before = &scene();
  resets().ResetGame();
  Run(0.3);
  Tap("ConfirmDialog/Panel/Confirm");
  for (const char* key : {"Coins", "LevelReached", "LevelStars3", "UpgradeStrongWall", "isNewGame",
                          "Archer_Damage"}) {
    // The keys themselves must be gone. Comparing values would not do, since a missing key reads
    // as its default, just as the coins read as 200 below.
    EXPECT_FALSE(Services::Store().HasKey(key)) << key;
  }
  EXPECT_EQ(GlobalValue::SavedCoins(), 200) << "back to the first start's coins";
  ASSERT_TRUE(harness.loop.RunUntil([&] { return &scene() != before; }, 1.0));
  EXPECT_EQ(scene().Name(), "Menu");
  EXPECT_FALSE(Shown("Settings")) << "the new menu opens on its home view";
}

TEST_F(ResetTest, TheMenusOwnResetAsksTooAndGoesBackToTheFirstScene) {
  SavedProgress();
  OpenMenu();
  home().ResetData();
  Run(0.3);
  EXPECT_TRUE(dialog().IsOpen());
  EXPECT_TRUE(ProgressUntouched());
  Tap("ConfirmDialog/Panel/Confirm");
  harness.Step(1);
  EXPECT_FALSE(Services::Store().HasKey("Coins"));
  // Unlike ResetGame, which ends in a new menu, this reset goes to the "Flash" scene.
  EXPECT_EQ(scene().Name(), "Flash");
}

TEST_F(ResetTest, WithoutItsDialogAResetRefusesInsteadOfWipingUnasked) {
  SavedProgress();
  OpenSettings();
  // With the reference cleared there is nobody to ask, so both resets must leave the save alone
  // and log a warning.
  resets().confirmDialog = nullptr;
  resets().ResetGame();
  resets().Reset();
  Run(0.2);
  EXPECT_TRUE(ProgressUntouched());
  EXPECT_TRUE(log.ContainsFragment("not wiped unasked"));
}

}  // namespace
}  // namespace rampart
