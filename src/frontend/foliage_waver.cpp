/*
 * Simulates the sway of one plant and passes it to the sprite's materials. Awake repairs the
 * settings, looks up the property ids and the renderer, and draws the plant's own constants. From
 * then on FixedUpdate advances the state in Step and copies it out in WriteProperties. The wind
 * push drives both the skew and the rotation, and these values carry over from one step to the
 * next, so the order of the lines in Step affects the motion.
 */
#include "frontend/foliage_waver.h"

#include <cmath>
#include <string>

#include "frontend/weather_data.h"
#include "frontend/weather_random.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/render/shader_property.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// An Euler angle in 0° … 360°, in radians.
float NormalisedRadians(float degrees) {
  // fmod keeps the sign of its input, so negative angles need one more turn: -90 stays -90,
  // becomes 270 and returns about 4.71. An infinite or NaN angle returns 0.
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return std::isfinite(d) ? d * kDegreesToRadians : 0.0f;
}

bool Finite(Vec2 v) {
  return math::IsFinite(v);
}

}  // namespace

// Linear interpolation: the range {0.35, 0.4} with a seed of 0.5 gives 0.375. The seed is not
// clamped here.
float FoliageWaver::_PickRandomBetween(Vec2 min_max_, float random_seed_) {
  return min_max_.x + (min_max_.y - min_max_.x) * random_seed_;
}

bool FoliageWaver::SettingsAreFinite() const {
  return Finite(waveDissipation) && Finite(waveFriction) && Finite(shakeBending) &&
         Finite(shakeSpeed) && Finite(coordinateApplication) && Finite(rotationPivot) &&
         Finite(rotationStrength) && std::isfinite(rotationLimits) &&
         std::isfinite(rotationWaveSpeed) && std::isfinite(rotationBounciness);
}

void FoliageWaver::RefuseNonFiniteSettings() {
  if (SettingsAreFinite()) return;
  // The fallbacks come from a freshly constructed waver, so the member initialisers in the header
  // are the one place where defaults are kept.
  const FoliageWaver defaults;
  std::string refused;
  auto check = [&](Vec2& field, Vec2 fallback, const char* name) {
    if (Finite(field)) return;
    field = fallback;
    // The names gather into one comma-separated list, so several bad fields give a single warning.
    refused += std::string(refused.empty() ? "" : ", ") + name;
  };
  check(waveDissipation, defaults.waveDissipation, "waveDissipation");
  check(waveFriction, defaults.waveFriction, "waveFriction");
  check(shakeBending, defaults.shakeBending, "shakeBending");
  check(shakeSpeed, defaults.shakeSpeed, "shakeSpeed");
  check(coordinateApplication, defaults.coordinateApplication, "coordinateApplication");
  check(rotationPivot, defaults.rotationPivot, "rotationPivot");
  check(rotationStrength, defaults.rotationStrength, "rotationStrength");
  auto checkFloat = [&](float& field, float fallback, const char* name) {
    if (std::isfinite(field)) return;
    field = fallback;
    refused += std::string(refused.empty() ? "" : ", ") + name;
  };
  checkFloat(rotationLimits, defaults.rotationLimits, "rotationLimits");
  checkFloat(rotationWaveSpeed, defaults.rotationWaveSpeed, "rotationWaveSpeed");
  checkFloat(rotationBounciness, defaults.rotationBounciness, "rotationBounciness");
  Log::Warning("FoliageWaver on \"" + Node().Name() + "\": " + refused +
               " not finite; using the defaults");
}

void FoliageWaver::Awake() {
  // Has to run before the draws below, since a NaN bound would carry straight into the drawn
  // constants.
  RefuseNonFiniteSettings();
  _real_pivot = rotationPivot;
  _foliage_shake_id = Shader::PropertyToID("_FoliageShake");
  _foliage_zone_id = Shader::PropertyToID("_FoliageZoneApplicationAndTime");
  _foliage_rotation_id = Shader::PropertyToID("_FoliageRotation");
  _foliage_transform_rotation_id = Shader::PropertyToID("_FoliageTransformRotation");
  _renderer = Node().GetScript<SpriteRenderer>();
  if (!_renderer && !warnedNoRenderer_) {
    Log::Warning("FoliageWaver on \"" + Node().Name() + "\": no sprite renderer; nothing sways");
    warnedNoRenderer_ = true;
  }
  // The five draws share one generator in a fixed order, so adding, removing or moving one changes
  // the values that later draws receive.
  RandomGenerator& random = WeatherRandom();
  _wave_dissipation_rn = random.Value();
  _wave_friction_rn = random.Value();
  _shake_bending_rn = random.Value();
  _shake_speed_rn = random.Value();
  _rotation_strength_rn = random.Value();
  _wave_dissipation = _PickRandomBetween(waveDissipation, _wave_dissipation_rn);
  _wave_friction = _PickRandomBetween(waveFriction, _wave_friction_rn);
  _shake_bending = _PickRandomBetween(shakeBending, _shake_bending_rn);
  _shake_speed = _PickRandomBetween(shakeSpeed, _shake_speed_rn);
  _rotation_strength = _PickRandomBetween(rotationStrength, _rotation_strength_rn);
}

