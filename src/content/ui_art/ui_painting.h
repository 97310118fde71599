// The shared hand of the painted interface pictures (battle UI, menus, shop, hints, ads, world
// map): the canvas they are painted on, the upload to a sprite, the white icon glyph and the two
// button faces several sets reuse. Each set is kept by a PaintedSet.
#pragma once

#include "content/art/painter.h"
#include "content/ui_art/battle_ui_art.h"
#include "platform/render/sprite.h"

namespace rampart::ui_paint {

/// The ink outline of the interface pictures, in pixels.
inline constexpr float kOutline = 4.0f;

/// A transparent picture of `width` × `height` units with y up and the origin at the lower-left
/// corner, painted at `scale` pixels per unit.
art::Canvas MakeCanvas(int width, int height, float scale = 1.0f);

/// The canvas registered as a texture, as a sprite pivoted at its centre at 100 pixels per unit.
Sprite Upload(const art::Canvas& canvas);

/// The icons' glyph paint: off-white with an ink outline and a touch of shading.
art::Paint Glyph();

/// A 128 × 128 round button face in `face` over a darker lip, lighter at the top with a gloss;
/// returned as the canvas so a glyph can be painted on it.
art::Canvas RoundFace(Color face);

/// A stretchable 96 × 96 rounded button face in `face` over a darker lip, with a gloss along
/// the top.
SlicedSprite ButtonFace(Color face);

}  // namespace rampart::ui_paint
