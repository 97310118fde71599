// A frame's draw calls as data: what the recording backend keeps for tests, and a buffer a
// caller can fill, inspect and replay into any backend. Clearing keeps every buffer's capacity,
// so a list reused frame after frame stops allocating once it has seen its largest frame.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/render_backend.h"

namespace rampart {

enum class DrawType : uint8_t {
  FillRect,
  OutlineRect,
  Line,
  Quad,
  Triangles,
  Text,
  SetClip,
  ClearClip,
};

/// One recorded call. Which members mean something depends on the type:
/// - FillRect / OutlineRect: rect, color (thickness for outlines).
/// - Line: from, to, color, thickness.
/// - Quad: texture, source, rect (the destination), rotation, pivot, flipX/flipY, color (tint).
/// - Triangles: texture, vertices and indices (see DrawList::Vertices / Indices).
/// - Text: the text (DrawList::Text), rect.x/y the anchor, rect.width/height the measured size,
///   pixelSize, color, align, style.
/// - SetClip: rect.
struct DrawCommand {
  DrawType type = DrawType::FillRect;
  int order = 0;  // position in the frame, from 0
  Rect rect;
  Color color = Color::White();
  Vec2 from;
  Vec2 to;
  float thickness = 1.0f;
  TextureId texture = kNoTexture;
  Rect source;
  float rotation = 0.0f;
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;
  float pixelSize = 0.0f;
  TextAlign align = TextAlign::TopLeft;
  FontStyle style = FontStyle::Regular;
  uint32_t textOffset = 0;
  uint32_t textLength = 0;
  uint32_t vertexOffset = 0;
  uint32_t vertexCount = 0;
  uint32_t indexOffset = 0;
  uint32_t indexCount = 0;
};

class DrawList {
 public:
  /// Empties the list, keeping its memory.
  void Clear();

  void AddFillRect(const Rect& rect, Color color);
  void AddOutlineRect(const Rect& rect, Color color, float thickness);
  void AddLine(Vec2 from, Vec2 to, Color color, float thickness);
  void AddQuad(const TextureQuad& quad);
  void AddTriangles(TextureId texture, std::span<const Vertex> vertices,
                    std::span<const int> indices);
  /// measuredSize is stored for inspection; replay measures again.
  void AddText(std::string_view utf8, float x, float y, float pixelSize, Color color,
               TextAlign align, FontStyle style, Vec2 measuredSize);
  void AddSetClip(const Rect& rect);
  void AddClearClip();

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  size_t Size() const { return commands_.size(); }
  bool Empty() const { return commands_.empty(); }
  std::string_view Text(const DrawCommand& command) const;
  std::span<const Vertex> Vertices(const DrawCommand& command) const;
  std::span<const int> Indices(const DrawCommand& command) const;
  /// The quad a Quad command was made from.
  static TextureQuad QuadOf(const DrawCommand& command);

  /// Issues every command, in order, to the backend.
  void Replay(RenderBackend& backend) const;

  /// The first text command whose text equals utf8, or nullptr.
  const DrawCommand* FindText(std::string_view utf8) const;
  /// The first text command whose text contains the fragment, or nullptr.
  const DrawCommand* FindTextContaining(std::string_view fragment) const;
  int Count(DrawType type) const;
  /// Number of Quad and Triangles commands that use the texture.
  int CountTexture(TextureId texture) const;

 private:
  DrawCommand& Push(DrawType type);

  std::vector<DrawCommand> commands_;
  std::string text_;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace rampart
