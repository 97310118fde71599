/*
 * Works out where a UI element lies on screen by composing placements from the root canvas down.
 * LayoutOf climbs to the top, takes the canvas's root layout there and applies PlaceChild to each
 * node on the way back; the queries read the result. SetSize and SetScreenPosition go the other
 * way and solve for sizeDelta or anchoredPosition against the parent's layout. Layouts are not
 * cached, so each query repeats the climb and sees current values.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/core/scene_node.h"
#include "platform/render/camera.h"
#include "platform/render/textured_rect.h"
#include "platform/ui/canvas.h"

namespace rampart {

bool UiLayout::Contains(Vec2 screen) const {
  Transform2D inverse;
  // A map without an inverse, such as one with zero scale, contains no point.
  if (!toScreen.Inverse(inverse)) return false;
  return rect.Contains(inverse.Apply(screen));
}

UiLayout RectTransform::PlaceChild(const UiLayout& parent, const RectTransform* rt,
                                   const SceneNode& node) {
  if (rt == nullptr) return parent;
  const Rect& p = parent.rect;
  Vec2 aMin{p.x + rt->anchorMin.x * p.width, p.y + rt->anchorMin.y * p.height};
  Vec2 aMax{p.x + rt->anchorMax.x * p.width, p.y + rt->anchorMax.y * p.height};
  Vec2 span = aMax - aMin;
  // A parent 400 wide with anchors 0 and 1 and sizeDelta -20 gives 380; a sizeDelta below -400
  // stops at zero.
  Vec2 size{std::max(0.0f, span.x + rt->sizeDelta.x), std::max(0.0f, span.y + rt->sizeDelta.y)};
  Vec2 at{aMin.x + span.x * rt->pivot.x + rt->anchoredPosition.x,
          aMin.y + span.y * rt->pivot.y + rt->anchoredPosition.y};
  Vec3 scale = node.LocalScale();
  float turn = node.LocalEulerAngles().z;
  Transform2D local = Transform2D::Translation(at);
  if (turn != 0.0f) local = local * Transform2D::Rotation(turn);
  if (scale.x != 1.0f || scale.y != 1.0f) local = local * Transform2D::Scale({scale.x, scale.y});
  UiLayout out;
  out.toScreen = parent.toScreen * local;
  // The pivot becomes the local origin, so turn and scale act about it; ScreenPosition relies on
  // this when it reads toScreen.Origin().
  out.rect = {-rt->pivot.x * size.x, -rt->pivot.y * size.y, size.x, size.y};
  return out;
}

bool RectTransform::LayoutOf(const SceneNode& node, UiLayout& out) {
  // The topmost canvas above the node is the root; nested canvases place like any element.
  if (node.Parent() != nullptr && LayoutOf(*node.Parent(), out)) {
    out = PlaceChild(out, node.GetScript<RectTransform>(), node);
    return true;
  }
  const Canvas* canvas = node.GetScript<Canvas>();
  // A disabled canvas is passed over, so an enabled one further down can become the root.
  if (canvas != nullptr && canvas->Enabled()) {
    out = canvas->RootLayout(Screen::Size());
    return true;
  }
  return false;
}

bool RectTransform::ComputeLayout(UiLayout& out) const {
  return LayoutOf(Node(), out);
}

Rect RectTransform::LocalRect() const {
  UiLayout l;
  return ComputeLayout(l) ? l.rect : Rect{};
}

Rect RectTransform::ScreenRect() const {
  UiLayout l;
  return ComputeLayout(l) ? ScreenBounds(l.toScreen, l.rect) : Rect{};
}

Vec2 RectTransform::ScreenPosition() const {
  UiLayout l;
  return ComputeLayout(l) ? l.toScreen.Origin() : Vec2{};
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  UiLayout l;
  return ComputeLayout(l) && l.Contains(screen);
}

void RectTransform::SetAnchor(Vec2 anchor, Vec2 size, Vec2 position) {
  anchorMin = anchor;
  anchorMax = anchor;
  sizeDelta = size;
  anchoredPosition = position;
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  // With inset 10 and pivot 0 the size shrinks by 20 and the position becomes 10, leaving 10 on
  // each side.
  sizeDelta = {-2.0f * inset, -2.0f * inset};
  // Equal insets on both sides whatever the pivot.
  anchoredPosition = {inset * (1.0f - 2.0f * pivot.x), inset * (1.0f - 2.0f * pivot.y)};
}

void RectTransform::SetSize(Vec2 size) {
  UiLayout parent;
  const SceneNode* up = Node().Parent();
  Vec2 parentSize;
  if (up != nullptr && LayoutOf(*up, parent)) parentSize = {parent.rect.width, parent.rect.height};
  // Takes off what the anchors' span already gives: 300 wanted in a 400-wide parent with anchors 0
  // and 1 makes -100.
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * parentSize.x,
               size.y - (anchorMax.y - anchorMin.y) * parentSize.y};
}

void RectTransform::SetScreenPosition(Vec2 screen) {
  const SceneNode* up = Node().Parent();
  UiLayout parent;
  Transform2D inverse;
  if (up == nullptr || !LayoutOf(*up, parent) || !parent.toScreen.Inverse(inverse)) return;
  // The pivot goes where the anchors put it plus anchoredPosition: solve for the latter.
  const Rect& p = parent.rect;
  Vec2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
  Vec2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
  // Must match PlaceChild's pivot point before anchoredPosition is added, or the element lands off
  // the target.
  Vec2 reference{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
  Vec2 target = inverse.Apply(screen);
  if (math::IsFinite(target)) anchoredPosition = target - reference;
}

void RectTransform::PlaceAtWorldPoint(Vec3 world, const Camera* camera) {
  if (camera == nullptr) camera = Camera::Main();
  if (camera == nullptr) return;
  SetScreenPosition(camera->WorldToScreenPoint(world).XY());
}

}  // namespace rampart
