// AutoDisableParticleSystemHelper: a particle effect that removes itself once every particle of
// its node (and the active nodes below it) has died. By default it only switches the node off,
// which leaves it in the object pool ready for the next hand-out.
#pragma once

#include "platform/core/routine.h"
#include "platform/core/script.h"

namespace rampart {

class AutoDisableParticleSystemHelper : public Script {
 public:
  /// Switch the node off when done (true), or destroy it (false).
  bool OnlyDeactivate = true;

  /// Starts the watch anew each time the node becomes active.
  void OnEnable() override;

 private:
  /// Waits 0.5 s, then 0.5 s more while any particle lives, then ends the effect.
  Routine CheckIfAlive();
};

}  // namespace rampart
