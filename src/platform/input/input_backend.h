// Source of input events: the SDL event pump in a window, a scripted queue in tests.
#pragma once

#include "platform/input/input_state.h"

namespace rampart {

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  /// Reports into state every event that arrived since the last call. The caller has already
  /// called state.NewFrame() for this frame (Input::Update does both).
  virtual void Poll(InputState& state) = 0;
};

}  // namespace rampart
