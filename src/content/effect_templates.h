// Effect templates by name: the "HealthBar" resource template that every combat unit clones for
// its floating bar, and the small particle effects units place on hits, blood, explosions and
// freezing. The built-in templates are made on first use; content may replace any of them with
// Register. Particle templates carry an AutoDisableParticleSystemHelper, so a pooled clone
// switches itself off once its burst has died and is ready to be handed out again.
#pragma once

#include <string_view>

#include "platform/core/node_template.h"

namespace rampart {

class EffectTemplates {
 public:
  /// The health bar: HealthBarEnemyNew with a background and a fill child.
  static constexpr std::string_view kHealthBar = "HealthBar";
  /// Sparks thrown off a struck unit.
  static constexpr std::string_view kHitFX = "HitFX";
  /// Red droplets that fall under gravity.
  static constexpr std::string_view kBloodFX = "BloodFX";
  /// A flash of fire and smoke for blow-up deaths.
  static constexpr std::string_view kExplosionFX = "ExplosionFX";
  /// Pale blue ice shards for a unit that dies frozen.
  static constexpr std::string_view kFreezeFX = "FreezeFX";

  /// The template of that name (the built-ins above, or one registered later); null, with a
  /// logged warning, for an unknown name.
  static TemplateRef Find(std::string_view name);
  /// Adds or replaces the template of `name`.
  static void Register(std::string_view name, TemplateRef tmpl);
};

}  // namespace rampart
