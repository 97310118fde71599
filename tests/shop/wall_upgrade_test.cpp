// The strong wall's card in the shop: buying levels with coins, the price from the game
// settings, the dots and "MAX", stored levels out of range, and the fortress the next battle
// stands with.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "content/battlefield_builder.h"
#include "content/playing_scene.h"
#include "defence/shop_item_upgrade.h"
#include "defence/the_fortrest.h"
#include "frontend/ads_manager.h"
#include "frontend/not_enough_coins.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop_fixture.h"

namespace rampart {
namespace {

// Taps the wall card's buy button and checks what a purchase leaves in the saved values, on the
// card and in the sounds played. The usual order is to store coins or a level, call Open to build
// the shop, then go through Buy, which steps one frame so that texts and dots can follow before
// they are read. Tests that loop over cases rebuild the screen and wipe the store each time, so
// nothing bought in one case carries into the next. The last test goes on to load the battle and
// reads the fortress there.
constexpr int kNothingStored = INT_MIN;

class WallUpgradeTest : public ShopTest {
 protected:
  ShopItemUpgrade& Wall() { return *ui.wall; }
  /// Taps the buy button as a player would; false when it is not tappable.
  bool Buy() {
    const bool tapped = Wall().upgradeButton->Click();
    Step();
    return tapped;
  }
  std::string Price() { return Wall().coinTxt->text; }
  int DotsOn() {
    int n = 0;
    // A dot counts when it is both shown and carrying the on picture, so a hidden dot adds nothing
    // whatever its sprite.
    for (const auto& dot : Wall().upgradeDots)
      n += dot->Node().ActiveSelf() && dot->sprite == Wall().dotImageOn;
    return n;
  }
  bool ButtonShown() {
    Button* button = Wall().upgradeButton.Get();
    return button->interactable && button->TargetGraphic()->Enabled();
  }
  bool PopupOpen() { return ui.notEnoughCoins->Panel->ActiveSelf(); }
};

TEST_F(WallUpgradeTest, APurchaseTakesThePriceAndRaisesTheLevelAndTheBonus) {
  const struct Case {
    const char* name;
    int coins;
    int storedLevel;
    bool bought;
    int coinsAfter;
    int levelAfter;
  } cases[] = {
      {"exactly the price", 1000, kNothingStored, true, 0, 1},
      {"one coin short", 999, kNothingStored, false, 999, 0},
      {"plenty, two levels bought already", 5000, 2, true, 4000, 3},
      {"a stored level below 0 buys level 1", 1500, -3, true, 500, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseScreen({1280, 720});
    store().DeleteAll();
    GlobalValue::SavedCoins(c.coins);
    // kNothingStored leaves the level unwritten, so such a case starts from the store just wiped.
    if (c.storedLevel != kNothingStored) GlobalValue::UpgradeStrongWall(c.storedLevel);
    Open();
    const int upgrades = Played(upgradeClip);
    const int refusals = Played(notEnoughClip);

    EXPECT_TRUE(Buy()) << "the button is tappable below the maximum";
    EXPECT_EQ(GlobalValue::SavedCoins(), c.coinsAfter);
    // From a stored -3 the purchase counts up from 0, not from -3, which gives level 1; from 2 it
    // gives 3.
    EXPECT_EQ(GlobalValue::UpgradeStrongWall(), c.levelAfter);
    // The bonus grows by 0.2 with the purchase and is not worked out from the level: the case that
    // starts at a stored level 2 ends at level 3 with 0.2, since its first two levels were written
    // without buying.
    EXPECT_FLOAT_EQ(GlobalValue::StrongWallExtra(), c.bought ? 0.2f : 0.0f);
    EXPECT_EQ(Played(upgradeClip) - upgrades, c.bought ? 1 : 0);
    EXPECT_EQ(Played(notEnoughClip) - refusals, c.bought ? 0 : 1);
    EXPECT_EQ(DotsOn(), c.levelAfter);
    EXPECT_EQ(Price(), "1000");
    EXPECT_EQ(ui.coins->text, std::to_string(c.coinsAfter)) << "the coin counter follows";
    EXPECT_FALSE(PopupOpen()) << "no rewarded video is ready";
  }
}

TEST_F(WallUpgradeTest, APurchaseShortOfCoinsOpensThePopupOnlyWithAVideoReady) {
  // An advertisement manager whose rewarded video is ready (test mode) or not (no client).
  struct VideoReady {
    explicit VideoReady(bool ready) {
      manager.isTesMode = ready;
      AdsManager::Instance = &manager;
    }
    // Runs before manager is destroyed, so Instance does not outlive the object it points to.
    ~VideoReady() { AdsManager::Instance = nullptr; }
    AdsManager manager;
  };
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "a video is ready" : "no video is ready");
    UseScreen({1280, 720});
    store().DeleteAll();
    GlobalValue::SavedCoins(999);
    Open();
    const VideoReady video(ready);
    const int refusals = Played(notEnoughClip);
    Buy();
    EXPECT_EQ(PopupOpen(), ready);
    EXPECT_EQ(Played(notEnoughClip) - refusals, 1);
    EXPECT_EQ(GlobalValue::SavedCoins(), 999);
    EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 0);
  }
  // With the coins, a ready video changes nothing.
  GlobalValue::SavedCoins(1000);
  // The last pass left the popup open, and it must be closed for the check below to show that this
  // purchase does not open it.
  ui.notEnoughCoins->Close();
  const VideoReady video(true);
  Buy();
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 1);
}

