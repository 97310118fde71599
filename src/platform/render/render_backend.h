// The drawing interface every renderer implements (SDL, recording). Screen space in pixels with
// the origin at the top-left corner of the output and y pointing down; angles are degrees
// clockwise as seen on screen. Draw calls take effect in the order they are made between
// BeginFrame and EndFrame; sorting by layer or depth is the caller's job.
//
// Textures come from the TextureRegistry (see texture_registry.h): a backend uploads a texture
// the first time it is drawn and again when its revision changes, so textures and sprites can be
// made before any backend exists.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/pixel.h"
#include "platform/render/sprite.h"
#include "platform/render/texture_registry.h"

namespace rampart {

/// Which point of a text block lies at the (x, y) given to DrawText. Lines of a multi-line
/// text are aligned the same way horizontally.
enum class TextAlign : uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

enum class FontStyle : uint8_t { Regular, Bold };

/// One corner of a textured triangle: screen position, texture coordinate (0 … 1 across the
/// whole texture; values outside that range are not wrapped) and a colour multiplied with the
/// texture (or used alone when there is no texture).
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color color = Color::White();
};

/// A textured rectangle: the source rectangle of the texture stretched over dest, turned by
/// rotation about the pivot, mirrored and tinted.
struct TextureQuad {
  TextureId texture = kNoTexture;
  /// Source rectangle in texture pixels from the top-left; a non-positive width or height
  /// means the whole texture.
  Rect source;
  /// Destination rectangle in screen pixels, before rotation.
  Rect dest;
  /// Degrees clockwise on screen about the pivot.
  float rotation = 0.0f;
  /// Centre of rotation as a fraction of dest from its top-left corner.
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;
  /// Multiplies the texture's colour and alpha.
  Color tint = Color::White();
};

/// Offset from the anchor point to the top-left corner of a block of the given size.
constexpr Vec2 TextAlignOffset(TextAlign align, Vec2 size) {
  int column = static_cast<int>(align) % 3;
  int row = static_cast<int>(align) / 3;
  return {-size.x * 0.5f * static_cast<float>(column), -size.y * 0.5f * static_cast<float>(row)};
}
/// Horizontal offset of one line of width lineWidth inside a block of width blockWidth.
constexpr float TextLineOffset(TextAlign align, float blockWidth, float lineWidth) {
  return (blockWidth - lineWidth) * 0.5f * static_cast<float>(static_cast<int>(align) % 3);
}

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  /// Starts a frame and clears the whole output to the colour; resets the clip rectangle.
  virtual void BeginFrame(Color clear) = 0;
  /// Finishes the frame and shows it (a window presents; off-screen targets keep the pixels).
  virtual void EndFrame() = 0;
  /// Size of the output in pixels (a window's drawable size, not its size in points).
  virtual PixelSize OutputSize() const = 0;

  virtual void FillRect(const Rect& rect, Color color) = 0;
  /// Outline drawn inside the rectangle, thickness in pixels.
  virtual void DrawRectOutline(const Rect& rect, Color color, float thickness = 1.0f) = 0;
  virtual void DrawLine(Vec2 from, Vec2 to, Color color, float thickness = 1.0f) = 0;
  /// A textured rectangle; an unknown texture draws nothing.
  virtual void DrawQuad(const TextureQuad& quad) = 0;
  /// The quad with its picture scrolled and wrapped around inside dest, as a repeating texture
  /// with an offset shows it: the point of dest at fractions (u, v) from its top-left corner
  /// shows the source at fractions (u + offset.x, v + offset.y), wrapped into 0 … 1, from the
  /// source's top-left corner. False when this backend has no way of its own to do it (the
  /// default): the caller then draws the pieces with DrawQuad.
  virtual bool DrawScrolledQuad(const TextureQuad& /*quad*/, Vec2 /*offset*/) { return false; }
  /// Triangles from vertices, three per triangle, or three indices per triangle when indices
  /// are given; texture kNoTexture draws the vertex colours alone.
  virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                             std::span<const int> indices = {}) = 0;
  /// UTF-8 text with its anchor point at (x, y); '\n' starts a new line. pixelSize is the font
  /// size in pixels (the height of one em).
  virtual void DrawText(std::string_view utf8, float x, float y, float pixelSize, Color color,
                        TextAlign align = TextAlign::TopLeft,
                        FontStyle style = FontStyle::Regular) = 0;
  /// Width and height in pixels of the block DrawText would cover.
  virtual Vec2 MeasureText(std::string_view utf8, float pixelSize,
                           FontStyle style = FontStyle::Regular) = 0;
  /// Limits drawing to the rectangle until ClearClipRect or the next frame.
  virtual void SetClipRect(const Rect& rect) = 0;
  virtual void ClearClipRect() = 0;
  /// Copies what has been drawn so far this frame (call it before EndFrame) as 0xRRGGBBAA
  /// pixels, rows top to bottom. False when the backend keeps no pixels.
  virtual bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) = 0;

  /// Registers a texture in the global registry (see TextureRegistry::Create).
  TextureId CreateTexture(int width, int height, const uint32_t* rgba) {
    return TextureRegistry::Global().Create(width, height, rgba);
  }
  /// Frees the backend's copy and the registered pixels.
  void DestroyTexture(TextureId id) {
    ReleaseTexture(id);
    TextureRegistry::Global().Destroy(id);
  }
  /// Draws a sprite over dest (screen pixels). The sprite's pivot (bottom-left based, y up) is
  /// the centre of rotation.
  void DrawSprite(const Sprite& sprite, const Rect& dest, float rotation = 0.0f, bool flipX = false,
                  bool flipY = false, Color tint = Color::White()) {
    TextureQuad quad;
    quad.texture = sprite.texture;
    quad.source = sprite.rect;
    quad.dest = dest;
    quad.rotation = rotation;
    quad.pivot = {sprite.pivot.x, 1.0f - sprite.pivot.y};
    quad.flipX = flipX;
    quad.flipY = flipY;
    quad.tint = tint;
    DrawQuad(quad);
  }

 protected:
  /// Drops any uploaded copy of the texture (the registry entry is about to go).
  virtual void ReleaseTexture(TextureId) {}
};

}  // namespace rampart
