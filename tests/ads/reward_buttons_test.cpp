// The two reward buttons: the menu's gift (GiftVideoAd) and the shop's coins-for-video item
// (PlexaAdsitem, with the panel its builder makes).
#include <string>

#include "ads_fixture.h"
#include "content/ad_screens_builder.h"
#include "frontend/gift_video_ad.h"
#include "frontend/plexa_adsitem.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Checks how the two reward buttons react to a scripted ad bridge and to the advertisement
// manager. Most tests build a scene through Open, set the bridge's answer to isRewardAdReady, run
// a frame so that the buttons can take it in, and then read active flags and labels. A video is
// started by calling WatchVideoAd or by a pointer tap, and shows up as a showReward call on the
// bridge. OpenWithoutManager puts the same buttons in a scene that has no manager to ask.
class RewardButtonsTest : public AdsTest {
 protected:
  /// The gift with a watch button and an amount label under a canvas.
  static GiftVideoAd* AddGift(Scene& s) {
    SceneNode& canvas = s.CreateNode("Menu");
    canvas.AddScript<Canvas>();
    SceneNode& dialog = s.CreateNode("Gift", &canvas);
    dialog.AddScript<RectTransform>();
    auto* gift = dialog.AddScript<GiftVideoAd>();
    SceneNode& button = s.CreateNode("Watch", &dialog);
    button.AddScript<RectTransform>();
    // The gift has no builder here, so its button and label are wired by hand; the item gets its
    // parts from BuildPlexaAdsitemPanel.
    gift->button = &button;
    SceneNode& label = s.CreateNode("Amount", &dialog);
    label.AddScript<RectTransform>();
    gift->rewardedTxt = label.AddScript<Text>();
    return gift;
  }
  static PlexaAdsitem* AddItem(Scene& s) {
    SceneNode& canvas = s.CreateNode("Shop");
    canvas.AddScript<Canvas>();
    canvas.AddScript<RectTransform>()->Stretch(0.0f);
    return BuildPlexaAdsitemPanel(canvas, {.position = {40.0f, 60.0f}});
  }
  /// A scene without an advertisement manager.
  void OpenWithoutManager(std::function<void(Scene&)> build) {
    harness.loop.Scenes().Register({"NoAds", 2, {std::move(build)}});
    harness.loop.Scenes().LoadSceneNow("NoAds");
    harness.Step(1);
  }
};

TEST_F(RewardButtonsTest, TheGiftShowsItsAmountAndHidesItsButtonForTwoSecondsAfterATap) {
  GiftVideoAd* gift = nullptr;
  Open([&](Scene& s) { gift = AddGift(s); });
  bridge.SetAnswer("isRewardAdReady", true);
  harness.Step(1);
  EXPECT_EQ(gift->rewardedTxt->text, "20");
  EXPECT_TRUE(gift->button->ActiveSelf());

  gift->WatchVideoAd();
  EXPECT_EQ(audio().CountOneShots(kClickClip), 1);
  EXPECT_EQ(bridge.CallCount("showReward"), 1);
  harness.Step(1);
  EXPECT_FALSE(gift->button->ActiveSelf());
  // One frame plus 1.8 s stays short of two seconds; the 0.3 s after it brings the total to about
  // 2.1 s. The bridge keeps answering true meanwhile, so it is the tap that hides the button.
  RunFor(1.8);
  EXPECT_FALSE(gift->button->ActiveSelf());
  RunFor(0.3);
  EXPECT_TRUE(gift->button->ActiveSelf());

  bridge.SetAnswer("isRewardAdReady", false);
  harness.Step(1);
  EXPECT_FALSE(gift->button->ActiveSelf()) << "no video ready";
}

TEST_F(RewardButtonsTest, TheGiftPaysAGrantedVideo) {
  GiftVideoAd* gift = nullptr;
  Open([&](Scene& s) { gift = AddGift(s); });
  // Starting from 5 coins shows that the reward is added to the balance and does not replace it: 5
  // + 20 = 25.
  GlobalValue::SavedCoins(5);
  gift->WatchVideoAd();
  bridge.CallBack("onReward", std::string());
  bridge.CallBack("onRewardedVideoAdClosed", std::string());
  RunFor(1.05);
  EXPECT_EQ(GlobalValue::SavedCoins(), 25);
  EXPECT_EQ(audio().CountOneShots(kPurchasedClip), 1);
}

