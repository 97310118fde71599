// The self-playing run's hand: it reaches the game only as pointer events through the input,
// one gesture at a time.
#include <gtest/gtest.h>

#include "content/pilot_hand.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"
#include "ui/ui_test_scene.h"

namespace rampart {
namespace {

using testing::UiScene;

class PilotHandTest : public ::testing::Test {
 protected:
  PilotHandTest() { button = ui.MakeButton(nullptr, "Summon", {100, 100}, {200, 100}, &clicks); }

  const RectTransform& Rect() const { return *button->Node().GetScript<RectTransform>(); }

  UiScene ui;
  PilotHand hand{&ui.h.input};
  int clicks = 0;
  Button* button = nullptr;
};

TEST_F(PilotHandTest, ATapClicksTheControlItAimsAtOnTheNextFrame) {
  ASSERT_TRUE(hand.Tap(Rect()));
  EXPECT_EQ(clicks, 0);
  ui.h.Step();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(hand.Busy());
}

TEST_F(PilotHandTest, ADragHoldsThePointerAcrossFramesAndRefusesOtherGestures) {
  const Vec2 from{900, 300};
  const Vec2 to{500, 300};
  ASSERT_TRUE(hand.Drag(from, to));
  ui.h.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), from);
  // A tap in the middle of a drag would be a second finger: refused.
  EXPECT_FALSE(hand.Tap(Rect()));
  ui.h.Step(PilotHand::kDragFrames / 2);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_LT(Input::MousePosition().x, from.x);
  EXPECT_GT(Input::MousePosition().x, to.x);
  ui.h.Step(PilotHand::kDragFrames / 2 + 1);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), to);
  EXPECT_FALSE(hand.Busy());
  EXPECT_TRUE(hand.Tap(Rect()));
  ui.h.Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PilotHandTest, AHandWithoutInputDoesNothing) {
  PilotHand idle(nullptr);
  EXPECT_FALSE(idle.Tap(Rect()));
  EXPECT_FALSE(idle.Drag({0, 0}, {10, 0}));
  ui.h.Step();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace rampart
