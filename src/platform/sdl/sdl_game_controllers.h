// The gamepads on SDL's game-controller API: it opens every pad SDL knows a button mapping for
// as it is plugged in (pads already there at start arrive the same way), closes it when it goes,
// and turns its buttons and left stick into the engine's pad input. A joystick SDL has no
// mapping for is ignored, with one log line naming it, since its buttons mean nothing we know.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/input_state.h"

union SDL_Event;
struct _SDL_GameController;

namespace rampart {

class SdlGameControllers {
 public:
  /// Starts SDL's game-controller subsystem; without it (logged once) no pad is reported.
  SdlGameControllers();
  /// Closes the pads and stops the subsystem.
  ~SdlGameControllers();
  SdlGameControllers(const SdlGameControllers&) = delete;
  SdlGameControllers& operator=(const SdlGameControllers&) = delete;

  /// Reports a device or pad event into state; false for events that are not about pads.
  bool Handle(const SDL_Event& event, InputState& state);

  /// Our button for an SDL game-controller button; PadButton::None for those we do not use.
  static PadButton MapButton(int sdlButton);

 private:
  struct Pad {
    int32_t instance = -1;
    _SDL_GameController* controller = nullptr;
  };
  void Add(int deviceIndex, InputState& state);
  void Remove(int32_t instance, InputState& state);
  void NoteUnmapped(int deviceIndex);

  std::vector<Pad> pads_;
  Vec2 stick_;
  bool started_ = false;
};

}  // namespace rampart
