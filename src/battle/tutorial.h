// Tutorial: the first-shot hint. It stays transparent for delayShow seconds (scaled) and then
// shows, and as soon as any arrow is in flight or stuck somewhere (an ArrowProjectile on an
// active node) it switches its own node off for good. It looks for arrows at once on its first
// frame and then every 0.1 s, so a battle whose first shot comes within the delay never shows
// it.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class CanvasGroup;

class Tutorial : public Script {
 public:
  /// Seconds (scaled) between two looks for arrows.
  static constexpr float kCheckInterval = 0.1f;

  /// Seconds (scaled) from the first frame to the showing, while no arrow exists.
  float delayShow = 3.0f;
  /// The hint's controls; their shared opacity shows and hides it.
  ScriptRef<CanvasGroup> canvasG;

  /// Registers the timed operations.
  void Awake() override;
  /// Hides the hint and schedules the arrow check and the showing.
  void Start() override;

  /// Ends the hint (both timed calls cancelled, node off) once an arrow exists.
  void CheckFireOrNot();
  /// Makes the hint visible.
  void ShowTutorial();
};

}  // namespace rampart
