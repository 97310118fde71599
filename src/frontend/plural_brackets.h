// Plural brackets inside localized texts: "[index;rules;fallback]", for example
// "{1} [0;1=arrow,*2-4=arrows;arrows]". Brackets are found by a linear scan (a regular expression
// engine that recurses per character would overflow the stack on long texts) that matches like
// the pattern "\[.*?\]": from a "[" to the nearest following "]", never across a line break.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontend/localization_data.h"

namespace rampart::plural_brackets {

/// A bracket found in a text: the characters [begin, end) from "[" to "]" inclusive.
struct Match {
  size_t begin = 0;
  size_t end = 0;
};

/// The first bracket that starts at or after `from`, or nothing. Linear in the text scanned.
std::optional<Match> FindNext(std::string_view text, size_t from = 0);

/// Message logged when the bracket does not have three parts, in its two wordings: the label
/// script's "Failed to parse suffix! Suffix length: 2" and the manager's "Failed to parse
/// suffix! suffix lenght: 2".
enum class LengthMessage { Label, Manager };

/// The text chosen by one bracket expression for the counts in `vars`, or the empty text when
/// the expression is malformed (the failure is logged as an error).
std::string Resolve(std::string_view suffix, const LocalizedArgs& vars,
                    LengthMessage lengthMessage = LengthMessage::Label);

/// Every bracket of `text` replaced by what it resolves to, in order of appearance. A text
/// without a bracket is returned after one scan.
std::string ResolveAll(std::string text, const LocalizedArgs& vars);

/// A whole number the way the brackets read one: optional surrounding blanks and sign, digits
/// only, within the 32-bit range; anything else (an absent value included) reads as 0.
int ReadWholeNumber(LocalizedArg text);

}  // namespace rampart::plural_brackets
