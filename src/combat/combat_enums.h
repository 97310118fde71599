// The small enumerations of combat: which body part a hit struck, whose fortress a fortress is,
// and a combat unit's kind, attack, state, status effect and configured behaviours. Templates
// carry these numbers, so every value is fixed; all are 32-bit signed integers.
#pragma once

#include <cstdint>

namespace rampart {

/// Which part of a body a hit struck.
enum class BODYPART : int32_t {
  NONE = 0,
  HEAD = 1,
  BODY = 2,
  LEG_LEFT = 3,
  LEG_RIGHT = 4,
  KNEE_LEFT = 5,
  KNEE_RIGHT = 6,
};

/// Which side a fortress belongs to: the player's fall loses the battle, the enemy's wins it.
enum class HEALTH_CHARACTER : int32_t { PLAYER = 0, ENEMY = 1 };

/// A unit's kind of locomotion.
enum class ENEMYTYPE : int32_t { ONGROUND = 0, INWATER = 1, FLY = 2 };

/// Which attack module a unit uses.
enum class ATTACKTYPE : int32_t { RANGE = 0, MELEE = 1, THROW = 2, NONE = 3 };

/// A unit's behaviour state.
enum class ENEMYSTATE : int32_t {
  SPAWNING = 0,
  IDLE = 1,
  ATTACK = 2,
  WALK = 3,
  HIT = 4,
  DEATH = 5
};

/// The single status effect in force; EXPLOSION marks a unit dying by blowing up.
enum class ENEMYEFFECT : int32_t {
  NONE = 0,
  BURNING = 1,
  FREEZE = 2,
  SHOKING = 3,
  POISON = 4,
  EXPLOSION = 5,
};

/// How a unit enters the battle.
enum class STARTBEHAVIOR : int32_t {
  NONE = 0,
  BURROWUP = 1,
  PARACHUTE = 2,
  WALK_RIGHT = 3,
  WALK_LEFT = 4,
};

/// How a unit dies.
enum class DIEBEHAVIOR : int32_t { NORMAL = 0, DESTROY = 1, BLOWUP = 2 };

/// Whether an ordinary hit knocks the unit back.
enum class HITBEHAVIOR : int32_t { NONE = 0, CANKNOCKBACK = 1 };

}  // namespace rampart
