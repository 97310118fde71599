/*
 * Offers a rewarded video through a button and pays out its reward. A tap subscribes the script to
 * the ad result, starts the video and schedules the button's return, while the result handler
 * unsubscribes and adds the coins. The allowShow flag links the tap, the delayed call and the
 * check made in Update.
 */
#include "frontend/gift_video_ad.h"

#include <string>

#include "battle/sound_manager.h"
#include "frontend/ads_manager.h"
#include "platform/base/log.h"
#include "platform/ui/text.h"

namespace rampart {

void GiftVideoAd::Awake() {
  // WatchVideoAd passes this same name to Invoke, so the two strings have to change together.
  RegisterOperation("AllowShow", [this] { AllowShow(); });
}

void GiftVideoAd::Start() {
  if (!AdsManager::Instance) return;
  if (Text* label = rewardedTxt.Get())
    label->text = std::to_string(AdsManager::Instance->getRewarded);
}

void GiftVideoAd::Update() {
  SceneNode* node = button.Get();
  if (!node) return;
  const bool show =
      allowShow && AdsManager::Instance && AdsManager::Instance->isRewardAdAvailable("");
  if (node->ActiveSelf() != show) node->SetActive(show);
}

void GiftVideoAd::OnDestroy() {
  AdsManager::AdResult.Unsubscribe(this);
}

void GiftVideoAd::WatchVideoAd() {
  if (!AdsManager::Instance) {
    Log::Warning("GiftVideoAd: no advertisement manager; the gift is not offered");
    return;
  }
  SoundManager::Click();
  allowShow = false;
  // Subscribed before the video starts, so that a result raised while ShowRewardAd is still
  // running finds its handler.
  AdsManager::AdResult.Subscribe(
      this, [this](bool isSuccess, int rewarded) { AdsManager_AdResult(isSuccess, rewarded); });
  AdsManager::Instance->ShowRewardAd();
  Invoke("AllowShow", 2.0f);
}

void GiftVideoAd::AllowShow() {
  allowShow = true;
}

void GiftVideoAd::AdsManager_AdResult(bool isSuccess, int rewarded) {
  AdsManager::AdResult.Unsubscribe(this);
  if (isSuccess) AdsManager::AddRewardedCoins(rewarded);
}

}  // namespace rampart
