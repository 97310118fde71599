// Shaped text on the SDL renderer: Arabic letters joined and laid out right to left, Devanagari
// vowel signs reordered, with the fonts found by path search. Skipped where the fonts are missing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture_registry.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text.h"

namespace rampart {
namespace {

constexpr uint32_t kBlack = 0x000000ffu;

class SdlShapingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TextureRegistry::Global().Clear();
    std::string error;
    backend = SdlRenderBackend::CreateOffscreen(240, 120, error, DefaultFontOptions());
    ASSERT_NE(backend, nullptr) << error;
    backend->BeginFrame(Color::Black());
  }
  void TearDown() override {
    backend.reset();
    TextureRegistry::Global().Clear();
  }
  // Lit pixels in the columns [x0, x1) of the rows [y0, y1).
  int Lit(int x0, int x1, int y0, int y1) {
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(backend->ReadPixels(px, w, h));
    int n = 0;
    for (int y = y0; y < y1 && y < h; ++y) {
      for (int x = x0; x < x1 && x < w; ++x)
        n += px[static_cast<size_t>(y) * w + x] != kBlack;
    }
    return n;
  }

  std::unique_ptr<SdlRenderBackend> backend;
};

TEST_F(SdlShapingTest, ArabicLettersJoinAndRunRightToLeft) {
  if (DefaultFontOptions().arabic.empty()) GTEST_SKIP() << "no Arabic font installed";
  // Joined, a beh is a narrow initial or medial form; alone it has its full bowl.
  const float alone = backend->MeasureText("ب", 40).x;
  const float joined = backend->MeasureText("ببب", 40).x;
  EXPECT_LT(joined, 2.5f * alone) << "three joined behs are narrower than three alone";

  // Beh then alef: read right to left, the tall alef stands at the left end.
  const Vec2 size = backend->MeasureText("با", 60);
  backend->DrawText("با", 20, 10, 60, Color::White());
  const int mid = 20 + static_cast<int>(size.x / 2);
  const int top = 10 + static_cast<int>(size.y * 0.2f);
  const int xHeight = 10 + static_cast<int>(size.y * 0.45f);
  EXPECT_GT(Lit(20, mid, top, xHeight), 2 * Lit(mid, 20 + static_cast<int>(size.x), top, xHeight))
      << "the alef's stroke above the line is at the left";
}

TEST_F(SdlShapingTest, DevanagariVowelSignsAreReordered) {
  if (DefaultFontOptions().devanagari.empty()) GTEST_SKIP() << "no Devanagari font installed";
  // The vowel sign i follows its consonant in the text but is drawn before it: its hook over
  // the headline stands at the left of कि.
  const Vec2 size = backend->MeasureText("कि", 60);
  backend->DrawText("कि", 20, 10, 60, Color::White());
  const int w = static_cast<int>(size.x);
  const int hookBottom = 10 + static_cast<int>(size.y * 0.2f);
  EXPECT_GT(Lit(20, 20 + w / 3, 10, hookBottom), 20);
  EXPECT_LT(Lit(20 + 2 * w / 3, 20 + w, 10, hookBottom), 5);
}

TEST(FontSearchTest, FindsTheFirstFontThatExistsAndNothingForMissingOnes) {
  EXPECT_EQ(FindFontFile({"truetype/no-such-folder/NoSuchFont.ttf"}), "");
  const std::string dejavu =
      FindFontFile({"truetype/no-such.ttf", "truetype/dejavu/DejaVuSans.ttf"});
  if (dejavu.empty()) GTEST_SKIP() << "DejaVu Sans is not installed";
  EXPECT_NE(dejavu.find("DejaVuSans.ttf"), std::string::npos);
}

}  // namespace
}  // namespace rampart
