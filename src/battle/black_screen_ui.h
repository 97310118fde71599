// BlackScreenUI: a full-screen colour that fades in and out for scene and panel transitions. It
// sits on a full-screen image with an opacity group; Show brings the opacity from 0 to 1, Hide
// from 1 to 0, over the given seconds of game time. At opacity 0 it neither draws nor catches
// the pointer.
#pragma once

#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"

namespace rampart {

class CanvasGroup;
class Image;

class BlackScreenUI : public Script {
 public:
  /// The black screen of the scene; set on its first frame.
  static inline BlackScreenUI* instance = nullptr;

  /// The opacity group and the image on this node; found on the first frame.
  CanvasGroup* canvas = nullptr;
  Image* image = nullptr;

  void Start() override;
  void OnDestroy() override;

  /// Colours the screen with `color` and fades it in from nothing over `timer` seconds.
  void Show(float timer, Color color);
  /// The same in opaque black.
  void Show(float timer);
  /// Makes the screen fully opaque at once and fades it out over `timer` seconds.
  void Hide(float timer);

 private:
  bool FindParts();
  void Fade(float timer, float from, float to);

  RoutineHandle fade_;
};

}  // namespace rampart
