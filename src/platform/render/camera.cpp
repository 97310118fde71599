/*
 * Keeps one program-wide list of enabled cameras, from which the main camera is chosen, and
 * converts between world, screen and viewport points. The conversions rest on WorldToScreenMap,
 * which is worked out anew on each call from the output size, the effective size and the view
 * centre, so changes to these show at once. Viewport points go by way of screen points.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/render/render_backend.h"
#include "platform/render/render_system.h"

namespace rampart {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Cameras() {
  // The list holds bare pointers and owns nothing, so a camera has to leave it through OnDisable
  // before it is destroyed.
  static std::vector<Camera*> cameras;
  return cameras;
}

// Raises each side to at least 1, because Aspect and the viewport conversions divide by them; 0 by
// 720 becomes 1 by 720.
PixelSize Usable(PixelSize s) {
  return {std::max(s.width, 1), std::max(s.height, 1)};
}

// A null scene admits cameras of every scene. A tagged camera wins at once, wherever it stands in
// the list; the earliest untagged one is only the fallback.
Camera* Choose(const Scene* scene) {
  Camera* first = nullptr;
  for (Camera* c : Cameras()) {
    if (scene != nullptr && &c->GetScene() != scene) continue;
    if (c->Node().CompareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

}  // namespace

PixelSize Screen::Size() {
  RenderBackend* backend = Services::Renderer();
  return Usable(backend != nullptr ? backend->OutputSize() : kFallbackSize);
}

void Camera::OnEnable() {
  auto& cameras = Cameras();
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
  GetScene().GetOrAddSystem<RenderSystem>();
}

void Camera::OnDisable() {
  auto& cameras = Cameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Main() {
  SceneManager* manager = SceneManager::Current();
  Scene* active = manager != nullptr ? manager->ActiveScene() : nullptr;
  if (active != nullptr) {
    if (Camera* c = Choose(active)) return c;
  }
  // With no active scene, or none of its cameras enabled, a camera of another scene is taken;
  // MainIn has no such fallback.
  return Choose(nullptr);
}

Camera* Camera::MainIn(const Scene& scene) {
  return Choose(&scene);
}

PixelSize Camera::Output() const {
  return Screen::Size();
}

float Camera::Aspect() const {
  PixelSize s = Output();
  return static_cast<float>(s.width) / static_cast<float>(s.height);
}

float Camera::EffectiveSize() const {
  // NaN fails the comparison with zero; infinity passes it and needs the second test.
  if (orthographicSize > 0.0f && std::isfinite(orthographicSize)) return orthographicSize;
  if (!warnedSize_) {
    warnedSize_ = true;
    Log::Warning("Camera '" + Node().Name() + "': orthographicSize must be positive; using 5");
  }
  return 5.0f;
}

Vec2 Camera::ViewCentre() const {
  return Node().Position().XY() + viewShift;
}

Transform2D Camera::WorldToScreenMap() const {
  PixelSize s = Output();
  float w = static_cast<float>(s.width);
  float h = static_cast<float>(s.height);
  float k = h / (2.0f * EffectiveSize());  // pixels per world unit
  Vec2 p = ViewCentre();
  // The scale is negated for y because screen rows grow downwards. At 1280 by 720 and size 5, k is
  // 72; with the view centred on the origin, world (1, 1) lands at 640 + 72 = 712 and 360 - 72 =
  // 288.
  return {k, 0.0f, 0.0f, -k, w * 0.5f - p.x * k, h * 0.5f + p.y * k};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 s = WorldToScreenMap().Apply(world.XY());
  return {s.x, s.y, world.z - Node().Position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Transform2D inverse;
  WorldToScreenMap().Inverse(inverse);  // never degenerate: the size and output are positive
  Vec2 w = inverse.Apply(screen.XY());
  return {w.x, w.y, Node().Position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 s = WorldToScreenPoint(world);
  PixelSize o = Output();
  return {s.x / static_cast<float>(o.width), 1.0f - s.y / static_cast<float>(o.height), s.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  PixelSize o = Output();
  return ScreenToWorldPoint({viewport.x * static_cast<float>(o.width),
                             (1.0f - viewport.y) * static_cast<float>(o.height), viewport.z});
}

Rect Camera::VisibleWorldRect() const {
  float halfH = EffectiveSize();
  float halfW = halfH * Aspect();
  Vec2 p = ViewCentre();
  return {p.x - halfW, p.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

}  // namespace rampart
