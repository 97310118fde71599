/*
 * Runs the onClick listeners: directly for a pointer click, after an interactable check for Click.
 */
#include "platform/ui/button.h"

namespace rampart {

void Button::OnPointerClick() {
  onClick.Invoke();
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace rampart
