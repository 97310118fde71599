// MinMaxSliderAttribute: marks a pair field (min, max) to be edited as one range between two
// bounds in an editor. It carries the bounds and nothing else; the game never reads it.
#pragma once

namespace rampart {

struct MinMaxSliderAttribute {
  constexpr MinMaxSliderAttribute(float min_, float max_) : min(min_), max(max_) {}

  float min;
  float max;
};

}  // namespace rampart
