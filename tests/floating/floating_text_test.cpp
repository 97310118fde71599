// Floating texts with the recording renderer: a text stays over its world point while the camera
// moves, rises, fades and switches off; the font size, colour and record forms; its failure
// paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "battle/floating_text_manager.h"
#include "battle/global_value.h"
#include "battle/menu_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/battlefield_builder.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

class FloatingTextTest : public ::testing::Test {
 protected:
  FloatingTextTest() {
    Time::SetTimeScale(1.0f);
    Scene& s = harness.GetScene();
    SceneNode& cam = s.CreateNode("Main Camera");
    cam.SetTag("MainCamera");
    cam.SetPosition({0.0f, 0.0f, -10.0f});
    camera = cam.AddScript<Camera>();
    ui = &s.CreateNode("UI");
    ui->AddScript<Canvas>();
    manager = &AddFloatingTexts(s);
    harness.Step();  // the pool builds its clones
  }
  ~FloatingTextTest() override { Time::SetTimeScale(1.0f); }

  std::vector<FloatingText*> Shown() { return harness.GetScene().FindScripts<FloatingText>(); }
  Vec2 ScreenOf(Vec2 world) { return camera->WorldToScreenPoint({world.x, world.y, 0.0f}).XY(); }
  // The text command of that text drawn last in the last frame (over its outline), or null.
  const DrawCommand* Drawn(std::string_view text) {
    const DrawCommand* found = nullptr;
    for (const DrawCommand& c : harness.Frame().Commands()) {
      if (c.type == DrawType::Text && harness.Frame().Text(c) == text) found = &c;
    }
    return found;
  }

  testing::RenderHarness harness;
  LogCapture log;
  Camera* camera = nullptr;
  SceneNode* ui = nullptr;
  FloatingTextManager* manager = nullptr;
};

TEST_F(FloatingTextTest, ATextStaysOverItsWorldPointWhileTheCameraMoves) {
  manager->ShowText("7", {0.0f, 1.0f}, Color::Red(), {2.0f, 0.5f});
  const Vec2 point{2.0f, 1.5f};
  ASSERT_EQ(Shown().size(), 1u);
  FloatingText* text = Shown()[0];
  EXPECT_EQ(text->Node().Parent(), ui);
  EXPECT_EQ(text->CurrentPos(), point);
  auto* rect = text->Node().GetScript<RectTransform>();
  // Placed at once, before any frame has run.
  EXPECT_NEAR(rect->ScreenPosition().x, ScreenOf(point).x, 0.01f);
  EXPECT_NEAR(rect->ScreenPosition().y, ScreenOf(point).y, 0.01f);

  for (int frame = 0; frame < 20; ++frame) {
    SCOPED_TRACE(frame);
    camera->Node().Translate({0.15f, -0.05f, 0.0f});
    harness.Step();
    const Vec2 expected = ScreenOf(point);
    EXPECT_NEAR(rect->ScreenPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(rect->ScreenPosition().y, expected.y, 0.01f);
    // What is drawn follows too: the centred label stays over the point's screen x.
    const DrawCommand* drawn = Drawn("7");
    ASSERT_NE(drawn, nullptr);
    EXPECT_NEAR(drawn->rect.x, expected.x, 1.0f);
  }
  // The camera went 3 units right: the point is 3 units' worth of pixels left of centre + 2.
  const float pixelsPerUnit = static_cast<float>(camera->PixelHeight()) / (2.0f * 5.0f);
  EXPECT_NEAR(ScreenOf(point).x, 640.0f + (2.0f - 3.0f) * pixelsPerUnit, 0.5f);
}

TEST_F(FloatingTextTest, ATextRisesFadesAndSwitchesItselfOff) {
  manager->ShowText("42", {0.0f, 0.0f}, Color::White(), {0.0f, 0.0f});
  FloatingText* text = Shown()[0];
  auto* motion = text->Node().GetScript<FloatingTextMotion>();
  ASSERT_NE(motion, nullptr);
  const float startY = motion->label.Get()->anchoredPosition.y;
  harness.Step(15);  // a quarter of a second
  EXPECT_GT(motion->label.Get()->anchoredPosition.y, startY);
  EXPECT_FLOAT_EQ(motion->group.Get()->alpha, 1.0f);
  harness.Step(30);  // three quarters
  EXPECT_GT(motion->group.Get()->alpha, 0.0f);
  EXPECT_LT(motion->group.Get()->alpha, 1.0f);
  harness.Step(16);
  EXPECT_FALSE(text->Node().ActiveSelf());
  EXPECT_EQ(Drawn("42"), nullptr);
}

TEST_F(FloatingTextTest, FontSizeColourAndTheRecordForm) {
  manager->ShowText("a", {0.0f, 0.0f}, Color::Green(), {0.0f, 0.0f}, 30);
  manager->ShowText("b", {0.0f, 0.0f}, Color::Green(), {0.0f, 0.0f});
  FloatingTextParameter para;
  para.message = "c";
  para.localTextOffset = {1.0f, -2.0f};
  para.textColor = Color::Red();
  para.fontSize = 50;  // the record form always uses the default size
  manager->ShowText(para, {3.0f, 3.0f});
  std::vector<FloatingText*> texts = Shown();
  ASSERT_EQ(texts.size(), 3u);
  auto label = [](FloatingText* t) { return t->floatingText.Get(); };
  EXPECT_EQ(label(texts[0])->fontSize, 30);
  EXPECT_EQ(label(texts[1])->fontSize, texts[1]->defaultFontSize);
  EXPECT_EQ(label(texts[2])->text, "c");
  EXPECT_EQ(label(texts[2])->color, Color::Red());
  EXPECT_EQ(label(texts[2])->fontSize, texts[2]->defaultFontSize);
  EXPECT_EQ(texts[2]->CurrentPos(), (Vec2{4.0f, 1.0f}));
  // The default record: "MESSAGE" one unit up in the yellow.
  const FloatingTextParameter defaults;
  EXPECT_EQ(defaults.message, "MESSAGE");
  EXPECT_EQ(defaults.localTextOffset, (Vec2{0.0f, 1.0f}));
  EXPECT_EQ(defaults.textColor, (Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}));
}

