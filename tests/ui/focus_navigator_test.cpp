// Keyboard focus: arrows move to the nearest control on screen that way, Tab steps in reading
// order, Enter and Space press, Escape calls back, and navigators stack so only the topmost one
// hears the keys (never the key that opened it).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/time.h"
#include "platform/ui/button_shortcut.h"
#include "platform/ui/focus_navigator.h"
#include "ui/ui_test_scene.h"

namespace rampart {
namespace {

using testing::UiScene;

// Six buttons in two rows of three on a 1280 × 720 canvas (canvas units from the lower-left):
//   top row    A (100, 500)  B (500, 500)  C (900, 500)
//   bottom row D (100, 200)  E (500, 220)  F (900, 200)
// E sits a little higher than D and F, as hand-placed buttons do.
class FocusNavigatorTest : public ::testing::Test {
 protected:
  // Builds the six buttons before the navigator, then runs a frame so that the navigator has taken
  // the keyboard and focused a control before a test body starts. The screen node is stretched
  // over the canvas, so the positions below are also canvas positions. Each button adds to its own
  // entry in clicks, which lets tests tell which one was pressed.
  FocusNavigatorTest() {
    screen = &ui.h.GetScene().CreateNode("Screen", ui.canvasNode);
    screen->AddScript<RectTransform>()->Stretch();
    const char* names[] = {"A", "B", "C", "D", "E", "F"};
    const Vec2 at[] = {{100, 500}, {500, 500}, {900, 500}, {100, 200}, {500, 220}, {900, 200}};
    for (int i = 0; i < 6; ++i) {
      buttons[i] = ui.MakeButton(screen, names[i], at[i], {200, 100}, &clicks[i]);
    }
    navigator = screen->AddScript<FocusNavigator>();
    ui.h.Step(1);
  }
  // Gives a printable name even with no focus, so comparisons need no null check and failures show
  // where the focus went.
  std::string Focused() const {
    const Selectable* s = navigator->Focused();
    return s ? s->Node().Name() : "(none)";
  }
  // The tap only takes effect in the frame that follows, so the two steps belong together. State
  // can be checked as soon as this returns.
  void Press(Key key) {
    ui.h.input.Tap(key);
    ui.h.Step(1);
  }

  UiScene ui;
  SceneNode* screen = nullptr;
  Button* buttons[6] = {};
  int clicks[6] = {};
  FocusNavigator* navigator = nullptr;
};

TEST_F(FocusNavigatorTest, TheFirstControlInReadingOrderTakesTheFocus) {
  EXPECT_TRUE(navigator->HasKeyboard());
  EXPECT_EQ(Focused(), "A");
  EXPECT_TRUE(buttons[0]->IsFocused());
  // Focus borrows the highlighted tint rather than having a look of its own.
  EXPECT_EQ(buttons[0]->CurrentTint(), buttons[0]->highlightedColor);
  std::string order;
  // Sorting by height alone would give ABCEDF, because E at 220 is above D and F at 200.
  for (Selectable* s : navigator->Controls())
    order += s->Node().Name();
  EXPECT_EQ(order, "ABCDEF") << "rows top first (E's small lift keeps it in its row)";
}

TEST_F(FocusNavigatorTest, ArrowsGoToTheNearestControlThatWayAndStopAtTheEdge) {
  struct Step {
    Key key;
    const char* expected;
  };
  // Each row starts from the focus the row before left behind, beginning at A. The repeated F and
  // D rows press towards an edge, where the focus must stay put and not wrap as Tab does.
  const Step steps[] = {{Key::Right, "B"}, {Key::Down, "E"}, {Key::Right, "F"},
                        {Key::Right, "F"}, {Key::Up, "C"},   {Key::Left, "B"},
                        {Key::Left, "A"},  {Key::Down, "D"}, {Key::Down, "D"}};
  for (const Step& s : steps) {
    Press(s.key);
    EXPECT_EQ(Focused(), s.expected) << "after " << KeyName(s.key);
  }
  EXPECT_FALSE(buttons[0]->IsFocused()) << "only one control has the focus";
}

TEST_F(FocusNavigatorTest, AnArrowWithNothingThatWayReportsTheEdge) {
  int edges = 0;
  // Starts as a direction that is never pressed here, so finding Left proves that the listener was
  // handed the move.
  FocusMove last = FocusMove::Up;
  navigator->onEdge.AddListener([&](FocusMove m) {
    ++edges;
    last = m;
  });
  Press(Key::Left);
  EXPECT_EQ(edges, 1);
  EXPECT_EQ(last, FocusMove::Left);
  EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigatorTest, TabAndShiftTabStepInReadingOrderAndWrap) {
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "B");
  // Shift is held across both Tabs: the first goes from B back to A, the second wraps from A to F.
  ui.h.input.KeyDown(Key::LeftShift);
  ui.h.Step(1);
  Press(Key::Tab);
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "F");
  // No frame runs between this release and the next Tab, so both arrive together and the release
  // must already count. With Shift still in force the focus would go to E instead of wrapping to
  // A.
  ui.h.input.KeyUp(Key::LeftShift);
  Press(Key::Tab);
  EXPECT_EQ(Focused(), "A");
}

