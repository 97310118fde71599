// Character upgrades: the stored stats and their keys, the step index, applying a step, and
// buying steps through the shop panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/sound_manager.h"
#include "content/shop_character_upgrade_builder.h"
#include "defence/shop_character_upgrade.h"
#include "defence/upgrade_character.h"
#include "platform/core/scene_node.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/save_file_probe.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

// The step of the worked example: price 300, health +50, melee +10, range +5, crit +2.
constexpr UpgradeStep kStep{300, 50, 10, 5, 2};

// An empty variable counts as unset. The fallback is a relative path, so it depends on the
// directory the tests are run from.
std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

// The base for all fixtures here. Its two pointers are set anew by each LoadCharacter, so use them
// only after that call and do not keep an earlier copy across a reload.
class CharacterUpgradeTest : public BattleTest {
 protected:
  // A scene with a sound manager (its upgrade clip known) and one character record of three
  // steps; the record's node stays in the scene.
  void LoadCharacter(int unlockAtLevel = 1) {
    Load([this, unlockAtLevel](Scene& s) {
      sound = s.CreateNode("SoundManager").AddScript<SoundManager>();
      sound->soundUpgrade = upgradeClip;
      character = s.CreateNode("Character").AddScript<UpgradedCharacterParameter>();
      // The ID is the prefix of every stored key, which is why tests that touch the store directly
      // spell out keys beginning with "Knight".
      character->ID = "Knight";
      character->unlockAtLevel = unlockAtLevel;
      // Three equal steps keep the sums simple: all three bought for health give 100 + 3 × 50 =
      // 250.
      character->UpgradeSteps = {kStep, kStep, kStep};
    });
  }

  // Counts plays of the upgrade clip alone, so other sounds do not disturb it. Events pile up
  // across purchases, so a test that needs a fresh count must call ClearEvents first.
  int UpgradeSounds() {
    int n = 0;
    for (const AudioEvent& e : audio().Events())
      n += e.call == AudioCall::OneShot && e.clipId == upgradeClip.Id();
    return n;
  }

  AudioClip upgradeClip{"upgrade", std::vector<float>(441, 0.25f)};
  SoundManager* sound = nullptr;
  UpgradedCharacterParameter* character = nullptr;
};

// Each accessor stores when given an argument and reads when called without one. The suffixes
// differ in capitals and wording ("upgradeHealth", "UpgradedMeleeDamage"), and saved progress is
// found by these exact strings, so tidying one up would lose what players have stored. The default
// of -1 tells a missing key from a stored value.
TEST_F(CharacterUpgradeTest, StatsLiveUnderTheIdFollowedByTheirExactSuffix) {
  LoadCharacter();
  character->ID = "unique ID";
  character->UpgradeHealth(111);
  character->UpgradeMeleeDamage(222);
  character->UpgradeRangeDamage(333);
  character->UpgradeCriticalDamage(44);
  character->CurrentUpgrade(2);
  EXPECT_EQ(store().GetInt("unique IDupgradeHealth", -1), 111);
  EXPECT_EQ(store().GetInt("unique IDUpgradedMeleeDamage", -1), 222);
  EXPECT_EQ(store().GetInt("unique IDUpgradeRangeDamage", -1), 333);
  EXPECT_EQ(store().GetInt("unique IDUpgradeCriticalDamage", -1), 44);
  EXPECT_EQ(store().GetInt("unique IDupgradeHealthCurrent", -1), 2);
  // Another character's keys are its own.
  character->ID = "Knight";
  // Nothing is stored under the Knight prefix, so the read falls back to the field.
  EXPECT_EQ(character->UpgradeHealth(), character->defaultHealth);
}

// The fields are changed after loading and the reads follow them, so base stats are taken at the
// time of the call, not copied into the store at load.
TEST_F(CharacterUpgradeTest, AFreshStoreReadsTheBaseStatsAndTheFirstStep) {
  LoadCharacter();
  character->defaultHealth = 120;
  character->meleeDamage = 30;
  character->rangeDamage = 7;
  character->criticalDamagePercent = 15;
  EXPECT_EQ(character->UpgradeHealth(), 120);
  EXPECT_EQ(character->UpgradeMeleeDamage(), 30);
  EXPECT_EQ(character->UpgradeRangeDamage(), 7);
  EXPECT_EQ(character->UpgradeCriticalDamage(), 15);
  EXPECT_EQ(character->CurrentUpgrade(), 0);
}

