// The foliage effect's vertex bend: where one vertex of a swaying sprite goes, given the four
// vectors a plant's script writes into its material and the vertex's place in the sprite. It is
// the vertex stage of the foliage effect; the sprite renderer runs it over a subdivided quad.
// A pure function: no state, no allocation, and whatever the inputs, a finite result.
//
// The bend, for a vertex at height fraction h of a plant H world units tall:
//   weight  w = s², s = (h − zone from) ÷ (zone to − zone from) clamped to 0 … 1 (the zone is
//           taken lowest first; an empty zone bends the whole height, s = h)
//   lean    L = skew × bending × kFoliageLean
//   sway    A = bending × (kFoliageIdleSway + kFoliageWindSway × min(|skew|, kFoliageSwaySkewCap))
//           (under water: bending × kFoliageWaterSway, with the phase running up the stem)
//   phase   φ = time × speed − kFoliageWavePhase × x × (skew < 0 ? −1 : 1), time = zone.z × 20,
//           so gusts roll across a field the way the wind blows
//   across  d = (L + A × sin φ) × w × H, limited to ±kFoliageMaxBend × H
//   along   the vertex sinks by d² ÷ (2H), as a stem of fixed length does when it bends
// "across" runs along the plant's own x axis turned by its z angle (a plant on a slope bends
// across its stem); then the vertex turns about the pivot by the rotation amount (radians,
// positive leans towards +x, which is clockwise), limited to ±kFoliageMaxTurn.
// Non-finite components of the vectors count as 0; a non-finite vertex is returned as it came.
#pragma once

#include "platform/base/math.h"
#include "platform/render/shader_property.h"

namespace rampart {

inline constexpr float kFoliageLean = 0.05f;
inline constexpr float kFoliageIdleSway = 0.04f;
inline constexpr float kFoliageWindSway = 0.06f;
inline constexpr float kFoliageSwaySkewCap = 2.0f;
inline constexpr float kFoliageWaterSway = 0.08f;
inline constexpr float kFoliageWavePhase = 0.7f;
inline constexpr float kFoliageWaterPhase = 2.5f;
inline constexpr float kFoliageMaxBend = 0.5f;
inline constexpr float kFoliageMaxTurn = 0.5f;

/// The four vectors of the foliage effect, as the material holds them.
struct FoliageVectors {
  /// "_FoliageShake": under water (1 or 0), skew, bending, shake speed.
  Vec4 shake;
  /// "_FoliageZoneApplicationAndTime": zone from, zone to (fractions of the height), time ÷ 20.
  Vec4 zone;
  /// "_FoliageRotation": pivot x, pivot y (world units), rotation amount (radians).
  Vec4 rotation;
  /// "_FoliageTransformRotation": the node's Euler angles about x, y, z (radians).
  Vec4 transformRotation;
};

/// One vertex of the unbent sprite.
struct FoliageVertex {
  /// Its world position.
  Vec2 world;
  /// How far up the picture it sits: 0 at the bottom edge, 1 at the top.
  float height = 0.0f;
};

/// The sway weight at height fraction `height` for the zone (from, to) in zone.x, zone.y.
float FoliageZoneWeight(Vec4 zone, float height);

/// Where the vertex goes; `plantHeight` is the sprite's height in world units.
Vec2 BendFoliageVertex(const FoliageVectors& vectors, const FoliageVertex& vertex,
                       float plantHeight);

}  // namespace rampart
