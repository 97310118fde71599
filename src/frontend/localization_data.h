// The records of the translation table: the file's entries as parsed (`AllLocalizedData`,
// `LocalizedData`), the resolved text per key (`LocalizedMessages`) and the language numbers.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rampart {

/// A value for one numbered placeholder of a looked-up text ("{1}" … "{5}"); an absent value
/// leaves its placeholder as written and counts as 0 in a plural bracket.
using LocalizedArg = std::optional<std::string_view>;
/// The five values of a lookup: position 0 fills "{1}", position 4 fills "{5}".
using LocalizedArgs = std::array<LocalizedArg, 5>;

/// Language identifiers, numbered like the engine's system languages, plus Hindi.
enum class Languages {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hugarian = 18,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
  Hindi = 43,
};

/// The language of an engine language name ("German", "ChineseSimplified", "Hindi"; case
/// ignored); Unknown for anything else.
Languages LanguageFromName(std::string_view name);

/// One entry of the translation file: the key and its text in the twelve languages. A member
/// the file omits stays empty.
struct LocalizedData {
  std::string Key;
  std::string text_en;
  std::string text_ru;
  std::string text_de;
  std::string text_fr;
  std::string text_es;
  std::string text_it;
  std::string text_pt;
  std::string text_ja;
  std::string text_zh;
  std::string text_ko;
  std::string text_ar;
  std::string text_hi;

  /// The column used for `language` (every Chinese variant reads `text_zh`; languages without
  /// a column read `text_en`).
  const std::string& Column(Languages language) const;
};

/// One column of the translation file: its member name, the language it holds, that
/// language's lower-case English name ("arabic"), its own name for itself (what a language
/// chooser shows) and where an entry keeps its text.
struct LanguageColumn {
  std::string_view column;
  Languages language;
  std::string_view name;
  std::string_view nativeName;
  std::string LocalizedData::*text;
};

/// The twelve columns of the translation file, in file order ("text_en" first).
std::span<const LanguageColumn> LanguageColumns();
/// The column named `column` ("text_ar"); null for a name that is not a column.
const LanguageColumn* FindLanguageColumn(std::string_view column);
/// The column `language` reads: every Chinese variant reads "text_zh", a language without a
/// column reads "text_en".
const LanguageColumn& ColumnOfLanguage(Languages language);

/// The whole translation file: its entries in file order.
struct AllLocalizedData {
  std::vector<LocalizedData> languages;
};

/// The resolved entry of one key.
struct LocalizedMessages {
  std::string message;       ///< the text in the chosen language
  std::string defaultValue;  ///< the English text
};

/// Reads the translation file's text. Never throws: malformed JSON leaves `out` empty and
/// returns false (the parse error is logged); a `languages` member that is not an array, an
/// entry that is not an object and members that are not strings are logged and skipped.
bool ParseLocalizedData(std::string_view text, AllLocalizedData& out);

}  // namespace rampart
