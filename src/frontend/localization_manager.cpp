/*
 * Loads the translation table, builds a map from key to text for one language, and answers lookups
 * with placeholders filled in. Awake installs the first manager as the shared instance and loads
 * the file; the stored language choice then selects a column, with the system language as the
 * fallback. Each change of language rebuilds the map from the parsed entries, which stay in
 * memory. The static lookup goes through the shared instance and answers with the key itself when
 * there is none.
 */
#include "frontend/localization_manager.h"

#include <exception>
#include <optional>

#include "frontend/player_settings.h"
#include "frontend/plural_brackets.h"
#include "platform/base/log.h"
#include "platform/base/system_language.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// Replaces every occurrence of `placeholder` in `text` by `value`, left to right, without
// looking again at what was put in (so a value holding its own placeholder cannot loop).
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
  // Builds the result in a second string: "a{1}b{1}" with the value "{1}x" becomes "a{1}xb{1}x",
  // because the search resumes after the placeholder in the source text.
  size_t position = text.find(placeholder);
  if (position == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  while (position != std::string::npos) {
    out.append(text, copied, position - copied);
    out.append(value);
    copied = position + placeholder.size();
    position = text.find(placeholder, copied);
  }
  out.append(text, copied, std::string::npos);
  text = std::move(out);
}

bool IsChinese(Languages language) {
  return language == Languages::Chinese || language == Languages::ChineseSimplified ||
         language == Languages::ChineseTraditional;
}

// Lookups made while no manager exists are answered with their key; say so once.
bool& WarnedNoManager() {
  static bool warned = false;
  return warned;
}

}  // namespace

LocalizationManager* LocalizationManager::instance_ = nullptr;

LocalizationManager::~LocalizationManager() {
  // The test keeps a duplicate manager, destroyed by Awake, from clearing the pointer to the one
  // in use.
  if (instance_ == this) instance_ = nullptr;
}

void LocalizationManager::Awake() {
  if (instance_ && instance_ != this) {
    // The scene holding the first manager was loaded again: keep the first one.
    Node().Destroy();
    return;
  }
  instance_ = this;
  // Resets the once-only flag, so the warning can appear again if this manager later goes away.
  WarnedNoManager() = false;
  Node().KeepAcrossLoads();
  LoadLocalizedText();
}

void LocalizationManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void LocalizationManager::LoadLocalizedText() {
  const std::optional<std::string> text = Services::Data().LoadText(kResourcePath);
  if (!text) {
    Log::Warning("Localization: no translation file \"" + std::string(kResourcePath) +
                 "\"; every text shows its key");
    return;
  }
  if (!ParseLocalizedData(*text, alllocalizedData)) {
    Log::Error("Localization: the translation file is not valid JSON; every text shows its key");
    return;
  }
  // The player's choice of language when one is stored; the system's rule when none is (or
  // the stored one is no column, which UseLanguage warns about).
  UseLanguage(PlayerSettings::Language());
}

void LocalizationManager::UseSystemLanguage() {
  const Languages system = LanguageFromName(SystemLanguage::Current());
  try {
    // Of the system languages only Chinese gets its own texts here, and only with localization
    // enabled; a German system reads English unless a language is stored.
    if (enableLocalization && IsChinese(system)) {
      currentLanguage = "chinese";
      setupLocalization(Languages::Chinese);
    } else {
      currentLanguage = "english";
      setupLocalization(Languages::English);
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("Localization: building the table failed (") + error.what() +
               "); using English");
    // The failed attempt may have left a partly filled map, so the English build starts again from
    // an empty one.
    currentLanguage = "english";
    try {
      setupLocalization(Languages::English);
    } catch (const std::exception& again) {
      // Nothing is left to fall back on: an empty table answers every key with itself.
      localizedMessages.clear();
      Log::Error(std::string("Localization: building the English table failed (") + again.what() +
                 "); every text shows its key");
    }
  }
}

