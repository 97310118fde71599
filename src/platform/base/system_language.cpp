/*
 * Turns locale names and language names into one fixed set of English names, and those names into
 * numbers. Locale text is cut down to its language code and looked up in a code table, with
 * Chinese decided separately by script and region; language names are matched against the numbered
 * list without regard to case. Current prefers the process-wide override and otherwise reads the
 * environment afresh on each call. The lookups return an empty optional for text they don't know,
 * and the public functions turn that into "Unknown" or its number.
 */
#include "platform/base/system_language.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/base/log.h"

namespace rampart {
namespace {

// The engine's language list, in its numbering (the position is the number).
constexpr std::array<std::string_view, 43> kLanguages = {"Afrikaans",
                                                         "Arabic",
                                                         "Basque",
                                                         "Belarusian",
                                                         "Bulgarian",
                                                         "Catalan",
                                                         "Chinese",
                                                         "Czech",
                                                         "Danish",
                                                         "Dutch",
                                                         "English",
                                                         "Estonian",
                                                         "Faroese",
                                                         "Finnish",
                                                         "French",
                                                         "German",
                                                         "Greek",
                                                         "Hebrew",
                                                         "Hungarian",
                                                         "Icelandic",
                                                         "Indonesian",
                                                         "Italian",
                                                         "Japanese",
                                                         "Korean",
                                                         "Latvian",
                                                         "Lithuanian",
                                                         "Norwegian",
                                                         "Polish",
                                                         "Portuguese",
                                                         "Romanian",
                                                         "Russian",
                                                         "SerboCroatian",
                                                         "Slovak",
                                                         "Slovenian",
                                                         "Spanish",
                                                         "Swedish",
                                                         "Thai",
                                                         "Turkish",
                                                         "Ukrainian",
                                                         "Vietnamese",
                                                         "ChineseSimplified",
                                                         "ChineseTraditional",
                                                         "Unknown"};

// Position of "Unknown", the last of the 43 entries; it has to move along if the list changes
// length.
constexpr int kUnknownIndex = 42;

// Codes are stored in lower case because the lookup lowers its input and then compares exactly.
// The name has to be one that kLanguages holds, or Index would answer 42 for it.
struct CodeName {
  std::string_view code;
  std::string_view name;
};

// ISO 639 codes (and a few old aliases still seen in locales) to engine names.
constexpr CodeName kCodes[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"no", "Norwegian"},     {"nb", "Norwegian"},     {"nn", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
// non-ASCII text become where char is signed.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Chinese is told apart by script first ("Hant", "Hans"), then by region: Taiwan, Hong Kong
// and Macao are traditional, the mainland, Singapore and Malaysia simplified; a bare "zh" is
// just Chinese.
std::string_view ChineseVariant(std::string_view rest) {
  // Only the first two-letter token is kept as the region, and it is judged after the loop so that
  // a script further on still wins: "TW_Hans" is simplified, while "HK" alone is traditional.
  std::string_view region;
  while (!rest.empty()) {
    const size_t sep = rest.find_first_of("_-");
    const std::string token = Lower(rest.substr(0, sep));
    if (token == "hant") return "ChineseTraditional";
    if (token == "hans") return "ChineseSimplified";
    // The region is a view into the caller's text, not into token, which is destroyed at the end
    // of each pass.
    if (region.empty() && token.size() == 2) region = rest.substr(0, 2);
    if (sep == std::string_view::npos) break;
    rest.remove_prefix(sep + 1);
  }
  const std::string lower = Lower(region);
  if (lower == "tw" || lower == "hk" || lower == "mo") return "ChineseTraditional";
  if (lower == "cn" || lower == "sg" || lower == "my") return "ChineseSimplified";
  return "Chinese";
}

// The name of one locale, or nothing when it is not recognised.
std::optional<std::string_view> LookUpLocale(std::string_view locale) {
  // Drop the encoding and modifier: "de_DE.UTF-8@euro" → "de_DE".
  const size_t cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  // Text such as ".UTF-8" has nothing left after the cut.
  if (locale.empty()) return std::nullopt;
  const std::string whole = Lower(locale);
  // Compared after the cut, so "C.UTF-8" also reads as English.
  if (whole == "c" || whole == "posix") return "English";

  const size_t sep = locale.find_first_of("_-");
  // Without a separator substr takes the whole text, so "fr" and "fr_CA" both give the code "fr".
  // Outside Chinese the region plays no part in the result.
  const std::string code = Lower(locale.substr(0, sep));
  const std::string_view rest = sep == std::string_view::npos ? "" : locale.substr(sep + 1);
  if (code == "zh") return ChineseVariant(rest);
  for (const CodeName& entry : kCodes) {
    if (entry.code == code) return entry.name;
  }
  return std::nullopt;
}

// Matches a whole language name and hands back the table's spelling instead of the caller's. The
// view points at a string literal, so it stays valid after the caller's text is gone.
std::optional<std::string_view> LookUpName(std::string_view name) {
  const std::string lower = Lower(name);
  for (std::string_view language : kLanguages) {
    if (Lower(language) == lower) return language;
  }
  if (lower == "hugarian") return "Hungarian";  // the engine's old misspelling
  return std::nullopt;
}

// The static inside the function is built on first use, so the override can be set or read even
// while other static objects are still being initialised.
std::optional<std::string>& Override() {
  static std::optional<std::string> value;
  return value;
}

}  // namespace

std::string SystemLanguage::Current() {
  if (Override()) return *Override();
  return FromEnvironment();
}

void SystemLanguage::SetOverride(std::string_view languageOrLocale) {
  if (languageOrLocale.empty()) {
    Override().reset();
    return;
  }
  // A language name is tried first, then a locale: "german" matches at once, while "zh-Hant" falls
  // through and becomes "ChineseTraditional". The word "Unknown" is itself in the list, so asking
  // for it sets the override without a warning.
  std::optional<std::string_view> name = LookUpName(languageOrLocale);
  if (!name) name = LookUpLocale(languageOrLocale);
  if (!name) {
    Log::Warning("Unknown language \"" + std::string(languageOrLocale) +
                 "\"; the system language reads as Unknown");
    // Stored as a real override; leaving it unset would make Current go back to the environment.
    name = "Unknown";
  }
  Override() = std::string(*name);
}

std::string SystemLanguage::FromEnvironment() {
  if (const char* list = std::getenv("LANGUAGE"); list && *list) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      // Empty or unrecognised entries are skipped, so "xx::de" gives German. When no entry is
      // known, the search goes on to the variables below.
      if (auto name = LookUpLocale(rest.substr(0, colon))) return std::string(*name);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // Here the first variable with a value decides, even if it isn't recognised: LC_ALL=xx with
    // LANG=de_DE gives "Unknown", not "German".
    if (value && *value) return FromLocale(value);
  }
  return "Unknown";
}

std::string SystemLanguage::FromLocale(std::string_view locale) {
  return std::string(LookUpLocale(locale).value_or("Unknown"));
}

std::string SystemLanguage::Canonical(std::string_view name) {
  return std::string(LookUpName(name).value_or("Unknown"));
}

// Works in two steps: the name is first brought to the table's spelling, then its position is
// found by exact comparison. "german" becomes "German" and gives 15; the misspelling "hugarian"
// becomes "Hungarian" and gives 18.
int SystemLanguage::Index(std::string_view name) {
  const std::optional<std::string_view> canonical = LookUpName(name);
  if (!canonical) return kUnknownIndex;
  for (size_t i = 0; i < kLanguages.size(); ++i) {
    if (kLanguages[i] == *canonical) return static_cast<int>(i);
  }
  return kUnknownIndex;
}

}  // namespace rampart