TEST_F(FloatingTextTest, ATextTakenBackFromThePoolStartsAfresh) {
  for (int i = 0; i < kFloatingTextPoolSize; ++i) {
    manager->ShowText(std::to_string(i), {0.0f, 0.0f}, Color::White(), {0.0f, 0.0f});
  }
  harness.Step(40);
  // The oldest text, still showing, is handed out again and its animation starts over.
  manager->ShowText("again", {0.0f, 0.0f}, Color::White(), {1.0f, 1.0f});
  std::vector<FloatingText*> texts = Shown();
  ASSERT_EQ(texts.size(), static_cast<size_t>(kFloatingTextPoolSize));
  FloatingText* reused = nullptr;
  for (FloatingText* t : texts) {
    if (t->floatingText.Get()->text == "again") reused = t;
  }
  ASSERT_NE(reused, nullptr);
  EXPECT_FLOAT_EQ(reused->Node().GetScript<FloatingTextMotion>()->Elapsed(), 0.0f);
  harness.Step(25);
  EXPECT_TRUE(reused->Node().ActiveSelf());
  EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(FloatingTextTest, TextsGoUnderTheBattleMenuWhenThereIsOne) {
  SceneNode& menuNode = harness.GetScene().CreateNode("Menu");
  menuNode.AddScript<Canvas>();
  menuNode.AddScript<MenuManager>();
  manager->ShowText("m", {0.0f, 0.0f}, Color::White(), {0.0f, 0.0f});
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->Node().Parent(), &menuNode);
}

TEST_F(FloatingTextTest, AMissingOrUnpooledTemplateShowsNothing) {
  TemplateRef pooled = manager->FloatingText;
  manager->FloatingText = nullptr;
  manager->ShowText("x", {0.0f, 0.0f}, Color::White(), {0.0f, 0.0f});
  EXPECT_EQ(log.Count("Need place FloatingText to GameManage object"), 1);

  manager->FloatingText = MakeTemplate("UnpooledText", [](SceneNode& root) {
    root.AddScript<RectTransform>();
    root.AddScript<FloatingText>();
  });
  manager->ShowText("y", {0.0f, 0.0f}, Color::White(), {0.0f, 0.0f});
  EXPECT_TRUE(log.ContainsFragment(
      "[Ruvo_SpawnSystem.GetNextPoolObject()] Object hasn't been preloaded: UnpooledText"));
  harness.Step();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(Drawn("x"), nullptr);
  EXPECT_EQ(Drawn("y"), nullptr);
}

}  // namespace
}  // namespace rampart
