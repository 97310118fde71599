// Sprite: a rectangle of a registered texture with a pivot and a world scale. A plain value
// (no strings), cheap to copy, so animation can swap sprites every frame. Named sprites live in
// the SpriteRegistry, which content code fills before any backend exists.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/math.h"
#include "platform/render/texture_registry.h"

namespace rampart {

struct Sprite {
  TextureId texture = kNoTexture;
  /// Source rectangle in texture pixels, x and y at its top-left corner.
  Rect rect;
  /// Pivot as a fraction of the rectangle, measured from its bottom-left corner with y up (as in
  /// the world): (0.5, 0.5) is the centre, (0.5, 0) the middle of the bottom edge.
  Vec2 pivot{0.5f, 0.5f};
  /// Texture pixels per world unit.
  float pixelsPerUnit = 100.0f;

  bool IsValid() const { return texture != kNoTexture && rect.width > 0 && rect.height > 0; }
  /// Size in world units (rect size ÷ pixelsPerUnit); zero for a non-positive pixelsPerUnit.
  Vec2 WorldSize() const {
    if (!(pixelsPerUnit > 0.0f)) return {};
    return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit};
  }
  /// A sprite covering the whole of a registered texture (empty sprite for an unknown id).
  static Sprite WholeTexture(TextureId id, Vec2 pivot = {0.5f, 0.5f}, float ppu = 100.0f);
  bool operator==(const Sprite&) const = default;
};

/// Sprites by name. Registering an existing name replaces it.
class SpriteRegistry {
 public:
  static SpriteRegistry& Global();

  void Register(std::string name, const Sprite& sprite);
  /// The sprite of that name, or nullptr.
  const Sprite* Find(std::string_view name) const;
  /// The sprite, or an empty sprite with a warning when the name is unknown.
  Sprite Get(std::string_view name) const;
  int Count() const { return static_cast<int>(sprites_.size()); }
  void Clear() { sprites_.clear(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> sprites_;
};

}  // namespace rampart
