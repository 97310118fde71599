// The menu's two uses of the advertising side: the video gift pays its coins through the gift
// dialog, and the privacy policy is shown by the installed ad client (the game's own text on
// the desktop), which the keyboard can close.
#include <gtest/gtest.h>

#include <memory>

#include "content/ads_setup.h"
#include "frontend/ads_manager.h"
#include "frontend/desktop_ad_client.h"
#include "frontend/gift_video_ad.h"
#include "main_menu_fixture.h"
#include "platform/ui/focus_navigator.h"

namespace rampart {
namespace {

// These tests open the real menu scene and then step it frame by frame, so whatever plays the
// advertising part has to be in place before OpenMenu. The gift tests turn on whether extraStage
// adds an AdsManager to the scene, the policy tests on whether a shared IGameAdClient is
// installed. The client belongs to the fixture, which takes the scenes down before it uninstalls
// the client.
class MenuAdsTest : public MainMenuTest {
 protected:
  ~MenuAdsTest() override {
    // The scenes go while the client is still installed and alive. The shared pointer is cleared
    // next, because members are destroyed only after this body and it would then point at a dead
    // client.
    harness.loop.Scenes().Shutdown();
    IGameAdClient::SetShared(nullptr);
  }
  std::string KeyboardOwner() {
    FocusNavigator* n = FocusNavigator::Current(scene());
    return n ? n->Node().Name() : "(none)";
  }

  // SetShared gets a bare pointer, so this member is what keeps the client alive; it stays null in
  // tests that install none.
  std::unique_ptr<DesktopAdClient> desktop;
};

TEST_F(MenuAdsTest, TheGiftDialogOffersTheVideoAndPaysItsCoins) {
  extraStage = [](Scene& s) {
    s.CreateNode("AdsManager").AddScript<AdsManager>()->isTesMode = true;
  };
  OpenMenu();
  ASSERT_NE(AdsManager::Instance, nullptr);
  home().OpenGiftConfirm(true);
  Run(0.3);
  GiftVideoAd* gift = scene().FindScript<GiftVideoAd>();
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->rewardedTxt->text, "20");
  ASSERT_TRUE(Shown("AdGiftDlg/Panel/Watch"));
  EXPECT_EQ(KeyboardOwner(), "AdGiftDlg");
  Press(Key::Return);
  harness.Step(1);
  EXPECT_FALSE(Shown("AdGiftDlg/Panel/Watch")) << "hidden for a moment after the tap";
  Run(1.1);
  // A fresh save holds 200 coins and the dialog offers 20, hence 220.
  EXPECT_EQ(GlobalValue::SavedCoins(), 220);
  // The label copies the saved coins once a frame, so it needs one more frame to show the new sum.
  harness.Step(1);
  EXPECT_EQ(home().coinTxt.front()->text, "220");
  Run(1.0);
  EXPECT_TRUE(Shown("AdGiftDlg/Panel/Watch"));
}

TEST_F(MenuAdsTest, WithoutAVideoTheGiftSaysSoAndOnlyTheCrossIsLeft) {
  OpenMenu();
  home().OpenGiftConfirm(true);
  Run(0.3);
  EXPECT_FALSE(Shown("AdGiftDlg/Panel/Watch"));
  EXPECT_TRUE(Shown("AdGiftDlg/Panel/NoVideo"));
  Press(Key::Return);
  EXPECT_FALSE(Shown("AdGiftDlg")) << "Enter presses the focused cross";
}

TEST_F(MenuAdsTest, ThePrivacyPolicyComesFromTheAdClientAndEscapeClosesIt) {
  desktop = std::make_unique<DesktopAdClient>(DesktopAdSettings{}, GameDesktopAdScreens());
  IGameAdClient::SetShared(desktop.get());
  OpenMenu();
  home().Setting(true);
  Run(0.3);
  Tap("Settings/Panel/Policy");
  // One click comes from opening the settings, the other from the tap on the policy button.
  EXPECT_EQ(audio().CountOneShots("soundClick"), 2);
  harness.Step(1);
  ASSERT_NE(scene().FindNode("PrivacyPolicy"), nullptr);
  EXPECT_EQ(KeyboardOwner(), "PrivacyPolicy");
  Run(0.3);
  Press(Key::Escape);
  harness.Step(1);
  EXPECT_EQ(scene().FindNode("PrivacyPolicy"), nullptr);
  EXPECT_TRUE(Shown("Settings")) << "only the privacy text went";
  EXPECT_EQ(KeyboardOwner(), "Settings");
}

TEST_F(MenuAdsTest, WithoutAnAdClientThePolicyButtonOnlyWarns) {
  OpenMenu();
  home().OpenPolicy();
  harness.Step(1);
  EXPECT_EQ(scene().FindNode("PrivacyPolicy"), nullptr);
  EXPECT_TRUE(log.ContainsFragment("privacy policy cannot be shown"));
}

}  // namespace
}  // namespace rampart
