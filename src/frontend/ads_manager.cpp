/*
 * Links one shared ad client to the game's reward buttons and the battle's interstitial calls.
 * Awake claims the Instance slot and fetches the client, Start subscribes and asks for the banner,
 * and OnDestroy undoes both. A rewarded video runs from ShowRewardAd through the reward and close
 * handlers to WaitAndReward, with hasBeenRewarded and shouldBeRewarded carrying its state between
 * them. The configuration setters change their fields only after the whole text has parsed.
 */
#include "frontend/ads_manager.h"

#include <limits>
#include <string>

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"

namespace rampart {

// Clears the static pointers only where they still name this object, so destroying a duplicate
// leaves the first manager registered.
AdsManager::~AdsManager() {
  if (Instance == this) Instance = nullptr;
  if (InterstitialAds::Current() == this) InterstitialAds::SetCurrent(nullptr);
}

void AdsManager::Awake() {
  if (Instance && Instance != this) {
    // The scene holding the first manager was loaded again: the first one stays.
    Node().Destroy();
    // Returning before the registrations leaves Instance on the first manager, which is how Start
    // and OnDestroy of this duplicate know to do nothing.
    return;
  }
  Instance = this;
  Node().KeepAcrossLoads();
  InterstitialAds::SetCurrent(this);
  // Fetched once and kept until Unsubscribe. Null is a legal value here, so each later use of
  // client_ tests it first.
  client_ = IGameAdClient::Shared();
  if (!client_) Log::Warning("AdsManager: no ad client is installed; no advertisement is shown");
}

void AdsManager::Start() {
  if (Instance != this) return;
  Subscribe();
  showBannerAd();
}

void AdsManager::OnDestroy() {
  if (Instance != this) return;
  Instance = nullptr;
  if (InterstitialAds::Current() == this) InterstitialAds::SetCurrent(nullptr);
  Unsubscribe();
}

void AdsManager::Subscribe() {
  if (!client_) return;
  // The handlers look the manager up through this reference on each event instead of holding a raw
  // pointer, and skip the event when the lookup gives null.
  ScriptRef<AdsManager> self = this;
  rewardSubscription_ =
      client_->onRewardEvent().Subscribe([self](IGameAdClient& sender, const GameAdEventArgs& a) {
        if (AdsManager* m = self.Get()) m->HandleRewardBasedVideoRewarded(sender, a);
      });
  closeSubscription_ = client_->onRewardAdCloseEvent().Subscribe(
      [self](IGameAdClient& sender, const GameAdEventArgs& a) {
        if (AdsManager* m = self.Get()) m->HandleRewardBasedVideoClosed(sender, a);
      });
}

void AdsManager::Unsubscribe() {
  // client_ is dropped last because both Unsubscribe calls need it; a second call then stops at
  // this test.
  if (!client_) return;
  client_->onRewardEvent().Unsubscribe(rewardSubscription_);
  client_->onRewardAdCloseEvent().Unsubscribe(closeSubscription_);
  rewardSubscription_ = 0;
  closeSubscription_ = 0;
  client_ = nullptr;
}

// --- Interstitials and the banner -----------------------------------------------------------

void AdsManager::ShowInterstitial() {
  Log::Info("show inter");
  if (isTesMode || !client_) return;
  if (client_->isInterAdReady()) showInterstitialAd();
}

// Makes no readiness or test-mode check of its own; ShowInterstitial does both before calling
// here.
void AdsManager::showInterstitialAd() {
  if (client_) client_->showInter("");
}

void AdsManager::showBannerAd() {
  if (isTesMode || !client_) return;
  client_->showBanner("");
}

// --- Rewarded videos -----------------------------------------------------------------------

void AdsManager::ShowRewardAd() {
  // Must come before showReward, because a client may report the close inside that call, as
  // DesktopAdClient does when it has no card. A leftover hasBeenRewarded would swallow that close,
  // and a leftover shouldBeRewarded would pay for it.
  ResetAdData();
  if (isTesMode) {
    hasBeenRewarded = true;
    shouldBeRewarded = true;
    StartRoutine(WaitAndReward(), "WaitAndReward");
    return;
  }
  if (client_) {
    client_->showReward("");
  } else {
    // Nothing will report back: the waiting buttons hear at once that there was no reward.
    AdResult.Raise(false, 0);
  }
}

bool AdsManager::isRewardAdAvailable(std::string_view scenario) {
  if (isTesMode) return true;
  // The logged state starts at -1, so the first answer, 0 or 1, differs and is written. Answers of
  // true, true, false then log on the first and third calls.
  const bool ready = client_ && client_->isRewardAdReady(scenario);
  // The reward buttons ask every frame: the two lines are written when the answer changes.
  if (lastReadyLogged_ != static_cast<int>(ready)) {
    lastReadyLogged_ = static_cast<int>(ready);
    Log::Info("Developer isReady ?....");
    Log::Info(std::string("Developer isReady video....") + (ready ? "True" : "False"));
  }
  return ready;
}

void AdsManager::showVideo(std::string_view scenario) {
  Log::Info("Developer show reward...." + std::string(scenario));
  if (!isTesMode && client_) client_->showReward(scenario);
}

void AdsManager::ResetAdData() {
  hasBeenRewarded = false;
  shouldBeRewarded = false;
}

// Only notes that the reward was earned; the payout is started by the close handler.
void AdsManager::HandleRewardBasedVideoRewarded(IGameAdClient&, const GameAdEventArgs&) {
  shouldBeRewarded = true;
  Log::Info("Developer onReward------");
}

void AdsManager::HandleRewardBasedVideoClosed(IGameAdClient&, const GameAdEventArgs&) {
  if (hasBeenRewarded) return;  // paid, or about to be: a repeated close changes nothing
  // With onReward followed by a close, this branch schedules one payout, and setting
  // hasBeenRewarded first makes a second close return above. A close with no onReward before it
  // falls through to the failure result.
  if (shouldBeRewarded) {
    hasBeenRewarded = true;
    StartRoutine(WaitAndReward(), "WaitAndReward");
    return;
  }
  // Closed without its reward: the buttons waiting on this video let go.
  if (AdResult.HasSubscribers()) AdResult.Raise(false, 0);
}

Routine AdsManager::WaitAndReward() {
  co_await Wait(1.0f);
  // Subscribers and getRewarded are both read after the wait, so a button that let go during that
  // second is not called and a changed amount counts.
  if (AdResult.HasSubscribers()) AdResult.Raise(true, getRewarded);
}

void AdsManager::AddRewardedCoins(int rewarded) {
  // Widened before adding so the sum itself cannot overflow: with a 32-bit int, 2147483640 saved
  // coins plus 20 gives 2147483660, which is stored as 2147483647.
  const long long sum = static_cast<long long>(GlobalValue::SavedCoins()) + rewarded;
  constexpr long long kMax = std::numeric_limits<int>::max();
  constexpr long long kMin = std::numeric_limits<int>::min();
  GlobalValue::SavedCoins(static_cast<int>(sum > kMax ? kMax : (sum < kMin ? kMin : sum)));
  if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance->soundPurchased);
}

