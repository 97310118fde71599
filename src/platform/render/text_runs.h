// Direction and script runs of one line of text, for shaping with HarfBuzz (through SDL_ttf):
// Arabic and Hebrew letters run right to left, everything else left to right; Arabic and
// Devanagari runs are named by their script so the shaper joins and reorders their letters.
// A small subset of the Unicode bidirectional algorithm: digits run left to right, spaces and
// punctuation take the direction of the letters around them (the line's direction where those
// differ), and a line whose first letter runs right to left is laid out from the right, its runs
// in reverse order. No embedding, no mirroring of brackets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rampart {

/// The scripts the shaper is told about; every other text is `Common` (the shaper's default).
enum class TextScript : uint8_t { Common, Arabic, Hebrew, Devanagari };

struct TextRun {
  size_t begin = 0;  ///< byte range in the line
  size_t end = 0;
  TextScript script = TextScript::Common;
  bool rightToLeft = false;
};

/// The script of a code point (Common for anything but Arabic, Hebrew and Devanagari letters,
/// marks and signs).
TextScript ScriptOf(char32_t c);
/// The ISO 15924 tag the shaper takes ("Arab", "Hebr", "Deva"; "Zzzz" for Common).
const char* ScriptTag(TextScript script);
/// True when the first letter of `line` runs right to left.
bool LineIsRightToLeft(std::string_view line);
/// Fills `runs` with the line's runs in display order, left to right (`runs` is cleared first;
/// its storage is reused). An empty line gives no run.
void SplitTextRuns(std::string_view line, std::vector<TextRun>& runs);

}  // namespace rampart
