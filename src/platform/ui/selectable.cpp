/*
 * Keeps one shared list of enabled controls and derives each control's look from its state flags.
 * OnEnable and OnDisable maintain the list, the flags are set from outside, and CurrentTint and
 * CurrentScale read them together with IsInteractable.
 */
#include "platform/ui/selectable.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/render/render_system.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_system.h"

namespace rampart {
namespace {

std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> selectables;
  return selectables;
}

}  // namespace

void Selectable::OnEnable() {
  auto& all = Registry();
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
  GetScene().GetOrAddSystem<RenderSystem>();
  GetScene().GetOrAddSystem<UiSystem>();
}

void Selectable::OnDisable() {
  auto& all = Registry();
  auto it = std::find(all.begin(), all.end(), this);
  // Moving the last entry into the gap avoids shifting the rest, so the list does not keep the
  // order of enabling.
  if (it != all.end()) {
    *it = all.back();
    all.pop_back();
  }
  pressed_ = false;
  hovered_ = false;
  focused_ = false;
  // A switched-off control leaves its picture in the normal colour.
  if (Graphic* g = TargetGraphic()) g->SetTransitionTint(Color::White());
}

const std::vector<Selectable*>& Selectable::EnabledSelectables() {
  // This is the live list: enabling or disabling a control while looping over it can invalidate
  // iterators.
  return Registry();
}

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const SceneNode* n = &Node(); n != nullptr; n = n->Parent()) {
    const CanvasGroup* g = n->GetScript<CanvasGroup>();
    if (g == nullptr || !g->IsActiveAndEnabled()) continue;
    if (!g->interactable) return false;
    // Checked after the group's own flag, so this group still counts and only those above it are
    // ignored.
    if (g->ignoreParentGroups) break;
  }
  return true;
}

Color Selectable::CurrentTint() const {
  // Disabled beats pressed, and pressed beats highlighted.
  if (!IsInteractable()) return disabledColor;
  if (pressed_) return pressedColor;
  return hovered_ || focused_ ? highlightedColor : normalColor;
}

float Selectable::CurrentScale() const {
  if (!IsInteractable()) return 1.0f;
  if (pressed_) return pressedScale;
  return hovered_ || focused_ ? highlightedScale : 1.0f;
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return Node().GetScript<Graphic>();
}

}  // namespace rampart
