// Gamepad buttons the engine reports, in the layout of a common console controller (A at the
// bottom of the four face buttons, B to its right, X to its left, Y on top), independent of any
// windowing library. Every connected pad reports into the same buttons.
#pragma once

#include <cstdint>

namespace rampart {

enum class PadButton : uint8_t {
  None = 0,
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  /// The left stick pushed past the dead zone in that direction (held while it stays there):
  /// the stick steps through menus as the d-pad does.
  StickUp,
  StickDown,
  StickLeft,
  StickRight,
  Count,  // number of buttons; not a button
};

inline constexpr int kPadButtonCount = static_cast<int>(PadButton::Count);

}  // namespace rampart
