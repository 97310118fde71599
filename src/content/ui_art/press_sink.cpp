/*
 * Each frame compares the button's held state with the last one applied and writes the node's
 * scale only when they differ.
 */
#include "content/ui_art/press_sink.h"

#include "platform/core/scene_node.h"
#include "platform/ui/selectable.h"

namespace rampart {

void PressSink::Awake() {
  control_ = Node().GetScript<Selectable>();
  restScale_ = Node().LocalScale();
}

void PressSink::Update() {
  const Selectable* control = control_.Get();
  // A control that stops being interactable mid-press counts as released.
  const bool down = control && control->IsPressed() && control->IsInteractable();
  if (down == sunk_) return;
  sunk_ = down;
  Node().SetLocalScale(down ? restScale_ * pressedScale : restScale_);
}

void PressSink::OnDisable() {
  if (!sunk_) return;
  sunk_ = false;
  Node().SetLocalScale(restScale_);
}

}  // namespace rampart
