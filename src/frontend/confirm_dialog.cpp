/*
 * Holds one pending action while the dialog is up. Ask stores it and fills the labels; Confirm and
 * Cancel both empty the slot and hide the node.
 */
#include "frontend/confirm_dialog.h"

#include <utility>

#include "frontend/pelmo_localized_text.h"
#include "platform/core/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

void SetLabel(const ScriptRef<Text>& label, std::string_view key) {
  if (Text* t = label.Get()) t->text = PelmoLocalizedText::GetLocalizedValue(key);
}

}  // namespace

void ConfirmDialog::Awake() {
  if (!navigator) navigator = Node().GetScript<FocusNavigator>();
}

void ConfirmDialog::Ask(std::string_view titleKey, std::string_view messageKey,
                        std::string_view confirmKey, std::function<void()> onConfirm) {
  // Replaces an unanswered earlier action, which is dropped without running.
  pending_ = std::move(onConfirm);
  SetLabel(titleTxt, titleKey);
  SetLabel(messageTxt, messageKey);
  SetLabel(confirmTxt, confirmKey);
  Node().SetActive(true);
  // The safe choice is the one a stray Enter presses, whatever was focused the last time.
  if (FocusNavigator* n = navigator.Get()) n->Focus(cancelButton.Get());
}

void ConfirmDialog::Confirm() {
  // The action is taken out and the dialog hidden before it runs, so an action that calls Ask
  // again keeps its new question open and its new callback stored.
  std::function<void()> action = std::move(pending_);
  pending_ = nullptr;
  Node().SetActive(false);
  if (action) action();
}

void ConfirmDialog::Cancel() {
  pending_ = nullptr;
  Node().SetActive(false);
}

bool ConfirmDialog::IsOpen() const {
  return Node().ActiveInScene();
}

}  // namespace rampart
