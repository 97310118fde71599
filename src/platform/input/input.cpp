/*
 * Keeps one shared input state, clearing its per-frame edges before each poll.
 */
#include "platform/input/input.h"

namespace rampart {

InputState& Input::State() {
  static InputState state;
  return state;
}

void Input::Update(InputBackend& backend) {
  InputState& state = State();
  state.NewFrame();
  backend.Poll(state);
}

}  // namespace rampart
