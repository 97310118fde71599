// Applying one upgrade step to a character's stored stats, and buying it with coins.
#include "defence/upgrade_character.h"

#include <limits>

#include "battle/global_value.h"
#include "platform/engine/services.h"
#include "platform/store/settings_store.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

// stored + step without wrapping: a stat pushed to the top of the range stays there.
int SaturatingAdd(int stored, int step) {
  const long long sum = static_cast<long long>(stored) + step;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

void UpgradedCharacterParameter::UpgradeCharacter(bool health, bool melee, bool range, bool crit) {
  const int s = CurrentUpgrade();
  if (s == -1) return;
  const UpgradeStep& step = UpgradeSteps[static_cast<size_t>(s)];
  if (health) UpgradeHealth(SaturatingAdd(UpgradeHealth(), step.healthStep));
  if (melee) UpgradeMeleeDamage(SaturatingAdd(UpgradeMeleeDamage(), step.meleeDamageStep));
  if (range) UpgradeRangeDamage(SaturatingAdd(UpgradeRangeDamage(), step.rangeDamageStep));
  if (crit) UpgradeCriticalDamage(SaturatingAdd(UpgradeCriticalDamage(), step.criticalStep));
  // The step is used up even when it raised nothing.
  CurrentUpgrade(s + 1);
}

UpgradePurchase BuyCharacterUpgrade(UpgradedCharacterParameter& character, bool isUnlock,
                                    UpgradeFlags flags) {
  if (!isUnlock) return UpgradePurchase::kLocked;
  const int s = character.CurrentUpgrade();
  if (s == -1) return UpgradePurchase::kAllBought;
  const int price = character.UpgradeSteps[static_cast<size_t>(s)].price;
  const int coins = GlobalValue::SavedCoins();
  if (coins < price) return UpgradePurchase::kNotEnoughCoins;
  // The coins paid and the stats bought are saved together or not at all.
  SettingsStore::Batch purchase(Services::Store());
  GlobalValue::SavedCoins(coins - price);
  character.UpgradeCharacter(flags.health, flags.melee, flags.range, flags.crit);
  return UpgradePurchase::kBought;
}

}  // namespace rampart
