// ConfirmDialog: asks before something that cannot be undone. Ask() shows the dialog with the
// consequence spelled out and the keyboard focus on Cancel; only Confirm() runs the action, and
// Cancel(), Escape or asking something else drops it. The texts are translation keys.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/script.h"

namespace rampart {

class Button;
class Text;
class FocusNavigator;

class ConfirmDialog : public Script {
 public:
  /// Title, message and the confirm button's label.
  ScriptRef<Text> titleTxt;
  ScriptRef<Text> messageTxt;
  ScriptRef<Text> confirmTxt;
  ScriptRef<Button> confirmButton;
  ScriptRef<Button> cancelButton;
  /// The dialog's keyboard focus (on its node when unset).
  ScriptRef<FocusNavigator> navigator;

  void Awake() override;

  /// Shows the dialog; `onConfirm` runs only when the player confirms.
  void Ask(std::string_view titleKey, std::string_view messageKey, std::string_view confirmKey,
           std::function<void()> onConfirm);
  /// Hides the dialog and runs the action asked for.
  void Confirm();
  /// Hides the dialog; nothing is done.
  void Cancel();
  bool IsOpen() const;

 private:
  std::function<void()> pending_;
};

}  // namespace rampart