// -1 is the reading for "complete". With three steps only 0, 1 and 2 name a step; 3 and above read
// -1, and so do negative stored values, so a caller needs just one test before indexing
// UpgradeSteps.
TEST_F(CharacterUpgradeTest, StoredStepIndexReadsCompleteFromTheNumberOfStepsOn) {
  LoadCharacter();  // three steps
  const struct {
    int stored;
    int reads;
  } cases[] = {{0, 0}, {2, 2}, {3, -1}, {7, -1}, {-1, -1}, {-5, -1}};
  for (const auto& c : cases) {
    character->CurrentUpgrade(c.stored);
    EXPECT_EQ(character->CurrentUpgrade(), c.reads) << "stored " << c.stored;
  }
  // With an empty list even index 0 is past the end, so a character without steps counts as
  // complete from the start.
  character->UpgradeSteps.clear();
  character->CurrentUpgrade(0);
  EXPECT_EQ(character->CurrentUpgrade(), -1) << "no steps at all";
}

// Base stats are 100 and critical is 10. The first step gives health 100 + 50 and critical 10 + 2,
// the second gives nothing, and the third gives melee 100 + 10 and range 100 + 5. Each call moves
// the index on by one whatever the flags.
TEST_F(CharacterUpgradeTest, UpgradeCharacterRaisesOnlyTheFlaggedStatsAndAlwaysMovesOn) {
  LoadCharacter();
  character->UpgradeCharacter(true, false, false, true);
  EXPECT_EQ(character->UpgradeHealth(), 150);
  EXPECT_EQ(character->UpgradeMeleeDamage(), 100);
  EXPECT_EQ(character->UpgradeRangeDamage(), 100);
  EXPECT_EQ(character->UpgradeCriticalDamage(), 12);
  EXPECT_EQ(character->CurrentUpgrade(), 1);

  character->UpgradeCharacter(false, false, false, false);
  EXPECT_EQ(character->CurrentUpgrade(), 2) << "a step with no flag is used up too";
  EXPECT_EQ(character->UpgradeHealth(), 150);

  character->UpgradeCharacter(false, true, true, false);
  EXPECT_EQ(character->UpgradeMeleeDamage(), 110);
  EXPECT_EQ(character->UpgradeRangeDamage(), 105);
  EXPECT_EQ(character->CurrentUpgrade(), -1);

  // The call on a complete character changes neither stat nor index. The store holds the raw index
  // 3, while CurrentUpgrade() reports the same state as -1.
  character->UpgradeCharacter(true, true, true, true);  // complete: nothing more
  EXPECT_EQ(character->UpgradeHealth(), 150);
  EXPECT_EQ(store().GetInt("KnightupgradeHealthCurrent", -1), 3);
}

// 2147483637 + 50 does not fit in an int; the sum is held at 2147483647 instead of turning
// negative.
TEST_F(CharacterUpgradeTest, AStatAtTheTopOfTheRangeDoesNotWrapWhenRaised) {
  LoadCharacter();
  character->UpgradeHealth(2147483647 - 10);
  character->UpgradeCharacter(true, false, false, false);
  EXPECT_EQ(character->UpgradeHealth(), 2147483647);
}

