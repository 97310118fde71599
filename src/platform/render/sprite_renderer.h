// SpriteRenderer: draws a sprite at its node. The sprite's size in the world is its pixel size
// ÷ its pixels per unit × the node's scale; the node's z rotation turns it and a yaw of 180°
// (or a negative scale) mirrors it. Sprites are drawn by the scene's RenderSystem in the order
// (sortingLayer, sortingOrder, creation).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/transform_2d.h"

namespace rampart {

class RenderBackend;

class SpriteRenderer : public Script {
 public:
  SpriteRenderer();

  Sprite sprite;
  /// Multiplied with the picture and with the material's colour.
  Color color = Color::White();
  /// Mirror the picture about the sprite's pivot.
  bool flipX = false;
  bool flipY = false;
  /// Coarse draw order: lower layers first.
  int sortingLayer = 0;
  /// Draw order inside a layer: lower first.
  int sortingOrder = 0;
  /// This renderer's own material (colour, texture offset, effect, vector properties).
  Material material;

  void OnEnable() override;
  void OnDisable() override;

  /// Every material of the renderer (one).
  std::span<Material> Materials() { return {&material, 1}; }
  /// The sprite's rectangle around the node in world units before the node's transform, flips
  /// applied (x, y at the lower-left corner).
  Rect LocalRect() const;
  /// The node's transform in the plane: local (x, y) to world (x, y).
  Transform2D NodeMap() const;
  /// Axis-aligned world bounds of the drawn sprite.
  Rect WorldBounds() const;
  /// Increases with every renderer made; the last key of the draw order.
  uint64_t Serial() const { return serial_; }

  /// Draws with the given world-to-screen map unless the sprite lies wholly outside `view`
  /// (screen pixels). False when nothing was drawn.
  bool Draw(RenderBackend& backend, const Transform2D& worldToScreen, const Rect& view) const;

  /// Renderers that are active and enabled, in no particular order.
  static const std::vector<SpriteRenderer*>& EnabledRenderers();

 private:
  void DrawFoliage(RenderBackend& backend, const Transform2D& nodeMap,
                   const Transform2D& worldToScreen, const Rect& local, Color tint) const;

  uint64_t serial_;
};

/// Colour times colour, channel by channel.
constexpr Color Multiply(Color p, Color q) {
  return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}

}  // namespace rampart
