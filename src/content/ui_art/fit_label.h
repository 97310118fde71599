// FitLabel: keeps a one-line label inside its rectangle by lowering its font size when the text
// (a longer translation, a bigger number, a larger text size setting) would overflow its width,
// or, under a text size above 100 %, grow taller than its rectangle; the authored size times
// the text size is the largest it uses. Looks again only when the text or the text size
// changes.
#pragma once

#include <string>

#include "platform/core/script.h"

namespace rampart {

class Text;

class FitLabel : public Script {
 public:
  /// The label's largest font size (taken from the label on its first frame when 0).
  int maxFontSize = 0;
  /// The smallest font size it shrinks to.
  int minFontSize = 10;

  void OnEnable() override;
  void LateUpdate() override;

  /// The font size that fits text measured `measuredWidth` wide at `fontSize` into `width`.
  static int FittingSize(int fontSize, float measuredWidth, float width, int minSize);
  /// The label's font size for an authored `fontSize` under the text size `scale` (drawn at
  /// size × scale): no wider than `width` for text measured `measuredWidth` wide at
  /// `fontSize`, and, when the scale grows it, no taller than `height` (a label already
  /// taller than its rectangle at 100 % keeps its authored size).
  static int ScaledFittingSize(int fontSize, float scale, float measuredWidth, float width,
                               float height, int minSize);
  /// Height of one line of text per unit of font size (close to what the fonts report).
  static constexpr float kLineHeight = 1.17f;

 private:
  void Fit();

  ScriptRef<Text> label_;
  std::string fitted_;
  float fittedScale_ = 0.0f;
  bool done_ = false;
};

}  // namespace rampart
