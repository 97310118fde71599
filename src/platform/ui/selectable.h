// Selectable: the base of controls the pointer can use (Button, Slider). The UiSystem sends
// the pointer to the topmost control under it: a press on an interactable control makes it
// the pressed control, and releasing over the same control clicks it. A graphic on top that is
// not part of a control stops the pointer (a panel covers what is behind it).
//
// The control tints its target graphic (by default the first graphic on its node): normal,
// highlighted while the pointer rests over it or the keyboard focus is on it, pressed while
// held with the pointer over it, disabled while not interactable. A control may also grow or
// shrink in those states (highlightedScale, pressedScale): the scale is applied when the
// control and everything below it is drawn, about its pivot, and never to what the pointer
// hits, so a shrinking pressed button cannot lose the release that clicks it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/ui/graphic.h"

namespace rampart {

class Selectable : public Script {
 public:
  /// The control's own "tappable" flag; see IsInteractable for the full answer.
  bool interactable = true;
  /// The graphic tinted by the control's state; the first graphic on the node when unset.
  ScriptRef<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color highlightedColor = Color::White();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  /// Drawn size while highlighted and while pressed, as a factor of the normal size.
  float highlightedScale = 1.0f;
  float pressedScale = 1.0f;

  void OnEnable() override;
  void OnDisable() override;

  /// Active and enabled, its own flag set and every canvas group above it interactable.
  bool IsInteractable() const;
  /// Held down with the pointer over it.
  bool IsPressed() const { return pressed_; }
  /// The pointer rests over it (and reaches it: nothing on top catches the pointer first).
  bool IsHovered() const { return hovered_; }
  /// The keyboard focus is on it (see FocusNavigator).
  bool IsFocused() const { return focused_; }
  /// Hovered or focused, and interactable.
  bool IsHighlighted() const { return (hovered_ || focused_) && IsInteractable(); }
  /// The tint for the current state.
  Color CurrentTint() const;
  /// The drawn scale for the current state (1 while normal or disabled).
  float CurrentScale() const;
  /// The graphic the tint goes to (null when there is none).
  Graphic* TargetGraphic() const;

  // Pointer events from the UiSystem (screen pixels).
  virtual void OnPointerDown(Vec2 /*screen*/) {}
  virtual void OnPointerDrag(Vec2 /*screen*/) {}
  virtual void OnPointerUp(Vec2 /*screen*/) {}
  virtual void OnPointerClick() {}
  /// Once per frame before layout, for controls that move their parts (a slider's fill).
  virtual void RefreshVisuals() {}

  /// Called by the UiSystem.
  void SetPressedState(bool pressed) { pressed_ = pressed; }
  void SetHoveredState(bool hovered) { hovered_ = hovered; }
  /// Called by the focus navigator that owns the keyboard focus.
  void SetFocusedState(bool focused) { focused_ = focused; }

  static const std::vector<Selectable*>& EnabledSelectables();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
  bool focused_ = false;
};

}  // namespace rampart
