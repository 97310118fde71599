// The desktop stand-in for the advertising helper: no banner and no interstitial, a rewarded
// video that is the game's own card with its countdown and close button, the privacy text,
// and the settings read from the data folder.
#include <memory>
#include <string>

#include "ads_fixture.h"
#include "content/ad_screens_builder.h"
#include "frontend/desktop_ad_settings.h"
#include "frontend/desktop_video_card.h"
#include "frontend/plexa_adsitem.h"
#include "platform/base/paths.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Drives the desktop advertisement client through a shop scene and checks what is drawn, played,
// logged and paid. OpenShop puts the client in place with the given settings before the scene
// opens, and the scene's builder fills in the panel. A test then taps the panel's button, lets
// real or game time pass and closes the card; the outcome reaches the panel by way of AdsManager,
// and the panel's coins follow later in game time. The settings tests need no scene and check
// parsing and loading alone.
class DesktopAdsTest : public AdsTest {
 protected:
  /// Opens the scene with a shop canvas holding the coins-for-video panel.
  AdsManager& OpenShop(DesktopAdSettings settings = {}) {
    UseDesktop(settings);
    return Open([this](Scene& s) {
      SceneNode& canvas = s.CreateNode("Shop");
      canvas.AddScript<Canvas>();
      canvas.AddScript<RectTransform>()->Stretch(0.0f);
      item = BuildPlexaAdsitemPanel(canvas, {.position = {470.0f, 200.0f}});
    });
  }
  SceneNode* CardNode() { return scene().FindNode("DesktopVideoCard", true); }
  // Dereferences both lookups, so it may be called only while a card is up.
  SceneNode& CloseButton() { return *CardNode()->FindDescendant("Close"); }

  // Null until OpenShop has run its scene builder.
  PlexaAdsitem* item = nullptr;
};

TEST_F(DesktopAdsTest, NoBannerAndNoInterstitialIsEverShown) {
  AdsManager& ads = OpenShop();
  EXPECT_TRUE(log.Contains("DesktopAdClient : showBanner : no banners on desktop"));
  EXPECT_FALSE(desktop->isInterAdReady());
  EXPECT_FALSE(desktop->isVideoAdReady());
  // Taken after the scene is open, so that only nodes added by the interstitial request could
  // change it.
  const size_t roots = scene().RootNodes().size();
  ads.ShowInterstitial();
  harness.Step(1);
  EXPECT_EQ(scene().RootNodes().size(), roots) << "nothing is put on screen";
  EXPECT_FALSE(log.ContainsFragment("DesktopAdClient : showInter"));
}

TEST_F(DesktopAdsTest, TheRewardedCardRunsItsLengthAndItsCloseButtonPaysTheReward) {
  OpenShop();
  // A known balance makes the payout readable: 200 plus the offered 20 must give 220 at the end.
  GlobalValue::SavedCoins(200);
  harness.Step(1);
  EXPECT_EQ(item->rewardedTxt->text, "+20");
  ASSERT_TRUE(item->but->ActiveSelf());

  Tap(*item->but.Get());
  ASSERT_NE(CardNode(), nullptr);
  EXPECT_EQ(audio().CountOneShots(kClickClip), 1);
  harness.Step(1);
  EXPECT_TRUE(Drawn("Your reward in 5 s"));
  EXPECT_FALSE(item->but->ActiveSelf()) << "one card at a time";
  // The default length is 5 seconds: after 2 the label says 3, and after 3 more the reward is
  // earned while the card is still open.
  RunForReal(2.0);
  EXPECT_TRUE(Drawn("Your reward in 3 s"));
  EXPECT_FALSE(AdsManager::Instance->shouldBeRewarded);
  RunForReal(3.0);
  EXPECT_TRUE(Drawn("Reward earned!"));
  EXPECT_TRUE(log.Contains("DesktopAdClient:onReward"));
  EXPECT_TRUE(AdsManager::Instance->shouldBeRewarded);
  EXPECT_EQ(GlobalValue::SavedCoins(), 200) << "paid when the card goes";

  Tap(CloseButton());
  harness.Step(1);
  EXPECT_EQ(CardNode(), nullptr);
  EXPECT_TRUE(log.Contains("DesktopAdClient:onRewardedVideoAdClosed"));
  // The payout follows the closing after a delay counted in game time, and 1.05 seconds are enough
  // to cover it.
  RunFor(1.05);
  EXPECT_EQ(GlobalValue::SavedCoins(), 220);
  EXPECT_EQ(audio().CountOneShots(kPurchasedClip), 1);
  EXPECT_TRUE(item->but->ActiveSelf()) << "the next video is offered";
}

