// VelFade: timed fades of a colour or an opacity, as routines the caller starts on one of its
// own scripts (StartRoutine(VelFade::FadeCanvasGroup(group, 0.2f, 1.0f))). Each fade eases with
// smoothstep over `duration` seconds of scaled game time, one step per frame, so a time scale
// of 0 holds it; it ends on the exact target value. A target destroyed midway ends the fade at
// its next step.
#pragma once

#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"

namespace rampart {

class Image;
class Text;
class SpriteRenderer;
class CanvasGroup;

class VelFade {
 public:
  /// The image's alpha towards `color`'s; its r, g, b take `color`'s at once.
  static Routine FadeImage(ScriptRef<Image> image, float duration, Color color);
  /// The label's alpha towards `color`'s; its r, g, b take `color`'s at once.
  static Routine FadeText(ScriptRef<Text> text, float duration, Color color);
  /// The alpha of the renderer's own material colour; r, g, b at once.
  static Routine FadeSprite(ScriptRef<SpriteRenderer> sprite, float duration, Color color);
  /// The alpha of the renderer's colour; r, g, b at once.
  static Routine FadeSpriteRenderer(ScriptRef<SpriteRenderer> sprite, float duration, Color color);
  /// The whole colour (r, g, b and a) of the material of `renderer`. The material is reached
  /// through its renderer so that the fade notices when it is gone.
  static Routine FadeTexture(ScriptRef<SpriteRenderer> renderer, float duration, Color color);
  /// The group's alpha towards `targetAlpha`.
  static Routine FadeCanvasGroup(ScriptRef<CanvasGroup> group, float duration, float targetAlpha);

  /// The fraction of a fade of `duration` seconds that `deltaTime` seconds advance it. A
  /// duration that is zero, negative or not a number finishes the fade at its first step
  /// (rather than dividing by zero).
  static float Progress(float deltaTime, float duration);
};

}  // namespace rampart
