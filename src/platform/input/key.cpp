/*
 * Translates between keys and their names through one table indexed by the key's numeric value.
 */
#include "platform/input/key.h"

#include <array>

namespace rampart {
namespace {

// Entries must follow the order of the Key enum: Key::A is 1 and reads the second entry, "A".
// Inserting a key in the middle of only one of the two would shift the names of the keys after it.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "Digit0",
    "Digit1",
    "Digit2",
    "Digit3",
    "Digit4",
    "Digit5",
    "Digit6",
    "Digit7",
    "Digit8",
    "Digit9",
    "Escape",
    "Space",
    "Return",
    "Tab",
    "Backspace",
    "Delete",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Up",
    "Down",
    "Left",
    "Right",
    "Minus",
    "Equals",
};

}  // namespace

std::string_view KeyName(Key key) {
  int index = static_cast<int>(key);
  if (index <= 0 || index >= kKeyCount) return kNames[0];
  return kNames[index];
}

Key KeyFromName(std::string_view name) {
  // Matching is exact and case-sensitive, so "a" gives Key::None. "None" itself is not searched
  // for and reaches the same result by falling through.
  for (int i = 1; i < kKeyCount; ++i) {
    if (kNames[i] == name) return static_cast<Key>(i);
  }
  return Key::None;
}

}  // namespace rampart
