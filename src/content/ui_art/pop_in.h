// PopIn: a UI element that springs into view each time it is shown: it grows from nothing,
// overshoots a little and settles at its authored size. Runs on unscaled time, so it plays the
// same whatever the game speed.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class PopIn : public Script {
 public:
  /// Seconds the pop lasts.
  float duration = 0.3f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// Scale at a fraction 0 … 1 of the pop (0 at the start, 1 at the end, above 1 in between).
  static float ScaleAt(float fraction);

 private:
  Vec3 restScale_{1.0f, 1.0f, 1.0f};
  float elapsed_ = 0.0f;
};

}  // namespace rampart
