// FitLabel: keeps a one-line label inside its rectangle's width by lowering its font size when
// the text (a longer translation, a bigger number) would overflow; the authored size is the
// largest it uses. Looks again only when the text changes.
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

 private:
  void Fit();

  ScriptRef<Text> label_;
  std::string fitted_;
  bool done_ = false;
};

}  // namespace rampart
