// Shader properties: named four-float values a material carries for its drawing effect
// ("_FoliageShake" and friends). Names are turned into small integer ids once, so per-step
// writes compare integers instead of strings.
#pragma once

#include <string_view>

namespace rampart {

/// Four floats, as a shader vector property.
struct Vec4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;
  constexpr bool operator==(const Vec4&) const = default;
};

class Shader {
 public:
  /// The id of a property name, the same for the same name for the whole run (ids start at 1).
  /// Look it up once and keep it.
  static int PropertyToID(std::string_view name);
  /// The name behind an id, or an empty view for an unknown id.
  static std::string_view PropertyName(int id);
};

}  // namespace rampart
