// The input facade scripts use, in the manner of a game engine's static Input class. It reads
// one process-wide InputState that the main loop refreshes once per frame with Update().
// Pointer positions are screen pixels with the origin at the top-left corner.
#pragma once

#include "platform/base/math.h"
#include "platform/input/input_backend.h"
#include "platform/input/input_state.h"
#include "platform/input/key.h"
#include "platform/input/pad_button.h"

namespace rampart {

class Input {
 public:
  /// True while the key is down.
  static bool GetKey(Key key) { return State().KeyHeld(key); }
  /// True in the frame the key went down.
  static bool GetKeyDown(Key key) { return State().KeyPressed(key); }
  /// True in the frame the key went up.
  static bool GetKeyUp(Key key) { return State().KeyReleased(key); }
  /// Button 0 is the primary pointer (left mouse button or first touch), 1 right, 2 middle.
  static bool GetMouseButton(int button) { return State().ButtonHeld(button); }
  static bool GetMouseButtonDown(int button) { return State().ButtonPressed(button); }
  static bool GetMouseButtonUp(int button) { return State().ButtonReleased(button); }
  /// Pointer position in screen pixels, origin top-left.
  static Vec2 MousePosition() { return State().PointerPosition(); }
  /// Wheel movement this frame.
  static Vec2 MouseScrollDelta() { return State().WheelDelta(); }
  static bool AnyKeyDown() { return State().AnyKeyPressed(); }
  /// Gamepad buttons of every connected pad together: held, pressed and released this frame.
  static bool GetPadButton(PadButton button) { return State().PadHeld(button); }
  static bool GetPadButtonDown(PadButton button) { return State().PadPressed(button); }
  static bool GetPadButtonUp(PadButton button) { return State().PadReleased(button); }

  /// The state the queries read; backends and tests may write it directly.
  static InputState& State();
  /// Starts an input frame: forget last frame's edges, then take the backend's new events.
  static void Update(InputBackend& backend);
  /// Forgets everything (between tests or scenes).
  static void Reset() { State().Reset(); }
};

}  // namespace rampart
