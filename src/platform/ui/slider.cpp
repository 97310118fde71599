/*
 * Keeps a value inside its range and places the fill and handle to match. The setters and pointer
 * handlers end in Set, which clamps, stores, refreshes the parts and then tells listeners.
 * RefreshVisuals can also run alone, as it works from the current fields.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/scene_node.h"
#include "platform/ui/image.h"

namespace rampart {

void Slider::Awake() {
  Set(value_, false);
}

float Slider::NormalizedValue() const {
  // An empty or reversed range counts as 0, which also avoids dividing by zero.
  if (!(maxValue > minValue)) return 0.0f;
  return math::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
  SetValue(minValue + (maxValue - minValue) * fraction);
}

void Slider::SetValue(float value) {
  Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

bool Slider::Set(float value, bool notify) {
  if (std::isnan(value)) return false;
  float lo = std::fmin(minValue, maxValue);
  float hi = std::fmax(minValue, maxValue);
  float v = math::Clamp(value, lo, hi);
  if (wholeNumbers) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, since the limits or direction may have changed, and
  // before the listeners so they see the parts in place.
  RefreshVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
  return changed;
}

void Slider::RefreshVisuals() {
  float n = NormalizedValue();
  bool horizontal =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  bool reversed =
      direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  int axis = horizontal ? 0 : 1;
  auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (RectTransform* fill = fillRect.Get()) {
    Image* image = fill->Node().GetScript<Image>();
    if (image != nullptr && image->type == ImageType::Filled) {
      // The direction is not applied here; the image's own fill settings decide which side fills.
      image->fillAmount = n;
    } else {
      Vec2 lo{0.0f, 0.0f};
      Vec2 hi{1.0f, 1.0f};
      if (reversed) {
        // At n = 0.25 the fill spans 0.75 to 1.
        setAxis(lo, 1.0f - n);
      } else {
        setAxis(hi, n);
      }
      fill->anchorMin = lo;
      fill->anchorMax = hi;
    }
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo{0.0f, 0.0f};
    Vec2 hi{1.0f, 1.0f};
    float at = reversed ? 1.0f - n : n;
    // Equal anchors pin the handle to one point along the axis, while it still spans the other
    // axis.
    setAxis(lo, at);
    setAxis(hi, at);
    handle->anchorMin = lo;
    handle->anchorMax = hi;
  }
}

void Slider::ValueFromPointer(Vec2 screen) {
  UiLayout layout;
  Transform2D inverse;
  if (!RectTransform::LayoutOf(Node(), layout) || !layout.toScreen.Inverse(inverse)) return;
  Vec2 local = inverse.Apply(screen);
  const Rect& r = layout.rect;
  bool horizontal =
      direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  float f = horizontal ? (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f)
                       : (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f);
  // Dragging past an end holds that end's value.
  f = math::Clamp01(f);
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) {
    // Right to left, a point at 0.75 of the width gives 0.25, which is 2.5 in a range of 0 to 10.
    f = 1.0f - f;
  }
  SetNormalizedValue(f);
}

void Slider::OnPointerDown(Vec2 screen) {
  ValueFromPointer(screen);
}

void Slider::OnPointerDrag(Vec2 screen) {
  ValueFromPointer(screen);
}

}  // namespace rampart
