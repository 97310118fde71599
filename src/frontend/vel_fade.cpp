#include "frontend/vel_fade.h"

#include <cmath>
#include <limits>

#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

float Ease(float t) {
  t = math::Clamp01(t);
  return 3.0f * t * t - 2.0f * t * t * t;
}

// The colour an alpha-only fade sets at step t: the target's r, g, b and an eased alpha.
Color AlphaStep(Color target, float startAlpha, float t) {
  Color c = target;
  c.a = startAlpha + (target.a - startAlpha) * Ease(t);
  return c;
}

// One alpha-only fade of a colour reached through `colorOf(target)`. `advanceBeforeWait`
// picks when t moves on: before the frame wait (with the frame time of the frame that set the
// colour) or after it (with the next frame's time); both ends read the same at a steady rate.
template <class T, class ColorOf>
Routine FadeAlpha(ScriptRef<T> target, float duration, Color color, bool advanceBeforeWait,
                  ColorOf colorOf) {
  if (!target) co_return;
  const float startAlpha = colorOf(*target.Get()).a;
  float t = 0.0f;
  while (true) {
    if (!target) co_return;
    colorOf(*target.Get()) = AlphaStep(color, startAlpha, t);
    if (advanceBeforeWait) t += VelFade::Progress(Time::DeltaTime(), duration);
    co_await NextFrame();
    if (!advanceBeforeWait) t += VelFade::Progress(Time::DeltaTime(), duration);
    if (t >= 1.0f) {
      if (target) colorOf(*target.Get()) = color;
      co_return;
    }
  }
}

}  // namespace

float VelFade::Progress(float deltaTime, float duration) {
  if (!(duration > 0.0f)) return std::numeric_limits<float>::infinity();
  return deltaTime / duration;
}

Routine VelFade::FadeImage(ScriptRef<Image> image, float duration, Color color) {
  return FadeAlpha(image, duration, color, false, [](Image& i) -> Color& { return i.color; });
}

Routine VelFade::FadeText(ScriptRef<Text> text, float duration, Color color) {
  return FadeAlpha(text, duration, color, false, [](Text& t) -> Color& { return t.color; });
}

Routine VelFade::FadeSprite(ScriptRef<SpriteRenderer> sprite, float duration, Color color) {
  return FadeAlpha(sprite, duration, color, true,
                   [](SpriteRenderer& s) -> Color& { return s.material.color; });
}

Routine VelFade::FadeSpriteRenderer(ScriptRef<SpriteRenderer> sprite, float duration, Color color) {
  return FadeAlpha(sprite, duration, color, true,
                   [](SpriteRenderer& s) -> Color& { return s.color; });
}

Routine VelFade::FadeTexture(ScriptRef<SpriteRenderer> renderer, float duration, Color color) {
  if (!renderer) co_return;
  const Color start = renderer->material.color;
  float t = 0.0f;
  while (true) {
    if (!renderer) co_return;
    const float s = Ease(t);
    renderer->material.color = {
        start.r + (color.r - start.r) * s, start.g + (color.g - start.g) * s,
        start.b + (color.b - start.b) * s, start.a + (color.a - start.a) * s};
    t += Progress(Time::DeltaTime(), duration);
    co_await NextFrame();
    if (t >= 1.0f) {
      if (renderer) renderer->material.color = color;
      co_return;
    }
  }
}

Routine VelFade::FadeCanvasGroup(ScriptRef<CanvasGroup> group, float duration, float targetAlpha) {
  if (!group) co_return;
  const float startAlpha = group->alpha;
  float t = 0.0f;
  while (true) {
    if (!group) co_return;
    group->alpha = startAlpha + (targetAlpha - startAlpha) * Ease(t);
    t += Progress(Time::DeltaTime(), duration);
    co_await NextFrame();
    if (t >= 1.0f) {
      if (group) group->alpha = targetAlpha;
      co_return;
    }
  }
}

}  // namespace rampart
