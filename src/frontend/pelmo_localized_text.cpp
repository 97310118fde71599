/*
 * Turns a key and up to five values into the label's text: the lookup with its placeholders
 * filled, then the plural brackets, then the text transformation. Start and Refresh both go
 * through UpdateText, which keeps the values it was given as owned strings. Refresh replays those,
 * so the label can be rebuilt without asking the caller again.
 */
#include "frontend/pelmo_localized_text.h"

#include "frontend/localization_manager.h"
#include "frontend/plural_brackets.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"

namespace rampart {

std::string PelmoLocalizedText::GetLocalizedValue(std::string_view key, LocalizedArg var1,
                                                  LocalizedArg var2, LocalizedArg var3,
                                                  LocalizedArg var4, LocalizedArg var5) {
  // Placeholders first, so a bracket may count a filled value.
  std::string text = LocalizationManager::getLocalizedString(key, var1, var2, var3, var4, var5);
  // The same five values serve as counts at positions 0 to 4: a bracket with index 0 counts var1,
  // though its placeholder is "{1}".
  return plural_brackets::ResolveAll(std::move(text), {var1, var2, var3, var4, var5});
}

std::string PelmoLocalizedText::ParsePluralization(std::string_view suffix,
                                                   const LocalizedArgs& vars) {
  return plural_brackets::Resolve(suffix, vars, plural_brackets::LengthMessage::Label);
}

void PelmoLocalizedText::Start() {
  if (updateSelfOnStart) UpdateText();
}

void PelmoLocalizedText::UpdateText(LocalizedArg var1, LocalizedArg var2, LocalizedArg var3,
                                    LocalizedArg var4, LocalizedArg var5) {
  Text* label = TextComponent();
  if (!label) {
    if (!warnedNoLabel_) {
      Log::Warning("PelmoLocalizedText on \"" + Node().Name() + "\" has no text label to fill");
      warnedNoLabel_ = true;
    }
    // The values of this call are dropped, so a later Refresh will not bring them back.
    return;
  }
  const LocalizedArg values[5] = {var1, var2, var3, var4, var5};
  for (size_t i = 0; i < lastValues_.size(); ++i) {
    // Assigned in place, so a label refilled every frame keeps its buffers.
    if (!values[i]) {
      lastValues_[i].reset();
    } else if (lastValues_[i]) {
      lastValues_[i]->assign(*values[i]);
    } else {
      lastValues_[i].emplace(*values[i]);
    }
  }
  label->text = ApplyTextTransformation(GetLocalizedValue(key, var1, var2, var3, var4, var5),
                                        textTransformation);
}

void PelmoLocalizedText::Refresh() {
  // Copied first: UpdateText rewrites the stored values from its arguments.
  std::array<std::optional<std::string>, 5> values = lastValues_;
  // An unset value is passed on as unset, not as an empty text.
  auto arg = [&values](size_t i) -> LocalizedArg {
    return values[i] ? LocalizedArg(*values[i]) : LocalizedArg();
  };
  UpdateText(arg(0), arg(1), arg(2), arg(3), arg(4));
}

Text* PelmoLocalizedText::TextComponent() {
  // While no label is found, each call searches the node again, so one added later is still picked
  // up.
  if (!text_) text_ = Node().GetScript<Text>();
  return text_.Get();
}

}  // namespace rampart
