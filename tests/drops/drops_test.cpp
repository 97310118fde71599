// A unit's rewards: the coins it pays on death (bounds, saving, the gold number and the coin
// sound) and the items it drops.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/floating_text_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "platform/base/random.h"
#include "platform/core/scene_node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "units/give_coin_when_die.h"
#include "units/spawn_item_helper.h"

namespace rampart {
namespace {

// Calls GiveCoin directly, so no unit has to die for a reward to be paid.
class CoinRewardTest : public BattleTest {
 protected:
  // A fixed seed makes the random draws the same on every run.
  CoinRewardTest() { Random::Seed(12345); }

  // A battle-like scene: sound manager with a coin clip, a pool holding the floating text
  // object, a canvas for the texts and a unit at (3, 2) carrying the reward.
  void LoadUnit() {
    Load([this](Scene& s) {
      auto* sound = s.CreateNode("SoundManager").AddScript<SoundManager>();
      sound->coinCollect = coinClip;
      s.CreateNode("Canvas").AddScript<Canvas>();
      auto* pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
      pool->objectsToPreload = {textTemplate};
      pool->objectsToPreloadTimes = {4};
      auto* texts = s.CreateNode("FloatingTextManager").AddScript<FloatingTextManager>();
      // The manager shows clones of the very template the pool preloads, four of them.
      texts->FloatingText = textTemplate;
      SceneNode& unit = s.CreateNode("Unit");
      unit.SetPosition({3.0f, 2.0f, 0.0f});
      coins = unit.AddScript<GiveCoinWhenDie>();
    });
    loop.Step();  // the pool fills on its first frame
  }

  // Counts only one-shot plays of the coin clip, so other audio calls can't disturb the result.
  int CoinSounds() {
    int n = 0;
    for (const AudioEvent& e : audio().Events())
      n += e.call == AudioCall::OneShot && e.clipId == coinClip.Id();
    return n;
  }

  AudioClip coinClip{"coin", std::vector<float>(441, 0.25f)};
  TemplateRef textTemplate = MakeTemplate("FloatingText", [](SceneNode& root) {
    root.AddScript<RectTransform>();
    auto* label = root.AddScript<Text>();
    root.AddScript<FloatingText>()->floatingText = label;
  });
  // Null until a scene has been loaded, so tests must load before using it.
  GiveCoinWhenDie* coins = nullptr;
};

TEST_F(CoinRewardTest, RewardsStayWithinTheBoundsWithTheUpperOneExcluded) {
  LoadUnit();
  const struct {
    int min;
    int max;
    std::set<int> seen;
  } cases[] = {
      {5, 10, {5, 6, 7, 8, 9}},  // the defaults
      {5, 6, {5}},               // one value possible
      {7, 7, {7}},               // empty range: the lower bound
  };
  for (const auto& c : cases) {
    coins->coinGiveMin = c.min;
    coins->coinGiveMax = c.max;
    // With five possible values, 400 draws practically can't miss one. Comparing whole sets
    // therefore catches a missing value as well as one outside the bounds, such as the upper bound
    // 10 itself.
    std::set<int> seen;
    for (int i = 0; i < 400; ++i)
      seen.insert(coins->GiveCoin());
    EXPECT_EQ(seen, c.seen) << c.min << " … " << c.max;
  }
}

TEST_F(CoinRewardTest, DefaultsAreFiveToTen) {
  LoadUnit();
  EXPECT_EQ(coins->coinGiveMin, 5);
  EXPECT_EQ(coins->coinGiveMax, 10);
}

TEST_F(CoinRewardTest, RewardIsSavedSoundedAndShownInGoldOverTheUnit) {
  // Called with a value, SavedCoins stores it; called without one, it reads it back.
  GlobalValue::SavedCoins(40);
  LoadUnit();
  const int reward = coins->GiveCoin();
  EXPECT_EQ(GlobalValue::SavedCoins(), 40 + reward);
  // Reads the store directly to show that the total was written there. The fallback -1 can't equal
  // a real total, so a missing key would fail.
  EXPECT_EQ(store().GetInt(GlobalValue::kCoinsKey, -1), 40 + reward);
  EXPECT_EQ(CoinSounds(), 1);

  std::vector<FloatingText*> shown = scene().FindScripts<FloatingText>();
  // One text is found although four were preloaded, so the idle clones in the pool are not counted
  // here.
  ASSERT_EQ(shown.size(), 1u);
  const Text* label = shown[0]->floatingText.Get();
  EXPECT_EQ(label->text, std::to_string(reward));
  EXPECT_FLOAT_EQ(label->color.r, 1.0f);
  EXPECT_FLOAT_EQ(label->color.g, 235.0f / 255.0f);
  EXPECT_FLOAT_EQ(label->color.b, 4.0f / 255.0f);
  EXPECT_FLOAT_EQ(label->color.a, 1.0f);
  // The reward uses the text's default size rather than one of its own.
  EXPECT_EQ(label->fontSize, shown[0]->defaultFontSize);
  EXPECT_FLOAT_EQ(shown[0]->CurrentPos().x, 3.0f);
  EXPECT_FLOAT_EQ(shown[0]->CurrentPos().y, 3.0f);  // one unit above the unit
}

TEST_F(CoinRewardTest, SavedCoinsNearTheTopOfTheRangeDoNotWrap) {
  // Two below the largest int. The smallest default reward is 5, so whichever amount is drawn
  // passes the top and the total must stop there.
  GlobalValue::SavedCoins(2147483647 - 2);
  LoadUnit();
  coins->GiveCoin();
  EXPECT_EQ(GlobalValue::SavedCoins(), 2147483647);
}

TEST_F(CoinRewardTest, WithoutManagersTheCoinsAreStillSaved) {
  GlobalValue::SavedCoins(0);
  // The scene has only the unit: no sound manager, canvas, pool or text manager. The reward must
  // still be paid and saved.
  Load([this](Scene& s) { coins = s.CreateNode("Unit").AddScript<GiveCoinWhenDie>(); });
  const int reward = coins->GiveCoin();
  EXPECT_GE(reward, 5);
  EXPECT_EQ(GlobalValue::SavedCoins(), reward);
}

// Two empty templates stand for the items, so a drop is recognised by the template it came from.
class ItemDropTest : public BattleTest {
 protected:
  ItemDropTest() { Random::Seed(777); }