// The shop panel's buy button on a record of three steps, from various stored states.
class ShopPurchaseTest : public CharacterUpgradeTest {
 protected:
  // The panel with hand-made labels and one dot, set up on its first frame.
  void LoadPanel(int unlockAtLevel = 1) {
    // The character must exist before the panel can point at it, and every field must be assigned
    // before the Step at the end, because the panel sets itself up on its first frame.
    LoadCharacter(unlockAtLevel);
    SceneNode& node = scene().CreateNode("Panel");
    panel = node.AddScript<ShopCharacterUpgrade>();
    panel->characterID = character;
    // Only health and critical are flagged, so a purchase must leave melee and range at their base
    // of 100.
    panel->upgradeHealth = true;
    panel->upgradeCrit = true;
    auto label = [&](const char* name) {
      return scene().CreateNode(name, &node).AddScript<Text>();
    };
    panel->currentHealth = label("health");
    panel->currentCritical = label("crit");
    panel->upgradeHealthStep = label("healthStep");
    panel->upgradeCriticleStep = label("critStep");
    panel->price = label("price");
    panel->unlockLevel = label("unlockLevel");
    panel->hitTargetTxt = label("hitTarget");
    // One dot is supplied as the pattern. The panel makes one per upgrade step under the holder,
    // and those are what UpgradeDots() returns.
    SceneNode& dots = scene().CreateNode("Dots", &node);
    SceneNode& dot = scene().CreateNode("Dot", &dots);
    dot.AddScript<Image>();
    panel->dot = &dot;
    panel->dotHoder = &dots;
    panel->dotImageOn.rect = {0, 0, 1, 1};  // two distinguishable pictures
    panel->dotImageOff.rect = {0, 0, 2, 2};
    SceneNode& locked = scene().CreateNode("Locked", &node);
    panel->lockedPanel = &locked;
    loop.Step();
  }

  std::string Label(const ScriptRef<Text>& t) const { return t->text; }
  // Looks at the label node's own flag, so a label under a hidden parent still counts as shown.
  bool Shown(const ScriptRef<Text>& t) const { return t->Node().ActiveSelf(); }
  int DotsOn() const {
    int n = 0;
    // A dot is on when it carries the "on" picture, which is why the two pictures must differ.
    for (const auto& d : panel->UpgradeDots())
      n += d->sprite == panel->dotImageOn;
    return n;
  }

  ShopCharacterUpgrade* panel = nullptr;
};

