// The main menu while the window changes shape: its home buttons and an open settings panel
// stay on screen at 4:3, 16:10 and 21:9, come back to the very same places at the first shape,
// and a tap at a button's new place still reaches it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "mainmenu/main_menu_fixture.h"
#include "support/screen_rects.h"

namespace rampart {
namespace {

class MenuWindowShapeTest : public MainMenuTest {
 protected:
  /// Screen rectangles of every button shown, by node name.
  std::map<std::string, Rect> ShownButtons() {
    std::map<std::string, Rect> out;
    SceneNode* root = scene().FindNode(kMenuCanvasName, true);
    if (root == nullptr) return out;
    for (Button* button : root->GetScriptsInChildren<Button>()) {
      if (!button->Node().ActiveInScene()) continue;
      out[button->Node().Parent()->Name() + "/" + button->Node().Name()] =
          button->Node().GetScript<RectTransform>()->ScreenRect();
    }
    return out;
  }
  void Resize(PixelSize size) {
    harness.backend.SetOutputSize(size);
    harness.input.Resize(size.width, size.height);
    harness.Step(2);
  }
  void ExpectAllOnScreen(PixelSize size) {
    const std::map<std::string, Rect> buttons = ShownButtons();
    EXPECT_FALSE(buttons.empty());
    for (const auto& [name, r] : buttons) {
      const Rect screen{0.0f, 0.0f, static_cast<float>(size.width),
                        static_cast<float>(size.height)};
      EXPECT_TRUE(testing::Inside(r, screen))
          << name << " at " << testing::Describe(r) << " on " << size.width << "x" << size.height;
    }
  }
};

TEST_F(MenuWindowShapeTest, ResizingKeepsTheHomeButtonsAndAnOpenPanelOnScreenAndInPlace) {
  OpenMenu();
  Run(0.5);
  const std::map<std::string, Rect> before = ShownButtons();
  for (PixelSize size : {PixelSize{800, 600}, PixelSize{1440, 900}, PixelSize{2560, 1080}}) {
    Resize(size);
    ExpectAllOnScreen(size);
  }
  Resize({1280, 720});
  const std::map<std::string, Rect> after = ShownButtons();
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [name, r] : before) {
    const Rect& now = after.at(name);
    EXPECT_NEAR(now.x, r.x, 0.01f) << name;
    EXPECT_NEAR(now.y, r.y, 0.01f) << name;
    EXPECT_NEAR(now.width, r.width, 0.01f) << name;
  }

  // The settings panel, opened at 4:3 and then stretched to 21:9, still takes its taps.
  Resize({800, 600});
  Tap("Home/Settings");
  Run(0.3);
  ASSERT_TRUE(Shown("Settings"));
  Resize({2560, 1080});
  ExpectAllOnScreen({2560, 1080});
  const bool sound = GlobalValue::isSound;
  Tap("Settings/Panel/Sound");
  EXPECT_NE(GlobalValue::isSound, sound);
}

}  // namespace
}  // namespace rampart
