/*
 * Writes tinted and opaque picture parts straight into the software renderer's surface. Both
 * copies go through Begin, which decides whether the texture can be read, cuts the source and clip
 * rectangles, flushes the renderer and locks the texture. Copy then blends pixel by pixel, while
 * CopyOpaque moves whole rows. A false result sends the caller back to the renderer, whereas true
 * means the copy is finished, even if nothing of it was visible. Each successful lock must be
 * matched by an unlock on the way out.
 */
#include "platform/sdl/sdl_modulated_copy.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rampart {
namespace {

// One channel of the generic blitter: x·m / 255 in whole numbers.
inline uint32_t Scale(uint32_t x, uint32_t m) {
  // The division rounds down: 200 scaled by 128 is 25600 / 255, giving 100. Rounding to nearest
  // would make pixels differ from SDL's.
  return x * m / 255u;
}

// The layout of an SDL pixel format of 32 bits with alpha; false for any other format.
bool LayoutOf(Uint32 format, PixelLayout& layout) {
  int bpp = 0;
  Uint32 masks[4] = {};
  if (SDL_BITSPERPIXEL(format) != 32 || !SDL_ISPIXELFORMAT_ALPHA(format) ||
      !SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3])) {
    return false;
  }
  int* shifts[4] = {&layout.r, &layout.g, &layout.b, &layout.a};
  for (int i = 0; i < 4; ++i) {
    // An empty mask has no lowest set bit, so the loop below would never find one.
    if (masks[i] == 0) return false;
    int shift = 0;
    while (((masks[i] >> shift) & 1u) == 0)
      ++shift;
    *shifts[i] = shift;
  }
  return true;
}

// The pixels of `from` in a 32-bit picture with alpha (`format`, `pixels`, `pitch`) blended
// onto an RGBA8888 surface with its top-left at (x, y), modulated by `mod`, clipped to `clip`
// (which must lie within the target): what SDL's generic blitter draws for that copy.
void BlendModulated(const PixelLayout& format, const void* pixels, int pitch, const SDL_Rect& from,
                    SDL_Surface& target, int x, int y, const SDL_Rect& clip, SDL_Color mod) {
  // The part of the copy inside the clip rectangle and inside the picture.
  const int left = std::max(x, clip.x);
  const int top = std::max(y, clip.y);
  const int right = std::min(x + from.w, clip.x + clip.w);
  const int bottom = std::min(y + from.h, clip.y + clip.h);
  // Left and top are inclusive, right and bottom exclusive. A picture 20 wide at x = -5 with a
  // clip starting at 0 gives columns 0 to 14, and its first five columns are skipped.
  if (left >= right || top >= bottom) return;
  const int rs = format.r, gs = format.g, bs = format.b, as = format.a;
  const bool modColour = mod.r != 255 || mod.g != 255 || mod.b != 255;
  const bool modAlpha = mod.a != 255;
  for (int row = top; row < bottom; ++row) {
    // The row pointer is shifted so that it can be indexed by target column: with from.x = 10 and
    // x = 100, column 103 reads picture column 13.
    const auto* in = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(pixels) + static_cast<ptrdiff_t>(from.y + row - y) * pitch);
    in += from.x - x;
    auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target.pixels) +
                                            static_cast<ptrdiff_t>(row) * target.pitch);
    for (int col = left; col < right; ++col) {
      const uint32_t s = in[col];
      uint32_t sA = (s >> as) & 0xffu;
      if (modAlpha) sA = Scale(sA, mod.a);
      if (sA == 0) continue;  // the blend leaves the pixel as it was
      uint32_t sR = (s >> rs) & 0xffu, sG = (s >> gs) & 0xffu, sB = (s >> bs) & 0xffu;
      if (modColour) {
        sR = Scale(sR, mod.r);
        sG = Scale(sG, mod.g);
        sB = Scale(sB, mod.b);
      }
      const uint32_t d = out[col];
      // At full alpha nothing of the target remains, so the blend is skipped.
      if (sA == 255) {
        out[col] = (sR << 24) | (sG << 16) | (sB << 8) | 255u;
        continue;
      }
      sR = Scale(sR, sA);
      sG = Scale(sG, sA);
      sB = Scale(sB, sA);
      // For a source channel of 100 at alpha 128 over 200: 100 scales to 50, 200 scales by 127 to
      // 99, and the sum is 149. The two parts are at most sA and 255 - sA, so no sum exceeds 255
      // or spills into the next channel.
      const uint32_t keep = 255u - sA;
      const uint32_t dR = sR + Scale(d >> 24, keep);
      const uint32_t dG = sG + Scale((d >> 16) & 0xffu, keep);
      const uint32_t dB = sB + Scale((d >> 8) & 0xffu, keep);
      const uint32_t dA = sA + Scale(d & 0xffu, keep);
      out[col] = (dR << 24) | (dG << 16) | (dB << 8) | dA;
    }
  }
}

}  // namespace