// --- Configuration -------------------------------------------------------------------------

void AdsManager::setGameCustomData(std::string_view param) {
  Log::Info("setGameCustomData:" + std::string(param));
  const std::optional<ParamData> record = ParseParamData(param, "setGameCustomData");
  if (!record) return;
  // The record is kept whole because level_show_ad has no field of its own in the manager.
  customParam = record;
  isAutoShowInterstitial = record->auto_show_inter;
  // A float holds whole seconds exactly only up to 16777216; 16777217 would be stored as 16777216.
  timeToShowInterstitial = static_cast<float>(record->auto_show_inter_cd);
}

void AdsManager::setAutoShowInter(std::string_view param) {
  Log::Info("setAutoShowInter:" + std::string(param));
  const std::optional<ParamBool> record = ParseParamBool(param, "setAutoShowInter");
  // Changes the live flag alone. customParam keeps what the last full record said, so the two can
  // differ.
  if (record) isAutoShowInterstitial = record->flag;
}

void AdsManager::setAutoShowInterInterval(std::string_view param) {
  Log::Info("setAutoShowInterInterval:" + std::string(param));
  const std::optional<ParamLong> record = ParseParamLong(param, "setAutoShowInterInterval");
  if (record) timeToShowInterstitial = static_cast<float>(record->val);
}

}  // namespace rampart
