/*
 * Swings a UI element along a cosine curve around the rest position that Awake records before
 * anything moves it.
 */
#include "content/ui_art/hint_nudge.h"

#include <cmath>

#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace rampart {

void HintNudge::Awake() {
  rect_ = Node().GetScript<RectTransform>();
  if (rect_) rest_ = rect_->anchoredPosition;
}

void HintNudge::OnEnable() {
  elapsed_ = 0.0f;
  if (rect_) rect_->anchoredPosition = rest_;
}

void HintNudge::Update() {
  if (!rect_) return;
  elapsed_ = std::fmod(elapsed_ + Time::UnscaledDeltaTime(), period > 0.0f ? period : 1.0f);
  rect_->anchoredPosition = rest_ + offset * ShareAt(elapsed_, period);
}

float HintNudge::ShareAt(float seconds, float period) {
  if (!(period > 0.0f)) return 0.0f;
  // With a period of 0.8, 0.2 s gives 0.5 and 0.4 s gives the full 1.
  return 0.5f - 0.5f * std::cos(seconds / period * 2.0f * kPi);
}

}  // namespace rampart
