// The menu with the keyboard alone: the focus starts on Play and is framed, the arrow keys move
// it between the buttons on screen, Enter or Space presses it, and Escape closes the open panel
// (the topmost one only) and hands the focus back to the button that opened it.
#include <gtest/gtest.h>

#include "defence/shop_character_upgrade.h"
#include "frontend/confirm_dialog.h"
#include "main_menu_fixture.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/text.h"
#include "support/focused_control.h"

namespace rampart {
namespace {

using testing::FocusedName;

// Each test opens a fresh menu and feeds it keys, pad or pointer input, then reads back the name
// of the focused control and which panels are shown. Panels stack: the open one on top holds the
// focus, and closing it gives the focus back to the view below, usually checked one frame later.
// The short runs after opening a panel let it settle before the next key. The last tests cover the
// panel named in the options, which OpenMenu reads, and the coin label.
class MenuKeyboardTest : public MainMenuTest {};

TEST_F(MenuKeyboardTest, TheFocusStartsOnPlayAndIsFramed) {
  OpenMenu();
  harness.Step(1);
  EXPECT_EQ(FocusedName(scene()), "Play");
  Button* play = ButtonAt("Home/Play");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->IsFocused());
  EXPECT_TRUE(play->IsHighlighted());
  FocusNavigator* home = FocusNavigator::Current(scene());
  // The frame is a node of its own that hangs under the focused button, so checking its parent
  // proves which button is framed.
  SceneNode* marker = home->focusMarker.Get();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->Parent(), &play->Node());
  EXPECT_TRUE(marker->ActiveInScene());
}

TEST_F(MenuKeyboardTest, ArrowKeysMoveTheFocusToTheNeighbourOnScreen) {
  OpenMenu();
  harness.Step(1);
  struct Step {
    Key key;
    const char* expected;
  };
  // The hidden first social button is skipped; Right on the last button stays there.
  const Step steps[] = {{Key::Down, "Shop"},      {Key::Down, "Twitter"}, {Key::Up, "Shop"},
                        {Key::Right, "Tutorial"}, {Key::Up, "Play"},      {Key::Up, "Settings"},
                        {Key::Down, "Exit"},      {Key::Left, "Gift"},    {Key::Right, "Exit"},
                        {Key::Right, "Exit"}};
  // The rows form one path, each starting where the last one ended: Play, Shop, Twitter, Shop,
  // Tutorial, Play, Settings, Exit, Gift, Exit, Exit. Changing or moving one row changes what all
  // later rows should expect.
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(FocusedName(scene()), s.expected) << "after " << KeyName(s.key);
  }
}

TEST_F(MenuKeyboardTest, EnterOpensThePanelWithoutPressingItsFirstButtonAndEscapeClosesIt) {
  OpenMenu();
  harness.Step(1);
  Press(Key::Up);
  ASSERT_EQ(FocusedName(scene()), "Settings");
  Press(Key::Return);
  EXPECT_TRUE(Shown("Settings"));
  Run(0.3);
  EXPECT_EQ(FocusedName(scene()), "Sound");
  // Sound is on at the start and its switch has the focus, so an Enter carried over into the panel
  // would have turned it off.
  EXPECT_TRUE(GlobalValue::isSound) << "the Enter that opened the panel pressed nothing in it";
  Press(Key::Space);
  EXPECT_FALSE(GlobalValue::isSound) << "Space presses the focused switch";
  Press(Key::Escape);
  EXPECT_FALSE(Shown("Settings"));
  // The focus goes back on a frame after the close, not within the key press itself.
  harness.Step(1);
  EXPECT_EQ(FocusedName(scene()), "Settings") << "the focus is back on the button that opened it";
}

TEST_F(MenuKeyboardTest, EscapeClosesOnlyTheTopmostPanel) {
  OpenMenu();
  home().Setting(true);
  Run(0.3);
  // This puts the confirm dialog on top of the settings, so two layers are open and each Escape
  // may take away just one.
  home().ResetData();
  Run(0.3);
  ASSERT_TRUE(home().confirmDialog->IsOpen());
  Press(Key::Escape);
  EXPECT_FALSE(home().confirmDialog->IsOpen());
  EXPECT_TRUE(Shown("Settings"));
  // A frame between the two presses lets the settings take the keys over from the closed dialog.
  harness.Step(1);
  Press(Key::Escape);
  EXPECT_FALSE(Shown("Settings"));
  Press(Key::Escape);
  EXPECT_EQ(scene().Name(), "Menu") << "Escape on the home view does nothing";
}

