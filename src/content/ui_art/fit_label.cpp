#include "content/ui_art/fit_label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/render/render_backend.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rampart {

void FitLabel::OnEnable() {
  Fit();
}

void FitLabel::LateUpdate() {
  Fit();
}

void FitLabel::Fit() {
  if (!label_) label_ = Node().GetScript<Text>();
  Text* label = label_.Get();
  RenderBackend* backend = Services::Renderer();
  if (label == nullptr || backend == nullptr) return;
  const float scale = Text::SizeScale();
  if (done_ && label->text == fitted_ && scale == fittedScale_) return;
  if (maxFontSize <= 0) maxFontSize = label->fontSize;
  // Measured at the authored size in canvas units: text width grows in proportion to size.
  UiLayout layout;
  if (!RectTransform::LayoutOf(Node(), layout)) return;
  fitted_ = label->text;
  fittedScale_ = scale;
  done_ = true;
  float measured =
      backend->MeasureText(label->text, static_cast<float>(maxFontSize), label->fontStyle).x;
  label->fontSize = ScaledFittingSize(maxFontSize, scale, measured, layout.rect.width,
                                      layout.rect.height, minFontSize);
}

int FitLabel::ScaledFittingSize(int fontSize, float scale, float measuredWidth, float width,
                                float height, int minSize) {
  if (!(scale > 0.0f)) scale = 1.0f;
  // In drawn units the text is measuredWidth × scale wide at fontSize; the fitted size is in
  // authored units, drawn at size × scale.
  int fitted = FittingSize(fontSize, measuredWidth * scale, width, minSize);
  if (scale > 1.0f && height > 0.0f) {
    // The line may grow up to the rectangle's height, never below the authored size's line.
    const float tallest = std::max(height, static_cast<float>(fontSize) * kLineHeight);
    const int byHeight = static_cast<int>(std::floor(tallest / (kLineHeight * scale)));
    fitted = std::min(fitted, std::max(byHeight, std::min(minSize, fontSize)));
  }
  return fitted;
}

int FitLabel::FittingSize(int fontSize, float measuredWidth, float width, int minSize) {
  if (!(measuredWidth > width) || !(width > 0.0f)) return fontSize;
  int fitted = static_cast<int>(std::floor(static_cast<float>(fontSize) * width / measuredWidth));
  return std::clamp(fitted, std::min(minSize, fontSize), fontSize);
}

}  // namespace rampart
