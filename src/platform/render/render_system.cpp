/*
 * Draws one frame of a scene in a fixed order from back to front: camera background, sprites,
 * particles, debug shapes, then the UI. Render runs it all and lets the UI handle the pointer
 * before anything is drawn. Sprites are gathered and sorted afresh for the frame, while debug
 * shapes wait in a queue in world coordinates and are aged once per Render.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_backend.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace rampart {
namespace {

constexpr int kCircleSegments = 24;

bool HasCanvasIn(const Scene& scene) {
  for (const Canvas* c : Canvas::EnabledCanvases()) {
    if (&c->GetScene() == &scene) return true;
  }
  return false;
}

}  // namespace

RenderSystem::RenderSystem(Scene& scene) : scene_(scene) {}

void RenderSystem::Render() {
  RenderBackend* backend = Services::Renderer();
  PixelSize screen = Screen::Size();
  UiSystem* ui = scene_.GetSystem<UiSystem>();
  if (ui == nullptr && HasCanvasIn(scene_)) {
    // A canvas kept across a scene load arrives without the new scene knowing about it.
    ui = &scene_.GetOrAddSystem<UiSystem>();
  }
  // Pointer first: a click may open or close panels, and this frame should show the result.
  if (ui != nullptr) ui->HandlePointer(screen);
  // Reset before the early return, so the count is 0 when there is no backend.
  spritesDrawn_ = 0;
  if (backend == nullptr) {
    // Shapes still age without a backend; otherwise the queue would keep growing.
    AgeDebugShapes();
    return;
  }
  // Without a camera the sprites and debug shapes are skipped, but the UI is still drawn.
  if (const Camera* camera = Camera::MainIn(scene_)) {
    if (camera->clearFlags == CameraClear::SolidColor) {
      backend->FillRect(
          {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)},
          camera->backgroundColor);
    }
    DrawSprites(*backend, *camera, screen);
    DrawDebug(*backend, *camera);
  }
  AgeDebugShapes();
  if (ui != nullptr) ui->Draw(*backend, screen);
}

void RenderSystem::DrawSprites(RenderBackend& backend, const Camera& camera, PixelSize screen) {
  sorted_.clear();
  for (const SpriteRenderer* r : SpriteRenderer::EnabledRenderers()) {
    // Scenes are compared by address, so renderers belonging to another scene are left out.
    if (&r->GetScene() != &scene_ || !r->sprite.IsValid()) continue;
    int layer = r->Node().Layer();
    // One mask bit per layer: layer 3 passes with mask 8 and is skipped with mask 7.
    if (((camera.cullingMask >> layer) & 1u) == 0) continue;
    sorted_.push_back({r->sortingLayer, r->sortingOrder, r->Serial(), r});
  }
  // The serial makes the key unique, so an unstable sort (which does not allocate) is exact.
  std::sort(sorted_.begin(), sorted_.end(), [](const SortEntry& p, const SortEntry& q) {
    if (p.layer != q.layer) return p.layer < q.layer;
    if (p.order != q.order) return p.order < q.order;
    return p.serial < q.serial;
  });
  Transform2D toScreen = camera.WorldToScreenMap();
  Rect view{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  for (const SortEntry& e : sorted_) {
    // Counts just the renderers whose Draw reports true.
    if (e.renderer->Draw(backend, toScreen, view)) ++spritesDrawn_;
  }
  // Particle bursts go over the sprites they were thrown from.
  ParticleSystem::DrawAll(scene_, backend, toScreen, view, camera.cullingMask);
}

void RenderSystem::DrawDebugLine(Vec2 from, Vec2 to, Color color, float duration) {
  // A shape requested while debugging is off is dropped, not kept for later.
  if (debugEnabled_) debug_.push_back({ShapeType::Line, from, to, color, duration});
}

void RenderSystem::DrawDebugRect(const Rect& world, Color color, float duration) {
  if (debugEnabled_) {
    // For a rectangle, a holds the corner and b the size; DrawDebug adds them to get the opposite
    // corner.
    debug_.push_back(
        {ShapeType::Rect, {world.x, world.y}, {world.width, world.height}, color, duration});
  }
}

void RenderSystem::DrawDebugCircle(Vec2 centre, float radius, Color color, float duration) {
  // The radius travels in b.x, and b.y is unused for circles.
  if (debugEnabled_) debug_.push_back({ShapeType::Circle, centre, {radius, 0.0f}, color, duration});
}

void RenderSystem::DrawDebug(RenderBackend& backend, const Camera& camera) {
  if (!debugEnabled_) return;
  Transform2D m = camera.WorldToScreenMap();
  for (const DebugShape& s : debug_) {
    switch (s.type) {
      case ShapeType::Line:
        backend.DrawLine(m.Apply(s.a), m.Apply(s.b), s.color);
        break;
      case ShapeType::Rect: {
        Vec2 p0 = m.Apply(s.a);
        Vec2 p1 = m.Apply(s.a + s.b);
        // The map may flip an axis, so the corners are put in order again: mapped y values 300 and
        // 200 give a top of 200 and a height of 100.
        Rect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x),
               std::fabs(p1.y - p0.y)};
        backend.DrawRectOutline(r, s.color);
        break;
      }
      case ShapeType::Circle: {
        // Starts at angle 0 and moves 15 degrees per segment; step 24 returns to the start and
        // closes the circle. Points are mapped one by one, so the camera's scale applies to the
        // radius as well.
        Vec2 last = m.Apply(s.a + Vec2{s.b.x, 0.0f});
        for (int i = 1; i <= kCircleSegments; ++i) {
          float t = 2.0f * kPi * static_cast<float>(i) / kCircleSegments;
          Vec2 next = m.Apply(s.a + Vec2{std::cos(t), std::sin(t)} * s.b.x);
          backend.DrawLine(last, next, s.color);
          last = next;
        }
        break;
      }
    }
  }
}

// Must run after DrawDebug, or a shape with duration 0 would be removed unseen. With frames of
// 0.016 s, a duration of 0.02 leaves 0.004 after the first frame, so the shape is drawn once more
// and then removed.
void RenderSystem::AgeDebugShapes() {
  float dt = Time::UnscaledDeltaTime();
  for (DebugShape& s : debug_)
    s.remaining -= dt;
  // A shape lives for the frame it was drawn in, then for its duration.
  debug_.erase(std::remove_if(debug_.begin(), debug_.end(),
                              [](const DebugShape& s) { return s.remaining <= 0.0f; }),
               debug_.end());
}

}  // namespace rampart
