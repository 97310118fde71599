// RenderSystem: the scene's drawing pass. Each frame, for the scene's main camera, it fills the
// view with the camera's background colour, draws every active and enabled SpriteRenderer of
// the scene in (sortingLayer, sortingOrder, creation) order, then the world-space debug shapes,
// then the screen-space UI canvases. It also runs the UI's pointer handling first, so clicks
// are handled even when nothing draws.
//
// Created on first use (scene.GetOrAddSystem<RenderSystem>(); cameras, sprite renderers and
// canvases do it when they are enabled). Draws into Services::Renderer(); with none installed
// only the pointer handling runs. Steady frames do not allocate: the sort buffer and the debug
// shape list keep their capacity.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/core/scene_system.h"
#include "platform/render/pixel.h"

namespace rampart {

class Scene;
class Camera;
class RenderBackend;
class SpriteRenderer;

class RenderSystem : public SceneSystem {
 public:
  explicit RenderSystem(Scene& scene);

  void Render() override;

  // World-space debug shapes (physics rays, areas). Each is drawn in the next Render and then
  // for `duration` more seconds of real time.
  void DrawDebugLine(Vec2 from, Vec2 to, Color color, float duration = 0.0f);
  /// x, y at the lower-left corner.
  void DrawDebugRect(const Rect& world, Color color, float duration = 0.0f);
  void DrawDebugCircle(Vec2 centre, float radius, Color color, float duration = 0.0f);
  void ClearDebugShapes() { debug_.clear(); }
  int DebugShapeCount() const { return static_cast<int>(debug_.size()); }
  /// Debug shapes are skipped (and not kept) while off; on by default.
  void SetDebugShapesEnabled(bool on) { debugEnabled_ = on; }
  bool DebugShapesEnabled() const { return debugEnabled_; }

  /// Sprites drawn by the last Render (after culling).
  int SpritesDrawn() const { return spritesDrawn_; }

 private:
  struct SortEntry {
    int layer;
    int order;
    uint64_t serial;
    const SpriteRenderer* renderer;
  };
  enum class ShapeType : uint8_t { Line, Rect, Circle };
  struct DebugShape {
    ShapeType type;
    Vec2 a;
    Vec2 b;  // line end, rect size; x is the radius of a circle
    Color color;
    float remaining;
  };

  void DrawSprites(RenderBackend& backend, const Camera& camera, PixelSize screen);
  void DrawDebug(RenderBackend& backend, const Camera& camera);
  void AgeDebugShapes();

  Scene& scene_;
  std::vector<SortEntry> sorted_;
  std::vector<DebugShape> debug_;
  bool debugEnabled_ = true;
  int spritesDrawn_ = 0;
};

}  // namespace rampart
