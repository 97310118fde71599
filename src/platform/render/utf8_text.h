// UTF-8 decoding and a font-free text size estimate, shared by the text renderers.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/base/math.h"

namespace rampart {

inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Decodes the code point starting at pos and advances pos past it. Malformed, overlong or
/// surrogate sequences give U+FFFD and advance by one byte, so decoding always makes progress.
/// At or past the end it returns 0 without moving.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

/// True for code points drawn about one em wide (CJK ideographs, kana, hangul, full-width forms).
bool IsWideCodePoint(char32_t c);

/// Size of a text block without a font: each line is 0.55 em per narrow character and 1 em per
/// wide one, lines are 1.2 em apart. Deterministic, used where no font is loaded (tests).
Vec2 ApproximateTextSize(std::string_view utf8, float pixelSize);

}  // namespace rampart
