// Keyboard keys the engine reports, independent of any windowing library.
#pragma once

#include <cstdint>
#include <string_view>

namespace rampart {

enum class Key : uint8_t {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Escape,
  Space,
  Return,
  Tab,
  Backspace,
  Delete,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Up,
  Down,
  Left,
  Right,
  Minus,
  Equals,
  Count,  // number of keys; not a key
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

/// Short English name ("A", "Digit1", "LeftControl", "F11"); "None" for anything else.
std::string_view KeyName(Key key);
/// The key of that name (as KeyName gives it), Key::None when unknown.
Key KeyFromName(std::string_view name);

}  // namespace rampart
