/*
 * Converts between screen pixels and canvas units and keeps the list of enabled canvases.
 * ScaleFactorFor is the one source of the scale: the size, the root layout and both point
 * conversions go through it, so they agree for the same screen size. Enabling a canvas also makes
 * sure its scene has the render and UI systems.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"

namespace rampart {
namespace {

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

}  // namespace

Canvas::Canvas() : serial_(NextSerial()) {}

void Canvas::OnEnable() {
  auto& all = Registry();
  // The search keeps a canvas from being listed twice.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  GetScene().GetOrAddSystem<RenderSystem>();
  GetScene().GetOrAddSystem<UiSystem>();
}

void Canvas::OnDisable() {
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Canvas*>& Canvas::EnabledCanvases() {
  return Registry();
}

float Canvas::ScaleFactorFor(PixelSize screen) const {
  if (!scaleWithScreenSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  // Written as a negated test so that NaN is refused along with zero and negative sizes.
  if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) return 1.0f;
  // At least one pixel, so a minimised window gives neither a zero scale to divide by nor log2(0).
  float w = static_cast<float>(std::max(screen.width, 1));
  float h = static_cast<float>(std::max(screen.height, 1));
  // A 1024 × 768 window on a 1280 × 720 reference gives min(0.8, 1.07) = 0.8, so the canvas is
  // 1280 × 960 units.
  if (expandToFit) return std::min(w / referenceResolution.x, h / referenceResolution.y);
  // Blend in log space so that a window twice as wide and half as high keeps the same scale
  // at match 0.5.
  float logW = std::log2(w / referenceResolution.x);
  float logH = std::log2(h / referenceResolution.y);
  float match = math::Clamp01(matchWidthOrHeight);
  // A 2560 × 720 window on a 1280 × 720 reference has logs 1 and 0; match 0.5 gives 2^0.5, about
  // 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

float Canvas::ScaleFactor() const {
  return ScaleFactorFor(Screen::Size());
}

Vec2 Canvas::Size() const {
  PixelSize s = Screen::Size();
  float k = ScaleFactorFor(s);
  return {static_cast<float>(s.width) / k, static_cast<float>(s.height) / k};
}

UiLayout Canvas::RootLayout(PixelSize screen) const {
  float k = ScaleFactorFor(screen);
  float h = static_cast<float>(screen.height);
  UiLayout root;
  // Flips y: canvas y 0 lands on pixel row h, the bottom edge, and canvas y h / k on row 0.
  root.toScreen = {k, 0.0f, 0.0f, -k, 0.0f, h};
  root.rect = {0.0f, 0.0f, static_cast<float>(screen.width) / k, h / k};
  return root;
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 screen) const {
  PixelSize s = Screen::Size();
  float k = ScaleFactorFor(s);
  return {screen.x / k, (static_cast<float>(s.height) - screen.y) / k};
}

Vec2 Canvas::CanvasToScreenPoint(Vec2 canvas) const {
  return RootLayout(Screen::Size()).toScreen.Apply(canvas);
}

bool Canvas::IsRootCanvas() const {
  for (const SceneNode* n = Node().Parent(); n != nullptr; n = n->Parent()) {
    const Canvas* c = n->GetScript<Canvas>();
    // A disabled canvas above does not count, and the search goes on past it.
    if (c != nullptr && c->Enabled()) return false;
  }
  return true;
}

}  // namespace rampart
