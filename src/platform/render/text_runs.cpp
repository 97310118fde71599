#include "platform/render/text_runs.h"

#include <algorithm>

#include "platform/render/utf8_text.h"

namespace rampart {
namespace {

enum class Strength : uint8_t { Neutral, Digit, Left, Right };

bool InRange(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

bool IsArabicDigit(char32_t c) {
  return InRange(c, 0x0660, 0x0669) || InRange(c, 0x06F0, 0x06F9);
}

Strength StrengthOf(char32_t c) {
  if (InRange(c, '0', '9') || IsArabicDigit(c)) return Strength::Digit;
  if (c < 0x80) {
    const bool letter = InRange(c, 'a', 'z') || InRange(c, 'A', 'Z');
    return letter ? Strength::Left : Strength::Neutral;
  }
  // Latin-1 signs and punctuation, general punctuation (with the joiners and marks of
  // direction), CJK punctuation.
  if (InRange(c, 0x80, 0xBF) || c == 0xD7 || c == 0xF7 || InRange(c, 0x2000, 0x206F) ||
      InRange(c, 0x3000, 0x303F)) {
    return Strength::Neutral;
  }
  const TextScript script = ScriptOf(c);
  if (script == TextScript::Arabic || script == TextScript::Hebrew) {
    // Arabic punctuation (comma, semicolon, question mark) stays with the letters around it.
    if (c == 0x060C || c == 0x061B || c == 0x061F || c == 0x066B || c == 0x066C) {
      return Strength::Neutral;
    }
    return Strength::Right;
  }
  return Strength::Left;
}

bool IsLetter(Strength s) {
  return s == Strength::Left || s == Strength::Right;
}

// The direction of the next letter or digit from `pos` on; `fallback` when there is none.
bool NextDirection(std::string_view line, size_t pos, bool fallback) {
  while (pos < line.size()) {
    const Strength s = StrengthOf(DecodeUtf8(line, pos));
    if (s != Strength::Neutral) return s == Strength::Right;
  }
  return fallback;
}

}  // namespace

TextScript ScriptOf(char32_t c) {
  if (InRange(c, 0x0600, 0x06FF) || InRange(c, 0x0750, 0x077F) || InRange(c, 0x08A0, 0x08FF) ||
      InRange(c, 0xFB50, 0xFDFF) || InRange(c, 0xFE70, 0xFEFF)) {
    return TextScript::Arabic;
  }
  if (InRange(c, 0x0590, 0x05FF) || InRange(c, 0xFB1D, 0xFB4F)) return TextScript::Hebrew;
  if (InRange(c, 0x0900, 0x097F) || InRange(c, 0xA8E0, 0xA8FF)) return TextScript::Devanagari;
  return TextScript::Common;
}

const char* ScriptTag(TextScript script) {
  switch (script) {
    case TextScript::Arabic:
      return "Arab";
    case TextScript::Hebrew:
      return "Hebr";
    case TextScript::Devanagari:
      return "Deva";
    case TextScript::Common:
      break;
  }
  return "Zzzz";
}

bool LineIsRightToLeft(std::string_view line) {
  size_t pos = 0;
  while (pos < line.size()) {
    const Strength s = StrengthOf(DecodeUtf8(line, pos));
    if (IsLetter(s)) return s == Strength::Right;
  }
  return false;
}

void SplitTextRuns(std::string_view line, std::vector<TextRun>& runs) {
  runs.clear();
  const bool base = LineIsRightToLeft(line);
  bool previous = base;     // direction of the last letter or digit
  bool lastNeutral = true;  // the last run holds only spaces and punctuation so far
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t begin = pos;
    const char32_t c = DecodeUtf8(line, pos);
    const Strength strength = StrengthOf(c);
    bool rtl = strength == Strength::Right;
    const TextScript script = strength == Strength::Digit ? TextScript::Common : ScriptOf(c);
    if (strength == Strength::Neutral) {
      // Between letters of one direction it runs that way, else the line's way.
      const bool next = NextDirection(line, pos, base);
      rtl = previous == next ? previous : base;
    } else {
      previous = rtl;
    }
    if (!runs.empty() && runs.back().rightToLeft == rtl &&
        (runs.back().script == script || strength == Strength::Neutral || lastNeutral)) {
      TextRun& run = runs.back();
      if (lastNeutral && strength != Strength::Neutral) run.script = script;
      run.end = pos;
    } else {
      runs.push_back({begin, pos, script, rtl});
      lastNeutral = true;
    }
    if (strength != Strength::Neutral) lastNeutral = false;
  }
  if (base) std::reverse(runs.begin(), runs.end());
}

}  // namespace rampart
