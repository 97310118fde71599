#include "frontend/localization_data.h"

#include <array>
#include <cctype>

#include "platform/base/log.h"
#include "platform/base/system_language.h"
#include "platform/resources/json_util.h"

namespace rampart {
namespace {

using json_util::Json;

// The members of one entry, in file order, with where each is stored.
struct Member {
  std::string_view name;
  std::string LocalizedData::*field;
};
constexpr std::array<Member, 13> kMembers = {{
    {"Key", &LocalizedData::Key},
    {"text_en", &LocalizedData::text_en},
    {"text_ru", &LocalizedData::text_ru},
    {"text_de", &LocalizedData::text_de},
    {"text_fr", &LocalizedData::text_fr},
    {"text_es", &LocalizedData::text_es},
    {"text_it", &LocalizedData::text_it},
    {"text_pt", &LocalizedData::text_pt},
    {"text_ja", &LocalizedData::text_ja},
    {"text_zh", &LocalizedData::text_zh},
    {"text_ko", &LocalizedData::text_ko},
    {"text_ar", &LocalizedData::text_ar},
    {"text_hi", &LocalizedData::text_hi},
}};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

LocalizedData ReadEntry(const Json& entry, size_t index) {
  LocalizedData data;
  for (const Member& member : kMembers) {
    const Json* value = json_util::Find(entry, member.name);
    if (!value) continue;  // an omitted member reads as the empty text
    const std::string what =
        "Localization entry " + std::to_string(index) + " \"" + std::string(member.name) + "\"";
    data.*member.field = json_util::AsString(*value, "", what);
  }
  return data;
}

}  // namespace

Languages LanguageFromName(std::string_view name) {
  if (EqualsIgnoringCase(name, "Hindi")) return Languages::Hindi;
  const int index = SystemLanguage::Index(name);
  if (index < 0 || index > static_cast<int>(Languages::Unknown)) return Languages::Unknown;
  return static_cast<Languages>(index);
}

std::span<const LanguageColumn> LanguageColumns() {
  static constexpr LanguageColumn kColumns[] = {
      {"text_en", Languages::English, "english", "English"},
      {"text_ru", Languages::Russian, "russian", "Русский"},
      {"text_de", Languages::German, "german", "Deutsch"},
      {"text_fr", Languages::French, "french", "Français"},
      {"text_es", Languages::Spanish, "spanish", "Español"},
      {"text_it", Languages::Italian, "italian", "Italiano"},
      {"text_pt", Languages::Portuguese, "portuguese", "Português"},
      {"text_ja", Languages::Japanese, "japanese", "日本語"},
      {"text_zh", Languages::Chinese, "chinese", "中文"},
      {"text_ko", Languages::Korean, "korean", "한국어"},
      {"text_ar", Languages::Arabic, "arabic", "العربية"},
      {"text_hi", Languages::Hindi, "hindi", "हिन्दी"},
  };
  return kColumns;
}

const LanguageColumn* FindLanguageColumn(std::string_view column) {
  for (const LanguageColumn& c : LanguageColumns()) {
    if (c.column == column) return &c;
  }
  return nullptr;
}

const std::string& LocalizedData::Column(Languages language) const {
  switch (language) {
    case Languages::Arabic:
      return text_ar;
    case Languages::Chinese:
    case Languages::ChineseSimplified:
    case Languages::ChineseTraditional:
      return text_zh;
    case Languages::French:
      return text_fr;
    case Languages::German:
      return text_de;
    case Languages::Italian:
      return text_it;
    case Languages::Japanese:
      return text_ja;
    case Languages::Korean:
      return text_ko;
    case Languages::Portuguese:
      return text_pt;
    case Languages::Russian:
      return text_ru;
    case Languages::Spanish:
      return text_es;
    case Languages::Hindi:
      return text_hi;
    default:
      return text_en;
  }
}

bool ParseLocalizedData(std::string_view text, AllLocalizedData& out) {
  out.languages.clear();
  const std::optional<Json> document = json_util::Parse(text, "the translation file");
  if (!document) return false;
  if (!document->is_object()) {
    Log::Warning("Localization: the translation file is not a JSON object; no texts loaded");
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
      Log::Warning("Localization: entry " + std::to_string(i) + " is not an object; skipped");
      continue;
    }
    out.languages.push_back(ReadEntry(entry, i));
  }
  return true;
}

}  // namespace rampart
