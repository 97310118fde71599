// Selectable: the base of controls the pointer can use (Button, Slider). The UiSystem sends
// the pointer to the topmost control under it: a press on an interactable control makes it
// the pressed control, and releasing over the same control clicks it. A graphic on top that is
// not part of a control stops the pointer (a panel covers what is behind it).
//
// The control tints its target graphic (by default the first graphic on its node): normal,
// pressed while held with the pointer over it, disabled while not interactable.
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
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};

  void OnEnable() override;
  void OnDisable() override;

  /// Active and enabled, its own flag set and every canvas group above it interactable.
  bool IsInteractable() const;
  /// Held down with the pointer over it.
  bool IsPressed() const { return pressed_; }
  /// The tint for the current state.
  Color CurrentTint() const;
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

  static const std::vector<Selectable*>& EnabledSelectables();

 private:
  bool pressed_ = false;
};

}  // namespace rampart
