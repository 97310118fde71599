// The six fades on real components in a running scene: smoothstep in scaled game time, one
// step per frame, the exact end value, a paused clock and a target that disappears midway.
#include "frontend/vel_fade.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Starts the routine it is handed in its next every-frame hook, as a caller script would.
class FadeHost : public Script {
 public:
  std::function<Routine()> make;
  void Update() override {
    if (!make) return;
    StartRoutine(make());
    make = nullptr;
  }
};

float Smooth(float t) {
  return 3 * t * t - 2 * t * t * t;
}

class VelFadeTest : public ::testing::Test {
 protected:
  VelFadeTest() {
    loop_.Scenes().Register({"Fades", 0, {[this](Scene& s) {
                               target_ = &s.CreateNode("Target");
                               host_ = s.CreateNode("Host").AddScript<FadeHost>();
                             }}});
    loop_.Scenes().LoadSceneNow("Fades");
  }
  ~VelFadeTest() override { Time::SetTimeScale(1.0f); }

  /// Starts `fade` on the next frame (frame 1); after frame 1 + k the fade stands at
  /// t = k × frame time ÷ duration.
  void Run(std::function<Routine()> fade) {
    host_->make = std::move(fade);
    loop_.Step();
  }
  bool Running() const { return host_->RunningRoutineCount() > 0; }

  ScopedTestServices services_;
  Loop loop_;
  SceneNode* target_ = nullptr;
  FadeHost* host_ = nullptr;
};

// One row per fade: how to make it on the target node and read back the faded colour.
struct FadeKind {
  const char* name;
  std::function<Routine(SceneNode&, float, Color)> start;
  std::function<Color(SceneNode&)> read;
  bool allChannels;  // r, g, b interpolate too (otherwise they jump to the target)
};

const FadeKind kKinds[] = {
    {"FadeImage",
     [](SceneNode& n, float d, Color c) { return VelFade::FadeImage(n.AddScript<Image>(), d, c); },
     [](SceneNode& n) { return n.GetScript<Image>()->color; }, false},
    {"FadeText",
     [](SceneNode& n, float d, Color c) { return VelFade::FadeText(n.AddScript<Text>(), d, c); },
     [](SceneNode& n) { return n.GetScript<Text>()->color; }, false},
    {"FadeSprite",
     [](SceneNode& n, float d, Color c) {
       return VelFade::FadeSprite(n.AddScript<SpriteRenderer>(), d, c);
     },
     [](SceneNode& n) { return n.GetScript<SpriteRenderer>()->material.color; }, false},
    {"FadeSpriteRenderer",
     [](SceneNode& n, float d, Color c) {
       return VelFade::FadeSpriteRenderer(n.AddScript<SpriteRenderer>(), d, c);
     },
     [](SceneNode& n) { return n.GetScript<SpriteRenderer>()->color; }, false},
    {"FadeTexture",
     [](SceneNode& n, float d, Color c) {
       return VelFade::FadeTexture(n.AddScript<SpriteRenderer>(), d, c);
     },
     [](SceneNode& n) { return n.GetScript<SpriteRenderer>()->material.color; }, true},
};

TEST_F(VelFadeTest, EveryColourFadeEasesWithSmoothstepAndEndsExactlyOnTarget) {
  for (const FadeKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    target_->Destroy();
    loop_.Step();
    target_ = &loop_.Scenes().ActiveScene()->CreateNode("Target");
    const Color goal{0.2f, 0.4f, 0.6f, 0.0f};  // starts from opaque white
    SceneNode& node = *target_;
    Run([&] { return kind.start(node, 1.0f, goal); });
    // Frame 1 has set the start step: r, g, b are the target's or still white.
    Color c = kind.read(node);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_FLOAT_EQ(c.r, kind.allChannels ? 1.0f : 0.2f);
    for (const float t : {0.25f, 0.5f, 0.75f}) {
      loop_.Step(15);
      c = kind.read(node);
      EXPECT_NEAR(c.a, 1.0f - Smooth(t), 1e-4f) << t;
      EXPECT_NEAR(c.r, kind.allChannels ? 1.0f - 0.8f * Smooth(t) : 0.2f, 1e-4f) << t;
    }
    loop_.Step(16);
    EXPECT_FALSE(Running());
    EXPECT_EQ(kind.read(node), goal);
  }
}

