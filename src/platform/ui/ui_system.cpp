/*
 * Input and drawing share one recursive walk over the scene's canvases: Walk carries placement,
 * alpha, raycast blocking and the owning control down the tree, and a visitor decides what happens
 * at each node. Hit testing flattens the walk into hits_, which Resolve searches, so Press,
 * Release and UpdateHover need a CollectHits before them. Drawing applies the controls' state
 * scales; hit testing leaves them out, so a control that grows or shrinks under the pointer keeps
 * the same catching area. pressed_ and hovered_ carry the interaction from frame to frame.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace rampart {

UiSystem::UiSystem(Scene& scene) : scene_(scene) {}

void UiSystem::GatherCanvases() {
  canvases_.clear();
  for (Canvas* c : Canvas::EnabledCanvases()) {
    if (&c->GetScene() == &scene_ && c->IsRootCanvas()) canvases_.push_back(c);
  }
  std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* p, const Canvas* q) {
    // std::sort is not stable, so canvases with equal sortingOrder are told apart by Serial
    // instead of being left in an arbitrary order.
    if (p->sortingOrder != q->sortingOrder) return p->sortingOrder < q->sortingOrder;
    return p->Serial() < q->Serial();
  });
}

// The returned reference stays valid while the walk adds entries for other nodes, because
// unordered_map does not move its elements when it grows; erasing this node's entry ends it.
const UiSystem::NodeParts& UiSystem::PartsOf(const SceneNode& node) {
  NodeParts& parts = parts_[&node];
  const auto& scripts = node.Scripts();
  if (parts.scriptCount == scripts.size() && parts.scriptCount != 0) return parts;
  parts = NodeParts{};
  parts.scriptCount = scripts.size();
  for (const auto& script : scripts) {
    Script* s = script.get();
    // The first script of each kind wins; later ones on the same node are ignored.
    if (parts.rect == nullptr) parts.rect = dynamic_cast<RectTransform*>(s);
    if (parts.group == nullptr) parts.group = dynamic_cast<CanvasGroup*>(s);
    if (parts.selectable == nullptr) parts.selectable = dynamic_cast<Selectable*>(s);
    if (auto* g = dynamic_cast<Graphic*>(s)) {
      if (parts.graphicCount < static_cast<int>(parts.graphics.size())) {
        parts.graphics[static_cast<size_t>(parts.graphicCount++)] = g;
      } else {
        Log::Warning("UI: node '" + node.Name() + "' has more graphics than are drawn");
      }
    }
  }
  return parts;
}

template <class Visit>
void UiSystem::Walk(SceneNode& node, UiLayout layout, float alpha, bool blocks, Selectable* owner,
                    bool drawn, Visit& visit) {
  const NodeParts& parts = PartsOf(node);
  if (CanvasGroup* group = parts.group; group != nullptr && group->IsActiveAndEnabled()) {
    // Alpha multiplies down the tree: a 0.5 group inside a 0.5 group gives 0.25, while one that
    // ignores its parents starts again at 0.5. A group below a fully transparent one is not
    // reached at all.
    if (group->ignoreParentGroups) {
      alpha = group->alpha;
      blocks = group->blocksRaycasts;
    } else {
      alpha *= group->alpha;
      blocks = blocks && group->blocksRaycasts;
    }
  }
  // A fully transparent subtree is skipped altogether (see CanvasGroup).
  if (!(alpha > 0.0f)) return;
  Selectable* own = parts.selectable;
  // A disabled control does not take ownership, so what lies on it still belongs to the nearest
  // enabled control above. An enabled but non-interactable one does, which is how it stops a
  // press.
  if (own != nullptr && !own->IsActiveAndEnabled()) own = nullptr;
  if (own != nullptr) {
    owner = own;
    // A hovered or pressed control may be drawn larger or smaller, about its pivot, with
    // everything on it.
    const float scale = drawn ? own->CurrentScale() : 1.0f;
    if (scale != 1.0f && scale > 0.0f) {
      layout.toScreen = layout.toScreen * Transform2D::Scale({scale, scale});
    }
  }
  // Visiting a node before its children draws it beneath them and puts its hits earlier in hits_.
  visit(parts, layout, alpha, blocks, owner, own != nullptr);
  const std::vector<SceneNode*>& children = node.Children();
  for (size_t i = 0; i < children.size(); ++i) {
    SceneNode& child = *children[i];
    if (!child.ActiveInScene()) continue;
    UiLayout placed = RectTransform::PlaceChild(layout, PartsOf(child).rect, child);
    Walk(child, placed, alpha, blocks, owner, drawn, visit);
  }
}

template <class Visit>
void UiSystem::WalkCanvases(PixelSize screen, bool drawn, Visit& visit) {
  GatherCanvases();
  for (Canvas* canvas : canvases_) {
    Walk(canvas->Node(), canvas->RootLayout(screen), 1.0f, true, nullptr, drawn, visit);
  }
}

// The entries come out in draw order, bottom first, each with its owner, so a graphic inside a
// button leads to the button. They hold plain pointers and must be collected again once the UI may
// have changed.
void UiSystem::CollectHits(PixelSize screen) {
  hits_.clear();
  auto visit = [this](const NodeParts& parts, const UiLayout& layout, float, bool blocks,
                      Selectable* owner, bool ownsControl) {
    if (!blocks) return;
    if (ownsControl) hits_.push_back({layout, owner});
    for (int i = 0; i < parts.graphicCount; ++i) {
      Graphic* g = parts.graphics[static_cast<size_t>(i)];
      if (g->raycastTarget && g->IsActiveAndEnabled()) hits_.push_back({layout, owner});
    }
  };
  WalkCanvases(screen, false, visit);
}

// Going backwards makes the last drawn entry win. The first match ends the search even if it has
// no owner: {true, null} is a plain graphic that stops the press, {false, null} is empty space.
UiSystem::HitResult UiSystem::Resolve(Vec2 screen) const {
  for (size_t i = hits_.size(); i-- > 0;) {
    if (hits_[i].layout.Contains(screen)) return {true, hits_[i].owner};
  }
  return {};
}

Selectable* UiSystem::ControlAt(Vec2 screen) {
  CollectHits(Screen::Size());
  HitResult r = Resolve(screen);
  return r.owner != nullptr && r.owner->IsInteractable() ? r.owner : nullptr;
}

bool UiSystem::IsPointerOverUi(Vec2 screen) {
  CollectHits(Screen::Size());
  return Resolve(screen).hit;
}

void UiSystem::Press(Vec2 screen) {
  HitResult r = Resolve(screen);
  if (r.owner == nullptr || !r.owner->IsInteractable()) return;
  pressed_ = r.owner;
  r.owner->SetPressedState(true);
  r.owner->OnPointerDown(screen);
}

void UiSystem::Release(Vec2 screen) {
  Selectable* s = pressed_.Get();
  pressed_ = nullptr;
  if (s == nullptr) return;
  // Tested before the callbacks run, since they may change the UI. Interactability is read after
  // OnPointerUp, so a control switched off there gets no click.
  bool over = Resolve(screen).owner == s;
  s->SetPressedState(false);
  s->OnPointerUp(screen);
  if (over && s->IsInteractable()) s->OnPointerClick();
}

void UiSystem::HandlePointer(PixelSize screen) {
  const InputState& input = Input::State();
  bool down = input.ButtonPressed(0);
  bool up = input.ButtonReleased(0);
  Vec2 at = input.PointerPosition();
  Selectable* held = pressed_.Get();
  if (held != nullptr && !held->IsInteractable()) {
    // Switched off or made non-interactable while held: the press is lost.
    held->SetPressedState(false);
    pressed_ = nullptr;
    held = nullptr;
  }
  if (down || up || held != nullptr) {
    CollectHits(screen);
    if (down && up) {
      // Both edges in one frame: a quick tap, or a release followed by a new press when the
      // button is still held.
      if (input.ButtonHeld(0)) {
        Release(at);
        CollectHits(screen);  // the click may have changed the UI
        Press(at);
      } else {
        Press(at);
        Release(at);
      }
    } else if (down) {
      Press(at);
    } else if (up) {
      Release(at);
    } else {
      // The pressed look comes and goes as the pointer leaves and returns, but drags are sent
      // either way, so a slider keeps following a pointer that has slid off it.
      held->SetPressedState(Resolve(at).owner == held);
      held->OnPointerDrag(at);
    }
  }
  const bool moved = at.x != lastPointer_.x || at.y != lastPointer_.y;
  lastPointer_ = at;
  Selectable* hovered = hovered_.Get();
  // A pointer at rest needs no new hit test unless the hovered control has stopped being
  // interactable, in which case the hover must be dropped.
  if (moved || down || up || (hovered != nullptr && !hovered->IsInteractable())) {
    // A click may have opened or closed a panel: look again at what is under the pointer.
    CollectHits(screen);
    UpdateHover(at);
  }
  RefreshControls();
}

void UiSystem::UpdateHover(Vec2 screen) {
  HitResult r = Resolve(screen);
  Selectable* now = r.owner != nullptr && r.owner->IsInteractable() ? r.owner : nullptr;
  Selectable* before = hovered_.Get();
  // An unchanged hover sends no state calls; on a change the old control is left before the new
  // one is entered.
  if (now == before) return;
  if (before != nullptr) before->SetHoveredState(false);
  if (now != nullptr) now->SetHoveredState(true);
  hovered_ = now;
}

// Runs every frame, even without input, so changes made by scripts also show. The list of enabled
// controls spans scenes, hence the filter.
void UiSystem::RefreshControls() {
  for (Selectable* s : Selectable::EnabledSelectables()) {
    if (&s->GetScene() != &scene_) continue;
    s->RefreshVisuals();
    if (Graphic* g = s->TargetGraphic()) g->SetTransitionTint(s->CurrentTint());
  }
}

void UiSystem::Draw(RenderBackend& backend, PixelSize screen) {
  auto visit = [&backend](const NodeParts& parts, const UiLayout& layout, float alpha, bool,
                          Selectable*, bool) {
    for (int i = 0; i < parts.graphicCount; ++i) {
      Graphic* g = parts.graphics[static_cast<size_t>(i)];
      if (g->IsActiveAndEnabled()) g->DrawGraphic({backend, layout, alpha});
    }
  };
  WalkCanvases(screen, true, visit);
}

}  // namespace rampart
