// Canvas: the root of a screen-space UI drawn over the world. Its elements are laid out in
// canvas units: the reference resolution (1280 × 720 unless set) scaled to the output by the
// "match width or height" rule, so the UI grows and shrinks with the window whatever its
// shape. With match 0 the canvas is always referenceResolution.x units wide, with 1 always
// referenceResolution.y units high, in between a geometric blend. Canvases are drawn after
// the sprites in (sortingOrder, creation) order; inside one, children are drawn after their
// parent and later siblings over earlier ones.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/pixel.h"
#include "platform/ui/rect_transform.h"

namespace rampart {

class Canvas : public Script {
 public:
  Canvas();

  int sortingOrder = 0;
  /// Scale with the output (true), or use scaleFactor as it is.
  bool scaleWithScreenSize = true;
  Vec2 referenceResolution{1280.0f, 720.0f};
  /// 0 matches the width, 1 the height.
  float matchWidthOrHeight = 0.5f;
  /// Instead of the match: the largest scale at which the canvas is still at least
  /// referenceResolution on both sides, so a layout made for the reference always fits
  /// whatever the window's shape (the spare room goes to the longer side: a 4:3 window gets a
  /// taller canvas, a 21:9 one a wider canvas).
  bool expandToFit = false;
  /// Screen pixels per canvas unit when not scaling with the screen.
  float scaleFactor = 1.0f;

  void OnEnable() override;
  void OnDisable() override;

  /// Screen pixels per canvas unit for an output of the given size.
  float ScaleFactorFor(PixelSize screen) const;
  float ScaleFactor() const;
  /// The canvas size in canvas units.
  Vec2 Size() const;
  /// The root placement: the whole output, canvas units with the origin at the lower-left.
  UiLayout RootLayout(PixelSize screen) const;
  /// Screen pixels (y down) to canvas units (y up, from the lower-left) and back.
  Vec2 ScreenToCanvasPoint(Vec2 screen) const;
  Vec2 CanvasToScreenPoint(Vec2 canvas) const;
  /// No enabled canvas above this one.
  bool IsRootCanvas() const;
  uint64_t Serial() const { return serial_; }

  /// Canvases that are active and enabled, in the order they were enabled.
  static const std::vector<Canvas*>& EnabledCanvases();

 private:
  uint64_t serial_;
};

}  // namespace rampart