TEST_F(WallUpgradeTest, AfterFivePurchasesThePriceReadsMaxAndTheButtonIsDone) {
  GlobalValue::SavedCoins(5200);
  Open();
  ASSERT_EQ(Wall().upgradeDots.size(), 5u);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(ButtonShown());
    ASSERT_TRUE(Buy());
    EXPECT_EQ(DotsOn(), i);
  }
  // Five levels at 1000 each take 5000 of the 5200.
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
  EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 5);
  // Five steps of 0.2f can miss 1 by a rounding error, hence the tolerance.
  EXPECT_NEAR(GlobalValue::StrongWallExtra(), 1.0f, 1e-5f);
  EXPECT_EQ(Price(), "MAX");
  EXPECT_FALSE(ButtonShown());
  EXPECT_TRUE(Wall().coinTxt->Node().ActiveInScene()) << "\"MAX\" stays readable";

  EXPECT_FALSE(Buy()) << "a sixth tap reaches nothing";
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
  EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 5);
}

TEST_F(WallUpgradeTest, StoredLevelsOutOfRangeAreShownClampedAndKept) {
  const struct Case {
    int stored;
    int dotsOn;
    const char* price;
    bool canBuy;
  } cases[] = {{7, 5, "MAX", false},
               {5, 5, "MAX", false},
               {-3, 0, "1000", true},
               {INT_MIN, 0, "1000", true},
               {INT_MAX, 5, "MAX", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    UseScreen({1280, 720});
    store().DeleteAll();
    // Written directly, without the kNothingStored test, so INT_MIN is a real stored level here.
    GlobalValue::UpgradeStrongWall(c.stored);
    Open();
    // Further frames give the card time to write a clamped level back, which the last check would
    // catch.
    Step(3);
    EXPECT_EQ(DotsOn(), c.dotsOn);
    EXPECT_EQ(Price(), c.price);
    EXPECT_EQ(ButtonShown(), c.canBuy);
    EXPECT_EQ(GlobalValue::UpgradeStrongWall(), c.stored) << "showing it rewrites nothing";
  }
}

TEST_F(WallUpgradeTest, DotsBeyondTheMaximumAreHidden) {
  SceneNode& card = scene().CreateNode("Card");
  auto* wall = card.AddScript<ShopItemUpgrade>();
  wall->dotImageOn.rect = {0, 0, 1, 1};  // two pictures told apart by their rectangles
  wall->dotImageOff.rect = {0, 0, 2, 2};
  for (int i = 0; i < 6; ++i)
    wall->upgradeDots.push_back(scene().CreateNode("Dot", &card).AddScript<Image>());
  // Level 3 of at most 5 over six dots: 0 to 2 are on, 3 and 4 are off, and 5 is hidden because no
  // level can light it.
  GlobalValue::UpgradeStrongWall(3);
  Step();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Image& dot = *wall->upgradeDots[static_cast<size_t>(i)].Get();
    EXPECT_EQ(dot.Node().ActiveSelf(), i < 5);
    EXPECT_EQ(dot.sprite, i < 3 ? wall->dotImageOn : wall->dotImageOff);
  }
}

TEST_F(WallUpgradeTest, ThePriceIsTheGameSettingsPrice) {
  GlobalValue::SavedCoins(800);
  Open(750);
  EXPECT_EQ(Wall().coinPrice, 750);
  EXPECT_EQ(Price(), "750");
  Buy();
  EXPECT_EQ(GlobalValue::SavedCoins(), 50);
  EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 1);
}

TEST_F(WallUpgradeTest, WithoutGameSettingsTheCardKeepsItsOwnPrice) {
  // A negative price makes Open leave out the GameMode node.
  Open(-1);
  ASSERT_EQ(GameMode::Instance, nullptr);
  // A GameMode made on the spot supplies its default price for comparison, after the check that
  // Instance is null.
  EXPECT_EQ(Wall().coinPrice, GameMode().upgradeFortressPrice) << "the builder's own";
  EXPECT_EQ(Price(), std::to_string(Wall().coinPrice));
}

TEST_F(WallUpgradeTest, TwoPurchasesStandTheNextBattlesFortressOnRecord2With40PercentMore) {
  GlobalValue::SavedCoins(2000);
  Open();
  ASSERT_TRUE(Buy());
  ASSERT_TRUE(Buy());
  EXPECT_EQ(GlobalValue::SavedCoins(), 0);

  ResetLevelTableCache();
  harness->loop.Scenes().Register(PlayingSceneDefinition());
  harness->loop.Scenes().LoadSceneNow("Playing");
  Step();
  TheFortrest* fortress = nullptr;
  for (TheFortrest* f : scene().FindScripts<TheFortrest>())
    if (f->healthCharacter == HEALTH_CHARACTER::PLAYER) fortress = f;
  ASSERT_NE(fortress, nullptr);
  const FortressData records = FortressDataFor(HEALTH_CHARACTER::PLAYER);
  ASSERT_GE(records.levels.size(), 3u);
  // Record 2 and not record 1 or 3: their health differs.
  ASSERT_NE(records.levels[2].maxHealth, records.levels[1].maxHealth);
  // Two purchases give level 2, which picks levels[2] counted from 0, and a bonus of 2 x 0.2, so
  // the health is the record's times 1.4.
  EXPECT_FLOAT_EQ(fortress->maxHealth, records.levels[2].maxHealth * 1.4f);
  EXPECT_FLOAT_EQ(fortress->currentHealth, fortress->maxHealth);
  ResetLevelTableCache();
}

}  // namespace
}  // namespace rampart
