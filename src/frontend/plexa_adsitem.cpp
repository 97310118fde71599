/*
 * Polls the ad manager every frame to keep the button and label in step with availability, and
 * listens for a result only from the watch tap until that result arrives or the script is
 * destroyed.
 */
#include "frontend/plexa_adsitem.h"

#include <string>

#include "battle/sound_manager.h"
#include "frontend/ads_manager.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/ui/text.h"

namespace rampart {

void PlexaAdsitem::Update() {
  AdsManager* manager = AdsManager::Instance;
  const bool available = manager && manager->isRewardAdAvailable("");
  if (SceneNode* button = but.Get(); button && button->ActiveSelf() != available) {
    button->SetActive(available);
  }
  const int reward = manager ? manager->getRewarded : 0;
  // The reward matters only while a video is available. The first pass must go through, since the
  // initial fields would otherwise match the unavailable state.
  if (shownOnce_ && available == shownAvailable_ && (!available || reward == shownReward_)) return;
  shownOnce_ = true;
  shownAvailable_ = available;
  shownReward_ = reward;
  if (Text* label = rewardedTxt.Get()) {
    label->text = available ? "+" + std::to_string(reward)
                            : PelmoLocalizedText::GetLocalizedValue("NO AD AVAILABLE NOW!");
  }
}

void PlexaAdsitem::OnDestroy() {
  AdsManager::AdResult.Unsubscribe(this);
}

void PlexaAdsitem::WatchVideoAd() {
  if (!AdsManager::Instance) return;
  SoundManager::Click();
  // Subscribed before the video is requested, so a result raised during ShowRewardAd is still
  // caught.
  AdsManager::AdResult.Subscribe(
      this, [this](bool isSuccess, int rewarded) { AdsManager_AdResult(isSuccess, rewarded); });
  AdsManager::Instance->ShowRewardAd();
}

void PlexaAdsitem::AdsManager_AdResult(bool isSuccess, int rewarded) {
  AdsManager::AdResult.Unsubscribe(this);
  if (isSuccess) AdsManager::AddRewardedCoins(rewarded);
}

}  // namespace rampart