TEST_F(DesktopAdsTest, ClosingTheCardEarlyPaysNothingAndReleasesTheItem) {
  OpenShop();
  GlobalValue::SavedCoins(200);
  Tap(*item->but.Get());
  RunForReal(2.0);
  Tap(CloseButton());
  // The subscription must be gone as soon as the card closes, before another frame runs.
  EXPECT_EQ(AdsManager::AdResult.SubscriberCount(), 0);
  // Longer than the 1.05 seconds that suffice for a payout, so a late one would be caught.
  RunFor(2.0);
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
  // This needs a match on the whole message, because onRewardedVideoAdClosed starts with the same
  // letters as onReward.
  EXPECT_FALSE(log.Contains("DesktopAdClient:onReward"));
  EXPECT_EQ(audio().CountOneShots(kPurchasedClip), 0);
}

TEST_F(DesktopAdsTest, TheCardRunsInRealTimeWhileThePayoutWaitsForTheGame) {
  OpenShop({.rewardedVideos = true, .cardSeconds = 2.0f});
  GlobalValue::SavedCoins(0);
  Tap(*item->but.Get());
  // Stops game time only. The card counts real time, so 2.1 seconds still finish its 2 seconds,
  // whereas the payout delay stands still and the balance stays at 0 until the scale is 1 again.
  Time::SetTimeScale(0.0f);
  RunForReal(2.1);
  ASSERT_TRUE(CardNode()->GetScript<DesktopVideoCard>()->Finished());
  Tap(CloseButton());
  RunForReal(2.0);
  EXPECT_EQ(GlobalValue::SavedCoins(), 0);
  Time::SetTimeScale(1.0f);
  RunFor(1.05);
  EXPECT_EQ(GlobalValue::SavedCoins(), 20);
}

TEST_F(DesktopAdsTest, WithRewardedVideosSwitchedOffNothingIsOffered) {
  AdsManager& ads = OpenShop({.rewardedVideos = false});
  harness.Step(1);
  EXPECT_FALSE(item->but->ActiveSelf());
  EXPECT_EQ(item->rewardedTxt->text, "NO AD AVAILABLE NOW!");
  // Asked anyway, the client reports the video closed at once, so nobody is left waiting.
  item->WatchVideoAd();
  EXPECT_EQ(CardNode(), nullptr);
  EXPECT_EQ(AdsManager::AdResult.SubscriberCount(), 0);
  EXPECT_FALSE(ads.hasBeenRewarded);
}

TEST_F(DesktopAdsTest, ASceneLoadWhileTheCardShowsEndsItWithoutAReward) {
  OpenShop({.rewardedVideos = true, .cardSeconds = 1.0f});
  GlobalValue::SavedCoins(0);
  Tap(*item->but.Get());
  // Half of the one-second length, so the scene load comes before the reward is earned.
  RunForReal(0.5);
  harness.loop.Scenes().LoadSceneNow("Ads");
  harness.Step(2);
  EXPECT_EQ(CardNode(), nullptr);
  // The client keeps its own reference to the card, which has to be cleared along with the node
  // before another card can be offered.
  EXPECT_EQ(desktop->Card(), nullptr);
  EXPECT_TRUE(log.Contains("DesktopAdClient:onRewardedVideoAdClosed"));
  RunFor(2.0);
  EXPECT_EQ(GlobalValue::SavedCoins(), 0);
  EXPECT_TRUE(desktop->isRewardAdReady("")) << "a new card can be shown";
}

