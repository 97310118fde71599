// The language of the user's system, named the way a game engine reports it ("English",
// "German", "ChineseSimplified", "Unknown"). Read from the POSIX locale variables, or taken from
// a process-wide override (the `--lang` option).
#pragma once

#include <string>
#include <string_view>

namespace rampart {

class SystemLanguage {
 public:
  /// The override when one is set, else the language of the environment.
  static std::string Current();
  /// Sets the process-wide override: a language name ("German", case ignored) or a locale
  /// ("de_DE.UTF-8", "de"). Something unrecognised logs a warning and reads as "Unknown".
  /// An empty text clears the override.
  static void SetOverride(std::string_view languageOrLocale);
  static void ClearOverride() { SetOverride({}); }

  /// The language of the environment: the first of LANGUAGE (a colon-separated list; its first
  /// known entry), LC_ALL, LC_MESSAGES and LANG that is set. "C" and "POSIX" read as "English";
  /// nothing set reads as "Unknown".
  static std::string FromEnvironment();
  /// The language of one locale name: "de_DE.UTF-8" → "German", "zh_TW" → "ChineseTraditional",
  /// "fr" → "French"; unknown → "Unknown".
  static std::string FromLocale(std::string_view locale);
  /// The canonical spelling of a language name ("german" → "German"), or "Unknown".
  static std::string Canonical(std::string_view name);
  /// The engine's number of a language name (Afrikaans 0 … ChineseTraditional 41,
  /// Unknown 42); names are compared ignoring case.
  static int Index(std::string_view name);
};

}  // namespace rampart
