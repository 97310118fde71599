/*
 * Update adds up real time until the length is reached, and Refresh turns the current state into
 * the fill, the hint and the label. Close and OnDestroy both end in ReportClosed, whose latch lets
 * the close be reported once.
 */
#include "frontend/desktop_video_card.h"

#include <cmath>
#include <string>
#include <utility>

#include "frontend/pelmo_localized_text.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rampart {

void DesktopVideoCard::Start() {
  Refresh();
}

void DesktopVideoCard::Update() {
  if (finished_ || closed_) return;
  elapsed_ += Time::UnscaledDeltaTime();
  // The state is final before onFinished runs, so a handler that asks Finished() or calls Close()
  // finds a completed card.
  if (elapsed_ >= length) {
    elapsed_ = length;
    finished_ = true;
    Refresh();
    if (onFinished) onFinished();
    return;
  }
  Refresh();
}

// Texts change only when the whole second shown changes.
void DesktopVideoCard::Refresh() {
  if (Image* fill = progressFill.Get()) fill->fillAmount = length > 0.0f ? elapsed_ / length : 1.0f;
  if (SceneNode* hint = runningHint.Get(); hint && hint->ActiveSelf() == finished_) {
    hint->SetActive(!finished_);
  }
  // Rounded up, so a 5 s card at 4.2 s still shows 1.
  const int seconds = finished_ ? 0 : static_cast<int>(std::ceil(length - elapsed_));
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  Text* label = countdownTxt.Get();
  if (!label) return;
  const std::string left = std::to_string(seconds);
  label->text = finished_ ? PelmoLocalizedText::GetLocalizedValue("Reward earned!")
                          : PelmoLocalizedText::GetLocalizedValue("Your reward in {1} s", left);
}

void DesktopVideoCard::Close() {
  // Reported before the node goes; OnDestroy then finds closed_ set and reports nothing.
  ReportClosed();
  Node().Destroy();
}

void DesktopVideoCard::OnDestroy() {
  ReportClosed();
}

void DesktopVideoCard::ReportClosed() {
  if (closed_) return;
  closed_ = true;
  if (auto report = std::exchange(onClosed, nullptr)) report();
}

}  // namespace rampart
