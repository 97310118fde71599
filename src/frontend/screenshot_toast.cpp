#include "frontend/screenshot_toast.h"

#include <algorithm>

#include "frontend/pelmo_localized_text.h"

namespace rampart {
namespace {
constexpr Color kPlate = Color::Hex(0x101820, 0.8f);
constexpr Color kInk = Color::Hex(0xfff4d6);
// The text is a thirtieth of the screen high (never below a readable size); the plate leaves
// half a line around it and sits a tenth of the screen above the bottom edge.
constexpr float kTextPerHeight = 1.0f / 30.0f;
constexpr float kMinTextPixels = 14.0f;
constexpr float kBottomGap = 0.1f;
}  // namespace

void ScreenshotToast::Show(double now) {
  shownAt_ = now;
  shown_ = true;
  text_ = PelmoLocalizedText::GetLocalizedValue(kTextKey);
}

bool ScreenshotToast::Visible(double now) const {
  return shown_ && now >= shownAt_ && now < shownAt_ + kShowSeconds;
}

void ScreenshotToast::Draw(RenderBackend& renderer, double now) const {
  if (!Visible(now)) return;
  const double left = shownAt_ + kShowSeconds - now;
  const float alpha = static_cast<float>(std::min(1.0, left / kFadeSeconds));
  const PixelSize screen = renderer.OutputSize();
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  const float size = std::max(kMinTextPixels, h * kTextPerHeight);
  const Vec2 text = renderer.MeasureText(text_, size, FontStyle::Bold);
  const float padding = size * 0.5f;
  const Vec2 centre{w * 0.5f, h * (1.0f - kBottomGap) - text.y * 0.5f - padding};
  renderer.FillRect({centre.x - text.x * 0.5f - padding, centre.y - text.y * 0.5f - padding,
                     text.x + 2.0f * padding, text.y + 2.0f * padding},
                    kPlate.WithAlpha(kPlate.a * alpha));
  renderer.DrawText(text_, centre.x, centre.y, size, kInk.WithAlpha(alpha), TextAlign::Center,
                    FontStyle::Bold);
}

}  // namespace rampart
