// The black screen: its fades in and out, in game time.
#include <gtest/gtest.h>

#include "battle/black_screen_ui.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

// Builds a canvas holding one stretched black screen that starts at alpha 0, then runs a frame
// before the test body begins. The tests read the fade through the node's CanvasGroup.
class BlackScreenTest : public ::testing::Test {
 protected:
  BlackScreenTest() {
    // The time scale is shared by the whole process, so a value left by another test would change
    // the fade's speed.
    Time::SetTimeScale(1.0f);
    Scene& s = harness.GetScene();
    SceneNode& root = s.CreateNode("Canvas");
    root.AddScript<Canvas>();
    SceneNode& node = s.CreateNode("BlackScreen", &root);
    node.AddScript<RectTransform>()->Stretch();
    node.AddScript<Image>();
    node.AddScript<CanvasGroup>()->alpha = 0.0f;
    screen = node.AddScript<BlackScreenUI>();
    harness.Step();
    group = screen->Node().GetScript<CanvasGroup>();
  }
  float Alpha() const { return group->alpha; }

  testing::RenderHarness harness;
  BlackScreenUI* screen = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(BlackScreenTest, ShowFadesTheColourInAndHideFromFullyOpaque) {
  ASSERT_EQ(BlackScreenUI::instance, screen);
  EXPECT_EQ(screen->canvas, group);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);

  screen->Show(0.5f, Color::Red());
  EXPECT_EQ(screen->image->color, Color::Red());
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  // At 60 frames a second this is 0.25 s, half of the 0.5 s fade.
  harness.Step(15);
  const float midway = Alpha();
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, 1.0f);
  // Hide midway: fully opaque at once, then down to nothing.
  screen->Hide(0.5f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  harness.Step(2);
  EXPECT_LT(Alpha(), 1.0f);
  // With the two frames before, 32 have run, just past the 30 that 0.5 s takes.
  harness.Step(30);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);

  // Leaving the colour out gives black, not the red of the previous call.
  screen->Show(0.25f);
  EXPECT_EQ(screen->image->color, Color::Black());
  harness.Step(20);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

TEST_F(BlackScreenTest, ATimeScaleOfZeroHoldsTheFade) {
  screen->Show(0.5f);
  harness.Step(6);
  Time::SetTimeScale(0.0f);
  harness.Step();  // the step already taken with the last frame's time lands
  const float held = Alpha();
  EXPECT_LT(held, 1.0f);
  // A full second is twice the fade's length, so a fade that ignored the time scale would have
  // finished by now.
  harness.Step(60);
  EXPECT_FLOAT_EQ(Alpha(), held);
  Time::SetTimeScale(1.0f);
  harness.Step(40);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace rampart
