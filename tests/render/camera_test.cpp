// Camera projection between world and screen, and the choice of the main camera.
#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/render/camera.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

using testing::RenderHarness;

// A row gives the window in pixels, the camera's half height in world units, and a world point
// with the pixel it must land on. Pixels count from the top left, so the top left corner of the
// view is (0, 0).
struct ProjectionCase {
  const char* name;
  PixelSize output;
  float size;
  Vec2 cameraAt;
  Vec2 world;
  Vec2 screen;
};

class CameraProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(CameraProjectionTest, MapsWorldToScreenPixelsAndBack) {
  const ProjectionCase& c = GetParam();
  RenderHarness h(c.output);
  SceneNode& node = h.GetScene().CreateNode("Camera");
  // Ten units in front of the z = 0 plane, which is why the projected point must report a depth of
  // 10 below.
  node.SetPosition({c.cameraAt.x, c.cameraAt.y, -10.0f});
  Camera* camera = node.AddScript<Camera>();
  camera->orthographicSize = c.size;

  Vec3 s = camera->WorldToScreenPoint({c.world.x, c.world.y, 0.0f});
  EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
  EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
  EXPECT_NEAR(s.z, 10.0f, 1e-5f);
  // The z passed in is the distance from the camera, not a world z: -10 + 10 brings the point back
  // to z = 0.
  Vec3 back = camera->ScreenToWorldPoint({s.x, s.y, 10.0f});
  EXPECT_NEAR(back.x, c.world.x, 1e-4f);
  EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  EXPECT_NEAR(back.z, 0.0f, 1e-5f);
}

// 720 px high and half height 5: 72 px per unit; y grows downwards on screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraProjectionTest,
    ::testing::Values(
        ProjectionCase{"CentreOfView", {1280, 720}, 5.0f, {0, 0}, {0, 0}, {640, 360}},
        ProjectionCase{"UpRightOfCentre", {1280, 720}, 5.0f, {0, 0}, {1, 1}, {712, 288}},
        ProjectionCase{"MovedCamera", {1280, 720}, 5.0f, {3, -1}, {3, -1}, {640, 360}},
        ProjectionCase{"TopLeftCorner", {1280, 720}, 5.0f, {0, 0}, {-640.0f / 72, 5}, {0, 0}},
        ProjectionCase{"WideWindow", {2560, 1280}, 2.5f, {1, 0}, {2, 2.5f}, {1280 + 256, 0}},
        ProjectionCase{"PhoneShape", {1440, 720}, 2.5f, {0, 0}, {-1, -1}, {720 - 144, 360 + 144}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, VisibleAreaFollowsTheOutputShape) {
  RenderHarness h({2560, 1280});
  SceneNode& node = h.GetScene().CreateNode("Camera");
  Camera* camera = node.AddScript<Camera>();
  // The half width of 2.5 × 16/9 held on a 2:1 screen needs a half height of 2.22.
  camera->orthographicSize = 2.5f * (1280.0f / 720.0f) / 2.0f;
  EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
  Rect view = camera->VisibleWorldRect();
  EXPECT_NEAR(view.width, 2.0f * 2.5f * 16.0f / 9.0f, 1e-4f);
  EXPECT_NEAR(view.height, 2.0f * 2.5f * 16.0f / 18.0f, 1e-4f);
  // Viewport corners are the view's corners.
  Vec3 topRight = camera->ViewportToWorldPoint({1, 1, 0});
  EXPECT_NEAR(topRight.x, view.x + view.width, 1e-4f);
  EXPECT_NEAR(topRight.y, view.y + view.height, 1e-4f);
  // The rectangle's x and y are its lower left corner, because viewport y grows upwards, unlike
  // screen y.
  Vec3 v = camera->WorldToViewportPoint({view.x, view.y, 0});
  EXPECT_NEAR(v.x, 0.0f, 1e-5f);
  EXPECT_NEAR(v.y, 0.0f, 1e-5f);
}

TEST(CameraTest, ANonPositiveSizeFallsBackToTheDefaultWithOneWarning) {
  RenderHarness h;
  LogCapture log;
  Camera* camera = h.GetScene().CreateNode("Camera").AddScript<Camera>();
  // Zero cannot give a scale, since pixels per unit are half the window height over this size. The
  // expected 72 is 360 ÷ 5, the default half height.
  camera->orthographicSize = 0.0f;
  Vec3 s = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_NEAR(s.x, 640.0f + 72.0f, 1e-3f);
  // The size is still zero here, so this second projection takes the fallback again but must not
  // log again.
  camera->WorldToScreenPoint({2, 0, 0});
  int warnings = 0;
  for (const LogEntry& e : log.Entries())
    warnings += e.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST(CameraTest, MainPrefersTheTaggedCameraAndForgetsDisabledOnes) {
  RenderHarness h;
  Scene& scene = h.GetScene();
  // With no camera in the scene the answer is null, so callers have to check for it.
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* first = scene.CreateNode("First").AddScript<Camera>();
  EXPECT_EQ(Camera::Main(), first);
  SceneNode& tagged = scene.CreateNode("Main");
  tagged.SetTag("MainCamera");
  // Created second, yet it takes over from the first: the tag outweighs creation order.
  Camera* main = tagged.AddScript<Camera>();
  EXPECT_EQ(Camera::Main(), main);
  EXPECT_EQ(Camera::MainIn(scene), main);
  // This switches off the whole node, while the first camera below loses only its component.
  // Either way must drop a camera from the choice.
  tagged.SetActive(false);
  EXPECT_EQ(Camera::Main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraTest, ScreenFallsBackToTheDesignSizeWithoutARenderer) {
  // A size unlike the 1280 × 720 fallback, so the two checks cannot pass on the same value.
  RenderHarness h({800, 600});
  EXPECT_EQ(Screen::Size(), (PixelSize{800, 600}));
  Services::SetRenderer(nullptr);
  EXPECT_EQ(Screen::Size(), (PixelSize{1280, 720}));
}

}  // namespace
}  // namespace rampart
