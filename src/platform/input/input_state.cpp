/*
 * Turns key, pointer, gamepad and window events into held state plus one-frame edges. Button
 * events act only on a real transition, and that same transition records the edge, so a repeated
 * down or a stray up adds nothing. The stick and focus loss go through the same down and up
 * methods, which gives their changes ordinary edges. NewFrame() must run before a frame's events
 * are reported, since it wipes the edges recorded so far.
 */
#include "platform/input/input_state.h"

#include <cmath>

namespace rampart {

void InputState::NewFrame() {
  pressed_.reset();
  released_.reset();
  buttonPressed_.fill(false);
  buttonReleased_.fill(false);
  wheel_ = {};
  // Only the flag is cleared; the last reported width and height stay readable.
  resized_ = false;
  focusLost_ = false;
  focusGained_ = false;
  padPressed_.reset();
  padReleased_.reset();
  padAdded_ = false;
  padRemoved_ = false;
}

void InputState::Reset() {
  *this = InputState();
}

void InputState::KeyDown(Key key) {
  if (!Valid(key) || held_[Index(key)]) return;  // auto-repeat is not a new press
  held_[Index(key)] = true;
  pressed_[Index(key)] = true;
}

void InputState::KeyUp(Key key) {
  if (!Valid(key) || !held_[Index(key)]) return;
  held_[Index(key)] = false;
  released_[Index(key)] = true;
}

void InputState::PointerDown(int button, Vec2 position) {
  pointer_ = position;
  if (!ValidButton(button) || buttonHeld_[button]) return;
  buttonHeld_[button] = true;
  buttonPressed_[button] = true;
}

void InputState::PointerUp(int button, Vec2 position) {
  pointer_ = position;
  if (!ValidButton(button) || !buttonHeld_[button]) return;
  buttonHeld_[button] = false;
  buttonReleased_[button] = true;
}

void InputState::WindowResized(int width, int height) {
  resized_ = true;
  resizedWidth_ = width;
  resizedHeight_ = height;
}

void InputState::FocusLost() {
  focusLost_ = true;
  hasFocus_ = false;
  // Starts at 1 because 0 is Key::None. KeyUp() ignores keys that are not held, so only keys that
  // were down get a release edge.
  for (int i = 1; i < kKeyCount; ++i)
    KeyUp(static_cast<Key>(i));
  // Passing the current position back in keeps the pointer where it is.
  for (int b = 0; b < kPointerButtonCount; ++b)
    PointerUp(b, pointer_);
  ReleasePad();
}

void InputState::PadButtonDown(PadButton button) {
  if (!ValidPad(button) || padHeld_[PadIndex(button)]) return;
  padHeld_[PadIndex(button)] = true;
  padPressed_[PadIndex(button)] = true;
}

void InputState::PadButtonUp(PadButton button) {
  if (!ValidPad(button) || !padHeld_[PadIndex(button)]) return;
  padHeld_[PadIndex(button)] = false;
  padReleased_[PadIndex(button)] = true;
}

void InputState::StickAxis(float value, PadButton negative, PadButton positive) {
  // Past the push threshold presses that side; the side held stays held until the stick comes
  // back below the release threshold (or goes straight over to the other side).
  const PadButton pushed = value >= kStickPushed    ? positive
                           : value <= -kStickPushed ? negative
                                                    : PadButton::None;
  // Releases come before the press. With thresholds 0.5 and 0.35, a value of 0.6 presses the
  // positive side, 0.4 then keeps it held and 0.3 releases it, while 0.4 reached from rest presses
  // nothing. A jump from 0.6 to -0.6 records the positive release and the negative press in one
  // call.
  for (PadButton side : {negative, positive}) {
    const bool stillHeld = side == positive ? value >= kStickReleased : value <= -kStickReleased;
    if (PadHeld(side) && (!stillHeld || (pushed != PadButton::None && pushed != side)))
      PadButtonUp(side);
  }
  if (pushed != PadButton::None) PadButtonDown(pushed);
}

void InputState::PadStick(Vec2 deflection) {
  // A broken driver's value reads as a stick at rest.
  auto sane = [](float v) { return std::isfinite(v) ? math::Clamp(v, -1.0f, 1.0f) : 0.0f; };
  stick_ = {sane(deflection.x), sane(deflection.y)};
  StickAxis(stick_.x, PadButton::StickLeft, PadButton::StickRight);
  StickAxis(stick_.y, PadButton::StickUp, PadButton::StickDown);
}

void InputState::PadAdded() {
  ++pads_;
  padAdded_ = true;
}

void InputState::PadRemoved() {
  // The count stays at zero if a removal arrives with no pad counted.
  if (pads_ > 0) --pads_;
  padRemoved_ = true;
  ReleasePad();
}

void InputState::ReleasePad() {
  // The loop covers the Stick* buttons too, so they are released along with the deflection that
  // held them.
  for (int i = 1; i < kPadButtonCount; ++i)
    PadButtonUp(static_cast<PadButton>(i));
  stick_ = {};
}

bool InputState::ButtonHeld(int button) const {
  return ValidButton(button) && buttonHeld_[button];
}

bool InputState::ButtonPressed(int button) const {
  return ValidButton(button) && buttonPressed_[button];
}

bool InputState::ButtonReleased(int button) const {
  return ValidButton(button) && buttonReleased_[button];
}

}  // namespace rampart
