// Button: a control that calls its onClick listeners when clicked (pressed and released over
// it while interactable).
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace rampart {

class Button : public Selectable {
 public:
  UiEvent<> onClick;

  void OnPointerClick() override;
  /// Clicks from code, as a tap would: nothing happens when the button is not interactable.
  /// True when the listeners ran.
  bool Click();
};

}  // namespace rampart
