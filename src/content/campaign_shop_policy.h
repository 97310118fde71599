// The campaign's buying policy: what a steady player buys between battles. The offers are the
// shop's three sides, the wall, the archer and the allies (every ally card that is open taken
// together). The side with the smallest share of its steps bought is the weakest (ties: the
// side whose cheapest open step costs less, then wall before archer before allies); a side with
// nothing left to buy is passed over. Of the weakest side the cheapest open step is chosen (ties:
// the first offer). When the coins cover it, it is bought and the shop is looked at again;
// when they do not, the coins are saved for it and nothing else is bought.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rampart {

enum class UpgradeSide { kWall, kArcher, kAllies };

/// One card of the shop as the player sees it.
struct UpgradeOffer {
  std::string name;  ///< what the campaign's lines call it ("Wall", "PlayerArcher", "Knight")
  UpgradeSide side = UpgradeSide::kAllies;
  int bought = 0;    ///< steps bought so far
  int steps = 0;     ///< steps there are
  int price = 0;     ///< coins of the next step
  bool open = true;  ///< the card can be bought from (not locked)
};

/// The offer to buy now with `coins`, as an index into `offers`; nothing when the chosen step
/// costs more than the coins or nothing is left to buy.
std::optional<size_t> ChooseUpgrade(int coins, const std::vector<UpgradeOffer>& offers);

}  // namespace rampart
