// A character's card on the shop's upgrade page buys that character's next step with coins.
#include <gtest/gtest.h>

#include "defence/shop_character_upgrade.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shop_fixture.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

// Clicks the buy button of the first character card with 1000 coins saved and checks that the
// coins, the record, the counter text and the upgrade sound all follow from that one click.
class CharacterCardTest : public ShopTest {};

TEST_F(CharacterCardTest, TheArchersCardBuysItsFirstStepAndTheCounterFollows) {
  GlobalValue::SavedCoins(1000);
  Open();
  ShopCharacterUpgrade* archer = ui.characters.front();
  const UpgradedCharacterParameter& record = *archer->characterID.Get();
  ASSERT_EQ(record.ID, "PlayerArcher");
  ASSERT_FALSE(record.UpgradeSteps.empty());
  // The step and the range damage are copied before the click, while record stays a reference, so
  // the checks below compare the live record with its earlier values.
  const UpgradeStep step = record.UpgradeSteps.front();
  const int range = record.UpgradeRangeDamage();

  SceneNode* buy = archer->Node().FindDescendant("BuyButton");
  ASSERT_NE(buy, nullptr);
  ASSERT_TRUE(buy->GetScript<Button>()->Click());
  Step();
  EXPECT_EQ(GlobalValue::SavedCoins(), 1000 - step.price);
  EXPECT_EQ(record.UpgradeRangeDamage(), range + step.rangeDamageStep);
  EXPECT_EQ(record.CurrentUpgrade(), 1);
  EXPECT_EQ(ui.coins->text, std::to_string(1000 - step.price));
  EXPECT_EQ(Played(upgradeClip), 1);
}

}  // namespace
}  // namespace rampart
