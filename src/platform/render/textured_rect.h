// Drawing a rectangle of a picture through a 2D affine map: the shared last step of sprite and
// UI drawing. A map that keeps right angles becomes one DrawQuad (rotated and mirrored as
// needed); a skewing map becomes two textured triangles. Nothing here allocates.
#pragma once

#include "platform/base/math.h"
#include "platform/render/render_backend.h"
#include "platform/render/transform_2d.h"

namespace rampart {

struct TexturedRect {
  /// kNoTexture draws the tint as a solid colour.
  TextureId texture = kNoTexture;
  /// Texture pixels from the top-left; a non-positive size means the whole texture.
  Rect source;
  /// The rectangle in the local space of the map, x right and y up.
  Rect local;
  Color tint = Color::White();
  /// Mirror the picture inside `local` (not the rectangle itself).
  bool flipX = false;
  bool flipY = false;
};

/// Draws `r` with `toScreen` taking local coordinates to screen pixels (y down). Degenerate
/// rectangles, maps and invisible tints draw nothing.
void DrawTexturedRect(RenderBackend& backend, const Transform2D& toScreen, const TexturedRect& r);

/// As DrawTexturedRect with the picture scrolled by `offset` (fractions of the picture; only
/// the fractional part counts) and wrapped around, as a repeating texture with an offset would
/// show it: up to four pieces.
void DrawScrolledRect(RenderBackend& backend, const Transform2D& toScreen, const TexturedRect& r,
                      Vec2 offset);

/// The part of `r` between the fractions fx0 … fx1 across and fy0 … fy1 up (both measured in
/// the unmirrored picture), with the matching part of the source. Needs a concrete source.
TexturedRect SubRect(const TexturedRect& r, float fx0, float fx1, float fy0, float fy1);

/// The source rectangle with "whole texture" made concrete; false for an unknown texture.
bool ResolveSource(TextureId texture, const Rect& source, Rect& out);

/// Axis-aligned screen bounds of a local rectangle under the map.
Rect ScreenBounds(const Transform2D& toScreen, const Rect& local);

/// True when two rectangles (x, y at the top-left) overlap.
constexpr bool Overlaps(const Rect& p, const Rect& q) {
  return p.x < q.x + q.width && q.x < p.x + p.width && p.y < q.y + q.height && q.y < p.y + p.height;
}

}  // namespace rampart
