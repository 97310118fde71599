// The inked part of a picture: where a blended copy changes anything at all.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rampart {

/// Row y of a 32-bit surface.
inline const uint32_t* SurfaceRow(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface.pixels) +
                                           static_cast<ptrdiff_t>(y) * surface.pitch);
}

/// The smallest rectangle of a 32-bit surface with an alpha channel holding every pixel that
/// is not fully transparent (empty when there is none). Blending a fully transparent pixel
/// leaves what lies below exactly as it was, so a blended copy of just this part draws the
/// same pixels as a copy of the whole.
SDL_Rect InkBounds(const SDL_Surface& surface);

/// The inked part of the surface as upright strips, left to right: columns with ink next to
/// each other share a strip, as tall as the ink in any of its columns. Neighbouring strips are
/// joined when the joined strip covers at most `slack` pixels more than the two apart (each
/// copy has a cost of its own). Empty when nothing is inked.
std::vector<SDL_Rect> InkStrips(const SDL_Surface& surface, int slack);

}  // namespace rampart
