// RotateAround: a decoration that spins its node about the local depth axis by a fixed number
// of degrees per frame (a spinning blade or dart picture inside a projectile template). It is a
// battle listener: the stop-moving events pause and resume the spin.
#pragma once

#include <cstdint>

#include "combat/i_listener.h"
#include "platform/core/script.h"

namespace rampart {

class RotateAround : public Script, public IListener {
 public:
  enum class Type : int32_t { Clk = 0, CClk = 1 };

  Type rotateType = Type::Clk;
  /// Degrees per frame (its size counts; the direction comes from rotateType).
  float speed = 0.5f;

  /// Turns by |speed| degrees, clockwise for Clk, unless stopped. Per frame, not per second.
  void Update() override;

  /// Stops the spin (and says so in the log).
  void IOnStopMovingOn() override;
  void IOnStopMovingOff() override { isStop_ = false; }

  bool IsStopped() const { return isStop_; }

 private:
  bool isStop_ = false;
};

}  // namespace rampart
