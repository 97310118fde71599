// The shared hand of the painted interface pictures (battle UI, menus, shop, hints, ads, world
// map): the canvas they are painted on, the upload to a sprite, the white icon glyph, the two
// button faces several sets reuse, and the keeper that paints a set on first use and again once
// its textures have been dropped.
#pragma once

#include <cstdint>

#include "content/art/painter.h"
#include "content/ui_art/battle_ui_art.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_registry.h"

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

/// The revision of a texture, 0 once it has been dropped from the registry.
inline uint64_t Revision(TextureId texture) {
  return TextureRegistry::Global().Get(texture).revision;
}

/// Keeps one set of painted pictures: `Get` paints it on first use and again whenever its
/// textures have been dropped from the texture registry (tests clear it between cases). The set
/// is checked by the textures of its first and its last picture, which `first` and `last` name.
template <class Art>
class PaintedSet {
 public:
  using Painter = Art (*)();
  using Probe = TextureId (*)(const Art&);

  const Art& Get(Painter paint, Probe first, Probe last) {
    // Revisions only grow, so a cleared and refilled registry never passes for the old one.
    if (revision_ == 0 || Revision(first(art_)) != revision_ || Revision(last(art_)) == 0) {
      art_ = paint();
      revision_ = Revision(first(art_));
    }
    return art_;
  }

 private:
  Art art_{};
  uint64_t revision_ = 0;
};

}  // namespace rampart::ui_paint