// Each row sets up coins, stored index and level progress, tries one purchase, and checks that
// either everything changed or nothing did.
TEST_F(ShopPurchaseTest, PurchaseTable) {
  const struct Case {
    const char* name;
    int coins;
    // The mark has to differ from 0, because a stored 0 and a missing key are separate states of
    // the store even though both read as the first step.
    int storedStep;  // -2: nothing stored
    int levelPass;
    // A panel opens when the levels passed reach unlockAtLevel - 1: for 5, three levels passed
    // leave it locked and four open it.
    int unlockAtLevel;
    bool bought;
  } cases[] = {
      {"enough coins", 1000, -2, 0, 1, true},
      {"exactly the price", 300, 1, 0, 1, true},
      {"one coin short", 299, -2, 0, 1, false},
      {"all three steps bought", 5000, 3, 0, 1, false},
      {"a stored index beyond the steps", 5000, 7, 0, 1, false},
      {"locked: three levels passed, unlocks at 5", 5000, -2, 3, 5, false},
      {"open one level before the unlock level", 5000, -2, 4, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is wiped before the row's values go in, so stats bought in an earlier row do not
    // carry over. LoadPanel comes after them because the panel reads coins, progress and step
    // while setting up.
    store().DeleteAll();
    audio().ClearEvents();
    GlobalValue::SavedCoins(c.coins);
    GlobalValue::LevelPass(c.levelPass);
    if (c.storedStep != -2) store().SetInt("KnightupgradeHealthCurrent", c.storedStep);
    LoadPanel(c.unlockAtLevel);
    // Defaults to 0, so a row with nothing stored and a successful purchase expects 0 + 1
    // afterwards.
    const int stepBefore = store().GetInt("KnightupgradeHealthCurrent", 0);

    panel->Upgrade();

    // Health is 150 even in the row starting at step 1: that row stores only the index, so the
    // step's 50 is added to the untouched base of 100.
    if (c.bought) {
      EXPECT_EQ(GlobalValue::SavedCoins(), c.coins - kStep.price);
      EXPECT_EQ(character->UpgradeHealth(), 150);
      EXPECT_EQ(character->UpgradeCriticalDamage(), 12);
      EXPECT_EQ(character->UpgradeMeleeDamage(), 100);
      EXPECT_EQ(character->UpgradeRangeDamage(), 100);
      EXPECT_EQ(store().GetInt("KnightupgradeHealthCurrent", 0), stepBefore + 1);
      EXPECT_EQ(UpgradeSounds(), 1);
      // No frame runs between Upgrade() and this check, so the purchase itself must refresh the
      // labels.
      EXPECT_EQ(Label(panel->currentHealth), "HEALTH: 150") << "refreshed after buying";
    } else {
      // A refused purchase is silent as well: coins, stats and index stay put and no upgrade sound
      // plays.
      EXPECT_EQ(GlobalValue::SavedCoins(), c.coins);
      EXPECT_EQ(character->UpgradeHealth(), 100);
      EXPECT_EQ(store().GetInt("KnightupgradeHealthCurrent", 0), stepBefore);
      EXPECT_EQ(UpgradeSounds(), 0);
    }
  }
}

// Step labels show what the next purchase adds, current labels what the character has now. The
// step's melee +10 and range +5 do not appear, as the panel is not flagged for them.
TEST_F(ShopPurchaseTest, FreshPanelShowsTheFirstStepAndOneDotPerStep) {
  LoadPanel();
  EXPECT_EQ(Label(panel->price), "300");
  EXPECT_EQ(Label(panel->upgradeHealthStep), "+50");
  EXPECT_EQ(Label(panel->upgradeCriticleStep), "+2");
  EXPECT_EQ(Label(panel->currentHealth), "HEALTH: 100");
  EXPECT_EQ(Label(panel->currentCritical), "CRIT: 10");
  EXPECT_EQ(Label(panel->hitTargetTxt), "HIT TARGET = 1");
  ASSERT_EQ(panel->UpgradeDots().size(), 3u);
  EXPECT_EQ(DotsOn(), 0);
  for (const auto& d : panel->UpgradeDots())
    EXPECT_EQ(d->Node().Parent(), panel->dotHoder.Get());
  // unlockAtLevel is 1 here and no level has been passed; 0 reaches 1 - 1, so the panel starts
  // open.
  EXPECT_TRUE(panel->isUnlock);
  EXPECT_FALSE(panel->lockedPanel->ActiveSelf());
}

// Three purchases take 1000 - 3 × 300 = 100 coins and bring health to 100 + 3 × 50 = 250. After
// the last one there is no next step to describe, so the price reads MAX and the step labels are
// hidden.
TEST_F(ShopPurchaseTest, BuyingEveryStepEndsAtMaxWithAllDotsOnAndStepLabelsHidden) {
  GlobalValue::SavedCoins(1000);
  LoadPanel();
  panel->Upgrade();
  EXPECT_EQ(DotsOn(), 1);
  EXPECT_EQ(Label(panel->price), "300");
  panel->Upgrade();
  panel->Upgrade();
  EXPECT_EQ(GlobalValue::SavedCoins(), 100);
  EXPECT_EQ(character->CurrentUpgrade(), -1);
  EXPECT_EQ(Label(panel->price), "MAX");
  EXPECT_FALSE(Shown(panel->upgradeHealthStep));
  EXPECT_FALSE(Shown(panel->upgradeCriticleStep));
  EXPECT_EQ(DotsOn(), 3);
  EXPECT_EQ(Label(panel->currentHealth), "HEALTH: 250");

  // With only 100 coins left a refusal could be put down to the price. Raising them to 5000 leaves
  // the finished upgrades as the only reason.
  GlobalValue::SavedCoins(5000);
  panel->Upgrade();
  EXPECT_EQ(GlobalValue::SavedCoins(), 5000) << "nothing left to buy";
}

TEST_F(ShopPurchaseTest, LockedPanelShowsItsCoverAndUnlockLevel) {
  GlobalValue::LevelPass(3);
  LoadPanel(5);
  EXPECT_FALSE(panel->isUnlock);
  EXPECT_TRUE(panel->lockedPanel->ActiveSelf());
  EXPECT_EQ(Label(panel->unlockLevel), "5");
}

// The scene is built by hand rather than through LoadPanel, because the badge nodes have to be
// assigned before the panel's first frame.
TEST_F(ShopPurchaseTest, BadgesFollowTheCharactersWeaponEffect) {
  const struct {
    WEAPON_EFFECT type;
    bool poison;
    bool freeze;
  } cases[] = {{WEAPON_EFFECT::NORMAL, false, false},
               {WEAPON_EFFECT::POISON, true, false},
               {WEAPON_EFFECT::FREEZE, false, true}};
  for (const auto& c : cases) {
    // A new scene for each effect, so a badge hidden in one round cannot affect the next.
    LoadCharacter();
    character->weaponEffect = std::make_shared<WeaponEffect>();
    character->weaponEffect->effectType = c.type;
    SceneNode& node = scene().CreateNode("Panel");
    auto* shop = node.AddScript<ShopCharacterUpgrade>();
    shop->characterID = character;
    SceneNode& poison = scene().CreateNode("Poison", &node);
    SceneNode& freeze = scene().CreateNode("Freeze", &node);
    shop->poisonFX = &poison;
    shop->freezeFX = &freeze;
    loop.Step();
    EXPECT_EQ(poison.ActiveSelf(), c.poison) << static_cast<int>(c.type);
    EXPECT_EQ(freeze.ActiveSelf(), c.freeze) << static_cast<int>(c.type);
  }
}

// As a member of the derived fixture, the save file is set up after the base fixture and torn down
// before it.
class SavedPurchaseTest : public ShopPurchaseTest {
 protected:
  testing::ScopedSaveFile save;
};

// A purchase in the save file while the disk fills at any moment: the coins paid and the
// stats bought are there together or not at all, and once it is saved the main file holds it
// on its own.
TEST_F(SavedPurchaseTest, PurchaseIsSavedWholeOrNotAtAll) {
  // These count the rounds that ended with nothing saved and with everything saved. Both must
  // occur, or the sweep would pass without ever crossing the point where the disk is too small.
  int none = 0;
  int all = 0;
  // Seventeen rounds, from no room at all to 16384 bytes in steps of 1024. If a purchase ever
  // needs more than the last figure, the upper limit must grow with it.
  for (std::int64_t room = 0; room <= 16 * 1024; room += 1024) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    save.OpenNew("purchase" + std::to_string(room) + ".db");
    GlobalValue::SavedCoins(1000);
    LoadPanel();
    // Checkpointed before the limit is set, so that the starting 1000 coins are settled first and
    // the allowance is left for the purchase.
    save.Store().Checkpoint();
    testing::FullDiskVfs::AllowBytes(room);
    panel->Upgrade();
    // The limit covers just the purchase and ends before the file is read back.
    testing::FullDiskVfs::Free();
    // The running game sees the purchase in every round, 1000 - 300 coins and 100 + 50 health,
    // even when the disk had no room; only the saved file may lag behind.
    EXPECT_EQ(GlobalValue::SavedCoins(), 700);
    EXPECT_EQ(character->UpgradeHealth(), 150);

    const testing::SavedRows saved = testing::ReadSavedRows(save.Path());
    const auto value = [&](const char* key) { return testing::ValueIn(saved, key); };
    // All four rows must agree. Coins at 700 with a stat missing would be a payment for nothing,
    // and the check below would fail.
    const bool whole = value("Coins") == "700" && value("KnightupgradeHealth") == "150" &&
                       value("KnightUpgradeCriticalDamage") == "12" &&
                       value("KnightupgradeHealthCurrent") == "1";
    // "-" stands for a key that is not in the file. The stats were never stored before this
    // purchase, so the state before it has no rows for them.
    const bool nothing = value("Coins") == "1000" && value("KnightupgradeHealth") == "-" &&
                         value("KnightupgradeHealthCurrent") == "-";
    EXPECT_TRUE(whole || nothing) << "Coins " << value("Coins") << ", health "
                                  << value("KnightupgradeHealth") << ", step "
                                  << value("KnightupgradeHealthCurrent");
    // Only the largest allowance is required to succeed. There the main file, read without its
    // companions, must hold the same rows as the full read.
    if (room == 16 * 1024) {
      EXPECT_TRUE(whole);
      EXPECT_EQ(testing::ReadMainFileAlone(save.Path()), saved) << "not in the main file alone";
    }
    none += nothing;
    all += whole;
  }
  EXPECT_GT(none, 0);
  EXPECT_GT(all, 0);
}

