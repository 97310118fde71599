// Buying a character's next upgrade step with the player's saved coins. The shop panel's buy
// button goes through here; the step itself is applied by
// UpgradedCharacterParameter::UpgradeCharacter (upgrade_character.cpp).
#pragma once

namespace rampart {

class UpgradedCharacterParameter;

/// What a purchase attempt did. Only kBought changes anything.
enum class UpgradePurchase {
  kBought,          ///< coins taken, step applied
  kLocked,          ///< the panel may not buy yet
  kAllBought,       ///< no step left
  kNotEnoughCoins,  ///< the saved coins are below the step's price
};

/// Which stats a purchase raises.
struct UpgradeFlags {
  bool health = false;
  bool melee = false;
  bool range = false;
  bool crit = false;
};

/// When `isUnlock` and a step remains and the saved coins cover its price: takes the price from
/// the saved coins and applies the step to the flagged stats. Otherwise changes nothing.
UpgradePurchase BuyCharacterUpgrade(UpgradedCharacterParameter& character, bool isUnlock,
                                    UpgradeFlags flags);

}  // namespace rampart
