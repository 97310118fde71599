// GiveCoinWhenDie: the coins a unit pays the player when it dies. The unit's death calls
// GiveCoin, which plays the coin sound, adds a random reward to the saved coins and shows it as
// a gold floating number over the unit.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class GiveCoinWhenDie : public Script {
 public:
  /// Reward range: coinGiveMin up to coinGiveMax − 1 (the upper bound is exclusive).
  int coinGiveMin = 5;
  int coinGiveMax = 10;

  /// Credits one reward and shows it; returns the coins given.
  int GiveCoin();
};

}  // namespace rampart
