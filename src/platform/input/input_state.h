// What the player did, as of the current frame: keys and pointer buttons held, pressed this frame
// and released this frame, the pointer position in screen pixels (origin top-left), the wheel,
// gamepad buttons and the left stick, and window events. An input backend feeds it events;
// NewFrame() starts the next frame by forgetting the per-frame edges while keeping what is held.
//
// A press and a release inside one frame (a quick tap) report both "pressed" and "released" for
// that frame and leave the button up, so no tap is lost at low frame rates.
#pragma once

#include <array>
#include <bitset>

#include "platform/base/math.h"
#include "platform/input/key.h"
#include "platform/input/pad_button.h"

namespace rampart {

/// Pointer buttons: 0 is the primary (left mouse button or the first touch), 1 the secondary
/// (right), 2 the middle button.
inline constexpr int kPointerButtonCount = 3;

/// The left stick counts as pushed one way past this deflection (of 1), and as back in the
/// middle below the lower one; the gap keeps a stick resting near the edge from flickering.
inline constexpr float kStickPushed = 0.5f;
inline constexpr float kStickReleased = 0.35f;

class InputState {
 public:
  /// Clears pressed/released edges, wheel and window events; held keys and buttons stay held.
  void NewFrame();
  /// Forgets everything, held keys included (focus loss, scene tests).
  void Reset();

  // Events, as backends report them.
  void KeyDown(Key key);
  void KeyUp(Key key);
  void PointerMoved(Vec2 position) { pointer_ = position; }
  void PointerDown(int button, Vec2 position);
  void PointerUp(int button, Vec2 position);
  void Wheel(Vec2 delta) { wheel_ += delta; }
  void RequestQuit() { quit_ = true; }
  void WindowResized(int width, int height);
  /// Focus loss also releases every held key and button (their key-up events would be lost).
  /// A minimised window reports a focus loss too.
  void FocusLost();
  void FocusGained() {
    focusGained_ = true;
    hasFocus_ = true;
  }
  void PadButtonDown(PadButton button);
  void PadButtonUp(PadButton button);
  /// The left stick's deflection, each axis -1 … 1 (x right, y down); values outside are
  /// clamped. Pushing it past kStickPushed presses the matching Stick* button.
  void PadStick(Vec2 deflection);
  /// A gamepad was plugged in and opened.
  void PadAdded();
  /// A gamepad went away: every pad button and the stick are released (its releases will not
  /// come, and the pads share one set of buttons).
  void PadRemoved();

  // Queries.
  bool KeyHeld(Key key) const { return Valid(key) && held_[Index(key)]; }
  bool KeyPressed(Key key) const { return Valid(key) && pressed_[Index(key)]; }
  bool KeyReleased(Key key) const { return Valid(key) && released_[Index(key)]; }
  bool AnyKeyPressed() const { return pressed_.any(); }
  bool ButtonHeld(int button) const;
  bool ButtonPressed(int button) const;
  bool ButtonReleased(int button) const;
  Vec2 PointerPosition() const { return pointer_; }
  /// Wheel movement this frame (y positive away from the user).
  Vec2 WheelDelta() const { return wheel_; }
  /// Stays set once asked for, until Reset.
  bool QuitRequested() const { return quit_; }
  bool WasResized() const { return resized_; }
  int ResizedWidth() const { return resizedWidth_; }
  int ResizedHeight() const { return resizedHeight_; }
  bool LostFocus() const { return focusLost_; }
  bool GainedFocus() const { return focusGained_; }
  bool PadHeld(PadButton b) const { return ValidPad(b) && padHeld_[PadIndex(b)]; }
  bool PadPressed(PadButton b) const { return ValidPad(b) && padPressed_[PadIndex(b)]; }
  bool PadReleased(PadButton b) const { return ValidPad(b) && padReleased_[PadIndex(b)]; }
  Vec2 PadStickDeflection() const { return stick_; }
  /// Gamepads open now.
  int PadsConnected() const { return pads_; }
  /// A pad was plugged in, or went away, this frame.
  bool PadWasAdded() const { return padAdded_; }
  bool PadWasRemoved() const { return padRemoved_; }
  /// Whether the window has the focus after the last focus event (true until one comes); a
  /// loss and a gain in one frame leave the later of the two.
  bool HasFocus() const { return hasFocus_; }

 private:
  static bool Valid(Key key) {
    return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCount;
  }
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static bool ValidButton(int b) { return b >= 0 && b < kPointerButtonCount; }
  static bool ValidPad(PadButton b) {
    return static_cast<int>(b) > 0 && static_cast<int>(b) < kPadButtonCount;
  }
  static size_t PadIndex(PadButton b) { return static_cast<size_t>(b); }
  void StickAxis(float value, PadButton negative, PadButton positive);
  void ReleasePad();

  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> pressed_;
  std::bitset<kKeyCount> released_;
  std::array<bool, kPointerButtonCount> buttonHeld_{};
  std::array<bool, kPointerButtonCount> buttonPressed_{};
  std::array<bool, kPointerButtonCount> buttonReleased_{};
  Vec2 pointer_;
  Vec2 wheel_;
  bool quit_ = false;
  bool resized_ = false;
  int resizedWidth_ = 0;
  int resizedHeight_ = 0;
  bool focusLost_ = false;
  bool focusGained_ = false;
  std::bitset<kPadButtonCount> padHeld_;
  std::bitset<kPadButtonCount> padPressed_;
  std::bitset<kPadButtonCount> padReleased_;
  Vec2 stick_;
  int pads_ = 0;
  bool padAdded_ = false;
  bool padRemoved_ = false;
  bool hasFocus_ = true;
};

}  // namespace rampart