TEST_F(FocusNavigatorTest, EnterAndSpacePressTheFocusedControlAsAClickWould) {
  Press(Key::Return);
  EXPECT_EQ(clicks[0], 1);
  Press(Key::Right);
  Press(Key::Space);
  EXPECT_EQ(clicks[1], 1);
  buttons[1]->interactable = false;
  // The navigator notices the disabled control during a frame, so the focus is checked only after
  // one has run. Moving the focus away must not count as a press.
  ui.h.Step(1);
  EXPECT_NE(Focused(), "B") << "a control that cannot be used loses the focus";
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(FocusNavigatorTest, AGamepadMovesByDPadOrStickPressesWithAAndGoesBackWithB) {
  int backs = 0;
  navigator->onBack.AddListener([&] { ++backs; });
  struct Step {
    PadButton button;  // None: the stick is pushed to `stick` instead
    Vec2 stick;
    const char* expected;
  };
  // The stick steps once per push: held over, it moves no further until it comes back.
  const Step steps[] = {
      {PadButton::DPadRight, {}, "B"},       {PadButton::DPadDown, {}, "E"},
      {PadButton::None, {0.9f, 0.1f}, "F"},  {PadButton::None, {0.95f, 0.0f}, "F"},
      {PadButton::None, {0.0f, 0.0f}, "F"},  {PadButton::None, {-0.7f, 0.0f}, "E"},
      {PadButton::None, {-0.4f, 0.0f}, "E"}, {PadButton::None, {0.0f, -0.8f}, "B"}};
  for (const Step& s : steps) {
    // A row uses either the button or the stick. In the stick rows a negative y means up, which is
    // why the last one goes from E to B. Easing back from -0.7 to -0.4 takes no further step, or
    // the focus would have gone on to D.
    if (s.button == PadButton::None) {
      ui.h.input.PadStick(s.stick);
    } else {
      ui.h.input.PadTap(s.button);
    }
    ui.h.Step(1);
    EXPECT_EQ(Focused(), s.expected) << "stick " << s.stick.x << ", " << s.stick.y;
  }
  // The stick rows end on B, so this press is counted in clicks[1].
  ui.h.input.PadTap(PadButton::A);
  ui.h.Step(1);
  EXPECT_EQ(clicks[1], 1);
  ui.h.input.PadTap(PadButton::B);
  ui.h.Step(1);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(clicks[1], 1) << "B presses nothing";
}

TEST_F(FocusNavigatorTest, ControlsOffTheScreenOrSwitchedOffAreNeverFocused) {
  // The canvas is 1280 units wide, so x = 1500 puts B wholly outside it while it stays active and
  // interactable. D is the other case: in place, but inactive.
  buttons[1]->Node().GetScript<RectTransform>()->anchoredPosition = {1500, 500};
  buttons[3]->Node().SetActive(false);
  ui.h.Step(1);
  Press(Key::Right);
  EXPECT_EQ(Focused(), "C") << "B is off the right edge";
  // From C this lands on F, directly below, so the following Left can reach E.
  Press(Key::Down);
  Press(Key::Left);
  EXPECT_EQ(Focused(), "E");
  Press(Key::Left);
  EXPECT_EQ(Focused(), "A") << "D is switched off: the nearest that way is A";
}

TEST_F(FocusNavigatorTest, EscapeCallsBackOnlyWhenSomethingListens) {
  int backs = 0;
  // Pressed before anything listens. It must have no effect and must not be kept for later, or the
  // count would reach 2.
  Press(Key::Escape);
  navigator->onBack.AddListener([&] { ++backs; });
  Press(Key::Escape);
  EXPECT_EQ(backs, 1);
}

TEST_F(FocusNavigatorTest, APanelOpenedOverTakesTheKeysAndGivesThemBackWithTheFocusKept) {
  Press(Key::Right);
  ASSERT_EQ(Focused(), "B");
  // A panel with its own navigator over the screen, opened by B.
  SceneNode& panel = ui.h.GetScene().CreateNode("Panel", ui.canvasNode);
  panel.AddScript<RectTransform>()->Stretch();
  int okClicks = 0;
  Button* ok = ui.MakeButton(&panel, "OK", {540, 300}, {200, 100}, &okClicks);
  auto* inner = panel.AddScript<FocusNavigator>();
  // Switched off before any frame runs, so the inner navigator has not taken the keyboard and the
  // screen's navigator still hears the Enter that opens the panel.
  panel.SetActive(false);
  buttons[1]->onClick.AddListener([&] { panel.SetActive(true); });
  int backs = 0;
  inner->onBack.AddListener([&] {
    ++backs;
    panel.SetActive(false);
  });

  Press(Key::Return);
  // One more frame after the opening one lets the inner navigator take over. The count of OK
  // clicks covers both frames, so the same Enter cannot leak into the second.
  ui.h.Step(1);
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_TRUE(inner->HasKeyboard());
  EXPECT_FALSE(navigator->HasKeyboard());
  EXPECT_EQ(okClicks, 0) << "the Enter that opened the panel pressed nothing in it";
  EXPECT_EQ(inner->Focused(), ok);
  // The outer navigator still remembers B, as the check after the next key shows, but a control
  // reports itself focused only while its navigator has the keyboard.
  EXPECT_FALSE(buttons[1]->IsFocused()) << "the screen below shows no focus meanwhile";

  Press(Key::Right);
  EXPECT_EQ(Focused(), "B") << "the screen's focus does not move under the panel";
  Press(Key::Return);
  EXPECT_EQ(okClicks, 1);
  Press(Key::Escape);
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_EQ(clicks[1], 1);
  // The keyboard returns in the frame after the panel closes. B is focused again without a key
  // press because the outer navigator kept its choice.
  ui.h.Step(1);
  EXPECT_TRUE(navigator->HasKeyboard());
  EXPECT_EQ(Focused(), "B");
  EXPECT_TRUE(buttons[1]->IsFocused());
}

TEST_F(FocusNavigatorTest, AScreenThatReadsTheKeysItselfHoldsTheKeyboardWithoutNavigating) {
  SceneNode& map = ui.h.GetScene().CreateNode("Map", ui.canvasNode);
  map.AddScript<RectTransform>()->Stretch();
  int mapClicks = 0;
  ui.MakeButton(&map, "Level", {540, 300}, {200, 100}, &mapClicks);
  auto* holder = map.AddScript<FocusNavigator>();
  // The navigator still joins the stack and so silences the one below, but it neither focuses nor
  // presses anything. Right and Enter therefore change nothing on either screen.
  holder->handlesKeys = false;
  ui.h.Step(1);
  EXPECT_TRUE(holder->HasKeyboard());
  Press(Key::Right);
  Press(Key::Return);
  EXPECT_EQ(Focused(), "A") << "the screen below stays still";
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(mapClicks, 0);
  EXPECT_EQ(holder->Focused(), nullptr);
}

TEST_F(FocusNavigatorTest, TheMarkerFramesTheFocusedControlAndHidesWithoutFocus) {
  SceneNode& marker = ui.h.GetScene().CreateNode("Marker", screen);
  marker.AddScript<RectTransform>();
  navigator->focusMarker = &marker;
  navigator->markerOutset = 6.0f;
  ui.h.Step(1);
  // The marker is moved under the focused button, so it follows that button's layout and has to be
  // looked up through its parent.
  EXPECT_EQ(marker.Parent(), &buttons[0]->Node());
  EXPECT_TRUE(marker.ActiveInScene());
  // A covers (100, 120) to (300, 220) on screen. An outset of 6 moves the corner to (94, 114) and
  // adds 12 to each dimension.
  testing::ExpectRect(marker.GetScript<RectTransform>()->ScreenRect(), 94, 114, 212, 112);
  Press(Key::Down);
  EXPECT_EQ(marker.Parent(), &buttons[3]->Node());
  // Clearing the focus alone is not enough, as the navigator could pick another control in the
  // next frame. Disabling all six leaves it nothing to choose.
  navigator->Focus(nullptr);
  for (Button* b : buttons)
    b->interactable = false;
  ui.h.Step(1);
  EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(FocusNavigatorTest, ControlsOfANavigatorBelowAreNotItsOwn) {
  SceneNode& group = ui.h.GetScene().CreateNode("Group", screen);
  group.AddScript<RectTransform>()->Stretch();
  int clicksG = 0;
  Button* g = ui.MakeButton(&group, "G", {500, 350}, {200, 60}, &clicksG);
  group.AddScript<FocusNavigator>();
  // No frame has run since the group got its navigator, so ownership has to follow from the node
  // tree as it stands. Asking for a control of the nested navigator must be refused.
  navigator->Focus(g);
  EXPECT_NE(navigator->Focused(), g);
  for (Selectable* s : navigator->Controls())
    EXPECT_NE(s, g);
}

}  // namespace
}  // namespace rampart

