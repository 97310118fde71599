#include "frontend/text_transformation.h"

#include <cstdint>

namespace rampart {
namespace {

// Upper-case partner of a lower-case code point, or the code point itself.
char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c < 0x80) return c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 à … þ
  if (c == 0xFF) return 0x178;                             // ÿ
  if (c >= 0x100 && c <= 0x17F) {
    // Latin Extended-A pairs: upper even, lower odd, except in 0x139–0x148 and 0x179–0x17E.
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x131) return U'I';  // dotless ı
    if (c == 0x138 || c == 0x149 || c == 0x130 || c == 0x178) return c;
    if (c == 0x17F) return U'S';  // long s
    if (oddUpper) return (c % 2 == 0) ? c - 1 : c;
    return (c % 2 == 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3C9) return c == 0x3C2 ? 0x3A3 : c - 32;  // Greek, final sigma
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;  // Cyrillic а … я
  if (c >= 0x450 && c <= 0x45F) return c - 80;  // ѐ … џ
  if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) && c % 2 == 1) return c - 1;
  return c;
}

// Lower-case partner of an upper-case code point, or the code point itself.
char32_t Lower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1 À … Þ
  if (c == 0x178) return 0xFF;                             // Ÿ
  if (c == 0x130) return U'i';                             // dotted İ
  if (c >= 0x100 && c <= 0x17F) {
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    if (oddUpper) return (c % 2 == 1) ? c + 1 : c;
    return (c % 2 == 0) ? c + 1 : c;
  }
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;  // Greek
  if (c == 0x386) return 0x3AC;
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (c == 0x38E || c == 0x38F) return c + 63;
  if (c >= 0x410 && c <= 0x42F) return c + 32;  // Cyrillic А … Я
  if (c >= 0x400 && c <= 0x40F) return c + 80;  // Ѐ … Џ
  if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) && c % 2 == 0) return c + 1;
  return c;
}

// Decodes a two-byte UTF-8 sequence (every cased letter handled here lies in U+0080 … U+07FF);
// returns its length, or 0 when `text` does not start with one.
size_t DecodeTwoByte(std::string_view text, char32_t& out) {
  if (text.size() < 2) return 0;
  const auto b0 = static_cast<uint8_t>(text[0]);
  const auto b1 = static_cast<uint8_t>(text[1]);
  if (b0 < 0xC2 || b0 > 0xDF || (b1 & 0xC0) != 0x80) return 0;
  out = (char32_t(b0 & 0x1F) << 6) | char32_t(b1 & 0x3F);
  return 2;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::string ApplyTextTransformation(std::string_view text, TextTransformation transformation) {
  if (transformation == TextTransformation::AsIs) return std::string(text);
  const bool upper = transformation == TextTransformation::ToUpper;
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<uint8_t>(text[i]);
    if (byte < 0x80) {
      out.push_back(static_cast<char>(upper ? Upper(byte) : Lower(byte)));
      ++i;
      continue;
    }
    // Every cased letter handled here is a two-byte sequence, and each maps to another
    // two-byte (or one-byte) letter; everything else is copied byte for byte.
    char32_t c = 0;
    if (const size_t length = DecodeTwoByte(text.substr(i), c)) {
      AppendUtf8(out, upper ? Upper(c) : Lower(c));
      i += length;
    } else {
      out.push_back(text[i]);
      ++i;
    }
  }
  return out;
}

}  // namespace rampart
