// WeaponEffect: the status effect that rides along with a hit. It is authored once on a
// character's upgrade parameters and shared by reference (std::shared_ptr) with the attack
// modules and projectiles acting for that character; a hit passes it as a pointer, null meaning
// no effect (which behaves exactly like a NORMAL effect).
#pragma once

#include <cstdint>

namespace rampart {

enum class WEAPON_EFFECT : int32_t { NORMAL = 0, POISON = 1, FREEZE = 2 };

struct WeaponEffect {
  WEAPON_EFFECT effectType = WEAPON_EFFECT::NORMAL;
  /// A damage range carried with the effect; the damage receivers do not read it.
  float normalDamageMin = 30.0f;
  float normalDamageMax = 50.0f;
  /// Seconds of poison, and its damage per second before the receiver's resistance.
  float poisonTime = 5.0f;
  float poisonDamagePerSec = 80.0f;
  /// Seconds of freeze.
  float freezeTime = 5.0f;
};

}  // namespace rampart
