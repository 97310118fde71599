// AdsManager: the game's one place for advertisements. It asks for a banner once per program,
// for an interstitial at the end of every battle (it is the battle's InterstitialAds source),
// and runs the rewarded-video flow: a button subscribes to AdResult and calls ShowRewardAd; the
// manager hears from the ad client that the video earned its reward ("onReward") and that it
// closed ("onRewardedVideoAdClosed"), and one second of game time after a close that followed
// an earned reward it raises AdResult(true, getRewarded). A video that closes without its
// reward raises AdResult(false, 0), so the buttons waiting on it let go and a later video pays
// only those that asked for it. The subscribers pay the coins (AddRewardedCoins).
//
// One per program: the first manager becomes Instance and survives scene loads; a later one
// removes its own node. It talks to the installed ad client (IGameAdClient::Shared at its
// creation, which must outlive it); without one no ad is ever ready.
#pragma once

#include <optional>
#include <string_view>

#include "battle/interstitial_ads.h"
#include "frontend/ad_param_data.h"
#include "frontend/i_game_ad_client.h"
#include "frontend/rewarded_ad_result.h"
#include "platform/core/routine.h"
#include "platform/core/script.h"

namespace rampart {

class AdsManager : public Script, public InterstitialAds {
 public:
  /// The live manager, or null.
  static inline AdsManager* Instance = nullptr;
  /// The outcome of the current rewarded video, for the buttons that asked for it.
  static inline RewardedAdResultEvent AdResult;

  /// Coins granted for one rewarded video.
  int getRewarded = 20;
  /// No banner, no interstitial; rewarded videos are simulated and always pay.
  bool isTesMode = false;
  /// The payout of the current video is scheduled.
  bool hasBeenRewarded = false;
  /// The client reported that the current video earned its reward.
  bool shouldBeRewarded = false;
  /// Configuration values pushed from outside; the game itself does not read them.
  bool isAutoShowInterstitial = false;
  float timeToShowInterstitial = 120.0f;
  /// The last configuration record received, if any.
  std::optional<ParamData> customParam;

  ~AdsManager() override;

  /// Becomes Instance and the battle's interstitial source, or removes its node when a
  /// manager already exists; survives scene loads.
  void Awake() override;
  /// Subscribes to the client's reward and close events, then asks for the banner.
  void Start() override;
  void OnDestroy() override;

  /// Asked at every victory and game over: shows an interstitial when one is ready (never in
  /// test mode).
  void ShowInterstitial() override;
  void showInterstitialAd();
  void showBannerAd();
  /// Starts a rewarded video (in test mode: pays after 1 s without one).
  void ShowRewardAd();
  /// Whether a rewarded video can be shown now (always in test mode). Logs the question and
  /// its answer when the answer differs from the last one logged.
  bool isRewardAdAvailable(std::string_view scenario);
  /// Shows a rewarded video without touching the reward flags.
  void showVideo(std::string_view scenario);
  void ResetAdData();

  void HandleRewardBasedVideoRewarded(IGameAdClient& sender, const GameAdEventArgs& args);
  void HandleRewardBasedVideoClosed(IGameAdClient& sender, const GameAdEventArgs& args);

  /// Configuration entry points, each taking a JSON text; a text that does not hold its
  /// record whole changes nothing (warned).
  void setGameCustomData(std::string_view param);
  void setAutoShowInter(std::string_view param);
  void setAutoShowInterInterval(std::string_view param);

  /// Waits 1 s of game time, then raises AdResult(true, getRewarded) when anyone listens.
  Routine WaitAndReward();

  /// The client this manager talks to (null: none installed).
  IGameAdClient* Client() const { return client_; }

  /// Adds `rewarded` to the stored coins without passing the ends of the integer range, and
  /// plays the purchase sound: what a reward button does with a granted reward.
  static void AddRewardedCoins(int rewarded);

 private:
  void Subscribe();
  void Unsubscribe();

  IGameAdClient* client_ = nullptr;
  int rewardSubscription_ = 0;
  int closeSubscription_ = 0;
  /// The last readiness answer logged (-1: none yet).
  int lastReadyLogged_ = -1;
};

}  // namespace rampart
