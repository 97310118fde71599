#include "content/ui_art/pop_in.h"

#include "platform/core/scene_node.h"
#include "platform/core/time.h"

namespace rampart {

void PopIn::Awake() {
  restScale_ = Node().LocalScale();
}

void PopIn::OnEnable() {
  elapsed_ = 0.0f;
  Node().SetLocalScale(restScale_ * ScaleAt(0.0f));
}

void PopIn::Update() {
  if (elapsed_ >= duration) return;
  elapsed_ += Time::UnscaledDeltaTime();
  float f = duration > 0.0f ? math::Clamp01(elapsed_ / duration) : 1.0f;
  Node().SetLocalScale(restScale_ * ScaleAt(f));
}

float PopIn::ScaleAt(float fraction) {
  // Ease-out with a back swing: passes 1 early, peaks near 1.1, and ends exactly at 1.
  constexpr float kBack = 1.70158f;
  float t = math::Clamp01(fraction) - 1.0f;
  return 1.0f + t * t * ((kBack + 1.0f) * t + kBack);
}

}  // namespace rampart
