/*
 * Presses the Button on its own node when the key or pad button goes down, leaving it to
 * Button::Click to refuse while the control is not interactable.
 */
#include "platform/ui/button_shortcut.h"

#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"

namespace rampart {

void ButtonShortcut::OnEnable() {
  enabledFrame_ = Time::FrameCount();
}

void ButtonShortcut::Update() {
  // The press that brought the node back still counts as down during this frame.
  if (Time::FrameCount() == enabledFrame_) return;
  const bool pressed = (key != Key::None && Input::GetKeyDown(key)) ||
                       (padButton != PadButton::None && Input::GetPadButtonDown(padButton));
  if (!pressed || FocusNavigator::Current(GetScene()) != nullptr) return;
  if (Button* button = Node().GetScript<Button>()) button->Click();
}

}  // namespace rampart