namespace rampart {
namespace {

TEST(ButtonShortcutTest, ItsKeyOrPadButtonPressesTheButtonUnlessAPanelHasTheKeyboard) {
  testing::UiScene ui;
  int clicks = 0;
  Button* button = ui.MakeButton(ui.canvasNode, "Speed", {100, 100}, {200, 100}, &clicks);
  auto* shortcut = button->Node().AddScript<ButtonShortcut>();
  shortcut->key = Key::F;
  shortcut->padButton = PadButton::Back;
  ui.h.Step(1);
  ui.h.input.Tap(Key::F);
  ui.h.Step(1);
  ui.h.input.PadTap(PadButton::Back);
  // The key and the pad button are pressed in separate frames, so each has to press the button by
  // itself to reach 2.
  ui.h.Step(1);
  EXPECT_EQ(clicks, 2);

  button->interactable = false;
  ui.h.input.Tap(Key::F);
  ui.h.Step(1);
  EXPECT_EQ(clicks, 2) << "a button that cannot be used is not pressed";
  // Usable again, so that the panel is the only thing that can stop the next press.
  button->interactable = true;

  SceneNode& panel = ui.h.GetScene().CreateNode("Panel", ui.canvasNode);
  panel.AddScript<RectTransform>()->Stretch();
  // It has no controls, yet being present is enough to hold the keyboard. No frame runs before the
  // tap, so it must already block the shortcut in its first frame.
  panel.AddScript<FocusNavigator>();
  ui.h.input.Tap(Key::F);
  ui.h.Step(1);
  EXPECT_EQ(clicks, 2) << "the panel over it has the keys";
}

}  // namespace
}  // namespace rampart
