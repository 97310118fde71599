// Rectangles in screen pixels as the layout tests check them: one inside another, allowing for
// the rounding of laid-out positions, and written out for a failure message.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace rampart::testing {

/// `a` inside `b`, screen pixels, with half a pixel of slack for rounding.
inline bool Inside(const Rect& a, const Rect& b) {
  return a.x >= b.x - 0.5f && a.y >= b.y - 0.5f && a.x + a.width <= b.x + b.width + 0.5f &&
         a.y + a.height <= b.y + b.height + 0.5f;
}

/// "(x, y, width x height)".
inline std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
         " x " + std::to_string(r.height) + ")";
}

}  // namespace rampart::testing
