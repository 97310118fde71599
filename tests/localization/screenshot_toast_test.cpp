// The notice that a screenshot was taken: in the player's language, near the bottom of the
// screen, for a few seconds, fading out at the end.
#include "frontend/screenshot_toast.h"

#include <gtest/gtest.h>

#include "localization/localization_fixture.h"
#include "platform/headless/recording_render_backend.h"

namespace rampart::testing_l10n {
namespace {

class ScreenshotToastTest : public LocalizationTest {
 protected:
  /// One frame at `now` with the toast drawn; its text command, or null.
  const DrawCommand* DrawAt(double now) {
    screen.BeginFrame(Color::Black());
    toast.Draw(screen, now);
    screen.EndFrame();
    return screen.LastFrame().FindText(toast.Text());
  }

  RecordingRenderBackend screen{{800, 600}};
  ScreenshotToast toast;
};

TEST_F(ScreenshotToastTest, SaysSoInThePlayersLanguageForAFewSecondsThenFades) {
  WriteEntries({R"("Key": "Screenshot saved", "text_en": "Screenshot saved",
                   "text_zh": "截图已保存")"});
  SystemLanguage::SetOverride("zh_CN.UTF-8");
  AddManager(true);

  EXPECT_EQ(DrawAt(1.0), nullptr) << "nothing before a shot";
  toast.Show(10.0);
  EXPECT_EQ(toast.Text(), "截图已保存");
  const DrawCommand* shown = DrawAt(10.5);
  ASSERT_NE(shown, nullptr);
  EXPECT_FLOAT_EQ(shown->color.a, 1.0f);
  EXPECT_NEAR(shown->rect.x, 400.0f, 1e-3f) << "centred";
  EXPECT_GT(shown->rect.y, 300.0f) << "in the lower half";
  EXPECT_LT(shown->rect.y + shown->rect.height * 0.5f, 600.0f) << "inside the screen";

  const DrawCommand* fading = DrawAt(10.0 + ScreenshotToast::kShowSeconds - 0.1);
  ASSERT_NE(fading, nullptr);
  EXPECT_LT(fading->color.a, 0.5f);
  EXPECT_EQ(DrawAt(10.0 + ScreenshotToast::kShowSeconds + 0.01), nullptr);
  EXPECT_FALSE(toast.Visible(20.0));
}

TEST_F(ScreenshotToastTest, WithoutATranslationTheKeyItselfIsShown) {
  WriteEntries({R"("Key": "Level", "text_en": "Level")"});
  AddManager(true);
  toast.Show(0.0);
  EXPECT_EQ(toast.Text(), ScreenshotToast::kTextKey);
  EXPECT_NE(DrawAt(0.1), nullptr);
}

}  // namespace
}  // namespace rampart::testing_l10n
