/*
 * Converts a raw load progress into a bar fraction and a percent text, and writes them to
 * whichever widgets exist.
 */
#include "frontend/load_progress.h"

#include <cmath>

#include "platform/base/math.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {

LoadProgressView LoadProgressFor(float progress) {
  LoadProgressView view;
  // A progress of 0.45 gives 0.5 and "50%". The finite test comes first because clamping cannot be
  // relied on to remove a NaN.
  view.fraction = std::isfinite(progress) ? math::Clamp01(progress / kLoadProgressEnd) : 0.0f;
  view.text = std::to_string(math::SaturatingTruncate(view.fraction * 100.0f)) + "%";
  return view;
}

void ShowLoadProgress(float progress, Slider* slider, Text* label) {
  const LoadProgressView view = LoadProgressFor(progress);
  if (slider != nullptr) slider->SetValue(view.fraction);
  if (label != nullptr && label->text != view.text) label->text = view.text;
}

}  // namespace rampart