  void LoadUnit() {
    Load([this](Scene& s) {
      SceneNode& unit = s.CreateNode("Unit");
      unit.SetPosition({-4.0f, 1.0f, 0.0f});
      // The unit is turned on purpose, so a drop that copied its rotation would be noticed.
      unit.SetEulerAngles({0.0f, 180.0f, 0.0f});
      drops = unit.AddScript<SpawnItemHelper>();
      drops->Items = {potion, chest};
    });
  }

  // Clones are matched by template id, since each clone remembers which template it was made from.
  int Clones(const TemplateRef& t) {
    int n = 0;
    for (const auto& node : scene().Nodes())
      n += node->TemplateId() == t->Id();
    return n;
  }

  TemplateRef potion = MakeTemplate("Potion", [](SceneNode&) {});
  TemplateRef chest = MakeTemplate("Chest", [](SceneNode&) {});
  SpawnItemHelper* drops = nullptr;
};

TEST_F(ItemDropTest, Defaults) {
  LoadUnit();
  EXPECT_FALSE(drops->spawnWhenHit);
  EXPECT_TRUE(drops->spawnWhenDie);
  EXPECT_FLOAT_EQ(drops->chanceSpawn, 0.5f);
}

TEST_F(ItemDropTest, ChanceZeroNeverDropsAndChanceOneAlwaysDrops) {
  LoadUnit();
  drops->chanceSpawn = 0.0f;
  // Many tries, because a single null could also come from an unlucky roll at a chance above zero.
  for (int i = 0; i < 300; ++i)
    EXPECT_EQ(drops->Spawn(), nullptr);
  EXPECT_EQ(Clones(potion) + Clones(chest), 0);

  drops->chanceSpawn = 1.0f;
  for (int i = 0; i < 300; ++i)
    ASSERT_NE(drops->Spawn(), nullptr);
  // No frame passes between the spawns, and each successful one must add exactly one node.
  EXPECT_EQ(Clones(potion) + Clones(chest), 300);
  // With two equally likely items each would come up about 150 times in 300, so 100 leaves wide
  // room for chance.
  EXPECT_GT(Clones(potion), 100) << "both items are chosen";
  EXPECT_GT(Clones(chest), 100);
}

TEST_F(ItemDropTest, DropAppearsAtTheSpawnPointWithNoRotation) {
  LoadUnit();
  drops->chanceSpawn = 1.0f;
  SceneNode* drop = drops->Spawn();
  ASSERT_NE(drop, nullptr);
  EXPECT_FLOAT_EQ(drop->Position().x, -4.0f) << "the unit's own node without a spawn point";
  EXPECT_FLOAT_EQ(drop->Position().y, 1.0f);
  // For the unit's half turn w would be cos(90°) = 0, so a w of 1 means the drop has no rotation.
  EXPECT_FLOAT_EQ(drop->Rotation().w, 1.0f);

  SceneNode& point = scene().CreateNode("Point");
  point.SetPosition({2.5f, 0.5f, 0.0f});
  // Once set, the spawn point takes over from the unit's own position.
  drops->spawnPoint = &point;
  drop = drops->Spawn();
  EXPECT_FLOAT_EQ(drop->Position().x, 2.5f);
  EXPECT_FLOAT_EQ(drop->Position().y, 0.5f);
}

TEST_F(ItemDropTest, NoItemsNoDrop) {
  LoadUnit();
  drops->Items.clear();
  // At chance 1 the roll can't be the reason for the null; only the empty list can.
  drops->chanceSpawn = 1.0f;
  EXPECT_EQ(drops->Spawn(), nullptr);
}

}  // namespace
}  // namespace rampart
