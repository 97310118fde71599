// FoliageWaver: makes the sprite of its node sway like a plant. Every physics step it runs a
// small damped spring — a push (`_wave_force`, fed by the weather's wind) that decays, a skew
// that follows it through friction, and a small rotation — and hands the state to every
// material of the node's sprite renderer as four vectors, which the foliage effect bends the
// sprite with (material.h, foliage_bend.h):
//
//   "_FoliageShake"                   (underWater 1/0, _wave_scew, _shake_bending, _shake_speed)
//   "_FoliageZoneApplicationAndTime"  (coordinateApplication min, max, _time ÷ 20, 0)
//   "_FoliageRotation"                (node x + _real_pivot x, node y + _real_pivot y,
//                                      _rot_amount, 0)
//   "_FoliageTransformRotation"       (the node's Euler angles, each 0 … 360° in radians, 0)
//
// written in that order. Each waver draws its own decay, friction, bending, shake speed and
// rotation strength once, from its ranges, so a field of plants never moves in step. The draws
// come from WeatherRandom(). The renderer's material must use SpriteShader::Foliage for the bend
// to show (the builder of the plant sets it).
//
// Bad input: authored values that are not finite take their defaults with a warning; a node
// without a sprite renderer is warned about once and the spring runs without drawing; a state
// that stops being finite (a wind beyond reason) is set back to rest with a warning.
#pragma once

#include <cstdint>

#include "frontend/min_max_slider_attribute.h"
#include "platform/base/math.h"
#include "platform/core/script.h"
#include "platform/render/shader_property.h"

namespace rampart {

class SpriteRenderer;

class FoliageWaver : public Script {
 public:
  /// Range of the push's decay rate.
  Vec2 waveDissipation{0.54f, 0.57f};
  /// Range of the friction.
  Vec2 waveFriction{0.35f, 0.4f};
  /// Range of the bending handed to the effect.
  Vec2 shakeBending{1.1f, 1.15f};
  /// Range of the shake speed handed to the effect.
  Vec2 shakeSpeed{3.3f, 3.8f};
  /// The part of the sprite's height that sways (fractions, bottom to top).
  Vec2 coordinateApplication{0.02f, 1.0f};
  /// Pivot of the rotation, from the node's position (world units).
  Vec2 rotationPivot{0.0f, 0.0f};
  /// Range of the rotation strength.
  Vec2 rotationStrength{0.038f, 0.21f};
  /// Bound of the rotation amount (± radians).
  float rotationLimits = 0.04f;
  /// Frequency factor of the rotation's wobble.
  float rotationWaveSpeed = 0.2f;
  /// Amplitude factor of the rotation's wobble.
  float rotationBounciness = 0.5f;
  /// Handed to the effect as 1 or 0.
  bool underWater = false;

  // The bounds an editor offers for the ranges.
  static constexpr MinMaxSliderAttribute waveDissipationSlider{0.0f, 1.0f};
  static constexpr MinMaxSliderAttribute waveFrictionSlider{0.0f, 1.0f};
  static constexpr MinMaxSliderAttribute shakeBendingSlider{0.0f, 3.0f};
  static constexpr MinMaxSliderAttribute shakeSpeedSlider{0.0f, 10.0f};
  static constexpr MinMaxSliderAttribute coordinateApplicationSlider{0.0f, 1.0f};
  static constexpr MinMaxSliderAttribute rotationStrengthSlider{0.0f, 1.0f};

  /// Looks up the four property ids and the renderer, and draws this plant's values.
  void Awake() override;
  /// One step of the spring, then the four vectors into every material.
  void FixedUpdate() override;

  /// Step 6 of the spring with `friction_` as the factor: updates and returns `_rot_amount`.
  float _CalculateRotationAmount(float friction_);
  /// min + (max − min) × random_seed_.
  static float _PickRandomBetween(Vec2 min_max_, float random_seed_);

  // Read-outs of the spring and of the values drawn at creation.
  float WaveScew() const { return _wave_scew; }
  float WaveForce() const { return _wave_force; }
  float RotAmount() const { return _rot_amount; }
  float TimePassed() const { return _time; }
  Vec2 RealPivot() const { return _real_pivot; }
  float DrawnDissipation() const { return _wave_dissipation; }
  float DrawnFriction() const { return _wave_friction; }
  float DrawnBending() const { return _shake_bending; }
  float DrawnShakeSpeed() const { return _shake_speed; }
  float DrawnRotationStrength() const { return _rotation_strength; }

 private:
  bool SettingsAreFinite() const;
  void RefuseNonFiniteSettings();
  void Step(float dt);
  void WriteProperties();

  float _wave_scew = 0.0f;
  float _wave_force = 0.0f;
  float _rot_amount = 0.0f;
  float _time = 0.0f;
  float _wave_dissipation = 0.0f;
  float _wave_friction = 0.0f;
  float _shake_bending = 0.0f;
  float _shake_speed = 0.0f;
  float _rotation_strength = 0.0f;
  float _wave_dissipation_rn = 0.5f;
  float _wave_friction_rn = 0.5f;
  float _shake_bending_rn = 0.5f;
  float _shake_speed_rn = 0.5f;
  float _rotation_strength_rn = 0.5f;
  Vec2 _real_pivot;
  ScriptRef<SpriteRenderer> _renderer;
  int _foliage_shake_id = 0;
  int _foliage_zone_id = 0;
  int _foliage_rotation_id = 0;
  int _foliage_transform_rotation_id = 0;
  bool warnedNoRenderer_ = false;
  // "_FoliageTransformRotation" as last worked out, and the transform version it is for.
  Vec4 turn_;
  uint32_t turnVersion_ = 0;
  bool turnKnown_ = false;
};

}  // namespace rampart
