// LocalizationManager: loads the translation table "Localization/Localization" once, picks the
// language from the system language and answers text lookups by key, filling the numbered
// placeholders "{1}" … "{5}". One per program: the first one becomes `Instance` and survives
// scene loads; a later one removes its own node.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/localization_data.h"
#include "platform/core/script.h"

namespace rampart {

class LocalizationManager : public Script {
 public:
  /// Text `LocalizationItem` answers when no translation matches.
  static constexpr std::string_view MISSING_TEXT_STRING = "Localized text not found";
  /// The translation file's resource path.
  static constexpr std::string_view kResourcePath = "Localization/Localization";
  /// What the manager's own `GetLocalizedValue` answers while localization is switched off.
  static constexpr std::string_view kDisabledText = "Localization disabled";

  LocalizationManager() = default;
  /// The scene's setting of the master switch (it must be known when the table loads).
  explicit LocalizationManager(bool enableLocalization) : enableLocalization(enableLocalization) {}
  ~LocalizationManager() override;

  bool enableLocalization = false;
  /// "english" or "chinese" after loading by the system language; after UseLanguage the
  /// chosen column's language in lower case ("arabic", "hindi" …).
  std::string currentLanguage = "english";
  AllLocalizedData alllocalizedData;
  std::unordered_map<std::string, LocalizedMessages> localizedMessages;

  /// The live manager, or null when none exists.
  static LocalizationManager* Instance() { return instance_; }

  /// Becomes `Instance` (or removes its node when there already is one), survives scene loads
  /// and loads the table.
  void Awake() override;
  void OnDestroy() override;

  /// Reads the translation file and builds the table: Chinese texts when localization is on
  /// and the system language is a Chinese one, English otherwise. A missing file or malformed
  /// JSON leaves the table empty (logged), so every lookup answers its key.
  void LoadLocalizedText();
  /// Rebuilds the table in the column named `column` ("text_ar", see LanguageColumns). An
  /// empty name, or one that names no column (logged as a warning), takes the system
  /// language's rule of LoadLocalizedText. True when the named column is in use.
  bool UseLanguage(std::string_view column);
  /// The column the table was built from ("text_en" when nothing is loaded).
  std::string_view CurrentColumn() const { return currentColumn_; }

  /// Builds the table from the file's entries in the column of `systemLanguage` (an empty
  /// non-English text falls back to English; the last entry of a repeated key wins).
  void setupLocalization(Languages systemLanguage);

  /// The text of `code` with every "{n}" whose value is given replaced by it, in the order
  /// {1} … {5}; a key not in the table comes back unchanged, with nothing filled.
  std::string getLocalizedMessage(std::string_view code, LocalizedArg val1 = {},
                                  LocalizedArg val2 = {}, LocalizedArg val3 = {},
                                  LocalizedArg val4 = {}, LocalizedArg val5 = {}) const;
  /// `getLocalizedMessage` on `Instance`; the key itself when there is no manager.
  static std::string getLocalizedString(std::string_view key, LocalizedArg val1 = {},
                                        LocalizedArg val2 = {}, LocalizedArg val3 = {},
                                        LocalizedArg val4 = {}, LocalizedArg val5 = {});
  /// "Localization disabled" while `enableLocalization` is false, else the text of `key`.
  std::string GetLocalizedValue(std::string_view key) const;
  /// The same with "{1}" … "{5}" filled by the first five of `values`, in order.
  std::string GetLocalizedValue(std::string_view key, std::span<const std::string> values) const;
  /// The plural bracket parse of `PelmoLocalizedText`, with the manager's wording of the
  /// length error ("Failed to parse suffix! suffix lenght: 2").
  std::string ParsePluralization(std::string_view suffix, const LocalizedArgs& vars) const;

 private:
  void UseSystemLanguage();

  static LocalizationManager* instance_;
  std::string_view currentColumn_ = "text_en";
};

}  // namespace rampart
