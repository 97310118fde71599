// The case change a localized label applies to its looked-up text.
#pragma once

#include <string>
#include <string_view>

namespace rampart {

/// How a label changes the case of a looked-up text.
enum class TextTransformation { AsIs = 0, ToLower = 1, ToUpper = 2 };

/// `text` in lower or upper case. Covers the cased scripts of the game's languages (Latin with
/// its accented letters, Greek, Cyrillic); other scripts have no case and stay as they are, and
/// bytes that are not valid UTF-8 are copied unchanged.
std::string ApplyTextTransformation(std::string_view text, TextTransformation transformation);

}  // namespace rampart
