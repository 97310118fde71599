#include "platform/input/input_state.h"

namespace rampart {

void InputState::NewFrame() {
  pressed_.reset();
  released_.reset();
  buttonPressed_.fill(false);
  buttonReleased_.fill(false);
  wheel_ = {};
  resized_ = false;
  focusLost_ = false;
  focusGained_ = false;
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
  for (int i = 1; i < kKeyCount; ++i)
    KeyUp(static_cast<Key>(i));
  for (int b = 0; b < kPointerButtonCount; ++b)
    PointerUp(b, pointer_);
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
