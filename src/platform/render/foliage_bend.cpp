/*
 * Moves one vertex of a plant sprite in two steps: a sideways bend measured in the plant's own
 * axes, then a turn about a pivot. Shift gives the unweighted sway, FoliageZoneWeight decides how
 * much of it this height takes, and BendFoliageVertex joins the two. Inputs are made finite and
 * clamped before the arithmetic, and a last check catches what still overflows.
 */
#include "platform/render/foliage_bend.h"

#include <algorithm>
#include <cmath>

namespace rampart {
namespace {

// Bounds that keep wild inputs from folding the sprite over (or overflowing the sums).
constexpr float kMaxSkew = 8.0f;
constexpr float kMaxBending = 4.0f;
constexpr float kMaxSpeed = 50.0f;

float Finite(float v) {
  return std::isfinite(v) ? v : 0.0f;
}

Vec4 Finite(Vec4 v) {
  return {Finite(v.x), Finite(v.y), Finite(v.z), Finite(v.w)};
}

// The sideways shift of the vertex (before its weight and the plant's height).
float Shift(const Vec4& shake, float time, float x, float height) {
  const float skew = std::clamp(shake.y, -kMaxSkew, kMaxSkew);
  const float bending = std::clamp(shake.z, -kMaxBending, kMaxBending);
  const float speed = std::clamp(shake.w, -kMaxSpeed, kMaxSpeed);
  const bool underWater = shake.x > 0.5f;
  const float direction = skew < 0.0f ? -1.0f : 1.0f;
  float phase = time * speed - kFoliageWavePhase * x * direction;
  float amplitude;
  if (underWater) {
    phase -= kFoliageWaterPhase * height;
    amplitude = bending * kFoliageWaterSway;
  } else {
    // Skew 1 with bending 1 gives 0.04 + 0.06 = 0.10; from skew 2 on the sway stays at 0.16 while
    // the lean goes on growing up to kMaxSkew.
    amplitude = bending * (kFoliageIdleSway +
                           kFoliageWindSway * std::min(std::fabs(skew), kFoliageSwaySkewCap));
  }
  return skew * bending * kFoliageLean + amplitude * std::sin(phase);
}

}  // namespace

float FoliageZoneWeight(Vec4 zone, float height) {
  const float from = std::min(Finite(zone.x), Finite(zone.y));
  const float to = std::max(Finite(zone.x), Finite(zone.y));
  const float h = Finite(height);
  // A zone from 0.5 to 1 turns height 0.75 into s = 0.5 and weight 0.25; the test also keeps an
  // empty zone from dividing by zero.
  const float s = to > from ? math::Clamp01((h - from) / (to - from)) : math::Clamp01(h);
  return s * s;
}

Vec2 BendFoliageVertex(const FoliageVectors& vectors, const FoliageVertex& vertex,
                       float plantHeight) {
  if (!math::IsFinite(vertex.world)) return vertex.world;
  const Vec4 shake = Finite(vectors.shake);
  const Vec4 zone = Finite(vectors.zone);
  const Vec4 rotation = Finite(vectors.rotation);
  const float turnZ = Finite(vectors.transformRotation.z);
  const float height = std::isfinite(plantHeight) ? std::fabs(plantHeight) : 0.0f;

  const float weight = FoliageZoneWeight(zone, vertex.height);
  const float time = zone.z * 20.0f;
  float across = Shift(shake, time, vertex.world.x, Finite(vertex.height)) * weight * height;
  across = std::clamp(across, -kFoliageMaxBend * height, kFoliageMaxBend * height);
  // With H = 2 and across = 0.5 the sink is 0.25 / 4 = 0.0625.
  const float sink = height > 0.0f ? across * across / (2.0f * height) : 0.0f;
  // The plant's own axes: x across the stem, y up it.
  const Vec2 side{std::cos(turnZ), std::sin(turnZ)};
  const Vec2 up{-side.y, side.x};
  Vec2 p = vertex.world + side * across - up * sink;

  const float angle = -std::clamp(rotation.z, -kFoliageMaxTurn, kFoliageMaxTurn);
  if (angle != 0.0f) {
    const Vec2 pivot{rotation.x, rotation.y};
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    const Vec2 d = p - pivot;
    p = pivot + Vec2{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
  }
  // A huge but finite zone.z can still overflow time to infinity, whose sine is NaN.
  return math::IsFinite(p) ? p : vertex.world;
}

}  // namespace rampart
