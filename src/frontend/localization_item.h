// The second record form of translations: one item per text with a list of (language, value)
// pairs, answered by language name. Kept for tools and content that store translations this
// way; the manager reads the table form of localization_data.h.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rampart {

/// One translation of an item.
struct LanguageValue {
  std::string language;
  std::string value;
};

class LocalizationItem {
 public:
  LocalizationItem() = default;
  /// An item without translations yet.
  LocalizationItem(std::string id, std::string key) : id(std::move(id)), key(std::move(key)) {}
  LocalizationItem(std::string id, std::string key, std::vector<LanguageValue> translations)
      : id(std::move(id)), key(std::move(key)), translations(std::move(translations)) {}

  std::string id;
  std::string key;
  std::vector<LanguageValue> translations;

  /// The value of the first translation whose language equals `language` ignoring case;
  /// "Localized text not found" when there is none.
  std::string operator[](std::string_view language) const;
};

/// A list of records as stored in a file (its member is named `languages`).
template <class T>
struct LocalizationSerialization {
  std::vector<T> languages;

  std::vector<T> ToList() const { return languages; }
};

}  // namespace rampart
