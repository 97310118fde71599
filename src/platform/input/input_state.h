// What the player did, as of the current frame: keys and pointer buttons held, pressed this frame
// and released this frame, the pointer position in screen pixels (origin top-left), the wheel,
// and window events. An input backend feeds it events; NewFrame() starts the next frame by
// forgetting the per-frame edges while keeping what is held.
//
// A press and a release inside one frame (a quick tap) report both "pressed" and "released" for
// that frame and leave the button up, so no tap is lost at low frame rates.
#pragma once

#include <array>
#include <bitset>

#include "platform/base/math.h"
#include "platform/input/key.h"

namespace rampart {

/// Pointer buttons: 0 is the primary (left mouse button or the first touch), 1 the secondary
/// (right), 2 the middle button.
inline constexpr int kPointerButtonCount = 3;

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
  /// Whether the window has the focus after the last focus event (true until one comes); a
  /// loss and a gain in one frame leave the later of the two.
  bool HasFocus() const { return hasFocus_; }

 private:
  static bool Valid(Key key) {
    return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCount;
  }
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static bool ValidButton(int b) { return b >= 0 && b < kPointerButtonCount; }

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
  bool hasFocus_ = true;
};

}  // namespace rampart
