// PelmoLocalizedText: a script on a text label that shows a looked-up text with its numbered
// placeholders filled and its plural brackets resolved. Its static GetLocalizedValue is the
// lookup the whole game uses (the English wording is the key: "Level", "MAX", "LOCKED" ...).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/localization_data.h"
#include "frontend/text_transformation.h"
#include "platform/core/script.h"
#include "platform/ui/text.h"

namespace rampart {

class PelmoLocalizedText : public Script {
 public:
  /// Logged when a plural bracket is malformed.
  static constexpr std::string_view FAILED_TO_PARSE_SUFFIX_SUFFIX = "Failed to parse suffix!";

  std::string key;
  TextTransformation textTransformation = TextTransformation::AsIs;
  /// Fill the label on its first frame (with no values).
  bool updateSelfOnStart = true;

  /// The text of `key` from the table (the key itself when missing), with "{1}" … "{5}" filled
  /// from the given values and then every plural bracket "[index;rules;fallback]" resolved.
  static std::string GetLocalizedValue(std::string_view key, LocalizedArg var1 = {},
                                       LocalizedArg var2 = {}, LocalizedArg var3 = {},
                                       LocalizedArg var4 = {}, LocalizedArg var5 = {});
  /// What one bracket expression reads for the counts in `vars` (position 0 is var1); the
  /// empty text, with an error logged, when it is malformed.
  static std::string ParsePluralization(std::string_view suffix, const LocalizedArgs& vars);

  /// Fills the label with no values when `updateSelfOnStart` is set (a bracket then counts 0).
  void Start() override;
  /// Writes GetLocalizedValue(key, values) into the label, after `textTransformation`.
  void UpdateText(LocalizedArg var1 = {}, LocalizedArg var2 = {}, LocalizedArg var3 = {},
                  LocalizedArg var4 = {}, LocalizedArg var5 = {});
  /// Writes the text again with the values last given (after a change of language).
  void Refresh();
  /// The text label on the same node, looked up on first use and kept; null when there is
  /// none (UpdateText then logs a warning once and changes nothing).
  Text* TextComponent();

 private:
  ScriptRef<Text> text_;
  bool warnedNoLabel_ = false;
  // The values of the last UpdateText, for Refresh.
  std::array<std::optional<std::string>, 5> lastValues_;
};

}  // namespace rampart
