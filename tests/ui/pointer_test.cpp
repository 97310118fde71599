// Pointer handling: the topmost control under the pointer gets it, what stops it, and what
// counts as a click.
#include <gtest/gtest.h>

#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "ui/ui_test_scene.h"

namespace rampart {
namespace {

using testing::UiScene;

// At 1280 × 720 canvas units are pixels with y flipped: A covers screen x 100–300, y 520–620;
// B, made later and so drawn over A, covers x 200–400, y 470–570.
class PointerTest : public ::testing::Test {
 protected:
  // Both buttons hang from the canvas itself, so creation order is drawing order: in the FillRect
  // commands A is entry 0 and B entry 1, which the colour checks below index by.
  PointerTest() {
    a = ui.MakeButton(nullptr, "A", {100, 100}, {200, 100}, &clicksA);
    b = ui.MakeButton(nullptr, "B", {200, 150}, {200, 100}, &clicksB);
  }

  // One frame carries the whole click, so the counters can be read as soon as this returns.
  void Tap(Vec2 at) {
    ui.h.input.Click(at);
    ui.h.Step();
  }

  // The overlap is screen x 200–300, y 520–570. kOnlyA at y 600 lies below B's lower edge of 570,
  // and kOnlyB at y 480 lies above A's upper edge of 520.
  static constexpr Vec2 kOverlap{250, 545};
  static constexpr Vec2 kOnlyA{150, 600};
  static constexpr Vec2 kOnlyB{350, 480};
  static constexpr Vec2 kOutside{900, 100};

  UiScene ui;
  int clicksA = 0;
  int clicksB = 0;
  Button* a = nullptr;
  Button* b = nullptr;
};

TEST_F(PointerTest, TheTopmostControlGetsTheClick) {
  Tap(kOverlap);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(clicksA, 0);
  Tap(kOnlyA);
  EXPECT_EQ(clicksA, 1);
  Tap(kOutside);
  EXPECT_EQ(clicksA + clicksB, 2);
}

TEST_F(PointerTest, ANonInteractableControlGetsNoClickAndShowsItsDisabledTint) {
  a->interactable = false;
  Tap(kOnlyA);
  EXPECT_EQ(clicksA, 0);
  auto fills = ui.Commands(DrawType::FillRect);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].color, a->disabledColor);
  EXPECT_EQ(fills[1].color, Color::White());
  // Click() called from code obeys the same interactable flag as the pointer and returns whether
  // the click took place.
  EXPECT_FALSE(a->Click());
  EXPECT_TRUE(b->Click());
  EXPECT_EQ(clicksB, 1);
}

// The click is swallowed by B and does not fall through to A, although A is interactable and lies
// under the same point.
TEST_F(PointerTest, ANonInteractableControlOnTopStopsThePointer) {
  b->interactable = false;
  Tap(kOverlap);
  EXPECT_EQ(clicksA + clicksB, 0);
}

// The counters are never reset here, so each later check includes the one click A gets first.
TEST_F(PointerTest, GroupsDecideWhatIsInteractableAndWhatCatchesThePointer) {
  CanvasGroup* groupB = b->Node().AddScript<CanvasGroup>();
  groupB->blocksRaycasts = false;
  Tap(kOverlap);
  EXPECT_EQ(clicksA, 1) << "B lets the pointer through to A";
  EXPECT_EQ(clicksB, 0);

  groupB->blocksRaycasts = true;
  groupB->interactable = false;
  EXPECT_FALSE(b->IsInteractable());
  Tap(kOverlap);
  EXPECT_EQ(clicksA + clicksB, 1) << "a non-interactable group still catches the pointer";

  // A group above a control counts too, unless the control's own group starts afresh.
  CanvasGroup* canvasGroup = ui.canvasNode->AddScript<CanvasGroup>();
  // This group sits on the canvas node, above both buttons, so A becomes non-interactable without
  // a change to A itself.
  canvasGroup->interactable = false;
  EXPECT_FALSE(a->IsInteractable());
  Tap(kOnlyA);
  EXPECT_EQ(clicksA, 1);
  CanvasGroup* own = a->Node().AddScript<CanvasGroup>();
  own->ignoreParentGroups = true;
  EXPECT_TRUE(a->IsInteractable());
  Tap(kOnlyA);
  EXPECT_EQ(clicksA, 2);
}

// Four attempts share one pair of counters. The first three must leave both at 0, so the single
// click at the end can only come from the last one.
TEST_F(PointerTest, AClickIsPressAndReleaseOverTheSameControl) {
  ui.h.input.PointerDown(kOnlyB);
  ui.h.Step();
  EXPECT_EQ(ui.h.GetScene().GetSystem<UiSystem>()->PressedControl(), b);
  ui.h.input.PointerUp(kOutside);
  ui.h.Step();
  EXPECT_EQ(clicksB, 0) << "released elsewhere";

  ui.h.input.PointerDown(kOutside);
  ui.h.Step();
  ui.h.input.PointerUp(kOnlyB);
  ui.h.Step();
  EXPECT_EQ(clicksB, 0) << "pressed elsewhere";

  ui.h.input.PointerDown(kOnlyB);
  ui.h.Step();
  ui.h.input.PointerUp(kOnlyA);
  ui.h.Step();
  EXPECT_EQ(clicksA + clicksB, 0) << "pressed on one, released on another";

  // B keeps the press while the pointer is away. The release lands on the overlap, where B is
  // topmost, so press and release meet on the same control.
  ui.h.input.PointerDown(kOnlyB);
  ui.h.Step();
  ui.h.input.PointerMove(kOutside);
  ui.h.Step();
  ui.h.input.PointerMove(kOverlap);
  ui.h.Step();
  ui.h.input.PointerUp(kOverlap);
  ui.h.Step();
  EXPECT_EQ(clicksB, 1) << "left and came back before the release";
  EXPECT_EQ(ui.h.GetScene().GetSystem<UiSystem>()->PressedControl(), nullptr);
}