// The built panel from the authored records, bought through its button.
TEST_F(CharacterUpgradeTest, BuiltPanelReadsItsRecordAndBuysThroughItsButton) {
  // Must come before Load, since the builder fetches the Knight's record from this data while the
  // scene is being made.
  Services::SetData(std::make_unique<Resources>(DataDir()));
  GlobalValue::SavedCoins(1000);
  GlobalValue::LevelPass(1);  // the knight's panel opens once level 1 is passed
  ShopCharacterUpgrade* shop = nullptr;
  Load([&](Scene& s) {
    sound = s.CreateNode("SoundManager").AddScript<SoundManager>();
    sound->soundUpgrade = upgradeClip;
    SceneNode& canvas = s.CreateNode("Canvas");
    canvas.AddScript<Canvas>();
    // Only health and melee are flagged, so those are the stats checked after buying and the range
    // row is left unbuilt.
    shop = BuildShopCharacterUpgradePanel(canvas, {.characterName = "Knight",
                                                   .titleKey = "Knight",
                                                   .upgradeHealth = true,
                                                   .upgradeMelee = true});
  });
  loop.Step();
  UpgradedCharacterParameter* knight = shop->characterID.Get();
  ASSERT_NE(knight, nullptr);
  EXPECT_EQ(knight->ID, "Knight");
  ASSERT_FALSE(knight->UpgradeSteps.empty());
  // Expected values are worked out from the record instead of being written as numbers, so the
  // authored prices and steps can be rebalanced without touching this test, as long as the first
  // step costs at most 1000.
  const UpgradeStep first = knight->UpgradeSteps[0];
  EXPECT_EQ(shop->price->text, std::to_string(first.price));
  EXPECT_EQ(shop->UpgradeDots().size(), knight->UpgradeSteps.size());
  EXPECT_FALSE(shop->currentRangeDamage) << "rows only for the stats a purchase raises";

  Button* buy = shop->Node().FindDescendant("BuyButton")->GetScript<Button>();
  ASSERT_NE(buy, nullptr);
  // The purchase goes through the button's listener, not through Upgrade() directly, so it also
  // proves that the builder wired the two together.
  EXPECT_TRUE(buy->Click());
  EXPECT_EQ(GlobalValue::SavedCoins(), 1000 - first.price);
  EXPECT_EQ(knight->UpgradeHealth(), knight->defaultHealth + first.healthStep);
  EXPECT_EQ(knight->UpgradeMeleeDamage(), knight->meleeDamage + first.meleeDamageStep);
  // Needs a record with at least two steps; with a single one the index would read -1 after this
  // purchase.
  EXPECT_EQ(knight->CurrentUpgrade(), 1);
  EXPECT_EQ(UpgradeSounds(), 1);
}