bool LocalizationManager::UseLanguage(std::string_view column) {
  const LanguageColumn* found = FindLanguageColumn(column);
  if (found == nullptr) {
    // An empty name means no choice was stored, which is normal and falls back without a warning.
    if (!column.empty()) {
      Log::Warning("Localization: the translation table has no column \"" + std::string(column) +
                   "\"; using the system language's texts");
    }
    UseSystemLanguage();
    return false;
  }
  try {
    setupLocalization(found->language);
  } catch (const std::exception& error) {
    Log::Error(std::string("Localization: building the table failed (") + error.what() + ")");
    UseSystemLanguage();
    return false;
  }
  // Set only once the table is built; on the failure paths UseSystemLanguage has already stored
  // the name that fits its own choice.
  currentLanguage = std::string(found->name);
  return true;
}

void LocalizationManager::setupLocalization(Languages systemLanguage) {
  currentColumn_ = ColumnOfLanguage(systemLanguage).column;
  // Drops the previous language's map, so that keys are not carried over from an older table.
  localizedMessages = {};
  localizedMessages.reserve(alllocalizedData.languages.size());
  for (const LocalizedData& entry : alllocalizedData.languages) {
    // A key listed twice shares one record, and since both fields are assigned each time, the
    // later entry in the file wins.
    LocalizedMessages& record = localizedMessages[entry.Key];
    record.defaultValue = entry.text_en;
    const std::string& chosen = entry.Column(systemLanguage);
    // An untranslated text falls back to English: a key with text_en "Play" and an empty text_de
    // shows "Play" in German.
    record.message = chosen.empty() ? entry.text_en : chosen;
  }
}

std::string LocalizationManager::getLocalizedMessage(std::string_view code, LocalizedArg val1,
                                                     LocalizedArg val2, LocalizedArg val3,
                                                     LocalizedArg val4, LocalizedArg val5) const {
  const auto found = localizedMessages.find(std::string(code));
  // An unknown key comes back as it is, without its placeholders being filled.
  if (found == localizedMessages.end()) return std::string(code);
  std::string text = found->second.message;
  // In order {1} … {5}, so a value may itself bring in a later placeholder.
  static constexpr std::string_view kPlaceholders[] = {"{1}", "{2}", "{3}", "{4}", "{5}"};
  const LocalizedArg values[] = {val1, val2, val3, val4, val5};
  // The order shows in the result: for the text "{1}", the values "{2}" and "x" give "x", but a
  // second value holding "{1}" would leave that placeholder standing.
  for (int n = 0; n < 5; ++n) {
    if (values[n]) ReplaceAll(text, kPlaceholders[n], *values[n]);
  }
  return text;
}

std::string LocalizationManager::getLocalizedString(std::string_view key, LocalizedArg val1,
                                                    LocalizedArg val2, LocalizedArg val3,
                                                    LocalizedArg val4, LocalizedArg val5) {
  if (!instance_) {
    if (!WarnedNoManager()) {
      Log::Warning("Localization: no LocalizationManager in the scene; texts show their keys");
      WarnedNoManager() = true;
    }
    return std::string(key);
  }
  return instance_->getLocalizedMessage(key, val1, val2, val3, val4, val5);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
  if (!enableLocalization) return std::string(kDisabledText);
  // Calls the static lookup, so the text comes from the shared instance's table rather than
  // directly from this object's.
  return getLocalizedString(key);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key,
                                                   std::span<const std::string> values) const {
  if (!enableLocalization) return std::string(kDisabledText);
  LocalizedArgs args;
  // Stops at the shorter of the two lists: two values fill "{1}" and "{2}" and leave the rest as
  // written, while a sixth value is ignored. The arguments are views into values, which outlives
  // the call.
  for (size_t i = 0; i < args.size() && i < values.size(); ++i)
    args[i] = values[i];
  return getLocalizedString(key, args[0], args[1], args[2], args[3], args[4]);
}

std::string LocalizationManager::ParsePluralization(std::string_view suffix,
                                                    const LocalizedArgs& vars) const {
  // The value positions are those of LocalizedArgs, so vars[0] belongs to number 1.
  return plural_brackets::Resolve(suffix, vars, plural_brackets::LengthMessage::Manager);
}

}  // namespace rampart