TEST_F(PointerTest, TheTintShowsThePressWhileThePointerIsOverTheControl) {
  // The commands are those of the last frame, so the lambda reads them afresh on each call, and a
  // Step must come before it.
  auto colourOfB = [&] { return ui.Commands(DrawType::FillRect).at(1).color; };
  ui.h.input.PointerDown(kOnlyB);
  ui.h.Step();
  EXPECT_EQ(colourOfB(), b->pressedColor);
  EXPECT_TRUE(b->IsPressed());
  ui.h.input.PointerMove(kOutside);
  ui.h.Step();
  EXPECT_EQ(colourOfB(), b->normalColor);
  // No new PointerDown is sent, so the pressed tint coming back shows that the press was still
  // held while the pointer was outside.
  ui.h.input.PointerMove(kOnlyB);
  ui.h.Step();
  EXPECT_EQ(colourOfB(), b->pressedColor);
  ui.h.input.PointerUp(kOnlyB);
  ui.h.Step();
  EXPECT_EQ(colourOfB(), b->normalColor);
}

TEST_F(PointerTest, AControlThatStopsBeingInteractableWhileHeldIsNotClicked) {
  ui.h.input.PointerDown(kOnlyB);
  ui.h.Step();
  b->interactable = false;
  // This frame is what drops the press. Without it the flag would be off and on again before any
  // frame saw it.
  ui.h.Step();
  b->interactable = true;
  ui.h.input.PointerUp(kOnlyB);
  ui.h.Step();
  EXPECT_EQ(clicksB, 0);
}

// The label spans screen x 150–550, y 440–640 and so covers the tapped overlap, yet B is clicked.
// The panel, made last and covering the whole canvas, takes both later taps, so the sum stays 1.
TEST_F(PointerTest, PanelsStopThePointerButLabelsDoNot) {
  Text* label = ui.Element(nullptr, "Label", {150, 80}, {400, 200})->Node().AddScript<Text>();
  label->text = "over both";
  Tap(kOverlap);
  EXPECT_EQ(clicksB, 1);
  ui.Panel(nullptr, "Panel", {0, 0}, {1280, 720}, {0, 0, 0, 0.5f});
  Tap(kOverlap);
  Tap(kOnlyA);
  EXPECT_EQ(clicksA + clicksB, 1);
  EXPECT_TRUE(ui.h.GetScene().GetSystem<UiSystem>()->IsPointerOverUi(kOutside));
}

// Only alpha 0 removes the veil from drawing and hit testing: two fills remain, A's and B's. At
// 0.01 it is nearly invisible but catches the tap again.
TEST_F(PointerTest, AFullyTransparentGroupIsNeitherDrawnNorHit) {
  Image* veil = ui.Panel(nullptr, "Veil", {0, 0}, {1280, 720}, Color::Black());
  CanvasGroup* fade = veil->Node().AddScript<CanvasGroup>();
  fade->alpha = 0.0f;
  Tap(kOverlap);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(ui.Commands(DrawType::FillRect).size(), 2u);
  fade->alpha = 0.01f;
  Tap(kOverlap);
  EXPECT_EQ(clicksB, 1);
}

// The icon is hit first but has no control of its own, so the click goes to the button it is
// nested in. A panel outside any button would stop it.
TEST_F(PointerTest, PicturesInsideAControlReachIt) {
  ui.Panel(&b->Node(), "Icon", {10, 10}, {30, 30}, Color::Red());
  // The icon covers screen x 210–240, y 530–560.
  Tap({220, 540});
  EXPECT_EQ(clicksB, 1);
}

// The Low button is made last and fills the screen, so only its canvas's sortingOrder of -1 keeps
// it under A. Where the upper canvas has nothing, the pointer reaches it.
TEST_F(PointerTest, AHigherCanvasIsOverALowerOneWhateverTheOrderOfCreation) {
  SceneNode& lower = ui.h.GetScene().CreateNode("Lower");
  lower.AddScript<Canvas>()->sortingOrder = -1;
  int clicksLow = 0;
  ui.MakeButton(&lower, "Low", {0, 0}, {1280, 720}, &clicksLow);
  Tap(kOnlyA);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksLow, 0);
  Tap(kOutside);
  EXPECT_EQ(clicksLow, 1);
  // And it is drawn first.
  EXPECT_EQ(ui.Commands(DrawType::FillRect).at(0).rect.width, 1280);
}

// The listener deactivates B's node in the middle of B's own click. From then on B is no longer
// found at the point, and the second tap lands on A.
TEST_F(PointerTest, AListenerMayHideItsOwnControl) {
  b->onClick.AddListener([this] { b->Node().SetActive(false); });
  Tap(kOverlap);
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(ui.h.GetScene().GetSystem<UiSystem>()->ControlAt(kOverlap), a);
  Tap(kOverlap);
  EXPECT_EQ(clicksA, 1);
  EXPECT_EQ(clicksB, 1);
}

// Press and release are handled in order within the frame; looking only at the pointer's final
// state would lose the click.
TEST_F(PointerTest, ATapInsideOneFrameStillPressesFirst) {
  // Down and up queued for the same poll.
  ui.h.input.PointerDown(kOnlyB).PointerUp(kOnlyB);
  ui.h.Step();
  EXPECT_EQ(clicksB, 1);
  EXPECT_EQ(ui.h.GetScene().GetSystem<UiSystem>()->PressedControl(), nullptr);
}

}  // namespace
}  // namespace rampart
