// Effect templates by name: the "HealthBar" resource template that every combat unit clones for
// its floating bar, the small particle effects units place on hits, blood, explosions and
// freezing, and two animated effects drawn from the art (a spark flash and a blood puddle). The
// built-in templates are made on first use; content may replace any of them with Register.
// Particle templates carry an AutoDisableParticleSystemHelper and animated ones an
// AnimDisableAuto, so a pooled clone switches itself off when done and is ready to be handed out
// again.
#pragma once

#include <span>
#include <string_view>

#include "platform/core/node_template.h"

namespace rampart {

class EffectTemplates {
 public:
  /// The health bar: HealthBarEnemyNew with a "Background" and a "Bar" child.
  static constexpr std::string_view kHealthBar = "HealthBar";
  /// Sparks thrown off a struck unit (particles).
  static constexpr std::string_view kHitFX = "HitFX";
  /// Red droplets that fall under gravity (particles).
  static constexpr std::string_view kBloodFX = "BloodFX";
  /// A flash of fire with rising smoke for blow-up deaths (particles, two systems).
  static constexpr std::string_view kExplosionFX = "ExplosionFX";
  /// Pale blue ice shards for a unit that dies frozen (particles).
  static constexpr std::string_view kFreezeFX = "FreezeFX";
  /// The painted spark flash (frames "Effect/HitSpark/0" …), random size.
  static constexpr std::string_view kHitSparkFX = "HitSparkFX";
  /// The painted puddle ("Effect/BloodPuddle") that lies for a few seconds.
  static constexpr std::string_view kBloodPuddleFX = "BloodPuddleFX";

  /// The template of that name (the built-ins above, or one registered later); null, with a
  /// logged warning, for an unknown name.
  static TemplateRef Find(std::string_view name);
  /// Adds or replaces the template of `name`.
  static void Register(std::string_view name, TemplateRef tmpl);
  /// The built-in names, in a fixed order.
  static std::span<const std::string_view> BuiltInNames();
};

}  // namespace rampart
