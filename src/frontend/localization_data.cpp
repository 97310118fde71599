/*
 * Parses the translation file into records and maps languages to their text columns. One static
 * column table drives it all: ReadEntry walks it to fill a record, and the lookups by column name
 * or by language search it. A new text column therefore needs a row there and a matching field in
 * LocalizedData.
 */
#include "frontend/localization_data.h"

#include <cctype>

#include "platform/base/log.h"
#include "platform/base/system_language.h"
#include "platform/resources/json_util.h"

namespace rampart {
namespace {

using json_util::Json;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Reads one member of an entry into `field`; an omitted member reads as the empty text.
void ReadMember(const Json& entry, size_t index, std::string_view name, std::string& field) {
  const Json* value = json_util::Find(entry, name);
  if (!value) return;
  // Names the place for messages about a bad value, such as: Localization entry 3 "text_de".
  const std::string what =
      "Localization entry " + std::to_string(index) + " \"" + std::string(name) + "\"";
  field = json_util::AsString(*value, "", what);
}

// The key, then every column, in file order.
LocalizedData ReadEntry(const Json& entry, size_t index) {
  LocalizedData data;
  ReadMember(entry, index, "Key", data.Key);
  for (const LanguageColumn& c : LanguageColumns())
    ReadMember(entry, index, c.column, data.*c.text);
  return data;
}

}  // namespace

Languages LanguageFromName(std::string_view name) {
  // Hindi is tested by name because its number, 43, lies above Unknown (42) and the range check
  // below would turn it away.
  if (EqualsIgnoringCase(name, "Hindi")) return Languages::Hindi;
  const int index = SystemLanguage::Index(name);
  if (index < 0 || index > static_cast<int>(Languages::Unknown)) return Languages::Unknown;
  return static_cast<Languages>(index);
}

std::span<const LanguageColumn> LanguageColumns() {
  // Static storage keeps the returned span and the pointers to its rows valid for the whole run.
  // The first row has to stay English, as ColumnOfLanguage falls back to it.
  static constexpr LanguageColumn kColumns[] = {
      {"text_en", Languages::English, "english", "English", &LocalizedData::text_en},
      {"text_ru", Languages::Russian, "russian", "Русский", &LocalizedData::text_ru},
      {"text_de", Languages::German, "german", "Deutsch", &LocalizedData::text_de},
      {"text_fr", Languages::French, "french", "Français", &LocalizedData::text_fr},
      {"text_es", Languages::Spanish, "spanish", "Español", &LocalizedData::text_es},
      {"text_it", Languages::Italian, "italian", "Italiano", &LocalizedData::text_it},
      {"text_pt", Languages::Portuguese, "portuguese", "Português", &LocalizedData::text_pt},
      {"text_ja", Languages::Japanese, "japanese", "日本語", &LocalizedData::text_ja},
      {"text_zh", Languages::Chinese, "chinese", "中文", &LocalizedData::text_zh},
      {"text_ko", Languages::Korean, "korean", "한국어", &LocalizedData::text_ko},
      {"text_ar", Languages::Arabic, "arabic", "العربية", &LocalizedData::text_ar},
      {"text_hi", Languages::Hindi, "hindi", "हिन्दी", &LocalizedData::text_hi},
  };
  return kColumns;
}

const LanguageColumn* FindLanguageColumn(std::string_view column) {
  for (const LanguageColumn& c : LanguageColumns()) {
    if (c.column == column) return &c;
  }
  return nullptr;
}

const LanguageColumn& ColumnOfLanguage(Languages language) {
  // The table has a single Chinese row, so both variants are folded into it before the search;
  // otherwise they would end up with English.
  if (language == Languages::ChineseSimplified || language == Languages::ChineseTraditional) {
    language = Languages::Chinese;
  }
  const std::span<const LanguageColumn> columns = LanguageColumns();
  for (const LanguageColumn& c : columns) {
    if (c.language == language) return c;
  }
  return columns.front();  // text_en
}

const std::string& LocalizedData::Column(Languages language) const {
  // The row holds a pointer to a member, which is applied to this entry to pick the field.
  return this->*ColumnOfLanguage(language).text;
}

bool ParseLocalizedData(std::string_view text, AllLocalizedData& out) {
  // Cleared before parsing, so no entries of an earlier call survive a failure.
  out.languages.clear();
  const std::optional<Json> document = json_util::Parse(text, "the translation file");
  if (!document) return false;
  if (!document->is_object()) {
    Log::Warning("Localization: the translation file is not a JSON object; no texts loaded");
    // Only text that cannot be parsed gives false; valid JSON of another shape counts as a table
    // without entries.
    return true;
  }
  const Json* entries = json_util::Find(*document, "languages");
  if (!entries || entries->is_null()) return true;  // nothing listed: an empty table
  if (!entries->is_array()) {
    Log::Warning("Localization: \"languages\" is not an array; no texts loaded");
    return true;
  }
  out.languages.reserve(entries->size());
  for (size_t i = 0; i < entries->size(); ++i) {
    const Json& entry = (*entries)[i];
    if (!entry.is_object()) {
      // The number is the position in the file, so after a skipped entry it no longer equals the
      // position in out.languages.
      Log::Warning("Localization: entry " + std::to_string(i) + " is not an object; skipped");
      continue;
    }
    out.languages.push_back(ReadEntry(entry, i));
  }
  return true;
}

}  // namespace rampart
