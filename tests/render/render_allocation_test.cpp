// The render pass must not allocate once its buffers have grown: sprites (plain, scrolled,
// bent, moving), world debug shapes and a UI with images, labels, a held button and a slider.
// Counted with a global operator new hook in this program.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/scene_node.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/allocation_counter.h"
#include "support/render_harness.h"

using rampart::heap::allocations;
using rampart::heap::counting;

namespace rampart {
namespace {

using testing::RenderHarness;

RectTransform* Element(Scene& scene, SceneNode& parent, Vec2 at, Vec2 size) {
  SceneNode& node = scene.CreateNode("Element", &parent);
  RectTransform* rt = node.AddScript<RectTransform>();
  rt->SetAnchor({0, 0}, size, at);
  return rt;
}

TEST(RenderAllocationTest, SteadyFramesOfSpritesAndUiAllocateNothing) {
  RenderHarness h;
  Scene& scene = h.GetScene();
  scene.CreateNode("Camera").AddScript<Camera>();
  TextureId tex = h.MakeTexture(64, 64);
  std::vector<SpriteRenderer*> sprites;
  for (int i = 0; i < 300; ++i) {
    SceneNode& node = scene.CreateNode("Sprite");
    node.SetPosition({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 5.0f, 0});
    SpriteRenderer* r = node.AddScript<SpriteRenderer>();
    r->sprite = Sprite::WholeTexture(tex, {0.5f, 0.0f});
    r->sortingOrder = (i * 7) % 13;
    if (i % 3 == 1) r->material.mainTextureOffset = {0.3f, 0.1f};
    if (i % 3 == 2) {
      r->material.shader = SpriteShader::Foliage;
      r->material.SetVector("_FoliageShake", {0, 0.5f, 1.1f, 3.5f});
      r->material.SetVector("_FoliageZoneApplicationAndTime", {0.02f, 1, 0, 0});
      r->material.SetVector("_FoliageRotation", {0, 0, 0.02f, 0});
    }
    sprites.push_back(r);
  }
  SceneNode& canvasNode = scene.CreateNode("Canvas");
  canvasNode.AddScript<Canvas>();
  canvasNode.AddScript<CanvasGroup>()->alpha = 0.9f;
  std::vector<Text*> labels;
  for (int i = 0; i < 20; ++i) {
    RectTransform* rt = Element(scene, canvasNode, {40.0f * i, 600}, {120, 40});
    Image* image = rt->Node().AddScript<Image>();
    image->sprite = Sprite::WholeTexture(tex);
    image->type = i % 2 ? ImageType::Filled : ImageType::Sliced;
    image->fillMethod = FillMethod::Radial360;
    image->sliceBorder = {8, 8, 8, 8};
    RectTransform* label = Element(scene, rt->Node(), {0, 0}, {120, 40});
    Text* text = label->Node().AddScript<Text>();
    text->text = "Coins 100 and a few more words";
    text->wrap = true;
    text->outline = true;
    labels.push_back(text);
  }
  RectTransform* buttonRect = Element(scene, canvasNode, {500, 300}, {200, 80});
  buttonRect->Node().AddScript<Image>();
  Button* button = buttonRect->Node().AddScript<Button>();
  int clicks = 0;
  button->onClick.AddListener([&clicks] { ++clicks; });
  RectTransform* sliderRect = Element(scene, canvasNode, {100, 100}, {300, 30});
  Slider* slider = sliderRect->Node().AddScript<Slider>();
  RectTransform* fill = Element(scene, sliderRect->Node(), {0, 0}, {0, 0});
  fill->Node().AddScript<Image>();
  slider->fillRect = fill;

  RenderSystem& rs = scene.GetOrAddSystem<RenderSystem>();
  // The pointer is held on the button, so the pointer pass runs its hit test every frame.
  Input::State().PointerDown(0, {600, 380});
  auto frame = [&](int i) {
    for (int k = 0; k < 300; k += 10) {
      sprites[static_cast<size_t>(k)]->Node().SetPosition(
          {static_cast<float>(k % 20) - 10.0f + 0.01f * static_cast<float>(i % 20),
           static_cast<float>(k / 20) - 5.0f, 0});
    }
    // Changing numbers, as a coin counter shows them (the text keeps its capacity).
    char number[32];
    std::snprintf(number, sizeof number, "Coins %d", 100 + i);
    for (int k = 1; k < 20; k += 2)
      labels[static_cast<size_t>(k)]->text.assign(number);
    slider->SetValue(static_cast<float>(i % 10) / 10.0f);
    rs.DrawDebugLine({0, 0}, {1, static_cast<float>(i % 3)}, Color::Red());
    rs.DrawDebugCircle({0, 0}, 1.0f, Color::Green());
    h.backend.BeginFrame(Color::Black());
    rs.Render();
    h.backend.EndFrame();
    Input::State().NewFrame();
  };
  // The frames repeat every 20, so the recording backend's own buffers have seen the largest.
  for (int i = 0; i < 20; ++i)
    frame(i);
  ASSERT_GT(rs.SpritesDrawn(), 150);
  ASSERT_NE(h.Frame().FindTextContaining("few more"), nullptr);
  ASSERT_NE(h.Frame().FindText("Coins 119"), nullptr);
  ASSERT_TRUE(button->IsPressed());

  allocations = 0;
  counting = true;
  for (int i = 20; i < 140; ++i)
    frame(i);
  counting = false;
  EXPECT_EQ(allocations.load(), 0);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace rampart
