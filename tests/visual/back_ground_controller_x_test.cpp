// The parallax background on a running scene: offsets made with fmod from the camera's travel
// or from time, on the tick chosen, each layer by its own factor.
#include "frontend/back_ground_controller_x.h"

#include <gtest/gtest.h>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

class ParallaxTest : public ::testing::Test {
 protected:
  /// A scene with a camera at x = 3 and a background of three layers.
  void Build(bool autoScrolling, Follow timeBase, bool withCamera = true) {
    loop_.Scenes().Register({"Battle", 0, {[=, this](Scene& s) {
                               if (withCamera) {
                                 camera_ = &s.CreateNode("Main Camera");
                                 camera_->SetTag("MainCamera");
                                 camera_->SetPosition({3.0f, 0.0f, -10.0f});
                                 camera_->AddScript<Camera>();
                               }
                               SceneNode& bg = s.CreateNode("Background");
                               controller_ = bg.AddScript<BackGroundControllerX>();
                               controller_->autoScrolling = autoScrolling;
                               controller_->timeBase = timeBase;
                               for (SpriteRenderer*& layer : layers_) {
                                 layer = s.CreateNode("Layer", &bg).AddScript<SpriteRenderer>();
                                 layer->material.mainTextureOffset.y = 0.25f;
                               }
                               controller_->Background = layers_[0];
                               controller_->Midground = layers_[1];
                               controller_->Forceground = layers_[2];
                             }}});
    loop_.Scenes().LoadSceneNow("Battle");
  }
  float Offset(int layer) const { return layers_[layer]->material.mainTextureOffset.x; }
  ~ParallaxTest() override { Time::SetTimeScale(1.0f); }

  ScopedTestServices services_;
  Loop loop_;
  SceneNode* camera_ = nullptr;
  BackGroundControllerX* controller_ = nullptr;
  SpriteRenderer* layers_[3] = {};
};

TEST_F(ParallaxTest, FollowingTheCameraScrollsEachLayerByItsFactorWithFmod) {
  struct Case {
    float cameraTravel;
    float bg, mg, fg;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, 0.0f},    {5.0f, 0.5f, 0.0f, 0.5f},  // fg: fmod(1.5, 1)
      {-5.0f, -0.5f, 0.0f, -0.5f},                            // fmod keeps the sign
      {2.0f, 0.2f, 0.4f, 0.6f},    {-12.0f, -0.2f, -0.4f, -0.6f},
  };
  Build(false, Follow::Update);
  loop_.Step();  // the first frame remembers the camera's start at x = 3
  for (const Case& c : cases) {
    camera_->SetPosition({3.0f + c.cameraTravel, 0.0f, -10.0f});
    loop_.Step();
    EXPECT_NEAR(controller_->ScrollPosition(), c.cameraTravel, 1e-5f);
    EXPECT_NEAR(Offset(0), c.bg, 1e-5f) << c.cameraTravel;
    EXPECT_NEAR(Offset(1), c.mg, 1e-5f) << c.cameraTravel;
    EXPECT_NEAR(Offset(2), c.fg, 1e-5f) << c.cameraTravel;
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(layers_[i]->material.mainTextureOffset.y, 0.25f);
  }
}

TEST_F(ParallaxTest, AutoScrollingEveryFrameAdvancesByScaledFrameTime) {
  Build(true, Follow::Update);
  controller_->autoScrollingSpeed = 2.0f;
  loop_.Step(61);  // the first frame starts; sixty more frames scroll one second
  EXPECT_NEAR(controller_->ScrollPosition(), 2.0f + 2.0f / 60.0f, 1e-4f);
  Time::SetTimeScale(0.0f);
  const float held = Offset(2);
  loop_.Step(30);
  EXPECT_EQ(Offset(2), held);
}

TEST_F(ParallaxTest, AutoScrollingOnThePhysicsStepAdvancesByTheFixedStep) {
  Build(true, Follow::FixedUpdate);
  loop_.Step();  // the first frame's physics steps run before the controller's first frame
  const float start = controller_->ScrollPosition();
  loop_.Step(60);  // one second: fifty steps of 0.02 s
  EXPECT_NEAR(controller_->ScrollPosition() - start, 1.0f, 1e-4f);
  EXPECT_NEAR(Offset(0), BackGroundControllerX::LayerOffset(controller_->ScrollPosition(), 0.1f),
              1e-6f);
  Time::SetTimeScale(0.0f);  // no physics steps while paused
  const float held = controller_->ScrollPosition();
  loop_.Step(30);
  EXPECT_EQ(controller_->ScrollPosition(), held);
}

TEST_F(ParallaxTest, LongScrollsStayWithinOneTextureWidth) {
  Build(true, Follow::Update);
  controller_->autoScrollingSpeed = 1000.0f;
  loop_.Step(600);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GT(Offset(i), -1.0f);
    EXPECT_LT(Offset(i), 1.0f);
  }
}

TEST_F(ParallaxTest, UnassignedLayersAndAMissingCameraAreSkipped) {
  Build(false, Follow::Update, /*withCamera=*/false);
  controller_->Midground = nullptr;
  loop_.Step(5);
  EXPECT_EQ(controller_->ScrollPosition(), 0.0f);
  EXPECT_EQ(Offset(1), 0.0f);
}

}  // namespace
}  // namespace rampart
