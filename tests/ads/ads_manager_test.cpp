// The advertisement manager with a scripted helper behind the real client: the banner at
// start, one manager per program, the rewarded-video flow in every callback order, test mode,
// the coins at the top of the integer range, and a helper that fails every call.
#include <climits>
#include <string>

#include "ads_fixture.h"
#include "content/ad_screens_builder.h"
#include "frontend/gift_video_ad.h"
#include "frontend/plexa_adsitem.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

class AdsManagerTest : public AdsTest {
 protected:
  /// A reward button stand-in: counts the results it hears and pays as the buttons do.
  struct Waiter {
    int successes = 0;
    int failures = 0;
    // Subscribes before asking, because the result can arrive inside ShowRewardAd, as it does when
    // there is no ad client. The callback unsubscribes first, so one Ask counts one result at
    // most.
    void Ask(AdsManager& ads) {
      AdsManager::AdResult.Subscribe(this, [this](bool isSuccess, int rewarded) {
        AdsManager::AdResult.Unsubscribe(this);
        if (isSuccess) {
          ++successes;
          AdsManager::AddRewardedCoins(rewarded);
        } else {
          ++failures;
        }
      });
      ads.ShowRewardAd();
    }
    // AdResult belongs to the class and outlives the waiter; a waiter destroyed without a result
    // would otherwise leave a callback holding a dangling pointer.
    ~Waiter() { AdsManager::AdResult.Unsubscribe(this); }
  };

  // Reward and Close play the helper's two callbacks by name. They are separate so that each test
  // can choose their order, repeat one or leave one out.
  void Reward() { bridge.CallBack("onReward", std::string()); }
  void Close() { bridge.CallBack("onRewardedVideoAdClosed", std::string()); }
};

TEST_F(AdsManagerTest, StartsWithOneBannerAndBecomesTheBattlesInterstitialSource) {
  AdsManager& ads = Open();
  EXPECT_EQ(ads.Client(), &client);
  EXPECT_EQ(InterstitialAds::Current(), &ads);
  ASSERT_EQ(bridge.CallCount("showBanner"), 1);
  // An empty string was passed, which differs from no argument at all. Index 0 also shows that no
  // other helper call came before the banner.
  EXPECT_EQ(bridge.Calls()[0].argument, std::optional<std::string>(""));
  EXPECT_EQ(ads.getRewarded, 20);
  EXPECT_FLOAT_EQ(ads.timeToShowInterstitial, 120.0f);
}

TEST_F(AdsManagerTest, TheFirstManagerStaysAcrossSceneLoadsAndALaterOneRemovesItself) {
  AdsManager& first = Open();
  // Loading runs the scene's build function again and so creates a second AdsManager; comparing
  // addresses below shows that the first object survived, not an equal copy.
  harness.loop.Scenes().LoadSceneNow("Ads");  // the scene that holds a manager, once more
  harness.Step(2);
  EXPECT_EQ(AdsManager::Instance, &first);
  EXPECT_EQ(scene().FindScripts<AdsManager>().size(), 1u);
  EXPECT_EQ(bridge.CallCount("showBanner"), 1) << "the banner is asked for once per program";
  // Its events still reach it after the load.
  first.ShowRewardAd();
  Reward();
  EXPECT_TRUE(first.shouldBeRewarded);
}

TEST_F(AdsManagerTest, AGrantedVideoPaysOnceOneSecondAfterItCloses) {
  AdsManager& ads = Open();
  GlobalValue::SavedCoins(100);
  Waiter waiter;
  waiter.Ask(ads);
  EXPECT_EQ(bridge.CallCount("showReward"), 1);
  EXPECT_FALSE(ads.shouldBeRewarded);
  Reward();
  EXPECT_TRUE(ads.shouldBeRewarded);
  EXPECT_TRUE(log.Contains("Developer onReward------"));
  // The half second between reward and close shows where the delay starts: 0.9 s after the close
  // is already 1.4 s after the reward, yet nothing is paid. At 1.05 s after the close the balance
  // is 100 + 20 = 120.
  RunFor(0.5);
  Close();
  EXPECT_TRUE(ads.hasBeenRewarded);
  RunFor(0.9);
  EXPECT_EQ(GlobalValue::SavedCoins(), 100) << "paid a second after the close";
  RunFor(0.15);
  EXPECT_EQ(GlobalValue::SavedCoins(), 120);
  EXPECT_EQ(waiter.successes, 1);
  EXPECT_EQ(audio().CountOneShots(kPurchasedClip), 1);
  EXPECT_FALSE(AdsManager::AdResult.HasSubscribers());
}