// Runs without the battle fixture, so it brings its own services and an empty scene, which is
// there just to hold the nodes the records are attached to.
TEST(CharacterUpgradeRecords, EveryAuthoredRecordLoadsWithStepsAndDistinctIds) {
  ScopedTestServices services;
  Services::SetData(std::make_unique<Resources>(DataDir()));
  LogCapture log;
  std::vector<std::string> ids;
  Loop loop;
  loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
  loop.Scenes().LoadSceneNow("Test");
  Scene& scene = *loop.Scenes().ActiveScene();
  for (const char* name : {"PlayerArcher", "Knight", "Spearman"}) {
    auto* record = scene.CreateNode(name).AddScript<UpgradedCharacterParameter>();
    ASSERT_TRUE(ApplyCharacterUpgradeRecord(*record, name)) << name;
    EXPECT_FALSE(record->UpgradeSteps.empty()) << name;
    for (const UpgradeStep& step : record->UpgradeSteps)
      EXPECT_GT(step.price, 0) << name;
    ids.push_back(record->ID);
  }
  // Sorting brings equal IDs next to each other, so adjacent_find detects any duplicate. Two
  // characters with one ID would share their stored keys, and buying for one would upgrade the
  // other.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  // An unknown name is reported by the return value and leaves the record as it was, with its
  // default ID.
  auto* missing = scene.CreateNode("x").AddScript<UpgradedCharacterParameter>();
  EXPECT_FALSE(ApplyCharacterUpgradeRecord(*missing, "Nobody"));
  EXPECT_EQ(missing->ID, "unique ID");
}