TEST_F(DesktopAdsTest, ThePrivacyTextSaysWhatIsStoredWhereAndThatNothingLeaves) {
  OpenShop();
  desktop->openPolicy();
  SceneNode* panel = scene().FindNode("PrivacyPolicy", true);
  ASSERT_NE(panel, nullptr);
  harness.Step(1);
  EXPECT_TRUE(Drawn("PRIVACY POLICY"));
  EXPECT_TRUE(Drawn("save file in your user data folder"));
  EXPECT_TRUE(Drawn("nothing leaves"));
  const std::string folder = Paths::UserDataDir();
  // The folder can be empty, and then there is no name to look for. Otherwise "/home/a/games" is
  // reduced to "games"; with no slash at all, npos + 1 wraps to 0 and the whole string is used.
  if (!folder.empty()) {
    // The folder may be broken over lines; its last part is on one.
    EXPECT_TRUE(Drawn(folder.substr(folder.find_last_of('/') + 1)));
  }
  RunForReal(0.3);  // the panel has popped in
  Tap(*panel->FindDescendant("Close"));
  harness.Step(1);
  EXPECT_EQ(scene().FindNode("PrivacyPolicy", true), nullptr);
}

TEST_F(DesktopAdsTest, ThePrivacyTextNamesTheSaveFileTheGameWasGiven) {
  // The name is set for the whole program, not for this client, and has to be in place before
  // openPolicy builds the text.
  SetPolicySaveFile("/srv/games/my-rampart.db");
  OpenShop();
  desktop->openPolicy();
  harness.Step(1);
  SetPolicySaveFile({});  // the next test sees the default again
  EXPECT_TRUE(Drawn("my-rampart.db"));
  EXPECT_TRUE(Drawn("in one save file:"));
  EXPECT_FALSE(Drawn("user data")) << "a save given by name is not in that folder";
}

// --- Settings ------------------------------------------------------------------------------

TEST(DesktopAdSettingsTest, TheShippedFileOffersVideosOfFiveSeconds) {
  LogCapture log;
  // An empty RAMPART_DATA counts as unset; both cases fall back to "data", relative to the working
  // directory.
  const char* dir = std::getenv("RAMPART_DATA");
  const Resources data(dir && *dir ? dir : "data");
  const DesktopAdSettings settings = LoadDesktopAdSettings(data);
  // The message after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  EXPECT_TRUE(settings.rewardedVideos);
  EXPECT_FLOAT_EQ(settings.cardSeconds, 5.0f);
}

TEST(DesktopAdSettingsTest, BadValuesKeepTheirDefaultsWithAWarning) {
  // A missing key keeps its default silently, while a wrong type, a number out of range or text
  // that is not a JSON object also logs. For example, a cardSeconds of 0 is a number but is
  // refused, which leaves 5 and a warning.
  struct Case {
    const char* text;
    bool rewardedVideos;
    float cardSeconds;
    bool warned;
  } cases[] = {
      {R"({"rewardedVideos":false,"cardSeconds":3})", false, 3.0f, false},
      {R"({})", true, 5.0f, false},
      {R"({"rewardedVideos":"no","cardSeconds":"long"})", true, 5.0f, true},
      {R"({"cardSeconds":0})", true, 5.0f, true},
      {R"({"cardSeconds":1e9})", true, 5.0f, true},
      {R"({"cardSeconds":-2})", true, 5.0f, true},
      {"[1, 2]", true, 5.0f, true},
      {"{ not json", true, 5.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Made anew for each case, so that a warning from one is not counted for the next.
    LogCapture log;
    const DesktopAdSettings settings = ParseDesktopAdSettings(c.text);
    EXPECT_EQ(settings.rewardedVideos, c.rewardedVideos);
    EXPECT_FLOAT_EQ(settings.cardSeconds, c.cardSeconds);
    EXPECT_EQ(!log.Entries().empty(), c.warned);
  }
}

TEST(DesktopAdSettingsTest, AMissingFileGivesTheDefaults) {
  LogCapture log;
  // Unlike an empty object, a missing file is reported in the log, though the resulting values are
  // the same.
  const DesktopAdSettings settings = LoadDesktopAdSettings(Resources("/nonexistent-rampart-data"));
  EXPECT_TRUE(settings.rewardedVideos);
  EXPECT_FLOAT_EQ(settings.cardSeconds, 5.0f);
  EXPECT_TRUE(log.ContainsFragment("no settings file"));
}

}  // namespace
}  // namespace rampart
