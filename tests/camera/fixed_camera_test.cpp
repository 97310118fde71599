// The visible width held on every screen shape by FixedCamera and GameMode's design resolution.
#include "battle/fixed_camera.h"

#include <gtest/gtest.h>

#include "camera/camera_rig.h"

namespace rampart {
namespace {

using testing::CameraRig;
using testing::DesignWidth;

struct ShapeCase {
  const char* name;
  PixelSize screen;
  float expectedSize;
};

class FixedCameraShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// orthographicSize 2.5 at the design resolution 1280 × 720: the half width 2.5 × 16/9 is held.
TEST_P(FixedCameraShapeTest, HoldsTheDesignWidthOnEveryScreenShape) {
  const ShapeCase& c = GetParam();
  CameraRig rig({.screen = c.screen, .fixedSize = 2.5f, .limitLeft = -100, .limitRight = 100});
  rig.Start();
  EXPECT_NEAR(rig.fixed->fixedWidth, 2.5f * 16.0f / 9.0f, 1e-5f);
  EXPECT_NEAR(rig.camera->orthographicSize, c.expectedSize, 1e-3f);
  EXPECT_NEAR(rig.VisibleWidth(), DesignWidth(2.5f), 1e-3f);
  EXPECT_NEAR(rig.controller->CameraHalfWidth(), 2.5f * 16.0f / 9.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedCameraShapeTest,
    ::testing::Values(ShapeCase{"Design", {1280, 720}, 2.5f},
                      ShapeCase{"TwoToOne", {1440, 720}, 2.2222f},  // 2.5 × 16/9 ÷ 2
                      ShapeCase{"FullScreenSixteenByTen", {1680, 1050}, 2.7778f},
                      ShapeCase{"FourByThree", {800, 600}, 3.3333f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedCameraTest, WithoutAGameModeTheCameraKeepsItsSize) {
  CameraRig rig({.screen = {1440, 720}, .gameMode = false, .cameraSize = 4.0f});
  rig.Start(3);
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 4.0f);
  EXPECT_FLOAT_EQ(rig.fixed->fixedWidth, 0.0f);
}

TEST(FixedCameraTest, ResizingTheWindowFitsTheCameraAgain) {
  CameraRig rig({.limitLeft = -100, .limitRight = 100});
  rig.Start();
  EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 5.0f);
  rig.h.backend.SetOutputSize({1440, 720});
  rig.Step();
  EXPECT_NEAR(rig.camera->orthographicSize, 5.0f * 16.0f / 9.0f / 2.0f, 1e-4f);
  EXPECT_NEAR(rig.VisibleWidth(), DesignWidth(5.0f), 1e-3f);
}

// The first frames of the battle camera on a 2:1 window: fitted before the controller keeps
// the view inside the field, so the view opens at the left limit without a glide.
TEST(FixedCameraTest, TheViewOpensAtTheLeftLimitOnAWideWindow) {
  CameraRig rig({.screen = {1440, 720}, .startX = -0.1111f});
  rig.Start();
  EXPECT_NEAR(rig.TargetX(), -9.0f + 5.0f * 16.0f / 9.0f, 1e-3f);
  rig.Step(60);
  EXPECT_NEAR(rig.camera->VisibleWorldRect().x, -9.0f, 1e-3f);
}

// Holding the bottom edge: a 21:9 view, shorter than the design's, loses its missing height at
// the top only; taller views (4:3) and the design stay centred on the camera.
TEST(FixedCameraTest, HoldingTheBottomEdgeShiftsOnlyViewsShorterThanTheDesign) {
  struct Case {
    PixelSize screen;
    float shift;
  };
  const float designBottom = 0.4f - 5.0f;
  for (Case c : {Case{{2560, 1080}, 5.0f * 16.0f / 9.0f * 1080.0f / 2560.0f - 5.0f},
                 Case{{1280, 720}, 0.0f}, Case{{800, 600}, 0.0f}}) {
    CameraRig rig({.screen = c.screen, .limitLeft = -100, .limitRight = 100});
    rig.fixed->holdBottomEdge = true;
    rig.Start();
    EXPECT_NEAR(rig.camera->viewShift.y, c.shift, 1e-4f) << c.screen.width;
    EXPECT_NEAR(rig.VisibleWidth(), DesignWidth(5.0f), 1e-3f);
    const Rect view = rig.camera->VisibleWorldRect();
    if (c.shift < 0.0f) {
      EXPECT_NEAR(view.y, designBottom, 1e-4f);
    }
    EXPECT_NEAR(rig.node->Position().y, 0.4f, 1e-6f) << "the node itself stays";
  }
  // Resized back to the design shape, the shift goes.
  CameraRig rig({.screen = {2560, 1080}, .limitLeft = -100, .limitRight = 100});
  rig.fixed->holdBottomEdge = true;
  rig.Start();
  rig.h.backend.SetOutputSize({1280, 720});
  rig.Step();
  EXPECT_FLOAT_EQ(rig.camera->viewShift.y, 0.0f);
}

TEST(FixedCameraTest, AResolutionWithNoShapeFallsBackToTheDesignShape) {
  CameraRig rig({.screen = {1440, 720}, .fixedSize = 2.5f});
  rig.mode->resolution = {1280.0f, 0.0f};
  rig.Start();
  EXPECT_NEAR(rig.camera->orthographicSize, 2.2222f, 1e-3f);
  EXPECT_TRUE(rig.log.ContainsFragment("has no usable shape"));
}

}  // namespace
}  // namespace rampart