// Every number of an upgrade record has a bound; one outside it keeps the current value and is
// reported by the character's name. A percentage stays a percentage, and no stat or step can
// grow to where a few purchases wrap the integer.
TEST(CharacterUpgradeRecords, EveryNumberIsHeldToItsBound) {
  // members is a piece of JSON placed inside the Giant's record, read picks out the number it
  // should affect, and expected is the value kept after the refusal, which is the default in a new
  // record.
  struct Case {
    const char* members;
    std::function<int(const UpgradedCharacterParameter&)> read;
    int expected;
  };
  auto steps = [](const UpgradedCharacterParameter& r) {
    return static_cast<int>(r.UpgradeSteps.size());
  };
  // -1 marks a missing step, so a step dropped altogether is not mistaken for one whose healthStep
  // was kept at 0.
  auto first = [](const UpgradedCharacterParameter& r) {
    return r.UpgradeSteps.empty() ? -1 : r.UpgradeSteps[0].healthStep;
  };
  // 150 valid steps; the list is cut to 100 rather than refused. The string must stay alive and
  // unchanged while the table is in use, because the table holds a plain pointer into it.
  std::string manySteps = R"("UpgradeSteps": [)";
  for (int i = 0; i < 150; ++i)
    manySteps += std::string(i ? "," : "") + R"({"price": 10})";
  manySteps += "]";
  const Case cases[] = {
      {R"("criticalDamagePercent": 1000)",
       [](const UpgradedCharacterParameter& r) { return r.criticalDamagePercent; }, 10},
      {R"("defaultHealth": 2000000000)",
       [](const UpgradedCharacterParameter& r) { return r.defaultHealth; }, 100},
      {R"("unlockAtLevel": 5000)",
       [](const UpgradedCharacterParameter& r) { return r.unlockAtLevel; }, 1},
      {R"("maxTargetPerHit": 500)",
       [](const UpgradedCharacterParameter& r) { return r.maxTargetPerHit; }, 1},
      {R"("UpgradeSteps": [{"price": 10, "healthStep": 500000000}])", first, 0},
      {R"("UpgradeSteps": [{"price": 100000000}])",
       [](const UpgradedCharacterParameter& r) { return r.UpgradeSteps[0].price; }, 0},
      {R"("UpgradeSteps": [{"criticalStep": 101}])",
       [](const UpgradedCharacterParameter& r) { return r.UpgradeSteps[0].criticalStep; }, 0},
      {manySteps.c_str(), steps, 100},
      {R"("weaponEffect": {"effectType": "POISON", "poisonTime": 1e8})",
       [](const UpgradedCharacterParameter& r) {
         // The time is cut to an int to fit the common reader, and the expected default is cut the
         // same way, so the two stay comparable.
         return static_cast<int>(r.weaponEffect->poisonTime);
       },
       static_cast<int>(WeaponEffect{}.poisonTime)},
  };
  for (const Case& c : cases) {
    // Cut to 60 characters so that the 150-step row does not flood a failure message.
    SCOPED_TRACE(std::string(c.members).substr(0, 60));
    // A new record for each row, so the "current value" that is kept is the default, not something
    // left by the row before.
    UpgradedCharacterParameter record;
    LogCapture log;
    const std::string text =
        std::string(R"({"characters": {"Giant": {"ID": "Giant", )") + c.members + "}}}";
    // A number out of bounds does not fail the record: parsing still returns true and the ID and
    // other members are taken.
    ASSERT_TRUE(ParseCharacterUpgradeRecord(text, "Giant", record));
    EXPECT_EQ(c.read(record), c.expected);
    // Exactly one warning per row, including the long list, where 50 surplus steps are reported
    // together and not one by one.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Warning);
    EXPECT_TRUE(log.ContainsFragment("\"Giant\"")) << log.Entries()[0].message;
  }
}

}  // namespace
}  // namespace rampart
