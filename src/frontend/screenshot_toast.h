// ScreenshotToast: the short notice that a screenshot was taken ("Screenshot saved" in the
// player's language), drawn by the app over everything, near the bottom of the screen, for a
// few seconds of real time and fading out at the end. It is drawn after the screenshot's own
// pixels were read, so it never shows in the picture it announces.
#pragma once

#include <string>

#include "platform/render/render_backend.h"

namespace rampart {

class ScreenshotToast {
 public:
  /// Seconds the notice stays up, the last kFadeSeconds of them fading.
  static constexpr double kShowSeconds = 2.5;
  static constexpr double kFadeSeconds = 0.5;
  /// The table key of the notice.
  static constexpr const char* kTextKey = "Screenshot saved";

  /// Shows the notice from `now` (seconds of any steady clock), with the text looked up now.
  void Show(double now);
  /// True from Show until kShowSeconds later.
  bool Visible(double now) const;
  /// Draws the notice when it is visible: a dark plate with the text, centred a little above
  /// the bottom edge, sized by the screen's height.
  void Draw(RenderBackend& renderer, double now) const;
  const std::string& Text() const { return text_; }

 private:
  double shownAt_ = 0.0;
  bool shown_ = false;
  std::string text_;
};

}  // namespace rampart