TEST_F(VelFadeTest, AGroupFadeOfAFifthOfASecondEndsAfterAboutTwelveFrames) {
  auto* group = target_->AddScript<CanvasGroup>();
  group->alpha = 0.0f;
  Run([&] { return VelFade::FadeCanvasGroup(group, 0.2f, 0.8f); });
  loop_.Step(6);  // t = 0.5
  EXPECT_NEAR(group->alpha, 0.4f, 1e-4f);
  loop_.Step(5);
  EXPECT_TRUE(Running());
  EXPECT_LT(group->alpha, 0.8f);
  loop_.Step(2);
  EXPECT_FALSE(Running());
  EXPECT_EQ(group->alpha, 0.8f);
}

TEST_F(VelFadeTest, FadesRunInScaledTime) {
  auto* group = target_->AddScript<CanvasGroup>();
  Time::SetTimeScale(2.0f);
  Run([&] { return VelFade::FadeCanvasGroup(group, 1.0f, 0.0f); });
  loop_.Step(15);  // half a second of real time, a whole second of game time at speed 2
  EXPECT_NEAR(group->alpha, 1.0f - Smooth(0.5f), 1e-4f);
  loop_.Step(16);
  EXPECT_FALSE(Running());
  EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(VelFadeTest, ATimeScaleOfZeroHoldsEveryFade) {
  auto* image = target_->AddScript<Image>();
  auto* group = target_->AddScript<CanvasGroup>();
  host_->make = [&] { return VelFade::FadeImage(image, 1.0f, Color{1, 1, 1, 0}); };
  loop_.Step();
  host_->StartRoutine(VelFade::FadeCanvasGroup(group, 1.0f, 0.0f));
  loop_.Step(30);
  Time::SetTimeScale(0.0f);
  // The group fade moves t on before its frame wait, so the first paused frame still shows the
  // step taken in the last running one; from then on nothing moves.
  loop_.Step();
  const float imageAlpha = image->color.a;
  const float groupAlpha = group->alpha;
  loop_.Step(600);
  EXPECT_EQ(image->color.a, imageAlpha);
  EXPECT_EQ(group->alpha, groupAlpha);
  EXPECT_EQ(host_->RunningRoutineCount(), 2);
  Time::SetTimeScale(1.0f);
  loop_.Step(40);
  EXPECT_FALSE(Running());
  EXPECT_EQ(image->color.a, 0.0f);
  EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(VelFadeTest, AnImageFadingToTransparentTakesItsColourAtOnce) {
  auto* image = target_->AddScript<Image>();
  image->color = {1.0f, 0.0f, 0.0f, 1.0f};
  Run([&] { return VelFade::FadeImage(image, 0.5f, Color{0.0f, 0.0f, 1.0f, 0.0f}); });
  EXPECT_EQ(image->color, (Color{0.0f, 0.0f, 1.0f, 1.0f}));
  loop_.Step();
  EXPECT_LT(image->color.a, 1.0f);
  EXPECT_EQ(image->color.b, 1.0f);
}

TEST_F(VelFadeTest, ATargetDestroyedMidwayEndsTheFadeQuietly) {
  auto* text = target_->AddScript<Text>();
  auto* renderer = target_->AddScript<SpriteRenderer>();
  host_->make = [&] { return VelFade::FadeText(text, 1.0f, Color{0, 0, 0, 0}); };
  loop_.Step();
  host_->StartRoutine(VelFade::FadeTexture(renderer, 1.0f, Color{0, 0, 0, 0}));
  loop_.Step(10);
  ASSERT_EQ(host_->RunningRoutineCount(), 2);
  target_->Destroy();
  loop_.Step(3);
  EXPECT_EQ(host_->RunningRoutineCount(), 0);
}

TEST_F(VelFadeTest, AMissingTargetOrAZeroDurationNeedsNoTime) {
  Run([] { return VelFade::FadeCanvasGroup(nullptr, 1.0f, 1.0f); });
  EXPECT_FALSE(Running());
  auto* group = target_->AddScript<CanvasGroup>();
  Time::SetTimeScale(0.0f);  // not even a paused clock divides by the zero duration
  host_->StartRoutine(VelFade::FadeCanvasGroup(group, 0.0f, 0.25f));
  loop_.Step();
  EXPECT_FALSE(Running());
  EXPECT_EQ(group->alpha, 0.25f);
  EXPECT_EQ(VelFade::Progress(0.5f, -1.0f), VelFade::Progress(0.0f, 0.0f));
}

}  // namespace
}  // namespace rampart
