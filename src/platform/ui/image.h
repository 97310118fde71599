// Image: a sprite stretched over the element's rectangle, or a plain colour when it has no
// sprite. Kinds:
//   Simple  the whole sprite (optionally keeping its aspect ratio inside the rectangle);
//   Sliced  nine parts: corners kept at their size, edges and centre stretched;
//   Filled  a part of the sprite, fillAmount of it, growing across (Horizontal), up
//           (Vertical) or round the centre (Radial360) — bars and cooldown dials.
#pragma once

#include <cstdint>

#include "platform/render/shader_property.h"
#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace rampart {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: where the fill starts,
  /// 0 bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  /// 0 … 1 (clamped when drawn).
  float fillAmount = 1.0f;
  /// Radial fill direction as seen on screen.
  bool fillClockwise = true;
  /// Fit the sprite inside the rectangle keeping its proportions (Simple and Filled).
  bool preserveAspect = false;
  /// Sliced: border widths in sprite pixels (x left, y bottom, z right, w top), drawn at one
  /// canvas unit per pixel times sliceScale.
  Vec4 sliceBorder;
  float sliceScale = 1.0f;
  /// Sliced: draw the middle part.
  bool fillCenter = true;

  void DrawGraphic(const UiDrawContext& context) override;

  /// The rectangle the picture covers inside `rect` (aspect kept when asked).
  Rect PictureRect(const Rect& rect) const;

 private:
  void DrawSliced(const UiDrawContext& context, const Rect& rect, Color tint) const;
  void DrawFilled(const UiDrawContext& context, const Rect& rect, Color tint) const;
  void DrawRadial(const UiDrawContext& context, const Rect& rect, Color tint, float amount) const;
};

}  // namespace rampart
