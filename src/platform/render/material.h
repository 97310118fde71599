// Material: how a sprite renderer draws its sprite beyond the sprite itself: a colour multiplied
// with the renderer's colour, a texture offset that scrolls the picture inside the sprite's
// rectangle (wrapping around), a drawing effect, and named vector properties the effect reads.
//
// Effects (the engine's stand-in for sprite shaders):
//   SpriteShader::Default  the sprite as it is (offset and colours applied).
//   SpriteShader::Foliage  bends the sprite like a plant in the wind, from four vectors:
//     "_FoliageShake"                   (underWater 0/1, skew, bending, shake speed)
//     "_FoliageZoneApplicationAndTime"  (zone from, zone to as fractions of the height, time/20)
//     "_FoliageRotation"                (pivot x, pivot y in world units, rotation in radians)
//     "_FoliageTransformRotation"       (the node's Euler angles in radians; z turns the bend)
//   drawn as a subdivided quad whose vertices BendFoliageVertex moves (foliage_bend.h). A
//   sprite without "_FoliageShake" set draws unbent.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/shader_property.h"

namespace rampart {

enum class SpriteShader : uint8_t { Default, Foliage };

class Material {
 public:
  /// Multiplies the renderer's colour (the "_Color" of a sprite shader).
  Color color = Color::White();
  /// Scroll of the picture in fractions of the sprite (1 = one whole picture); only the
  /// fractional part matters. Positive x moves the picture left, as a texture offset does.
  Vec2 mainTextureOffset;
  SpriteShader shader = SpriteShader::Default;

  /// Sets a vector property; the first write of an id stores it, later writes reuse the slot.
  void SetVector(int id, Vec4 value);
  void SetVector(std::string_view name, Vec4 value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  /// The property, or zeros when it was never set.
  Vec4 GetVector(int id) const;
  Vec4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  /// Float properties live in the x of a vector slot.
  void SetFloat(int id, float value) { SetVector(id, Vec4{value, 0, 0, 0}); }
  float GetFloat(int id) const { return GetVector(id).x; }
  bool HasProperty(int id) const { return Find(id) != nullptr; }
  int PropertyCount() const { return static_cast<int>(properties_.size()); }
  /// The id of the index-th property in the order they were first set; 0 when out of range.
  int PropertyIdAt(int index) const {
    return index >= 0 && index < PropertyCount() ? properties_[static_cast<size_t>(index)].first
                                                 : 0;
  }

 private:
  const Vec4* Find(int id) const;

  std::vector<std::pair<int, Vec4>> properties_;
};

}  // namespace rampart
