// PaintedSet: keeps one set of pictures painted in code (a struct of sprites) for the whole
// run. It paints the set on first use and again whenever the texture registry has dropped its
// textures (tests clear the registry between cases), so callers can hold on to a reference.
#pragma once

#include <cstdint>

#include "platform/render/texture_registry.h"

namespace rampart {

/// The registry's revision of a texture, 0 once it has been dropped (or was never made).
inline uint64_t TextureRevision(TextureId texture) {
  return TextureRegistry::Global().Get(texture).revision;
}

/// The set is checked by the textures of its first and its last picture, which the probes
/// given to Get name.
template <class Art>
class PaintedSet {
 public:
  using Painter = Art (*)();
  using Probe = TextureId (*)(const Art&);

  /// The set, painted by `paint` when it has never been or its textures have gone.
  const Art& Get(Painter paint, Probe first, Probe last) {
    // Revisions only grow, so a cleared and refilled registry never passes for the old one.
    if (revision_ == 0 || TextureRevision(first(art_)) != revision_ ||
        TextureRevision(last(art_)) == 0) {
      art_ = paint();
      revision_ = TextureRevision(first(art_));
    }
    return art_;
  }
  /// The same for a set checked by one picture.
  const Art& Get(Painter paint, Probe only) { return Get(paint, only, only); }

 private:
  Art art_{};
  uint64_t revision_ = 0;
};

}  // namespace rampart
