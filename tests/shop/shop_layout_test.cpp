// The upgrade page's cards: which characters get one, and how the cards are laid out so that
// all of them fit whatever the window's shape and however many allies the roster lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/enemy_roster.h"
#include "content/shop_card_grid.h"
#include "defence/shop_character_upgrade.h"
#include "platform/ui/rect_transform.h"
#include "shop_fixture.h"
#include "support/screen_rects.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

using testing::Inside;

// Checks the card grid in three ways: its choice of columns, rows and scale as a bare calculation,
// the list of character cards against the roster, and the cards of a built shop measured on
// screen. The tests of a built shop call Open, step frames, then hand the grid to ExpectCardsFit,
// which reads the rectangles as laid out. These screens are 16:9, 2:1 and 4:3, so the cards meet
// pages of different shapes.
constexpr PixelSize kScreens[] = {{1280, 720}, {1440, 720}, {800, 600}};

// Two rectangles overlap when they share more than half a unit on both axes, so neighbours that
// merely touch pass. With a from 0 to 100, b starting at 99.6 is apart, since 99.6 is not below
// 99.5, while b starting at 99 overlaps.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
         b.y < a.y + a.height - 0.5f;
}

// Every card inside the page and apart from the others.
void ExpectCardsFit(const ShopCardGrid& grid) {
  const Rect page = grid.Node().GetScript<RectTransform>()->ScreenRect();
  std::vector<Rect> cards;
  for (const auto& card : grid.cards)
    cards.push_back(card->ScreenRect());
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE("card " + std::to_string(i));
    EXPECT_TRUE(Inside(cards[i], page));
    EXPECT_GT(cards[i].width, 0.0f);
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(Overlap(cards[i], cards[j])) << "and card " << j;
  }
}

TEST(ShopCardGridChoice, PicksTheRowsThatDrawTheCardsLargest) {
  // One row of four cards is 1360 wide, so a room of 1160 allows a scale of at most 0.85 even
  // without gaps. Two rows of two are 600 high and allow up to 0.9 in 540, so two rows win the
  // first case.
  const Vec2 card{340.0f, 300.0f};
  const struct Case {
    int count;
    Vec2 room;
    int columns;
    int rows;
  } cases[] = {
      {4, {1160.0f, 540.0f}, 2, 2},   // two rows of two beat one row of four
      {7, {1160.0f, 540.0f}, 4, 2},   // four and three
      {5, {1160.0f, 540.0f}, 3, 2},   // three and two
      {4, {3000.0f, 2000.0f}, 4, 1},  // room for all at full size: one row
      {6, {700.0f, 1400.0f}, 2, 3},   // tall and narrow
      {1, {200.0f, 100.0f}, 1, 1},   {0, {1160.0f, 540.0f}, 1, 1}, {3, {0.0f, 540.0f}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " cards in " + std::to_string(c.room.x) + " x " +
                 std::to_string(c.room.y));
    const ShopCardGrid::Layout layout = ShopCardGrid::Choose(c.count, card, 18.0f, c.room, 1.0f);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_EQ(layout.rows, c.rows);
    // No cards and a room of zero width are among the cases, and they too must give a scale above
    // 0.
    EXPECT_GT(layout.scale, 0.0f);
    EXPECT_LE(layout.scale, 1.0f);
  }
}

// In these cases a space goes in where a capital follows a small letter, so the run of capitals in
// OldHTTPGuard stays joined to Guard.
TEST(ShopCharacterTitles, AKindsNameReadsAsWords) {
  EXPECT_EQ(CharacterTitleKey("FrostMage"), "Frost Mage");
  EXPECT_EQ(CharacterTitleKey("Knight"), "Knight");
  EXPECT_EQ(CharacterTitleKey("OldHTTPGuard"), "Old HTTPGuard");
  EXPECT_EQ(CharacterTitleKey(""), "");
}

class ShopLayoutTest : public ShopTest {};

