// SdlModulatedCopy: 1:1 copies of tinted pictures onto the software renderer's own surface.
//
// SDL's software renderer has no fast path for a blended copy with colour or alpha modulation
// onto an RGBA8888 surface: it falls back to its generic blitter, which unpacks and repacks
// every pixel through the formats (about 15 ns a pixel; a tinted panel or a line of coloured
// text costs more than a full-screen plain copy). This draws those copies itself with the very
// arithmetic of that blitter (modulate, then blend with integer division by 255), so the
// pixels are the same, at a fraction of the cost. Only pictures in streaming textures can be
// read back; anything else is left to the renderer (Copy returns false). Opaque parts of
// pictures are copied here too (CopyOpaque).
#pragma once

#include <SDL.h>

namespace rampart {

/// Where the channels of a 32-bit pixel sit (bit shifts).
struct PixelLayout {
  int r = 24;
  int g = 16;
  int b = 8;
  int a = 0;
};

class SdlModulatedCopy {
 public:
  /// `target` is the surface the software renderer draws into (null: none of its own).
  SdlModulatedCopy(SDL_Renderer* renderer, SDL_Surface* target) { Retarget(renderer, target); }
  /// Draws into another renderer's surface from now on.
  void Retarget(SDL_Renderer* renderer, SDL_Surface* target) {
    renderer_ = renderer;
    target_ = target && target->format->format == SDL_PIXELFORMAT_RGBA8888 ? target : nullptr;
  }
  /// Whether pictures should be made as streaming textures, so that they can be copied here.
  bool WantsStreaming() const { return target_ != nullptr; }

  /// Whether copies are drawn here at all: an RGBA8888 target, and (set each frame) no render
  /// scale or logical size.
  bool Active() const { return target_ != nullptr && plain_ && enabled_; }
  void SetPlain(bool plain) { plain_ = plain; }
  /// Off leaves every copy to the renderer (for comparisons).
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  /// Blends `from` of a streaming texture at (x, y) of the target, its colour multiplied by
  /// `mod` (alpha included), inside the renderer's clip rectangle. False (nothing drawn) when
  /// it cannot: not active, an unmodulated copy (the renderer's own blend is the one to match
  /// then), a texture it cannot read, or a format without alpha.
  bool Copy(SDL_Texture* texture, const SDL_Rect& from, int x, int y, SDL_Color mod);
  /// Copies `from` of a streaming RGBA8888 texture whose pixels there are all opaque to (x, y),
  /// row by row: what an unmodulated blend or plain copy of them draws. Switching a texture's
  /// blend mode makes SDL remake (and allocate) its blit mapping, so opaque parts of a blended
  /// picture are copied here instead. False when it cannot (as for Copy).
  bool CopyOpaque(SDL_Texture* texture, const SDL_Rect& from, int x, int y);

 private:
  /// Locks a readable streaming texture and the part of `from` inside it and the clip
  /// rectangle; false when it cannot be read. `drawn` is false when nothing shows.
  bool Begin(SDL_Texture* texture, const SDL_Rect& from, SDL_Rect& source, SDL_Rect& clip,
             PixelLayout& layout, void*& pixels, int& pitch, bool& drawn);

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* target_ = nullptr;
  bool plain_ = true;
  bool enabled_ = true;
};

/// A streaming texture in the surface's format holding its pixels (which SdlModulatedCopy can
/// read back); null, with SDL's error set, when it cannot be made.
SDL_Texture* MakeStreamingTexture(SDL_Renderer* renderer, SDL_Surface& surface);

}  // namespace rampart
