/*
 * Records drawing calls as a flat list of commands and later replays them, in the same order, on a
 * render backend. Text bytes, vertices and indices go into pools shared by the whole list, and a
 * command keeps only offsets and lengths into them, which stay right as the pools grow. The find
 * and count methods inspect what was recorded without drawing it.
 */
#include "platform/render/draw_list.h"

namespace rampart {

// Commands and pools have to be emptied together, since the offsets in a command mean nothing
// without its pool. Views and command pointers handed out earlier end here.
void DrawList::Clear() {
  commands_.clear();
  text_.clear();
  vertices_.clear();
  indices_.clear();
}

// The order is the command's index in the list, starting at 0. Callers fill in the returned
// command before they push another.
DrawCommand& DrawList::Push(DrawType type) {
  DrawCommand& c = commands_.emplace_back();
  c.type = type;
  c.order = static_cast<int>(commands_.size()) - 1;
  return c;
}

void DrawList::AddFillRect(const Rect& rect, Color color) {
  DrawCommand& c = Push(DrawType::FillRect);
  c.rect = rect;
  c.color = color;
}

void DrawList::AddOutlineRect(const Rect& rect, Color color, float thickness) {
  DrawCommand& c = Push(DrawType::OutlineRect);
  c.rect = rect;
  c.color = color;
  c.thickness = thickness;
}

void DrawList::AddLine(Vec2 from, Vec2 to, Color color, float thickness) {
  DrawCommand& c = Push(DrawType::Line);
  c.from = from;
  c.to = to;
  c.color = color;
  c.thickness = thickness;
}

void DrawList::AddQuad(const TextureQuad& quad) {
  DrawCommand& c = Push(DrawType::Quad);
  c.texture = quad.texture;
  c.source = quad.source;
  c.rect = quad.dest;
  c.rotation = quad.rotation;
  c.pivot = quad.pivot;
  c.flipX = quad.flipX;
  c.flipY = quad.flipY;
  c.color = quad.tint;
}

void DrawList::AddTriangles(TextureId texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  DrawCommand& c = Push(DrawType::Triangles);
  c.texture = texture;
  // The offsets must be read before the data is appended: with 4 vertices and 6 indices already
  // pooled, the new command starts at 4 and 6.
  c.vertexOffset = static_cast<uint32_t>(vertices_.size());
  c.vertexCount = static_cast<uint32_t>(vertices.size());
  c.indexOffset = static_cast<uint32_t>(indices_.size());
  c.indexCount = static_cast<uint32_t>(indices.size());
  // The spans must not come from this list's own pools, as a vector cannot insert a range of
  // itself. Indices are stored unchanged and count from the command's own first vertex, because
  // Replay passes just that command's vertices along.
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void DrawList::AddText(std::string_view utf8, float x, float y, float pixelSize, Color color,
                       TextAlign align, FontStyle style, Vec2 measuredSize) {
  DrawCommand& c = Push(DrawType::Text);
  // Only x and y reach the backend on replay; the measured size is kept for whoever inspects the
  // list.
  c.rect = {x, y, measuredSize.x, measuredSize.y};
  c.pixelSize = pixelSize;
  c.color = color;
  c.align = align;
  c.style = style;
  // Offset and length count bytes, not characters: "HP" recorded after "Score" gets offset 5 and
  // length 2.
  c.textOffset = static_cast<uint32_t>(text_.size());
  c.textLength = static_cast<uint32_t>(utf8.size());
  text_.append(utf8);
}

void DrawList::AddSetClip(const Rect& rect) {
  Push(DrawType::SetClip).rect = rect;
}

void DrawList::AddClearClip() {
  Push(DrawType::ClearClip);
}

// A command of another type gives an empty view. The view points into the text pool, so it holds
// only until text is added or the list is cleared.
std::string_view DrawList::Text(const DrawCommand& command) const {
  if (command.type != DrawType::Text) return {};
  return std::string_view(text_).substr(command.textOffset, command.textLength);
}

std::span<const Vertex> DrawList::Vertices(const DrawCommand& command) const {
  if (command.type != DrawType::Triangles) return {};
  return std::span<const Vertex>(vertices_).subspan(command.vertexOffset, command.vertexCount);
}

std::span<const int> DrawList::Indices(const DrawCommand& command) const {
  if (command.type != DrawType::Triangles) return {};
  return std::span<const int>(indices_).subspan(command.indexOffset, command.indexCount);
}

// The reverse of AddQuad, with the destination kept in rect; a field added to one has to be added
// to the other, or it is lost on replay.
TextureQuad DrawList::QuadOf(const DrawCommand& c) {
  TextureQuad q;
  q.texture = c.texture;
  q.source = c.source;
  q.dest = c.rect;
  q.rotation = c.rotation;
  q.pivot = c.pivot;
  q.flipX = c.flipX;
  q.flipY = c.flipY;
  q.tint = c.color;
  return q;
}

void DrawList::Replay(RenderBackend& backend) const {
  for (const DrawCommand& c : commands_) {
    // There is no default case, so a new draw type needs its own case here or its commands are
    // passed over.
    switch (c.type) {
      case DrawType::FillRect:
        backend.FillRect(c.rect, c.color);
        break;
      case DrawType::OutlineRect:
        backend.DrawRectOutline(c.rect, c.color, c.thickness);
        break;
      case DrawType::Line:
        backend.DrawLine(c.from, c.to, c.color, c.thickness);
        break;
      case DrawType::Quad:
        backend.DrawQuad(QuadOf(c));
        break;
      case DrawType::Triangles:
        backend.DrawTriangles(c.texture, Vertices(c), Indices(c));
        break;
      case DrawType::Text:
        backend.DrawText(Text(c), c.rect.x, c.rect.y, c.pixelSize, c.color, c.align, c.style);
        break;
      case DrawType::SetClip:
        backend.SetClipRect(c.rect);
        break;
      case DrawType::ClearClip:
        backend.ClearClipRect();
        break;
    }
  }
}

const DrawCommand* DrawList::FindText(std::string_view utf8) const {
  for (const DrawCommand& c : commands_) {
    if (c.type == DrawType::Text && Text(c) == utf8) return &c;
  }
  return nullptr;
}

// Returns the earliest match in drawing order; an empty fragment matches the first text command.
const DrawCommand* DrawList::FindTextContaining(std::string_view fragment) const {
  for (const DrawCommand& c : commands_) {
    if (c.type == DrawType::Text && Text(c).find(fragment) != std::string_view::npos) return &c;
  }
  return nullptr;
}

int DrawList::Count(DrawType type) const {
  int n = 0;
  for (const DrawCommand& c : commands_)
    n += c.type == type ? 1 : 0;
  return n;
}

int DrawList::CountTexture(TextureId texture) const {
  int n = 0;
  for (const DrawCommand& c : commands_) {
    // The type is tested as well because the other commands never set a texture, and their default
    // value must not count as a match.
    n += (c.type == DrawType::Quad || c.type == DrawType::Triangles) && c.texture == texture;
  }
  return n;
}

}  // namespace rampart
