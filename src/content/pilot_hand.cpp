/*
 * Turns a tap or a drag into pointer events queued by poll number. Both gestures first ask Ready,
 * then record the poll count at which their last event will have been consumed, and until then
 * further gestures are refused.
 */
#include "content/pilot_hand.h"

#include "platform/base/log.h"
#include "platform/headless/scripted_input_backend.h"
#include "platform/ui/rect_transform.h"

namespace rampart {

bool PilotHand::Busy() const {
  return input_ && input_->FramesPolled() < busyUntilPoll_;
}

bool PilotHand::Ready() {
  if (!input_) {
    if (!warned_) Log::Warning("Autoplay: the pilot has no input to act through");
    warned_ = true;
    return false;
  }
  return !Busy();
}

bool PilotHand::Tap(const RectTransform& control) {
  if (!Ready()) return false;
  const Rect r = control.ScreenRect();
  const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  // The pointer goes there first, as a mouse would, then presses and lets go.
  input_->Next().PointerMove(centre).Click(centre);
  busyUntilPoll_ = input_->FramesPolled() + 1;
  return true;
}

bool PilotHand::Drag(Vec2 from, Vec2 to) {
  if (!Ready()) return false;
  const int first = input_->FramesPolled();
  input_->At(first).PointerMove(from).PointerDown(from);
  for (int i = 1; i <= kDragFrames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kDragFrames);
    input_->At(first + i).PointerMove(from + (to - from) * t);
  }
  input_->At(first + kDragFrames + 1).PointerUp(to);
  input_->Next();
  // A drag begun at poll 100 presses at 100, moves at 101 to 108, releases at 109 and frees the
  // hand at 110.
  busyUntilPoll_ = first + kDragFrames + 2;
  return true;
}

}  // namespace rampart