TEST_F(AdsManagerTest, TwoCloseReportsForOneVideoPayOnce) {
  AdsManager& ads = Open();
  GlobalValue::SavedCoins(0);
  Waiter waiter;
  waiter.Ask(ads);
  Reward();
  Close();
  Close();
  RunFor(0.5);
  // All three closes come before the payout, while the waiter is still subscribed. A repeated
  // close reported as a failure would unsubscribe it, and the balance would stay at 0.
  Close();
  RunFor(1.0);
  EXPECT_EQ(GlobalValue::SavedCoins(), 20);
  EXPECT_EQ(waiter.successes, 1);
  EXPECT_EQ(waiter.failures, 0) << "a repeated close is not a failed video";
}

TEST_F(AdsManagerTest, ALateRewardAfterTheClosePaysNothingAndTheNextVideoStartsClean) {
  AdsManager& ads = Open();
  GlobalValue::SavedCoins(50);
  Waiter waiter;
  waiter.Ask(ads);
  Close();
  EXPECT_EQ(waiter.failures, 1) << "the close without a reward releases the waiter";
  // The waiter has already heard its failure and unsubscribed, so this reward only sets the flag.
  // The next ShowRewardAd must clear it, or the leftover could count for a video that earned
  // nothing.
  Reward();
  EXPECT_TRUE(ads.shouldBeRewarded);
  RunFor(2.0);
  EXPECT_EQ(GlobalValue::SavedCoins(), 50);
  EXPECT_EQ(waiter.successes, 0);
  ads.ShowRewardAd();
  EXPECT_FALSE(ads.shouldBeRewarded);
  EXPECT_FALSE(ads.hasBeenRewarded);
}

// A video closed without its reward must not leave its button waiting: a later granted video
// would pay it as well.
TEST_F(AdsManagerTest, AFailedVideoFollowedByAGrantedOnePaysExactlyOnce) {
  GiftVideoAd* gift = nullptr;
  PlexaAdsitem* item = nullptr;
  // The function runs while Open loads the scene, so both pointers are set by the time Open
  // returns.
  AdsManager& ads = Open([&](Scene& s) {
    gift = s.CreateNode("Gift").AddScript<GiftVideoAd>();
    SceneNode& canvas = s.CreateNode("Shop");
    canvas.AddScript<Canvas>();
    item = BuildPlexaAdsitemPanel(canvas);
  });
  bridge.SetAnswer("isRewardAdReady", true);
  GlobalValue::SavedCoins(10);
  gift->WatchVideoAd();
  Close();  // the gift's video ends without a reward
  EXPECT_EQ(AdsManager::AdResult.SubscriberCount(), 0);
  item->WatchVideoAd();
  Reward();
  Close();
  RunFor(1.1);
  // 10 + 20 = 30 for the one granted video; a gift button still waiting would have brought 50 and
  // a second purchase sound.
  EXPECT_EQ(GlobalValue::SavedCoins(), 30);
  EXPECT_EQ(audio().CountOneShots(kPurchasedClip), 1);
  EXPECT_EQ(ads.getRewarded, 20);
}

TEST_F(AdsManagerTest, TheSameButtonTappedTwiceBeforeTheResultIsPaidOnce) {
  PlexaAdsitem* item = nullptr;
  Open([&](Scene& s) {
    SceneNode& canvas = s.CreateNode("Shop");
    canvas.AddScript<Canvas>();
    item = BuildPlexaAdsitemPanel(canvas);
  });
  GlobalValue::SavedCoins(0);
  item->WatchVideoAd();
  item->WatchVideoAd();
  Reward();
  Close();
  RunFor(1.1);
  // One reward of 20, not 40: the second tap must not leave a second payment due.
  EXPECT_EQ(GlobalValue::SavedCoins(), 20);
}

