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
  if (done_ && label->text == fitted_) return;
  if (maxFontSize <= 0) maxFontSize = label->fontSize;
  // Measured at the authored size in canvas units: text width grows in proportion to size.
  UiLayout layout;
  if (!RectTransform::LayoutOf(Node(), layout)) return;
  fitted_ = label->text;
  done_ = true;
  float measured =
      backend->MeasureText(label->text, static_cast<float>(maxFontSize), label->fontStyle).x;
  label->fontSize = FittingSize(maxFontSize, measured, layout.rect.width, minFontSize);
}

int FitLabel::FittingSize(int fontSize, float measuredWidth, float width, int minSize) {
  if (!(measuredWidth > width) || !(width > 0.0f)) return fontSize;
  int fitted = static_cast<int>(std::floor(static_cast<float>(fontSize) * width / measuredWidth));
  return std::clamp(fitted, std::min(minSize, fontSize), fontSize);
}

}  // namespace rampart
