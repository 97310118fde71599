// Graphic: the base of UI elements that draw (Image, Text). The drawn colour is `color` times
// the tint of a control that uses this graphic (a button's pressed tint) times the alpha of
// the canvas groups above it.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/ui/rect_transform.h"

namespace rampart {

class RenderBackend;

/// What a graphic needs to draw itself.
struct UiDrawContext {
  RenderBackend& backend;
  UiLayout layout;
  /// Product of the canvas groups' alphas above (and on) the graphic's node.
  float alpha = 1.0f;
};

class Graphic : public Script {
 public:
  Color color = Color::White();
  /// Whether the pointer can hit this graphic (and so reach the control it belongs to, or be
  /// stopped by it).
  bool raycastTarget = true;

  void OnEnable() override;

  virtual void DrawGraphic(const UiDrawContext& context) = 0;

  /// The colour to draw with: color × transition tint × group alpha.
  Color FinalColor(float groupAlpha) const;
  Color TransitionTint() const { return tint_; }
  /// Set by the control that uses this graphic as its target.
  void SetTransitionTint(Color tint) { tint_ = tint; }

 private:
  Color tint_ = Color::White();
};

}  // namespace rampart
