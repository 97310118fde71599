/*
 * Draws the title picture each GUI pass while a coroutine waits and then loads the next scene. The
 * two share only progress_: it stays at -1 until the load is running, and Draw leaves out the bar
 * for a negative value. Draw is static and takes all it needs as arguments, so it works without a
 * script instance.
 */
#include "frontend/splash_screen.h"

#include <algorithm>
#include <string>

#include "platform/engine/services.h"
#include "platform/render/render_backend.h"

namespace rampart {

void SplashScreen::Start() {
  if (!sceneLoad.empty()) (void)StartRoutine(LoadAfterDelay());
}

Routine SplashScreen::LoadAfterDelay() {
  co_await Wait(delay);
  SceneManager* scenes = SceneManager::Current();
  if (!scenes) co_return;
  load_ = scenes->LoadSceneAsync(sceneLoad);
  // If no load was started, progress_ is still -1 and the picture stays up without a bar.
  if (!load_) co_return;
  while (!load_->IsDone()) {
    // A load progress of 0.9 already fills the bar: 0.45 shows as 0.5, and anything above 0.9 is
    // clamped to 1.
    progress_ = std::clamp(load_->Progress() / 0.9f, 0.0f, 1.0f);
    co_await NextFrame();
  }
}

void SplashScreen::OnGUI() {
  if (RenderBackend* r = Services::Renderer()) {
    Draw(*r, title, progress_);
  }
}

void SplashScreen::Draw(RenderBackend& r, std::string_view title, float progress,
                        std::string_view caption) {
  PixelSize size = r.OutputSize();
  const float w = static_cast<float>(size.width);
  const float h = static_cast<float>(size.height);
  // Sky: bands from deep blue at the top to a warm horizon.
  const int bands = 90;
  for (int i = 0; i < bands; ++i) {
    // Dividing by bands - 1 makes the last band, 89 / 89, reach the full horizon colour.
    float t = static_cast<float>(i) / (bands - 1);
    Color c = Color::Lerp(Color::Hex(0x1d3b6e), Color::Hex(0xf2b56b), t);
    // The extra pixel of height overlaps the next band, so fractional edges leave no gaps.
    r.FillRect({0, h * i / bands, w, h / bands + 1}, c);
  }
  r.FillRect({0, h * 0.78f, w, h * 0.22f}, Color::Hex(0x3b5b2a));
  float titleSize = h * 0.14f;
  // A shadow offset by 3 pixels, drawn first so that the title covers it.
  r.DrawText(title, w * 0.5f + 3, h * 0.36f + 3, titleSize, Color::Black().WithAlpha(0.4f),
             TextAlign::Center, FontStyle::Bold);
  r.DrawText(title, w * 0.5f, h * 0.36f, titleSize, Color::Hex(0xfff4d6), TextAlign::Center,
             FontStyle::Bold);
  if (progress < 0.0f) return;
  progress = std::min(progress, 1.0f);
  Rect bar{w * 0.3f, h * 0.62f, w * 0.4f, h * 0.035f};
  r.FillRect(bar, Color::Black().WithAlpha(0.5f));
  r.FillRect({bar.x, bar.y, bar.width * progress, bar.height}, Color::Hex(0xffd24a));
  r.DrawRectOutline(bar, Color::Hex(0xfff4d6), 2.0f);
  // The cast truncates, so 0.999 reads 99% and 100% appears only at a full bar.
  std::string label = std::to_string(static_cast<int>(progress * 100)) + "%";
  if (!caption.empty()) label = std::string(caption) + "  " + label;
  r.DrawText(label, w * 0.5f, bar.y + bar.height * 2.2f, h * 0.04f, Color::Hex(0xfff4d6),
             TextAlign::Center);
}

}  // namespace rampart