TEST_F(MenuKeyboardTest, TheMapOpensThroughTheBlackScreenAndEscapeTakesItAway) {
  OpenMenu();
  harness.Step(1);
  Press(Key::Return);
  EXPECT_FALSE(Shown("MapUI")) << "the map waits one frame for the black screen";
  harness.Step(1);
  EXPECT_TRUE(Shown("MapUI"));
  // The single click is that of the Play button; the map adds none when it appears.
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  Run(0.3);
  Press(Key::Escape);
  harness.Step(1);
  EXPECT_FALSE(Shown("MapUI"));
  harness.Step(1);
  EXPECT_EQ(FocusedName(scene()), "Play");
}

TEST_F(MenuKeyboardTest, TheShopOpensOnItsFirstTabAndEscapeClosesIt) {
  OpenMenu();
  harness.Step(1);
  Press(Key::Down);
  ASSERT_EQ(FocusedName(scene()), "Shop");
  Press(Key::Return);
  EXPECT_TRUE(Shown("ShopUI"));
  Run(0.3);
  EXPECT_EQ(FocusedName(scene()), "UpgradeTab");
  Press(Key::Down);
  // The test asks only that the focus left the tab, not which card took it, so the cards can be
  // rearranged freely.
  EXPECT_NE(FocusedName(scene()), "UpgradeTab") << "the arrows reach the shop's cards";
  Press(Key::Escape);
  EXPECT_FALSE(Shown("ShopUI"));
  harness.Step(1);
  EXPECT_EQ(FocusedName(scene()), "Shop");
}

TEST_F(MenuKeyboardTest, AGamepadMovesTheFocusPressesWithAAndGoesBackWithB) {
  OpenMenu();
  harness.Step(1);
  // A on Play: the map opens, and B on it goes back to the menu.
  ASSERT_EQ(FocusedName(scene()), "Play");
  harness.input.PadTap(PadButton::A);
  // Two frames are needed: one for the tap to be read and one for the black screen that comes
  // before the map.
  harness.Step(2);
  EXPECT_TRUE(Shown("MapUI"));
  Run(0.3);
  harness.input.PadTap(PadButton::B);
  harness.Step(2);
  EXPECT_FALSE(Shown("MapUI"));
  harness.Step(1);
  ASSERT_EQ(FocusedName(scene()), "Play");

  harness.input.PadStick({0.0f, -0.9f});  // up, as the d-pad's up
  harness.Step(1);
  // The stick is let go after one frame so that it counts as a single step, from Play up to
  // Settings, and does not go on moving the focus.
  harness.input.PadStick({0.0f, 0.0f});
  ASSERT_EQ(FocusedName(scene()), "Settings");
  harness.input.PadTap(PadButton::A);
  harness.Step(1);
  EXPECT_TRUE(Shown("Settings"));
  Run(0.3);
  EXPECT_EQ(FocusedName(scene()), "Sound");
  harness.input.PadTap(PadButton::DPadRight);
  harness.Step(1);
  EXPECT_EQ(FocusedName(scene()), "Music");
  harness.input.PadTap(PadButton::B);
  harness.Step(1);
  EXPECT_FALSE(Shown("Settings"));
  harness.Step(1);
  EXPECT_EQ(FocusedName(scene()), "Settings");
}