TEST_F(AdsManagerTest, ThePayoutWaitsWhileTheGameIsPaused) {
  AdsManager& ads = Open();
  GlobalValue::SavedCoins(0);
  Waiter waiter;
  waiter.Ask(ads);
  Reward();
  Close();
  Time::SetTimeScale(0.0f);
  // Steps a fixed number of frames because RunFor counts scaled time, which stands still at scale
  // 0, and would never return. The payout delay uses scaled time too, so the full second is still
  // ahead after the pause.
  harness.Step(120);
  EXPECT_EQ(GlobalValue::SavedCoins(), 0);
  Time::SetTimeScale(1.0f);
  RunFor(1.05);
  EXPECT_EQ(GlobalValue::SavedCoins(), 20);
}

TEST_F(AdsManagerTest, TestModeSimulatesEveryVideoAndShowsNoOtherAd) {
  AdsManager& ads = Open({}, true);
  EXPECT_EQ(bridge.CallCount("showBanner"), 0);
  bridge.ClearCalls();
  EXPECT_TRUE(ads.isRewardAdAvailable(""));
  ads.ShowInterstitial();
  EXPECT_TRUE(log.Contains("show inter"));
  GlobalValue::SavedCoins(0);
  Waiter waiter;
  waiter.Ask(ads);
  // Both flags are set inside ShowRewardAd itself, without any callback from the helper, which is
  // why this test never calls Reward or Close.
  EXPECT_TRUE(ads.hasBeenRewarded);
  EXPECT_TRUE(ads.shouldBeRewarded);
  RunFor(0.9);
  EXPECT_EQ(GlobalValue::SavedCoins(), 0);
  RunFor(0.15);
  EXPECT_EQ(GlobalValue::SavedCoins(), 20);
  waiter.Ask(ads);
  RunFor(1.05);
  EXPECT_EQ(GlobalValue::SavedCoins(), 40) << "every video pays in test mode";
  EXPECT_TRUE(bridge.Calls().empty()) << "the helper is never asked in test mode";
}

TEST_F(AdsManagerTest, InterstitialsAreShownWhenReady) {
  AdsManager& ads = Open();
  bridge.ClearCalls();
  ads.ShowInterstitial();
  EXPECT_EQ(bridge.CallCount("isInterAdReady"), 1);
  EXPECT_EQ(bridge.CallCount("showInter"), 0);
  bridge.SetAnswer("isInterAdReady", true);
  ads.ShowInterstitial();
  ads.ShowInterstitial();
  EXPECT_EQ(bridge.CallCount("showInter"), 2) << "nothing limits how often";
  // Three requests write three lines, including the first one, which was refused because no ad was
  // ready; the helper was told to show only two.
  EXPECT_EQ(log.Count("show inter"), 3);
}

TEST_F(AdsManagerTest, AvailabilityAndShowVideoLogTheirLines) {
  AdsManager& ads = Open();
  EXPECT_FALSE(ads.isRewardAdAvailable(""));
  EXPECT_TRUE(log.Contains("Developer isReady ?...."));
  EXPECT_TRUE(log.Contains("Developer isReady video....False"));
  bridge.SetAnswer("isRewardAdReady", true);
  log.Clear();
  EXPECT_TRUE(ads.isRewardAdAvailable(""));
  // Asked twice with the same answer on a cleared log, so a line written per call would be counted
  // as two.
  EXPECT_TRUE(ads.isRewardAdAvailable(""));
  EXPECT_EQ(log.Count("Developer isReady video....True"), 1) << "written when the answer changes";

  // Set by hand so that a reset would be noticed: ShowRewardAd clears this flag, showVideo must
  // not.
  ads.shouldBeRewarded = true;
  bridge.ClearCalls();
  ads.showVideo("bonus");
  EXPECT_TRUE(log.Contains("Developer show reward....bonus"));
  ASSERT_EQ(bridge.CallCount("showReward"), 1);
  EXPECT_EQ(bridge.Calls()[0].argument, std::optional<std::string>("bonus"));
  EXPECT_TRUE(ads.shouldBeRewarded) << "showVideo leaves the flags alone";
}