TEST_F(RewardButtonsTest, WithoutAManagerTheButtonsOfferNothingAndDoNothing) {
  GiftVideoAd* gift = nullptr;
  PlexaAdsitem* item = nullptr;
  OpenWithoutManager([&](Scene& s) {
    // A click clip is present so that a count of zero below means the buttons stayed silent, not
    // that there was no sound to play.
    s.CreateNode("Sound").AddScript<SoundManager>()->soundClick =
        AudioClip(kClickClip, std::vector<float>(100, 0.1f));
    gift = AddGift(s);
    item = AddItem(s);
  });
  harness.Step(1);
  EXPECT_FALSE(gift->button->ActiveSelf());
  EXPECT_FALSE(item->but->ActiveSelf());
  EXPECT_EQ(item->rewardedTxt->text, "NO AD AVAILABLE NOW!");
  item->WatchVideoAd();
  gift->WatchVideoAd();
  EXPECT_EQ(audio().CountOneShots(kClickClip), 0);
  EXPECT_FALSE(AdsManager::AdResult.HasSubscribers());
  EXPECT_TRUE(log.ContainsFragment("GiftVideoAd: no advertisement manager"));
}

TEST_F(RewardButtonsTest, TheItemOffersTheManagersAmountWhileAVideoIsReady) {
  PlexaAdsitem* item = nullptr;
  AdsManager& ads = Open([&](Scene& s) { item = AddItem(s); });
  EXPECT_FALSE(item->but->ActiveSelf());
  EXPECT_EQ(item->rewardedTxt->text, "NO AD AVAILABLE NOW!");
  bridge.SetAnswer("isRewardAdReady", true);
  harness.Step(1);
  EXPECT_TRUE(item->but->ActiveSelf());
  EXPECT_EQ(item->rewardedTxt->text, "+20");
  // An amount changed on the manager must reach the label a frame later, so the item cannot keep
  // the first value it read.
  ads.getRewarded = 35;
  harness.Step(1);
  EXPECT_EQ(item->rewardedTxt->text, "+35");
  EXPECT_TRUE(Drawn("+35"));
  EXPECT_TRUE(Drawn("WATCH VIDEO"));
  EXPECT_TRUE(Drawn("FREE COINS"));
}

TEST_F(RewardButtonsTest, TheItemPanelFitsItsSizeAndItsButtonStartsAVideo) {
  PlexaAdsitem* item = nullptr;
  Open([&](Scene& s) { item = AddItem(s); });
  bridge.SetAnswer("isRewardAdReady", true);
  harness.Step(1);
  SceneNode& panel = item->Node();
  EXPECT_EQ(panel.Name(), "PlexaAdsitem");
  const Rect outer = panel.GetScript<RectTransform>()->ScreenRect();
  // The canvas may scale the panel, so the scale is derived from the width and the check is made
  // on the height, which must follow the same factor.
  const float scale = outer.width / kPlexaAdsitemPanelSize.x;
  EXPECT_NEAR(outer.height / scale, kPlexaAdsitemPanelSize.y, 0.5f);
  for (SceneNode* child : panel.Children()) {
    SCOPED_TRACE(child->Name());
    const Rect r = child->GetScript<RectTransform>()->ScreenRect();
    EXPECT_GE(r.x, outer.x - 0.5f);
    EXPECT_GE(r.y, outer.y - 0.5f);
    EXPECT_LE(r.x + r.width, outer.x + outer.width + 0.5f);
    EXPECT_LE(r.y + r.height, outer.y + outer.height + 0.5f);
  }
  // Drops the calls recorded so far, so that the single showReward counted below comes from the
  // tap.
  bridge.ClearCalls();
  Tap(*item->but.Get());
  EXPECT_EQ(bridge.CallCount("showReward"), 1);
  EXPECT_EQ(audio().CountOneShots(kClickClip), 1);
  EXPECT_EQ(AdsManager::AdResult.SubscriberCount(), 1);
}

}  // namespace
}  // namespace rampart