// Streaming access is what Begin requires before it reads a texture. The caller owns the result.
SDL_Texture* MakeStreamingTexture(SDL_Renderer* renderer, SDL_Surface& surface) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, surface.format->format,
                                           SDL_TEXTUREACCESS_STREAMING, surface.w, surface.h);
  if (texture != nullptr &&
      SDL_UpdateTexture(texture, nullptr, surface.pixels, surface.pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  return texture;
}

// There are three outcomes. False leaves the copy to the renderer; true with `drawn` false means
// nothing is visible and nothing is locked; true with `drawn` true leaves the texture locked, and
// the caller must unlock it.
bool SdlModulatedCopy::Begin(SDL_Texture* texture, const SDL_Rect& from, SDL_Rect& source,
                             SDL_Rect& clip, PixelLayout& layout, void*& pixels, int& pitch,
                             bool& drawn) {
  drawn = false;
  if (!Active() || texture == nullptr) return false;
  Uint32 formatId = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(texture, &formatId, &access, &w, &h) != 0) return false;
  if (access != SDL_TEXTUREACCESS_STREAMING || !LayoutOf(formatId, layout)) return false;
  source = from;
  const SDL_Rect whole{0, 0, w, h};
  if (!SDL_IntersectRect(&source, &whole, &source)) return true;  // nothing of the picture
  // Starting from the whole target keeps the clip inside the surface, which the writing loops rely
  // on because they make no bounds check of their own.
  clip = {0, 0, target_->w, target_->h};
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect set;
    SDL_RenderGetClipRect(renderer_, &set);
    if (!SDL_IntersectRect(&clip, &set, &clip)) return true;
  }
  // Keep the renderer's queued drawing in order with what is written here.
  SDL_RenderFlush(renderer_);
  // The whole texture is locked, so `pixels` is its top-left corner and callers add the source
  // offset themselves.
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  drawn = true;
  return true;
}

bool SdlModulatedCopy::Copy(SDL_Texture* texture, const SDL_Rect& from, int x, int y,
                            SDL_Color mod) {
  if (mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255) return false;
  SDL_Rect source, clip;
  PixelLayout layout;
  void* pixels = nullptr;
  int pitch = 0;
  bool drawn = false;
  if (!Begin(texture, from, source, clip, layout, pixels, pitch, drawn)) return false;
  if (!drawn) return true;
  // If Begin cut the source on the left or top, the destination moves by the same amount: from.x =
  // -3 becomes source.x = 0, and drawing starts at x + 3.
  BlendModulated(layout, pixels, pitch, source, *target_, x + (source.x - from.x),
                 y + (source.y - from.y), clip, mod);
  SDL_UnlockTexture(texture);
  return true;
}

// Opacity is not checked here. Alpha is copied along with the colour, so a translucent pixel would
// replace the target instead of blending with it.
bool SdlModulatedCopy::CopyOpaque(SDL_Texture* texture, const SDL_Rect& from, int x, int y) {
  SDL_Rect source, clip;
  PixelLayout layout;
  void* pixels = nullptr;
  int pitch = 0;
  bool drawn = false;
  if (!Begin(texture, from, source, clip, layout, pixels, pitch, drawn)) return false;
  if (!drawn) return true;
  // A default PixelLayout holds the RGBA8888 shifts, the layout of the target.
  const PixelLayout rgba;
  if (layout.r != rgba.r || layout.g != rgba.g || layout.b != rgba.b || layout.a != rgba.a) {
    // Begin has already locked the texture, so this way out has to unlock it too.
    SDL_UnlockTexture(texture);
    return false;  // pixels of another layout would need converting
  }
  x += source.x - from.x;
  y += source.y - from.y;
  const int left = std::max(x, clip.x);
  const int top = std::max(y, clip.y);
  const int right = std::min(x + source.w, clip.x + clip.w);
  const int bottom = std::min(y + source.h, clip.y + clip.h);
  for (int row = top; row < bottom; ++row) {
    const auto* in = static_cast<const uint8_t*>(pixels) +
                     static_cast<ptrdiff_t>(source.y + row - y) * pitch +
                     static_cast<ptrdiff_t>(source.x + left - x) * 4;
    auto* out = static_cast<uint8_t*>(target_->pixels) +
                static_cast<ptrdiff_t>(row) * target_->pitch + static_cast<ptrdiff_t>(left) * 4;
    // When the part lies wholly beside the clip, right - left is zero or negative, and a negative
    // width would turn into a huge size_t.
    if (right > left) std::memcpy(out, in, static_cast<size_t>(right - left) * 4);
  }
  SDL_UnlockTexture(texture);
  return true;
}

}  // namespace rampart
