// FocusNavigator: keyboard use of the controls below its node, as a desktop player expects.
// The arrow keys move the focus to the nearest control on screen in that direction, Tab and
// Shift+Tab step through the controls in reading order, Enter or Space presses the focused
// control, and Escape calls onBack (close the panel, go back). A gamepad does the same: the
// d-pad or the left stick moves the focus, A presses and B goes back. The focused control is shown
// highlighted (Selectable) and, when a focus marker is given, framed by it: the marker node is
// moved under the focused control and stretched over it.
//
// Navigators stack: the one enabled last in a scene has the keyboard (a panel or dialog opened
// over a screen takes it; closing it hands the keyboard back with the focus where it was).
// A control belongs to the nearest navigator above it, so a panel's buttons are never reached
// from the screen below. A navigator takes no key in the frame it got the keyboard, so the key
// that opened it does not also press its first button. When the pointer comes to rest over one
// of its controls the focus follows it, so mouse and keyboard never show two different choices.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace rampart {

enum class FocusMove : uint8_t { Up, Down, Left, Right };

class FocusNavigator : public Script {
 public:
  /// The control focused when the navigator takes the keyboard and has no usable focus (a
  /// dialog's safe choice); the first control in reading order when unset or unusable.
  ScriptRef<Selectable> firstSelected;
  /// A frame drawn over the focused control; hidden while nothing is focused.
  NodeRef focusMarker;
  /// How far the marker reaches out beyond the control's rectangle, canvas units.
  float markerOutset = 8.0f;
  /// Escape. Without listeners Escape does nothing here.
  UiEvent<> onBack;
  /// An arrow key with no control further that way (a paged map turns its page).
  UiEvent<FocusMove> onEdge;
  /// False for a screen that reads the keys itself: the navigator then only holds its place
  /// on the stack, so the screens below it stay still, and neither moves a focus nor presses.
  bool handlesKeys = true;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// True for the navigator that has the keyboard in its scene.
  bool HasKeyboard() const;
  /// The focused control, or null.
  Selectable* Focused() const { return focused_.Get(); }
  /// Moves the focus to `control` (null clears it). Controls of another navigator are refused.
  void Focus(Selectable* control);
  /// Moves the focus one step; false when there is nothing that way (onEdge is called then).
  bool Move(FocusMove move);
  /// Steps through the controls in reading order (wrapping round).
  void Step(bool forward);
  /// Presses the focused control as a click would; false when there is none or it is not
  /// interactable.
  bool PressFocused();
  /// The controls this navigator can focus now, in reading order (top row first, left to
  /// right).
  std::vector<Selectable*> Controls() const;

  /// The navigator that has the keyboard in `scene`, or null.
  static FocusNavigator* Current(const Scene& scene);

  /// The arrow key, the d-pad button or the left stick went that way this frame.
  static bool DirectionPressed(FocusMove move);
  /// Enter, Space or the gamepad's A went down this frame: press the chosen control.
  static bool ConfirmPressed();
  /// Escape or the gamepad's B went down this frame: close or go back.
  static bool BackPressed();

 private:
  bool Owns(const Selectable& control) const;
  bool Usable(const Selectable* control) const;
  void TakeKeyboard();
  void PickFocus();
  void HandleKeys();
  void FollowPointer();
  void PlaceMarker();

  ScriptRef<Selectable> focused_;
  ScriptRef<Selectable> lastHovered_;
  NodeRef markedOn_;
  uint64_t order_ = 0;
  int keyboardSince_ = -1;
  bool hadKeyboard_ = false;
};

}  // namespace rampart
