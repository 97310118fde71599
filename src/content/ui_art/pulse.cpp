/*
 * Scales the node by one plus a raised cosine of the time since it was enabled, built on the scale
 * read in Awake so swells never add up.
 */
#include "content/ui_art/pulse.h"

#include <cmath>

#include "platform/core/scene_node.h"
#include "platform/core/time.h"

namespace rampart {

void Pulse::Awake() {
  restScale_ = Node().LocalScale();
}

void Pulse::OnEnable() {
  elapsed_ = 0.0f;
}

void Pulse::Update() {
  elapsed_ += Time::UnscaledDeltaTime();
  // Wrapping keeps the remainder: 1.25 s of a 1.2 s period carries on at 0.05 s.
  if (period > 0.0f && elapsed_ >= period) elapsed_ = std::fmod(elapsed_, period);
  Node().SetLocalScale(restScale_ * (1.0f + ShareAt(elapsed_)));
}

void Pulse::OnDisable() {
  Node().SetLocalScale(restScale_);
}

float Pulse::ShareAt(float seconds) const {
  if (!(period > 0.0f)) return 0.0f;
  return amount * 0.5f * (1.0f - std::cos(2.0f * kPi * seconds / period));
}

}  // namespace rampart
