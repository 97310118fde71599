/*
 * Decodes UTF-8 one code point at a time and estimates text size from the result.
 * ApproximateTextSize calls DecodeUtf8 until the position reaches the end, so its loop terminates
 * only because each call before the end advances at least one byte. IsWideCodePoint then picks the
 * width of each code point that is not a newline.
 */
#include "platform/render/utf8_text.h"

#include <algorithm>

namespace rampart {

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  if (pos >= text.size()) return 0;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra;
  char32_t cp;
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacementChar;
  }
  // A sequence cut off by the end gives up just its lead byte: a final E2 82 yields two
  // replacement characters, one per byte.
  if (pos + static_cast<size_t>(extra) >= text.size()) {
    ++pos;
    return kReplacementChar;
  }
  for (int i = 1; i <= extra; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      ++pos;
      return kReplacementChar;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacementChar;
  }
  pos += static_cast<size_t>(extra) + 1;
  return cp;
}

bool IsWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

Vec2 ApproximateTextSize(std::string_view utf8, float pixelSize) {
  if (utf8.empty() || !(pixelSize > 0.0f)) return {};
  float widest = 0.0f;
  float line = 0.0f;
  int lines = 1;
  size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t c = DecodeUtf8(utf8, pos);
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0.0f;
      ++lines;
      continue;
    }
    line += (IsWideCodePoint(c) ? 1.0f : 0.55f) * pixelSize;
  }
  widest = std::max(widest, line);
  // "ab\nc" at size 10 gives width 2 × 5.5 = 11 and height 2 × 12 = 24.
  return {widest, lines * 1.2f * pixelSize};
}

}  // namespace rampart
