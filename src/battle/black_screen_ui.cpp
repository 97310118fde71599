/*
 * Fades a full image in or out through its canvas group's opacity. Show and Hide first make sure
 * both parts are found, then hand over to Fade, which keeps a single routine running.
 */
#include "battle/black_screen_ui.h"

#include "frontend/vel_fade.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace rampart {

void BlackScreenUI::Start() {
  instance = this;
  FindParts();
}

void BlackScreenUI::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Also called by each Show and Hide, so these work before Start has run. Parts already found are
// kept.
bool BlackScreenUI::FindParts() {
  if (!canvas) canvas = Node().GetScript<CanvasGroup>();
  if (!image) image = Node().GetScript<Image>();
  if (canvas && image) return true;
  Log::Warning("BlackScreenUI: its node needs an Image and a CanvasGroup");
  return false;
}

void BlackScreenUI::Show(float timer, Color color) {
  if (!FindParts()) return;
  image->color = color;
  Fade(timer, 0.0f, 1.0f);
}

void BlackScreenUI::Show(float timer) {
  Show(timer, Color::Black());
}

void BlackScreenUI::Hide(float timer) {
  if (!FindParts()) return;
  Fade(timer, 1.0f, 0.0f);
}

// Callers must have found the canvas. The opacity is set to its starting value at once, so a fade
// that interrupts another jumps there first.
void BlackScreenUI::Fade(float timer, float from, float to) {
  // A new fade replaces the running one; two would fight over the opacity.
  if (fade_) StopRoutine(fade_);
  fade_ = {};
  canvas->alpha = from;
  fade_ = StartRoutine(VelFade::FadeCanvasGroup(canvas, timer, to));
}

}  // namespace rampart
