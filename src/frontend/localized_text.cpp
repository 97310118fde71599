/*
 * Fills the label on the script's node with the translation of its key. Each UpdateText overload
 * ends in Write, which asks the live manager for the text, transforms it and stores it in the
 * label.
 */
#include "frontend/localized_text.h"

#include "frontend/localization_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"

namespace rampart {

void LocalizedText::Start() {
  const LocalizationManager* manager = LocalizationManager::Instance();
  if (manager && manager->enableLocalization && updateSelf) UpdateText();
}

void LocalizedText::UpdateText() {
  Write({});
}

void LocalizedText::UpdateText(std::string_view value) {
  // The array lives until Write returns, so the span made from it stays valid for the whole call.
  const std::string values[] = {std::string(value)};
  Write(values);
}

void LocalizedText::UpdateText(std::span<const std::string> values) {
  Write(values);
}

void LocalizedText::Write(std::span<const std::string> values) {
  const LocalizationManager* manager = LocalizationManager::Instance();
  if (!manager || !manager->enableLocalization) return;
  Text* label = TextComponent();
  if (!label) {
    // One warning per script is enough, however often the text is updated.
    if (!warnedNoLabel_) {
      Log::Warning("LocalizedText on \"" + Node().Name() + "\" has no text label to fill");
      warnedNoLabel_ = true;
    }
    return;
  }
  label->text =
      ApplyTextTransformation(manager->GetLocalizedValue(key, values), textTransformation);
}

Text* LocalizedText::TextComponent() {
  if (!text_) text_ = Node().GetScript<Text>();
  return text_.Get();
}

}  // namespace rampart
