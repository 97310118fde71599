// Input from a device with a scripted queue fed in after it. A windowed run that plays by
// itself keeps the player's own keys (F11, Escape, closing the window) while its pilot taps and
// drags through the queue, exactly as a player's events would arrive.
#pragma once

#include <memory>

#include "platform/headless/scripted_input_backend.h"
#include "platform/input/input_backend.h"

namespace rampart {

class FedInputBackend : public InputBackend {
 public:
  explicit FedInputBackend(std::unique_ptr<InputBackend> device) : device_(std::move(device)) {}

  /// The device's events first, then the queue's for this frame.
  void Poll(InputState& state) override {
    if (device_) device_->Poll(state);
    feed_.Poll(state);
  }

  /// Where scripted events go.
  ScriptedInputBackend& Feed() { return feed_; }

 private:
  std::unique_ptr<InputBackend> device_;
  ScriptedInputBackend feed_;
};

}  // namespace rampart
