// InputBackend on SDL's event queue: keys (by the character they type, so letter shortcuts
// follow the keyboard layout), mouse buttons and wheel, touch through SDL's mouse emulation
// (the first finger drives button 0), quit, resize and focus. Pointer positions are scaled
// from window points to output pixels. F11 and Alt+Enter toggle full screen on the window.
// Gamepads come through SDL's game-controller API (SdlGameControllers), plugged in at any time.
#pragma once

#include <cstdint>

#include "platform/input/input_backend.h"
#include "platform/sdl/sdl_game_controllers.h"

union SDL_Event;

namespace rampart {

class SdlWindow;

class SdlInputBackend : public InputBackend {
 public:
  /// The window (optional, not owned) gives the point-to-pixel scale and takes the
  /// full-screen toggle.
  explicit SdlInputBackend(SdlWindow* window = nullptr) : window_(window) {}

  void Poll(InputState& state) override;
  /// Feeds one SDL event into the state (Poll does this for each queued event).
  void Handle(const SDL_Event& event, InputState& state);

  /// Our key for an SDL key code; Key::None for keys the engine does not report.
  static Key MapKey(int32_t sdlKeycode);

 private:
  Vec2 ToPixels(float x, float y) const;

  SdlWindow* window_;
  SdlGameControllers pads_;
  Vec2 scale_{1.0f, 1.0f};
};

}  // namespace rampart