TEST_F(AdsManagerTest, ARewardNeverPushesTheCoinsPastTheIntegerRange) {
  // With a reward of 20, INT_MAX − 5 would pass the limit by 15 and is held at INT_MAX, while
  // INT_MAX − 20 lands on it exactly. The last row shows that a negative balance is added to
  // normally, −30 + 20 = −10, and not first raised to zero.
  struct Case {
    int before;
    int after;
  } cases[] = {{INT_MAX, INT_MAX}, {INT_MAX - 5, INT_MAX}, {INT_MAX - 20, INT_MAX}, {-30, -10}};
  AdsManager& ads = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    GlobalValue::SavedCoins(c.before);
    // A new waiter per case, destroyed at the end of the round, so no subscription carries over
    // into the next balance.
    Waiter waiter;
    waiter.Ask(ads);
    Reward();
    Close();
    RunFor(1.05);
    EXPECT_EQ(GlobalValue::SavedCoins(), c.after);
  }
}

// A helper that fails every call: the game goes on as if no ad were ever ready.
TEST_F(AdsManagerTest, AHelperThatFailsEveryCallShowsNothingAndPaysNothing) {
  // Set before Open so that the banner request at start fails as well; its error line is checked
  // at the end.
  bridge.FailEverything("RemoteException");
  PlexaAdsitem* item = nullptr;
  AdsManager& ads = Open([&](Scene& s) {
    SceneNode& canvas = s.CreateNode("Shop");
    canvas.AddScript<Canvas>();
    item = BuildPlexaAdsitemPanel(canvas);
  });
  GlobalValue::SavedCoins(70);
  harness.Step(30);
  EXPECT_FALSE(item->but->ActiveSelf());
  EXPECT_EQ(item->rewardedTxt->text, "NO AD AVAILABLE NOW!");
  EXPECT_FALSE(ads.isRewardAdAvailable(""));
  ads.ShowInterstitial();
  ads.ShowRewardAd();
  harness.Step(90);
  EXPECT_EQ(GlobalValue::SavedCoins(), 70);
  // The failed readiness question counts as "not ready", so the show call is never even tried.
  EXPECT_EQ(bridge.CallCount("showInter"), 0);
  EXPECT_TRUE(log.ContainsFragment("GameAndroidAdClient :showBanner :  error.RemoteException"));
  EXPECT_TRUE(log.ContainsFragment("GameAndroidAdClient :  error.RemoteException"));
}

TEST_F(AdsManagerTest, WithoutAClientNoAdIsEverReady) {
  IGameAdClient::SetShared(nullptr);
  // Open cannot be used here, since it installs the fixture's client whenever none is shared. This
  // scene holds nothing but the manager.
  harness.loop.Scenes().Register(
      {"Bare", 2, {[](Scene& s) { s.CreateNode("AdsManager").AddScript<AdsManager>(); }}});
  harness.loop.Scenes().LoadSceneNow("Bare");
  harness.Step(1);
  AdsManager& ads = *AdsManager::Instance;
  EXPECT_EQ(ads.Client(), nullptr);
  EXPECT_FALSE(ads.isRewardAdAvailable(""));
  Waiter waiter;
  waiter.Ask(ads);
  EXPECT_EQ(waiter.failures, 1) << "nothing will report back, so the waiter hears at once";
  ads.ShowInterstitial();
  EXPECT_TRUE(log.ContainsFragment("no ad client"));
}

// --- Configuration -------------------------------------------------------------------------

