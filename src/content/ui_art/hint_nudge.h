// HintNudge: moves a hint's picture to and fro along one direction, easing in and out, to draw
// the eye (a hand tapping towards a button, a hand swiping across the screen). It moves the
// element's anchored position away from where it was authored and back, on unscaled time, so
// it nudges at the same pace whatever the game speed.
#pragma once

#include "platform/base/math.h"
#include "platform/core/script.h"

namespace rampart {

class RectTransform;

class HintNudge : public Script {
 public:
  /// The farthest offset from the authored position, in canvas units.
  Vec2 offset{0.0f, 10.0f};
  /// Seconds of one out-and-back cycle.
  float period = 0.8f;

  void Awake() override;
  /// Every showing starts at the authored position.
  void OnEnable() override;
  void Update() override;

  /// The share of `offset` reached at `seconds` into the cycle: 0 at its start and end, 1
  /// halfway.
  static float ShareAt(float seconds, float period);

 private:
  RectTransform* rect_ = nullptr;
  Vec2 rest_;
  float elapsed_ = 0.0f;
};

}  // namespace rampart
