/*
 * Makes sure the scene has render and UI systems once a graphic is enabled, and mixes the colour
 * it is drawn with.
 */
#include "platform/ui/graphic.h"

#include "platform/core/scene.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_system.h"

namespace rampart {

void Graphic::OnEnable() {
  GetScene().GetOrAddSystem<RenderSystem>();
  GetScene().GetOrAddSystem<UiSystem>();
}

Color Graphic::FinalColor(float groupAlpha) const {
  Color c = Multiply(color, tint_);
  c.a *= groupAlpha;
  return c;
}

}  // namespace rampart
