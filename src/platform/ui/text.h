// Text: a label drawn inside the element's rectangle. The alignment picks the point of the
// rectangle the text block is anchored to (top-left corner, centre, bottom edge …) and how the
// lines line up. fontSize is in canvas units, so labels scale with the canvas and with the
// node's scale. Optional shadow and outline are drawn under the text. With wrap on, lines are
// broken at spaces (and between wide characters) to fit the rectangle's width; the broken
// text is kept until the text, size or width changes.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/render_backend.h"
#include "platform/ui/graphic.h"

namespace rampart {

class Text : public Graphic {
 public:
  Text();

  std::string text;
  int fontSize = 14;
  TextAlign alignment = TextAlign::TopLeft;
  FontStyle fontStyle = FontStyle::Regular;
  bool wrap = false;
  bool shadow = false;
  Color shadowColor{0.0f, 0.0f, 0.0f, 0.5f};
  /// Canvas units, x right and y up (the default falls right and down).
  Vec2 shadowDistance{1.0f, -1.0f};
  bool outline = false;
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vec2 outlineDistance{1.0f, -1.0f};

  void DrawGraphic(const UiDrawContext& context) override;

  /// The font size in screen pixels under a placement (the text size scale included).
  float PixelSize(const UiLayout& layout) const;

  /// The player's text size: every label's font size is multiplied by it (1 … 2; 1 by
  /// default). Labels that must fit their rectangle (FitLabel) shrink back as needed.
  static float SizeScale() { return sizeScale_; }
  /// Clamped to 1 … 2; NaN counts as 1.
  static void SetSizeScale(float scale);
  /// The text as it is drawn (after wrapping) for the given backend and placement.
  std::string_view DisplayedText(RenderBackend& backend, const UiLayout& layout);

 private:
  std::string_view Wrapped(RenderBackend& backend, float pixelSize, float maxWidth);

  static inline float sizeScale_ = 1.0f;

  std::string wrapped_;
  std::string wrappedFrom_;
  float wrappedSize_ = -1.0f;
  float wrappedWidth_ = -1.0f;
};

}  // namespace rampart
