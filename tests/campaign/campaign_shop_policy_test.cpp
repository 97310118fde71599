// The campaign's buying policy on a small table of coins and shop states.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/campaign_shop_policy.h"

namespace rampart {
namespace {

// Runs ChooseUpgrade over a table of coins and offers and compares the name at the index it
// returns. The rows fix the policy: the side with the smallest bought share of its open steps
// comes first, then its cheapest step still to buy, and if the coins fall short nothing is bought.
// The helpers fix the step counts, five for the wall and the archer and four for an ally.
UpgradeOffer Wall(int bought, int price = 1000) {
  return {"Wall", UpgradeSide::kWall, bought, 5, price, true};
}
UpgradeOffer Archer(int bought, int price) {
  return {"PlayerArcher", UpgradeSide::kArcher, bought, 5, price, true};
}
// Steps add up over the open allies: Knight at 2 and Spearman at 0 make 2 of 8, or 0.25, below the
// archer's 2 of 5, or 0.4.
UpgradeOffer Ally(std::string name, int bought, int price, bool open = true) {
  return {std::move(name), UpgradeSide::kAllies, bought, 4, price, open};
}

struct Case {
  const char* what;
  int coins;
  std::vector<UpgradeOffer> offers;
  std::optional<std::string> buys;  ///< the name bought, nothing when it saves
};

TEST(CampaignShopPolicy, BuysTheCheapestStepOfTheWeakestSideOrSavesForIt) {
  // In the locked ally row the archer's 1 of 5 is below Knight's 1 of 4. Counting the locked
  // Ranger would make the allies 1 of 8 and wrongly the weakest side.
  const Case cases[] = {
      {"nothing bought: the cheapest step of all breaks the tie",
       500,
       {Wall(0), Archer(0, 150), Ally("Knight", 0, 200)},
       "PlayerArcher"},
      {"the weakest side comes first even when another is cheaper",
       1200,
       {Wall(0), Archer(1, 300), Ally("Knight", 1, 400)},
       "Wall"},
      {"too few coins for the weakest side's step: nothing else is bought",
       900,
       {Wall(0), Archer(1, 300), Ally("Knight", 1, 400)},
       std::nullopt},
      {"exactly the price is enough", 1000, {Wall(0), Archer(1, 300)}, "Wall"},
      {"the allies count together: 2 of 8 steps is weaker than the archer's 2 of 5",
       600,
       {Wall(3), Archer(2, 500), Ally("Knight", 2, 700), Ally("Spearman", 0, 300)},
       "Spearman"},
      {"a locked ally neither counts nor is bought",
       5000,
       {Wall(2), Archer(1, 300), Ally("Knight", 1, 400), Ally("Ranger", 0, 350, false)},
       "PlayerArcher"},
      {"a side with nothing open is passed over",
       5000,
       {Wall(2), Archer(1, 300), Ally("Knight", 0, 200, false)},
       "PlayerArcher"},
      {"a card with every step bought is passed over within its side",
       5000,
       {Wall(5), Archer(5, 0), Ally("Knight", 4, 0), Ally("Spearman", 1, 600)},
       "Spearman"},
      {"same share and price: the wall before the archer before the allies",
       5000,
       {Ally("Knight", 0, 500), Archer(0, 500), Wall(0, 500)},
       "Wall"},
      {"everything bought: nothing to buy", 99999, {Wall(5), Archer(5, 0)}, std::nullopt},
      {"no shop at all", 99999, {}, std::nullopt},
      {"no coins", 0, {Wall(0), Archer(0, 150)}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<size_t> choice = ChooseUpgrade(c.coins, c.offers);
    if (!c.buys) {
      EXPECT_FALSE(choice.has_value()) << c.what;
      continue;
    }
    // These two stop the test before an empty choice is read or an index runs past the offers.
    ASSERT_TRUE(choice.has_value()) << c.what;
    ASSERT_LT(*choice, c.offers.size()) << c.what;
    EXPECT_EQ(c.offers[*choice].name, *c.buys) << c.what;
  }
}

}  // namespace
}  // namespace rampart
