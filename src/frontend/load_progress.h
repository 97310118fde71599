// How a scene load's progress is shown: the engine reports a background load from 0 to 0.9
// while it builds the scene and jumps to 1 when the scene takes over, so the bar shows
// progress ÷ 0.9 (clamped to 0 … 1) and the label its whole percent, truncated: 0.6 shows the
// bar at two thirds and "66%", 0.9 or more a full bar and "100%".
#pragma once

#include <string>

namespace rampart {

class Slider;
class Text;

/// The load progress at which the engine waits to activate the scene.
inline constexpr float kLoadProgressEnd = 0.9f;

struct LoadProgressView {
  float fraction = 0.0f;  ///< 0 … 1 of the bar
  std::string text;       ///< "0%" … "100%"
};

/// The bar and label for a load progress (anything not finite counts as 0).
LoadProgressView LoadProgressFor(float progress);

/// Shows the progress on a slider and a label; either may be missing.
void ShowLoadProgress(float progress, Slider* slider, Text* label);

}  // namespace rampart
