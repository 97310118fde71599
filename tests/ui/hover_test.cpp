// The pointer resting over a control highlights it; a control may grow when highlighted and
// shrink while pressed. The state scale changes only how it is drawn: what the pointer hits
// stays the control's own rectangle, so a release near the edge of a shrunk button still
// clicks it.
#include <gtest/gtest.h>

#include "platform/ui/ui_system.h"
#include "ui/ui_test_scene.h"

namespace rampart {
namespace {

using testing::UiScene;

// At 1280 × 720 canvas units are pixels with y flipped: the button covers screen x 100–300,
// y 520–620 (its centre at 200, 570).
class HoverTest : public ::testing::Test {
 protected:
  HoverTest() {
    button = ui.MakeButton(nullptr, "A", {100, 100}, {200, 100}, &clicks);
    button->highlightedColor = Color{0.9f, 0.9f, 1.0f, 1.0f};
    button->highlightedScale = 1.1f;
    button->pressedScale = 0.9f;
    ui.h.Step(1);
  }
  Rect DrawnRect() {
    auto fills = ui.Commands(DrawType::FillRect);
    EXPECT_EQ(fills.size(), 1u);
    return fills.empty() ? Rect{} : fills[0].rect;
  }
  Color DrawnColor() {
    auto fills = ui.Commands(DrawType::FillRect);
    return fills.empty() ? Color::Clear() : fills[0].color;
  }

  UiScene ui;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(HoverTest, RestingThePointerOnAControlHighlightsAndGrowsItAboutItsPivot) {
  EXPECT_FALSE(button->IsHovered());
  testing::ExpectRect(DrawnRect(), 100, 520, 200, 100);
  ui.h.input.PointerMove({200, 570});
  ui.h.Step(1);
  EXPECT_TRUE(button->IsHovered());
  EXPECT_EQ(ui.h.GetScene().GetSystem<UiSystem>()->HoveredControl(), button);
  EXPECT_EQ(DrawnColor(), button->highlightedColor);
  // The pivot is the lower-left corner: the button grows up and to the right from it.
  testing::ExpectRect(DrawnRect(), 100, 510, 220, 110);

  ui.h.input.PointerMove({900, 100});
  ui.h.Step(1);
  EXPECT_FALSE(button->IsHovered());
  EXPECT_EQ(DrawnColor(), Color::White());
  testing::ExpectRect(DrawnRect(), 100, 520, 200, 100);
}

TEST_F(HoverTest, AShrunkPressedButtonStillClicksOnAReleaseNearItsEdge) {
  // Near the top-right corner: inside the button, outside its pressed (shrunk) picture.
  const Vec2 nearEdge{295, 525};
  ui.h.input.PointerMove(nearEdge).PointerDown(nearEdge);
  ui.h.Step(1);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(DrawnColor(), button->pressedColor);
  testing::ExpectRect(DrawnRect(), 100, 530, 180, 90);
  ui.h.input.PointerUp(nearEdge);
  ui.h.Step(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(HoverTest, APanelOpenedOverTheControlTakesTheHoverAway) {
  ui.h.input.PointerMove({200, 570});
  ui.h.Step(1);
  ASSERT_TRUE(button->IsHovered());
  ui.Panel(nullptr, "Cover", {0, 0}, {1280, 720}, Color::Black().WithAlpha(0.5f));
  ui.h.input.PointerMove({201, 570});
  ui.h.Step(1);
  EXPECT_FALSE(button->IsHovered());
}

TEST_F(HoverTest, ADisabledControlIsNeverHighlighted) {
  button->interactable = false;
  ui.h.input.PointerMove({200, 570});
  ui.h.Step(1);
  EXPECT_FALSE(button->IsHighlighted());
  EXPECT_EQ(DrawnColor(), button->disabledColor);
  testing::ExpectRect(DrawnRect(), 100, 520, 200, 100);
}

}  // namespace
}  // namespace rampart
