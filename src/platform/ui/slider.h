// Slider: a value between minValue and maxValue shown by a fill and a handle. The fill's
// anchors (or, for a Filled image, its fillAmount) follow the value, and the handle's anchors
// put it at the value's place along the slider. While interactable the pointer can drag it.
#pragma once

#include <cstdint>

#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace rampart {

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  /// The part that grows with the value (it should stretch over the slider's fill area).
  ScriptRef<RectTransform> fillRect;
  /// The part that moves to the value's position.
  ScriptRef<RectTransform> handleRect;
  /// Called with the new value whenever SetValue or the pointer changes it.
  UiEvent<float> onValueChanged;

  float Value() const { return value_; }
  /// Clamped to minValue … maxValue (and rounded when wholeNumbers); NaN is ignored.
  void SetValue(float value);
  /// The same without calling onValueChanged.
  void SetValueWithoutNotify(float value);
  /// The value as a fraction 0 … 1 of the range (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction);

  void Awake() override;
  void RefreshVisuals() override;
  void OnPointerDown(Vec2 screen) override;
  void OnPointerDrag(Vec2 screen) override;

 private:
  bool Set(float value, bool notify);
  void ValueFromPointer(Vec2 screen);

  float value_ = 0.0f;
};

}  // namespace rampart
