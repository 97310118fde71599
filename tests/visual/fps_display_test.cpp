// The frame-time read-out: its first-frame settings, the smoothing of real frame time, the
// formatted text and where it is drawn; and that only a developer's game carries it.
#include "frontend/fps_display.h"

#include <gtest/gtest.h>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/headless/recording_render_backend.h"

namespace rampart {
namespace {

// Screen mode, renderer and target frame rate are program-wide, so the fixture puts them back for
// the next test.
class FPSDisplayTest : public ::testing::Test {
 protected:
  FPSDisplayTest() { ScreenMode::Reset(); }
  ~FPSDisplayTest() override {
    ScreenMode::Reset();
    // A test's local renderer is already gone when this runs, and the loop is destroyed only after
    // this body, so the pointer has to be cleared here.
    Services::SetRenderer(nullptr);
    Time::SetTargetFrameRate(-1);
  }
  FPSDisplay& Build() {
    loop_.Scenes().Register({"Menu", 0, {[this](Scene& s) {
                               // Developer mode must be on before the call below; otherwise it
                               // returns null and Build would dereference that.
                               Services::SetDeveloperMode(true);
                               display_ = FPSDisplay::AddIfDeveloperMode(s);
                             }}});
    loop_.Scenes().LoadSceneNow("Menu");
    return *display_->GetScript<FPSDisplay>();
  }

  ScopedTestServices services_;
  Loop loop_;
  SceneNode* display_ = nullptr;
};

TEST_F(FPSDisplayTest, FirstFrameAsksForFullScreenAtItsResolutionAndSetsTheFrameRate) {
  std::optional<ScreenMode::Request> applied;
  ScreenMode::SetHandler([&](const ScreenMode::Request& r) { applied = r; });
  FPSDisplay& display = Build();
  display.resolution = {1920.9f, 1080.2f};
  display.setFPS = 30;
  EXPECT_FALSE(applied.has_value());  // nothing before the first frame
  loop_.Step();
  ASSERT_TRUE(applied.has_value());
  // The fractions are cut off, not rounded: 1920.9 becomes 1920.
  EXPECT_EQ(applied->width, 1920);
  EXPECT_EQ(applied->height, 1080);
  EXPECT_TRUE(applied->fullScreen);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
  EXPECT_TRUE(display_->IsPersistent());
}

TEST_F(FPSDisplayTest, SmoothsRealFrameTimeWhateverTheTimeScale) {
  FPSDisplay& display = Build();
  // With the clock paused, only real frame time can move the smoothed value.
  Time::SetTimeScale(0.0f);
  loop_.Step();
  // Right after start the smoothed time is a tenth of a frame: a very large rate.
  EXPECT_NEAR(display.SmoothedDeltaTime(), 0.1f / 60.0f, 1e-6f);
  EXPECT_EQ(FPSDisplay::FormatReadout(display.SmoothedDeltaTime()), "1.7 ms (600 fps)");
  loop_.Step(300);
  // The destructor leaves the time scale alone, so it is restored here.
  Time::SetTimeScale(1.0f);
  EXPECT_NEAR(display.SmoothedDeltaTime(), 1.0f / 60.0f, 1e-5f);
  EXPECT_EQ(FPSDisplay::FormatReadout(display.SmoothedDeltaTime()), "16.7 ms (60 fps)");
}

TEST_F(FPSDisplayTest, FormatsTheReadout) {
  EXPECT_EQ(FPSDisplay::FormatReadout(1.0f / 60.0f), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::FormatReadout(0.05f), "50.0 ms (20 fps)");
  // A zero time gets the infinity sign in place of a rate.
  EXPECT_EQ(FPSDisplay::FormatReadout(0.0f), "0.0 ms (\u221e fps)");
}

TEST_F(FPSDisplayTest, DrawsTwoLabelsSizedByTheScreenHeight) {
  RecordingRenderBackend renderer({1000, 550});
  Services::SetRenderer(&renderer);
  FPSDisplay& display = Build();
  loop_.Step(2);
  const DrawList& frame = renderer.CurrentFrame();
  const DrawCommand* readout = frame.FindTextContaining(" fps)");
  const DrawCommand* size = frame.FindText("1000x550");
  ASSERT_NE(readout, nullptr);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(readout->rect.x, 0.0f);
  // A quarter of the 1000 pixel width.
  EXPECT_EQ(size->rect.x, 250.0f);
  EXPECT_EQ(size->rect.y, 0.0f);
  EXPECT_EQ(size->pixelSize, 11.0f);  // 550 × 2 ÷ 100 in whole numbers
  EXPECT_EQ(size->color, (Color{0.0f, 0.0f, 0.5f, 1.0f}));
  display.showInfor = false;
  // A fresh frame, so the null below is about this step and not labels recorded earlier. The
  // references into the old frame are not used after this.
  renderer.BeginFrame(Color::Black());
  loop_.Step();
  EXPECT_EQ(renderer.CurrentFrame().FindTextContaining(" fps)"), nullptr);
}

TEST(FPSDisplayPlacementTest, OnlyADevelopersGameCarriesTheReadout) {
  ScopedTestServices services;
  Scene scene("Menu", 1);
  // The off case comes first because both share one scene; a read-out added earlier would still be
  // found.
  Services::SetDeveloperMode(false);
  EXPECT_EQ(FPSDisplay::AddIfDeveloperMode(scene), nullptr);
  EXPECT_EQ(scene.FindScript<FPSDisplay>(), nullptr);
  Services::SetDeveloperMode(true);
  ASSERT_NE(FPSDisplay::AddIfDeveloperMode(scene), nullptr);
  EXPECT_NE(scene.FindScript<FPSDisplay>(), nullptr);
}

}  // namespace
}  // namespace rampart