TEST_F(MenuKeyboardTest, CoinsSpentInTheShopShowOnTheMenuAtOnce) {
  // The coins are saved before the menu opens and are well above the price of the first step, so
  // the purchase cannot fail for lack of money.
  GlobalValue::SavedCoins(1000);
  OpenMenu();
  home().OpenShop(true);
  Run(0.3);
  // The first card's buy button: the player's archer, 150 coins for its first step.
  ShopCharacterUpgrade* card = scene().FindScript<ShopCharacterUpgrade>();
  ASSERT_NE(card, nullptr);
  SceneNode* buy = card->Node().FindDescendant("BuyButton");
  ASSERT_NE(buy, nullptr);
  // The click goes to the button's centre on the screen, so the shop's layout and the pointer's
  // hit test are covered along with the purchase.
  harness.input.Click(buy->GetScript<RectTransform>()->ScreenRect().Center());
  harness.Step(2);
  const int left = GlobalValue::SavedCoins();
  // Only a smaller balance is required here, so a new price does not break the test; at 150 coins
  // it would be 850. The labels are then compared with the exact balance that was read.
  EXPECT_LT(left, 1000) << "the tap bought the step";
  for (const ScriptRef<Text>& label : home().coinTxt)
    EXPECT_EQ(label->text, std::to_string(left));
  // The loop above would pass on an empty list, so the count makes sure that there were labels to
  // compare.
  EXPECT_GE(home().coinTxt.size(), 2u) << "the menu's counter and the shop's";
}

TEST_F(MenuKeyboardTest, ThePointerRestingOnAButtonTakesTheFocus) {
  OpenMenu();
  harness.Step(1);
  SceneNode* tutorial = Ui("Home/Tutorial");
  // The pointer is only moved, never pressed: hovering alone must take the focus from Play.
  harness.input.PointerMove(tutorial->GetScript<RectTransform>()->ScreenRect().Center());
  harness.Step(2);
  EXPECT_EQ(FocusedName(scene()), "Tutorial");
  EXPECT_TRUE(ButtonAt("Home/Tutorial")->IsHovered());
  EXPECT_FALSE(ButtonAt("Home/Play")->IsHighlighted());
}

TEST_F(MenuKeyboardTest, ExitEndsTheGameLikeClosingTheWindow) {
  OpenMenu();
  Tap("Home/Exit");
  // The button only raises the quit request, which is why the test can go on and read it.
  EXPECT_TRUE(Input::State().QuitRequested());
}

TEST_F(MenuKeyboardTest, ThePanelOptionOpensTheMenuOnThatPanel) {
  // The option has to be set before OpenMenu, because the panel is chosen while the menu opens.
  options.openPanel = "settings";
  OpenMenu();
  EXPECT_TRUE(Shown("Settings"));
  // No button was pressed, so no click may be heard.
  EXPECT_EQ(audio().CountOneShots("soundClick"), 0);
}

TEST_F(MenuKeyboardTest, TheResetPanelOnlyAsksTheQuestion) {
  // 777 differs from the 200 coins of a fresh save, so a wipe would show in the balance.
  GlobalValue::SavedCoins(777);
  options.openPanel = "reset";
  OpenMenu();
  Run(0.5);
  EXPECT_TRUE(home().confirmDialog->IsOpen());
  EXPECT_EQ(GlobalValue::SavedCoins(), 777);
  Press(Key::Return);
  EXPECT_FALSE(home().confirmDialog->IsOpen());
  EXPECT_EQ(GlobalValue::SavedCoins(), 777) << "Enter answers Cancel";
}

TEST_F(MenuKeyboardTest, AnUnknownPanelNameLeavesTheHomeViewWithAWarning) {
  options.openPanel = "attic";
  OpenMenu();
  // Loading is in the list too: an unknown name must not start a battle either.
  for (const char* panel : {"MapUI", "Settings", "ShopUI", "AdGiftDlg", "Loading"})
    EXPECT_FALSE(Shown(panel)) << panel;
  EXPECT_TRUE(log.ContainsFragment("no panel \"attic\""));
}

TEST_F(MenuKeyboardTest, TheCoinLabelFollowsTheSavedCoinsEveryFrame) {
  OpenMenu();
  Text* coins = home().coinTxt.front().Get();
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->text, "200");
  // The save is written directly, with no call to the menu, so the label can change only by
  // reading the coins again on the next frame.
  GlobalValue::SavedCoins(1250);
  harness.Step(1);
  EXPECT_EQ(coins->text, "1250");
}

}  // namespace
}  // namespace rampart
