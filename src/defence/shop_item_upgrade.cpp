/*
 * Sells wall levels for saved coins and redraws the panel from what is stored. Start settles the
 * price before any purchase compares against it. Upgrade then pays through BuyWallLevel and calls
 * UpdateStatus, which reads the level back from the store and passes the number of lit dots to
 * SetDots. The panel keeps no level of its own, so a change to the stored level shows only after
 * UpdateStatus runs.
 */
#include "defence/shop_item_upgrade.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "defence/game_mode.h"
#include "frontend/ads_manager.h"
#include "frontend/not_enough_coins.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/store/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

void SetLabel(const ScriptRef<Text>& label, std::string text) {
  if (Text* t = label.Get()) t->text = std::move(text);
}

void PlayEffect(const AudioClip SoundManager::*clip) {
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->*clip);
}

// One wall level bought: the coins, the level and the bonus are saved together or not at all.
// A stored level below 0 counts as 0, so the level bought is the one the panel showed as next.
void BuyWallLevel(int coins, int price, float bonusPerLevel) {
  // A stored -2 counts as 0, so the purchase stores 1. At the top of the int range the level stays
  // put, because adding 1 would overflow.
  const int stored = std::max(0, GlobalValue::UpgradeStrongWall());
  const int level = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
  // The batch lasts until the function returns, so it has to be opened before the three writes it
  // groups.
  SettingsStore::Batch purchase(Services::Store());
  GlobalValue::SavedCoins(coins - price);
  GlobalValue::UpgradeStrongWall(level);
  GlobalValue::StrongWallExtra(GlobalValue::StrongWallExtra() + bonusPerLevel);
}

}  // namespace

bool ShopItemUpgrade::RewardedVideoReady() {
  return AdsManager::Instance && AdsManager::Instance->isRewardAdAvailable("");
}

void ShopItemUpgrade::Awake() {
  RegisterOperation("Upgrade", [this] { Upgrade(); });
}

void ShopItemUpgrade::Start() {
  if (GameMode::Instance) coinPrice = GameMode::Instance->upgradeFortressPrice;
  // A negative price would pay the player for buying.
  if (coinPrice < 0) {
    Log::Warning("ShopItemUpgrade on \"" + Node().Name() + "\": price " +
                 std::to_string(coinPrice) + " is below 0; the wall costs 0 coins");
    coinPrice = 0;
  }
  SetLabel(nameTxt, PelmoLocalizedText::GetLocalizedValue(itemName));
  SetLabel(inforTxt, PelmoLocalizedText::GetLocalizedValue(infor));
  SetLabel(coinTxt, std::to_string(coinPrice));
  // Comes last because it replaces the price just written with "MAX" when the stored level has
  // reached maxUpgrade.
  UpdateStatus();
}

void ShopItemUpgrade::Upgrade() {
  const int coins = GlobalValue::SavedCoins();
  // An exact match is enough: 100 coins at a price of 100 leave 0.
  if (coins >= coinPrice) {
    PlayEffect(&SoundManager::soundUpgrade);
    BuyWallLevel(coins, coinPrice, StrongPerUpgrade);
    UpdateStatus();
    return;
  }
  PlayEffect(&SoundManager::soundNotEnoughCoin);
  // With no video ready, the sound is the only answer to the tap.
  if (!RewardedVideoReady()) return;
  if (NotEnoughCoins::Instance)
    NotEnoughCoins::Instance->ShowUp();
  else
    Log::Warning("ShopItemUpgrade: a video is ready but there is no NotEnoughCoins popup");
}

void ShopItemUpgrade::UpdateStatus() {
  const int stored = GlobalValue::UpgradeStrongWall();
  const bool atMaximum = stored >= maxUpgrade;
  SetLabel(coinTxt,
           atMaximum ? PelmoLocalizedText::GetLocalizedValue("MAX") : std::to_string(coinPrice));
  if (Button* button = upgradeButton.Get()) {
    button->interactable = !atMaximum;
    if (Graphic* picture = button->TargetGraphic()) picture->SetEnabled(!atMaximum);
  }
  // The inner max keeps the upper bound at 0 or more, since std::clamp needs bounds in order. With
  // maxUpgrade 5, a stored 7 lights five dots and -1 lights none.
  SetDots(std::clamp(stored, 0, std::max(0, maxUpgrade)));
}

void ShopItemUpgrade::SetDots(int number) {
  for (size_t i = 0; i < upgradeDots.size(); ++i) {
    Image* dot = upgradeDots[i].Get();
    // An empty entry still uses up its index, so the dots after it keep their meaning.
    if (!dot) continue;
    const int index = static_cast<int>(i);
    // With maxUpgrade 5 and number 2, dots 0 and 1 are lit, 2 to 4 are open and a dot at index 5
    // is hidden.
    dot->Node().SetActive(index < maxUpgrade);
    dot->sprite = index < number ? dotImageOn : dotImageOff;
  }
}

}  // namespace rampart
