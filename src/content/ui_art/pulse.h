// Pulse: a UI element that breathes: its scale swells a little and settles again, over and
// over, on unscaled time (the world map's next level). Switching it off puts the authored scale
// back.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class Pulse : public Script {
 public:
  /// The largest extra scale, as a share of the authored one.
  float amount = 0.07f;
  /// Seconds of one swell and settle.
  float period = 1.2f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  /// The extra scale share at `seconds` into the cycle: 0 at its start and end, `amount` halfway.
  float ShareAt(float seconds) const;

 private:
  Vec3 restScale_{1.0f, 1.0f, 1.0f};
  float elapsed_ = 0.0f;
};

}  // namespace rampart