void FoliageWaver::FixedUpdate() {
  Step(Time::FixedDeltaTime());
  WriteProperties();
}

void FoliageWaver::Step(float dt) {
  _time += dt;
  const WeatherData* weather = WeatherData::Instance;
  if (weather && weather->IsActiveAndEnabled() && weather->windProperties() &&
      weather->activateWind) {
    // Wind adds to the push on each step, while the decay below takes a part of it away; without
    // wind the push only fades.
    _wave_force += weather->windProperties()->randomVelocity().x * 0.1f;
  }
  // The push is held here before it decays, so the skew uses the full value. With a push of 1, a
  // skew of 0, friction 0.4 and dissipation 0.5, q is 0.6, the skew becomes 0.6 and the push drops
  // to 0.95.
  const float force = _wave_force;
  const float q = 1.0f - _wave_friction;
  _wave_scew = (_wave_scew + force) * q;
  _wave_force = force * (1.0f - 0.1f * _wave_dissipation);
  // Reads _wave_force itself, so at this point it works with the push already decayed, unlike the
  // skew.
  _CalculateRotationAmount(q);
  // The pivot's x changes side with the direction of the skew; a skew of exactly 0 takes the
  // negative side.
  const float s = _wave_scew > 0.0f ? 1.0f : -1.0f;
  _real_pivot = {s * rotationPivot.x, rotationPivot.y};
  if (!std::isfinite(_wave_scew) || !std::isfinite(_wave_force) || !std::isfinite(_rot_amount)) {
    // A push beyond any reason (an absurd wind) overflowed the spring: start again at rest.
    Log::Warning("FoliageWaver on \"" + Node().Name() +
                 "\": the sway ran out of range; it starts again at rest");
    // All three go back together, because the push feeds the other two and a single bad value
    // would spread again on the next step.
    _wave_scew = _wave_force = _rot_amount = 0.0f;
  }
}

float FoliageWaver::_CalculateRotationAmount(float friction_) {
  const float force = _wave_force;
  // Friction scales the old amount as well as the new terms, so the rotation dies away once the
  // push is gone. With a push of 1, strength 0.1, friction factor 0.6 and the default wobble, a
  // rest state moves to about 0.0063.
  _rot_amount = (_rot_amount + force * _rotation_strength * 0.05f + force * 0.005f +
                 rotationBounciness * 0.005f * std::sin(force * rotationWaveSpeed)) *
                friction_;
  // A bound given as a negative number still means ± its size.
  const float limit = std::fabs(rotationLimits);
  // The bounded value is what gets stored, so the next step starts from the limit and not from an
  // excess that must first wear off.
  _rot_amount = math::Clamp(_rot_amount, -limit, limit);
  return _rot_amount;
}

void FoliageWaver::WriteProperties() {
  SpriteRenderer* renderer = _renderer.Get();
  if (!renderer) return;
  const SceneNode& node = Node();
  const Vec3 position = node.Position();
  // The angles change only with the transform; most plants never turn.
  if (node.TransformVersion() != turnVersion_ || !turnKnown_) {
    const Vec3 euler = node.EulerAngles();
    turn_ = {NormalisedRadians(euler.x), NormalisedRadians(euler.y), NormalisedRadians(euler.z),
             0.0f};
    turnVersion_ = node.TransformVersion();
    // Forces the first calculation even when the node's version equals the initial 0 of
    // turnVersion_.
    turnKnown_ = true;
  }
  const Vec4 shake{underWater ? 1.0f : 0.0f, _wave_scew, _shake_bending, _shake_speed};
  const Vec4 zone{coordinateApplication.x, coordinateApplication.y, _time / 20.0f, 0.0f};
  const Vec4 rotation{position.x + _real_pivot.x, position.y + _real_pivot.y, _rot_amount, 0.0f};
  for (Material& material : renderer->Materials()) {
    material.SetVector(_foliage_shake_id, shake);
    material.SetVector(_foliage_zone_id, zone);
    material.SetVector(_foliage_rotation_id, rotation);
    material.SetVector(_foliage_transform_rotation_id, turn_);
  }
}

}  // namespace rampart
