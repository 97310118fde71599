// The shop's pages and tabs, and the not-enough-coins popup.
#include <gtest/gtest.h>

#include "frontend/not_enough_coins.h"
#include "frontend/shop_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shop_fixture.h"

namespace rampart {
namespace {

// Drives the shop's pages through the tab buttons and the manager's own calls, then reads back
// which pages are active, which tab carries the active picture and how many clicks were played.
// Page and Lit read ui, so they need Open first. Two tests do without Open and attach a bare
// ShopManager to a node of their own, to try a list of three pages and an empty one.
class ShopPagesTest : public ShopTest {
 protected:
  SceneNode& Page(int i) { return *ui.manager->shopPanels[static_cast<size_t>(i)].Get(); }
  bool Lit(const ScriptRef<Image>& tab) { return tab->sprite == ui.manager->buttonActiveImage; }
};

TEST_F(ShopPagesTest, TheShopOpensOnTheUpgradePageAndTheTabsSwitchPages) {
  Open();
  ASSERT_EQ(ui.manager->shopPanels.size(), 2u);
  // Lit compares sprites, so equal pictures would make both tabs look lit and the checks below
  // meaningless.
  ASSERT_NE(ui.manager->buttonActiveImage, ui.manager->buttonInActiveImage);
  EXPECT_TRUE(Page(0).ActiveSelf());
  EXPECT_FALSE(Page(1).ActiveSelf());
  EXPECT_TRUE(Lit(ui.manager->upgradeBut));
  EXPECT_FALSE(Lit(ui.manager->buyCoinBut));
  // Showing the first page on opening is not a tap and plays no click.
  EXPECT_EQ(Played(clickClip), 0);

  ASSERT_TRUE(ui.tabs[1]->Click());
  EXPECT_FALSE(Page(0).ActiveSelf());
  EXPECT_TRUE(Page(1).ActiveSelf());
  EXPECT_FALSE(Lit(ui.manager->upgradeBut));
  EXPECT_TRUE(Lit(ui.manager->buyCoinBut));
  EXPECT_EQ(Played(clickClip), 1);

  // The tab of the page shown: the page is hidden and shown again, with a click.
  ASSERT_TRUE(ui.tabs[1]->Click());
  EXPECT_TRUE(Page(1).ActiveSelf());
  EXPECT_FALSE(Page(0).ActiveSelf());
  EXPECT_TRUE(Lit(ui.manager->buyCoinBut));
  EXPECT_EQ(Played(clickClip), 2);

  ASSERT_TRUE(ui.tabs[0]->Click());
  EXPECT_TRUE(Page(0).ActiveSelf());
  EXPECT_FALSE(Page(1).ActiveSelf());
  EXPECT_TRUE(Lit(ui.manager->upgradeBut));
}

TEST_F(ShopPagesTest, ReopeningTheShopKeepsThePageLastShown) {
  Open();
  ui.tabs[1]->Click();
  ASSERT_TRUE(ui.close->Click());
  Step();
  EXPECT_FALSE(ui.root->ActiveSelf());
  ui.root->SetActive(true);
  // Runs frames after the shop is shown again, so a manager that went back to page 0 on being
  // enabled would be caught here.
  Step(2);
  EXPECT_TRUE(Page(1).ActiveSelf());
  EXPECT_FALSE(Page(0).ActiveSelf());
}

TEST_F(ShopPagesTest, AThirdPageShowsWithBothTabsUnlitAndOtherNodesChangeNothing) {
  SceneNode& root = scene().CreateNode("Shop");
  auto* shop = root.AddScript<ShopManager>();
  // The two pictures differ just in their rectangles, which is enough for the sprite comparisons
  // below to tell them apart.
  shop->buttonActiveImage.rect = {0, 0, 1, 1};
  shop->buttonInActiveImage.rect = {0, 0, 2, 2};
  shop->upgradeBut = scene().CreateNode("UpgradeTab", &root).AddScript<Image>();
  shop->buyCoinBut = scene().CreateNode("CoinsTab", &root).AddScript<Image>();
  SceneNode* pages[3];
  for (int i = 0; i < 3; ++i) {
    pages[i] = &scene().CreateNode("Page " + std::to_string(i), &root);
    shop->shopPanels.push_back(pages[i]);
  }
  SceneNode& outsider = scene().CreateNode("NotAPage", &root);
  auto* sound = scene().CreateNode("SoundManager").AddScript<SoundManager>();
  sound->soundClick = clickClip;
  Step();
  EXPECT_TRUE(pages[0]->ActiveSelf());
  EXPECT_FALSE(pages[1]->ActiveSelf());
  EXPECT_FALSE(pages[2]->ActiveSelf());

  shop->SwichPanel(pages[2]);
  EXPECT_FALSE(pages[0]->ActiveSelf());
  EXPECT_FALSE(pages[1]->ActiveSelf());
  EXPECT_TRUE(pages[2]->ActiveSelf());
  EXPECT_EQ(shop->upgradeBut->sprite, shop->buttonInActiveImage);
  EXPECT_EQ(shop->buyCoinBut->sprite, shop->buttonInActiveImage);

  // A node that is not in shopPanels, or null, must leave the shown page alone, and the outsider
  // itself is not hidden either.
  for (SceneNode* stranger : {&outsider, static_cast<SceneNode*>(nullptr)}) {
    shop->SwichPanel(stranger);
    EXPECT_TRUE(pages[2]->ActiveSelf());
    EXPECT_FALSE(pages[0]->ActiveSelf());
    EXPECT_TRUE(outsider.ActiveSelf());
  }
  // One click for pages[2] and one for each of the two strangers, null included, make three.
  EXPECT_EQ(Played(clickClip), 3) << "every tap clicks, a page or not";

  shop->ActivePanel(pages[0]);
  EXPECT_TRUE(pages[0]->ActiveSelf());
  EXPECT_TRUE(pages[2]->ActiveSelf()) << "shown without hiding anything";
  shop->DisableObj();
  for (SceneNode* page : pages)
    EXPECT_FALSE(page->ActiveSelf());
}

TEST_F(ShopPagesTest, AShopWithoutPagesSaysSoAndCarriesOn) {
  scene().CreateNode("Shop").AddScript<ShopManager>();
  Step(2);
  EXPECT_TRUE(log.ContainsFragment("no pages"));
}

// ShowUp and the Close button switch the popup's Panel, while Instance keeps pointing at the popup
// whether the panel is shown or not.
TEST_F(ShopPagesTest, TheNotEnoughCoinsPopupStartsClosedAndOpensAndCloses) {
  Open();
  NotEnoughCoins* popup = ui.notEnoughCoins;
  ASSERT_EQ(NotEnoughCoins::Instance, popup);
  EXPECT_FALSE(popup->Panel->ActiveSelf());
  popup->ShowUp();
  EXPECT_TRUE(popup->Panel->ActiveSelf());
  SceneNode* close = popup->Panel->FindDescendant("Close");
  ASSERT_NE(close, nullptr);
  Step();
  ASSERT_TRUE(close->GetScript<Button>()->Click());
  EXPECT_FALSE(popup->Panel->ActiveSelf());
  EXPECT_EQ(NotEnoughCoins::Instance, popup) << "closing keeps the popup ready";
}

}  // namespace
}  // namespace rampart