TEST_F(ShopLayoutTest, TheArcherComesFirstThenEachAllyOnceWithTheStatsItsStepsRaise) {
  const std::vector<ShopCharacterUpgradePanelSpec> cards = ShopCharacterCards();
  ASSERT_FALSE(cards.empty());
  EXPECT_EQ(cards[0].characterName, "PlayerArcher");
  EXPECT_EQ(cards[0].titleKey, "Archer");
  EXPECT_TRUE(cards[0].upgradeRange);
  EXPECT_TRUE(cards[0].upgradeCrit);
  EXPECT_FALSE(cards[0].upgradeHealth);
  EXPECT_FALSE(cards[0].upgradeMelee);

  std::vector<std::string> names;
  for (const auto& card : cards)
    names.push_back(card.characterName);
  for (const std::string& kind : EnemyRoster::Allies()) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(std::count(names.begin(), names.end(), kind), 1);
  }
  for (const auto& card : cards) {
    SCOPED_TRACE(card.characterName);
    UpgradedCharacterParameter record;
    ASSERT_TRUE(ApplyCharacterUpgradeRecord(record, card.characterName));
    bool raisesHealth = false;
    for (const UpgradeStep& step : record.UpgradeSteps)
      raisesHealth = raisesHealth || step.healthStep != 0;
    EXPECT_EQ(card.upgradeHealth, raisesHealth);
  }
}

TEST_F(ShopLayoutTest, EveryCardOfTheRealShopFitsTheUpgradePageOnEveryScreen) {
  for (PixelSize screen : kScreens) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    UseScreen(screen);
    Open();
    Step();
    ASSERT_EQ(ui.grid->cards.size(), ShopCharacterCards().size() + 1);
    ASSERT_EQ(ui.characters.size(), ShopCharacterCards().size());
    ExpectCardsFit(*ui.grid);
    // Readable: a card is drawn at least half its authored size in screen pixels.
    const Rect card = ui.grid->cards.front()->ScreenRect();
    // 340 is the authored card width on a screen 1280 wide, so the floor is 170 pixels there and
    // 106.25 at 800.
    EXPECT_GE(card.width, 0.5f * 340.0f * static_cast<float>(screen.width) / 1280.0f);
  }
}

TEST_F(ShopLayoutTest, ThreeToSixCharactersAndTheWallFitOnEveryScreen) {
  for (PixelSize screen : kScreens) {
    for (int characters = 3; characters <= 6; ++characters) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + ", " +
                   std::to_string(characters) + " characters");
      UseScreen(screen);
      Open();
      // The page's grid given more cards of the same size, as a longer roster would give it.
      ShopCardGrid& grid = *ui.grid;
      // Adds cards when the built shop has too few; the resize below drops entries when it has too
      // many, so the list ends at characters + 1 either way.
      while (static_cast<int>(grid.cards.size()) < characters + 1) {
        SceneNode& extra = scene().CreateNode("Extra", grid.grid.Get());
        auto* rt = extra.AddScript<RectTransform>();
        rt->sizeDelta = grid.cardSize;
        grid.cards.push_back(rt);
      }
      grid.cards.resize(static_cast<size_t>(characters + 1));
      // The list changed after the grid's first frame, so the grid is enabled afresh and given a
      // frame before its cards are measured.
      grid.Node().SetActive(false);
      grid.Node().SetActive(true);
      Step();
      ExpectCardsFit(grid);
      EXPECT_GE(grid.Current().scale, 0.6f);
    }
  }
}

TEST_F(ShopLayoutTest, TheCardsFollowAWindowThatChangesShape) {
  Open();
  const ShopCardGrid::Layout wide = ui.grid->Current();
  // Resizes the output under the running shop instead of calling UseScreen, so the same grid has
  // to lay itself out again.
  harness->backend.SetOutputSize({800, 1000});
  Step(2);
  ExpectCardsFit(*ui.grid);
  EXPECT_LE(ui.grid->Current().columns, wide.columns);
}

}  // namespace
}  // namespace rampart
