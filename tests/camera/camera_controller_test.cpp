// Moving the battle's view: the limits, dragging with the primary pointer, the glide in every
// time scale, the keys and the wheel, presses the UI takes, and screens with no usable shape.
#include "battle/camera_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_rig.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rampart {
namespace {

using testing::CameraRig;
using testing::RigOptions;

// At 1280 × 720 with the battle's size 5 the view is 17.8 units wide: between the limits −9
// and 19 the target runs from −0.11 to 10.11.
constexpr float kHalf = 5.0f * 16.0f / 9.0f;
constexpr float kLow = -9.0f + kHalf;
constexpr float kHigh = 19.0f - kHalf;
constexpr float kEps = 1e-4f;

struct OpeningCase {
  const char* name;
  float limitLeft;
  float limitRight;
  float startX;
  float expected;
  bool warns;
};

class OpeningTest : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningTest, TheFirstFrameBringsTheTargetInsideTheLimits) {
  const OpeningCase& c = GetParam();
  CameraRig rig({.limitLeft = c.limitLeft, .limitRight = c.limitRight, .startX = c.startX});
  rig.Start();
  EXPECT_NEAR(rig.TargetX(), c.expected, kEps);
  EXPECT_EQ(rig.log.ContainsFragment("is right of limitRight"), c.warns);
  // The camera glides there and stays.
  rig.Step(400);
  EXPECT_NEAR(rig.X(), c.expected, 1e-3f);
  EXPECT_NEAR(rig.TargetX(), c.expected, kEps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningTest,
    ::testing::Values(OpeningCase{"Inside", -9, 19, 3, 3, false},
                      OpeningCase{"LeftOfTheField", -9, 19, -20, kLow, false},
                      OpeningCase{"RightOfTheField", -9, 19, 40, kHigh, false},
                      // Limits closer than the view is wide, or the wrong way round: the view
                      // keeps to the left limit.
                      OpeningCase{"FieldNarrowerThanTheView", 0, 10, 30, kHalf, false},
                      OpeningCase{"LimitsTheWrongWayRound", 10, -10, 0, 10 + kHalf, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraDragTest, DraggingLeftShowsMoreOfTheRightAndTheCameraGlidesThere) {
  CameraRig rig({.startX = 2.0f});
  rig.Start();
  rig.Press(900);
  EXPECT_TRUE(rig.controller->IsDragging());
  rig.MoveTo(500);
  // 400 pixels at one unit per 100 pixels.
  EXPECT_NEAR(rig.TargetX(), 6.0f, kEps);
  rig.MoveTo(700);
  EXPECT_NEAR(rig.TargetX(), 4.0f, kEps);
  rig.Release(700);
  EXPECT_FALSE(rig.controller->IsDragging());
  rig.MoveTo(100);
  EXPECT_NEAR(rig.TargetX(), 4.0f, kEps) << "a released pointer moves nothing";
  rig.Step(400);
  EXPECT_NEAR(rig.X(), 4.0f, 1e-3f);
}

TEST(CameraDragTest, ADragPastTheLeftLimitStopsTheTargetThere) {
  CameraRig rig({.startX = 5.0f});
  rig.Start();
  rig.Press(100);
  rig.MoveTo(1200);  // 11 units to the left wanted, 5.11 allowed
  EXPECT_NEAR(rig.TargetX(), kLow, kEps);
  float last = rig.X();
  for (int i = 0; i < 300; ++i) {
    rig.Step();
    ASSERT_GE(rig.X(), kLow - kEps);
    ASSERT_LE(rig.X(), last + kEps) << "the glide never turns back";
    last = rig.X();
  }
  EXPECT_NEAR(rig.X(), kLow, 1e-3f);
  EXPECT_NEAR(rig.camera->VisibleWorldRect().x, -9.0f, 1e-3f);
}

TEST(CameraDragTest, ASecondPressDuringADragDoesNotRestartItAndReleasingEndsIt) {
  CameraRig rig({.startX = 2.0f});
  rig.Start();
  rig.Press(900);
  rig.MoveTo(800);
  rig.Step(30);  // the camera is on its way
  // Another press reported while the first is held (a second finger on the same pointer).
  rig.Press(600);
  EXPECT_TRUE(rig.controller->IsDragging());
  EXPECT_NEAR(rig.TargetX(), 2.0f + 3.0f, kEps) << "still measured from the first press";
  rig.MoveTo(500);
  EXPECT_NEAR(rig.TargetX(), 2.0f + 4.0f, kEps);
  rig.Release(500);
  EXPECT_FALSE(rig.controller->IsDragging());
  rig.MoveTo(0);
  EXPECT_NEAR(rig.TargetX(), 6.0f, kEps);
}

TEST(CameraDragTest, AReleaseAndANewPressInOneFrameStartANewDragFromThere) {
  CameraRig rig({.startX = 2.0f});
  rig.Start();
  rig.Press(900);
  rig.MoveTo(800);
  rig.Step(400);  // arrived at 3
  rig.h.input.PointerUp({800, 360}).PointerDown({400, 360});
  rig.Step();
  EXPECT_TRUE(rig.controller->IsDragging());
  rig.MoveTo(300);
  EXPECT_NEAR(rig.TargetX(), 3.0f + 1.0f, 1e-3f);
}

TEST(CameraDragTest, ATapInsideOneFrameMovesNothing) {
  CameraRig rig({.startX = 2.0f});
  rig.Start();
  rig.h.input.Click({900, 360});
  rig.Step();
  EXPECT_FALSE(rig.controller->IsDragging());
  rig.MoveTo(100);
  EXPECT_NEAR(rig.TargetX(), 2.0f, kEps);
}

// The glide covers moveSpeed × the fixed step (0.04) of the way each frame, whatever the time
// scale: after n frames, 1 − 0.96^n of the distance.
TEST(CameraDragTest, DraggingWhilePausedGlidesAsInPlay) {
  for (float scale : {0.0f, 1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    CameraRig rig({.startX = 2.0f});
    rig.Start();
    Time::SetTimeScale(scale);
    rig.Press(900);
    rig.MoveTo(400);
    rig.Step(10);
    EXPECT_NEAR(rig.X(), 2.0f + 5.0f * (1.0f - std::pow(0.96f, 10.0f)), 1e-3f);
    Time::SetTimeScale(1.0f);
  }
}

struct KeyCase {
  const char* name;
  float startX;
  std::vector<Key> held;
  Vec2 wheel;
  float timeScale;
  float expected;
};

class KeyTest : public ::testing::TestWithParam<KeyCase> {};

// Keys held for 30 frames of 1/60 s at 10 units per second: 5 units; one wheel notch: 1.5.
TEST_P(KeyTest, KeysAndTheWheelMoveTheTargetInRealTimeWithinTheLimits) {
  const KeyCase& c = GetParam();
  CameraRig rig({.startX = c.startX});
  rig.Start();
  Time::SetTimeScale(c.timeScale);
  for (Key key : c.held)
    rig.h.input.KeyDown(key);
  if (c.wheel != Vec2{}) rig.h.input.Wheel(c.wheel);
  rig.Step(30);
  EXPECT_NEAR(rig.TargetX(), c.expected, 1e-3f);
  Time::SetTimeScale(1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyTest,
    ::testing::Values(KeyCase{"RightArrow", 2, {Key::Right}, {}, 1, 7},
                      KeyCase{"D", 2, {Key::D}, {}, 1, 7},
                      KeyCase{"LeftArrow", 8, {Key::Left}, {}, 1, 3},
                      KeyCase{"A", 8, {Key::A}, {}, 1, 3},
                      KeyCase{"WhilePaused", 2, {Key::Right}, {}, 0, 7},
                      KeyCase{"SpedUp", 2, {Key::Right}, {}, 2, 7},
                      KeyCase{"BothWaysCancel", 2, {Key::Left, Key::D}, {}, 1, 2},
                      KeyCase{"StopsAtTheRightLimit", 8, {Key::Right}, {}, 1, kHigh},
                      KeyCase{"ControlIsForShortcuts", 8, {Key::LeftControl, Key::A}, {}, 1, 8},
                      KeyCase{"WheelTowardsYou", 2, {}, {0, -1}, 1, 3.5f},
                      KeyCase{"WheelAway", 2, {}, {0, 2}, 1, kLow},
                      KeyCase{"WheelTiltedRight", 2, {}, {1, 0}, 1, 3.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPadTest, ShoulderButtonsMoveTheViewAndAPanelWithTheKeyboardKeepsTheKeysForItself) {
  CameraRig rig({.startX = 2.0f});
  rig.Start();
  rig.h.input.PadDown(PadButton::RightShoulder);
  rig.Step(30);
  EXPECT_NEAR(rig.TargetX(), 7.0f, 1e-3f) << "as the right arrow does";
  rig.h.input.PadUp(PadButton::RightShoulder).PadDown(PadButton::LeftShoulder);
  rig.Step(10);
  rig.h.input.PadUp(PadButton::LeftShoulder);
  rig.Step();
  const float before = rig.TargetX();
  EXPECT_LT(before, 7.0f);

  // A panel that holds the keyboard (the pause panel): the arrows and shoulders are its own.
  SceneNode& panel = rig.h.GetScene().CreateNode("Panel");
  panel.AddScript<FocusNavigator>();
  rig.h.input.KeyDown(Key::Right).PadDown(PadButton::RightShoulder);
  rig.Step(30);
  EXPECT_NEAR(rig.TargetX(), before, 1e-3f);
  panel.SetActive(false);
  rig.Step(30);
  EXPECT_GT(rig.TargetX(), before + 1.0f) << "with the panel gone the held keys move it again";
}

// A button at the lower left (screen x 20–220, y 600–700) and a plain label that lets the
// pointer through at the top.
class CameraUiTest : public ::testing::Test {
 protected:
  CameraUiTest() {
    Scene& scene = rig.h.GetScene();
    SceneNode& canvas = scene.CreateNode("Canvas");
    canvas.AddScript<Canvas>();
    button = AddElement(canvas, "Button", {20, 20}, {200, 100})->AddScript<Button>();
    button->onClick.AddListener([this] { ++clicks; });
    Image* label = AddElement(canvas, "Label", {400, 600}, {400, 100})->GetScript<Image>();
    label->raycastTarget = false;
  }
  SceneNode* AddElement(SceneNode& canvas, const char* name, Vec2 at, Vec2 size) {
    SceneNode& node = rig.h.GetScene().CreateNode(name, &canvas);
    auto* rect = node.AddScript<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    node.AddScript<Image>();
    return &node;
  }

  CameraRig rig{{.startX = 2.0f}};
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(CameraUiTest, APressOnAButtonBelongsToTheButtonNotToTheView) {
  rig.Start();
  rig.Press({120, 650});
  EXPECT_FALSE(rig.controller->IsDragging());
  rig.h.input.PointerMove({900, 650});
  rig.Step();
  rig.h.input.PointerUp({120, 650});
  rig.Step();
  EXPECT_NEAR(rig.TargetX(), 2.0f, kEps);
  EXPECT_EQ(clicks, 1);

  // Where the UI lets the pointer through, the press drags the view.
  rig.Press({600, 60});
  EXPECT_TRUE(rig.controller->IsDragging());
  rig.h.input.PointerMove({400, 60});
  rig.Step();
  EXPECT_NEAR(rig.TargetX(), 4.0f, kEps);
  // A drag that ends over the button does not click it.
  rig.h.input.PointerUp({120, 650});
  rig.Step();
  EXPECT_EQ(clicks, 1);
}

struct ScreenCase {
  const char* name;
  PixelSize screen;
};

class UnusableScreenTest : public ::testing::TestWithParam<ScreenCase> {};

// A minimised window (0 or 1 pixel high) or a window 1 pixel wide has no shape to fit the view
// to: the camera stays as it was, with finite numbers, and is fitted again when the window
// comes back.
TEST_P(UnusableScreenTest, TheViewWaitsForAUsableScreen) {
  CameraRig rig({.startX = 4.0f});
  rig.Start(10);
  const Vec3 before = rig.node->Position();
  rig.h.backend.SetOutputSize(GetParam().screen);
  rig.Step(30);
  EXPECT_TRUE(testing::Finite(rig.node->Position()));
  EXPECT_TRUE(testing::Finite(rig.controller->Target()));
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 5.0f);
  EXPECT_NEAR(rig.X(), before.x, kEps);
  EXPECT_TRUE(testing::Finite(rig.camera->ScreenToWorldPoint({0.5f, 0.5f, 10.0f})));

  rig.h.backend.SetOutputSize({1440, 720});
  rig.Step(400);
  EXPECT_NEAR(rig.VisibleWidth(), testing::DesignWidth(5.0f), 1e-3f);
  EXPECT_GE(rig.camera->VisibleWorldRect().x, -9.0f - 1e-3f);
  EXPECT_LE(rig.camera->VisibleWorldRect().x + rig.VisibleWidth(), 19.0f + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableScreenTest,
                         ::testing::Values(ScreenCase{"ZeroHigh", {1280, 0}},
                                           ScreenCase{"OnePixelHigh", {1280, 1}},
                                           ScreenCase{"NothingAtAll", {0, 0}},
                                           ScreenCase{"OnePixelWide", {1, 720}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnusableScreenStartTest, AGameStartedInAOnePixelWindowShowsTheFieldOnceItGrows) {
  CameraRig rig({.screen = {1, 720}, .startX = -20.0f});
  rig.Start(3);
  EXPECT_TRUE(testing::Finite(rig.node->Position()));
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 5.0f);
  rig.h.backend.SetOutputSize({1280, 720});
  rig.Step(400);
  EXPECT_NEAR(rig.X(), kLow, 1e-3f);
}

}  // namespace
}  // namespace rampart
