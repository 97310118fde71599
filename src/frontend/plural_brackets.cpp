#include "frontend/plural_brackets.h"

#include <cstdint>
#include <vector>

#include "platform/base/log.h"

namespace rampart::plural_brackets {
namespace {

constexpr std::string_view kFailed = "Failed to parse suffix!";

// Splits at every character of `separators`, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (true) {
    const size_t cut = text.find_first_of(separators, start);
    if (cut == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, cut - start));
    start = cut + 1;
  }
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Does `count` fall in the range written as `range` ("3", "2-4", "*1", "*2-4")? Nothing when the
// range is malformed.
std::optional<bool> RangeMatches(std::string_view range, int count) {
  bool lastDigit = false;
  if (!range.empty() && range.front() == '*') {
    lastDigit = true;
    range.remove_prefix(1);
  }
  const std::vector<std::string_view> bounds = Split(range, "-");
  if (bounds.size() != 1 && bounds.size() != 2) return std::nullopt;
  const int low = ReadWholeNumber(bounds.front());
  const int high = ReadWholeNumber(bounds.back());
  if (low == -1 || high == -1) return std::nullopt;
  const int value = lastDigit ? count % 10 : count;
  const int from = lastDigit ? low % 10 : low;
  const int to = lastDigit ? high % 10 : high;
  if (bounds.size() == 1) return value == from;
  return from <= value && value <= to;
}

}  // namespace

std::optional<Match> FindNext(std::string_view text, size_t from) {
  size_t position = from;
  while (position < text.size()) {
    const size_t open = text.find('[', position);
    if (open == std::string_view::npos) return std::nullopt;
    const size_t stop = text.find_first_of("]\n", open + 1);
    // Neither a "]" nor a line break follows: no later "[" can close either.
    if (stop == std::string_view::npos) return std::nullopt;
    if (text[stop] == ']') return Match{open, stop + 1};
    // A line break comes first: no "[" before it can close, so go on after it.
    position = stop + 1;
  }
  return std::nullopt;
}

int ReadWholeNumber(LocalizedArg text) {
  if (!text) return 0;
  std::string_view digits = *text;
  while (!digits.empty() && IsBlank(digits.front()))
    digits.remove_prefix(1);
  while (!digits.empty() && IsBlank(digits.back()))
    digits.remove_suffix(1);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty()) return 0;
  int64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
    if (value > int64_t{INT32_MAX} + 1) return 0;  // out of range reads as 0
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return 0;
  return static_cast<int>(value);
}

std::string Resolve(std::string_view suffix, const LocalizedArgs& vars,
                    LengthMessage lengthMessage) {
  // The part between the first "[" and the next bracket character.
  const std::vector<std::string_view> outer = Split(suffix, "[]");
  if (outer.size() < 2) {
    Log::Error(kFailed);
    return {};
  }
  const std::vector<std::string_view> parts = Split(outer[1], ";");
  if (parts.size() != 3) {
    const std::string count = std::to_string(parts.size());
    Log::Error(lengthMessage == LengthMessage::Label
                   ? std::string(kFailed) + " Suffix length: " + count
                   : std::string(kFailed) + " suffix lenght: " + count);
    return {};
  }
  // The index picks one of the five values; anything outside them cannot count.
  const int index = ReadWholeNumber(parts[0]);
  if (index < 0 || index >= static_cast<int>(vars.size())) {
    Log::Error(kFailed);
    return {};
  }
  const int count = ReadWholeNumber(vars[static_cast<size_t>(index)]);
  if (count == -1) {
    Log::Error(kFailed);
    return {};
  }
  for (const std::string_view rule : Split(parts[1], ",")) {
    const std::vector<std::string_view> sides = Split(rule, "=");
    if (sides.size() != 2) {
      Log::Error(kFailed);
      return {};
    }
    const std::optional<bool> matches = RangeMatches(sides[0], count);
    if (!matches) {
      Log::Error(kFailed);
      return {};
    }
    if (*matches) return std::string(sides[1]);
  }
  return std::string(parts[2]);
}

std::string ResolveAll(std::string text, const LocalizedArgs& vars) {
  std::optional<Match> match = FindNext(text);
  if (!match) return text;
  // One pass: copy the text between brackets and each bracket's resolution in turn.
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (; match; match = FindNext(text, match->end)) {
    out.append(text, copied, match->begin - copied);
    out += Resolve(std::string_view(text).substr(match->begin, match->end - match->begin), vars);
    copied = match->end;
  }
  out.append(text, copied, std::string::npos);
  return out;
}

}  // namespace rampart::plural_brackets
