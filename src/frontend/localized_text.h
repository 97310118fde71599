// LocalizedText: a script on a text label that shows the manager's text of its key, when a
// manager exists and localization is switched on; otherwise the label keeps its authored text.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frontend/text_transformation.h"
#include "platform/core/script.h"
#include "platform/ui/text.h"

namespace rampart {

class LocalizedText : public Script {
 public:
  std::string key;
  /// Fill the label on its first frame.
  bool updateSelf = true;
  TextTransformation textTransformation = TextTransformation::AsIs;

  /// Fills the label when `updateSelf` is set, a manager exists and localization is on.
  void Start() override;
  /// Writes the manager's GetLocalizedValue(key) into the label after `textTransformation`;
  /// does nothing without a manager or with localization off.
  void UpdateText();
  /// The same with "{1}" filled by `value`.
  void UpdateText(std::string_view value);
  /// The same with "{1}" … "{5}" filled by the first five of `values`, in order.
  void UpdateText(std::span<const std::string> values);
  /// The text label on the same node, looked up on first use and kept; null when none.
  Text* TextComponent();

 private:
  void Write(std::span<const std::string> values);

  ScriptRef<Text> text_;
  bool warnedNoLabel_ = false;
};

}  // namespace rampart