TEST_F(AdsManagerTest, CustomDataStoresTheRecordAndSetsBothInterstitialValues) {
  AdsManager& ads = Open();
  const std::string text =
      R"({"auto_show_inter":true,"auto_show_inter_cd":60,"level_show_ad":false})";
  ads.setGameCustomData(text);
  EXPECT_TRUE(log.Contains("setGameCustomData:" + text));
  ASSERT_TRUE(ads.customParam.has_value());
  EXPECT_TRUE(ads.customParam->auto_show_inter);
  EXPECT_EQ(ads.customParam->auto_show_inter_cd, 60);
  EXPECT_FALSE(ads.customParam->level_show_ad);
  EXPECT_TRUE(ads.isAutoShowInterstitial);
  EXPECT_FLOAT_EQ(ads.timeToShowInterstitial, 60.0f);

  // The two single-value entries replace what the record set, each changing its own value. An
  // interval of 0 is accepted, so there is no lower limit above zero.
  ads.setAutoShowInter(R"({"flag":false})");
  EXPECT_TRUE(log.Contains(R"(setAutoShowInter:{"flag":false})"));
  EXPECT_FALSE(ads.isAutoShowInterstitial);
  ads.setAutoShowInterInterval(R"({"val":0})");
  EXPECT_TRUE(log.Contains(R"(setAutoShowInterInterval:{"val":0})"));
  EXPECT_FLOAT_EQ(ads.timeToShowInterstitial, 0.0f);
  // The limits of a signed 64-bit integer must still be read. The lower one is −2^63 and exact as
  // a float; the upper one rounds to 2^63, as does the expected literal, so the two compare equal.
  ads.setAutoShowInterInterval(R"({"val":-9223372036854775808})");
  EXPECT_FLOAT_EQ(ads.timeToShowInterstitial, -9223372036854775808.0f);
  ads.setAutoShowInterInterval(R"({"val":9223372036854775807, "note":"extra members are fine"})");
  EXPECT_FLOAT_EQ(ads.timeToShowInterstitial, 9223372036854775807.0f);
}

TEST_F(AdsManagerTest, ABadConfigurationTextWarnsAndChangesNothing) {
  // The rows cover text that is no object, a missing member, wrong kinds (1 for a boolean, "60"
  // for a number, null), numbers just outside the signed 64-bit range, a fraction, and a missing
  // closing brace. Several also carry valid members, such as an interval of 60, to show that a
  // rejected text is not applied in part.
  struct Case {
    const char* entry;
    const char* text;
  } cases[] = {
      {"setGameCustomData", "not json"},
      {"setGameCustomData", ""},
      {"setGameCustomData", "[true, 60, false]"},
      {"setGameCustomData", R"({"auto_show_inter":true,"auto_show_inter_cd":60})"},
      {"setGameCustomData",
       R"({"auto_show_inter":1,"auto_show_inter_cd":60,"level_show_ad":false})"},
      {"setGameCustomData",
       R"({"auto_show_inter":true,"auto_show_inter_cd":"60","level_show_ad":false})"},
      {"setGameCustomData",
       R"({"auto_show_inter":true,"auto_show_inter_cd":1e20,"level_show_ad":false})"},
      {"setGameCustomData",
       R"({"auto_show_inter":true,"auto_show_inter_cd":60,"level_show_ad":null})"},
      {"setAutoShowInter", R"({"flag":"true"})"},
      {"setAutoShowInter", R"({})"},
      {"setAutoShowInter", "true"},
      {"setAutoShowInterInterval", R"({"val":9223372036854775808})"},
      {"setAutoShowInterInterval", R"({"val":18446744073709551616})"},
      {"setAutoShowInterInterval", R"({"val":-9223372036854775809})"},
      {"setAutoShowInterInterval", R"({"val":1.5})"},
      {"setAutoShowInterInterval", R"({"val":[1]})"},
      {"setAutoShowInterInterval", R"({"val":60)"},
  };
  // One manager serves all rows, so a value changed by one row would also fail the rows after it.
  AdsManager& ads = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + " " + c.text);
    log.Clear();
    const std::string entry = c.entry;
    if (entry == "setGameCustomData") ads.setGameCustomData(c.text);
    if (entry == "setAutoShowInter") ads.setAutoShowInter(c.text);
    if (entry == "setAutoShowInterInterval") ads.setAutoShowInterInterval(c.text);
    // The received text is logged even when it is rejected, followed by the warning that names the
    // entry.
    EXPECT_TRUE(log.Contains(entry + ":" + c.text));
    EXPECT_TRUE(log.ContainsFragment("AdsManager: " + entry + " ignored"));
    EXPECT_FALSE(ads.customParam.has_value());
    EXPECT_FALSE(ads.isAutoShowInterstitial);
    EXPECT_FLOAT_EQ(ads.timeToShowInterstitial, 120.0f);
  }
}

}  // namespace
}  // namespace rampart
