// Saved progress: keys, types, defaults, the inverted isNewGame, the absence of caching; the
// run's own values and their reset.
#include <gtest/gtest.h>

#include "battle/global_value.h"
#include "battle_fixture.h"

namespace rampart {
namespace {

using GlobalValueTest = BattleTest;

// Saved values must fall back to these numbers while their keys are absent. The key check comes
// last so that it covers every read above it, including that of the coins, whose default of 200 is
// not zero.
TEST_F(GlobalValueTest, FreshInstallReadsTheDefaults) {
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
  EXPECT_EQ(GlobalValue::LevelPass(), 0);
  EXPECT_EQ(GlobalValue::LevelStar(1), 0);
  EXPECT_EQ(GlobalValue::LevelStar(36), 0);
  EXPECT_TRUE(GlobalValue::isNewGame());
  EXPECT_EQ(GlobalValue::UpgradeStrongWall(), 0);
  EXPECT_EQ(GlobalValue::StrongWallExtra(), 0.0f);
  EXPECT_EQ(GlobalValue::ItemDoubleArrow(), 1);
  EXPECT_EQ(GlobalValue::ItemTripleArrow(), 1);
  EXPECT_EQ(GlobalValue::ItemPoison(), 0);
  EXPECT_EQ(GlobalValue::ItemFreeze(), 0);
  EXPECT_EQ(GlobalValue::lastDayShowNativeAd1(), 0);
  EXPECT_EQ(GlobalValue::lastDayShowNativeAd2(), 0);
  EXPECT_EQ(GlobalValue::lastDayShowNativeAd3(), 0);
  EXPECT_FALSE(store().HasKey("Coins"));  // reading writes nothing
}

// Each property writes its own key with its own type, and reads back what the store holds now
// (a value changed behind GlobalValue's back is seen at once: nothing is cached).
TEST_F(GlobalValueTest, EveryIntegerPropertyUsesItsKey) {
  // Getter and setter are overloads of one name. The pointer types here select between them, which
  // is why each row below can name the same function twice.
  struct Case {
    const char* key;
    int (*get)();
    void (*set)(int);
  };
  const Case cases[] = {
      {"Coins", GlobalValue::SavedCoins, GlobalValue::SavedCoins},
      {"LevelReached", GlobalValue::LevelPass, GlobalValue::LevelPass},
      {"UpgradeStrongWall", GlobalValue::UpgradeStrongWall, GlobalValue::UpgradeStrongWall},
      {"ItemDoubleArrow", GlobalValue::ItemDoubleArrow, GlobalValue::ItemDoubleArrow},
      {"ItemTripleArrow", GlobalValue::ItemTripleArrow, GlobalValue::ItemTripleArrow},
      {"ItemPoison", GlobalValue::ItemPoison, GlobalValue::ItemPoison},
      {"ItemFreeze", GlobalValue::ItemFreeze, GlobalValue::ItemFreeze},
      {"lastDayShowNativeAd1", GlobalValue::lastDayShowNativeAd1,
       GlobalValue::lastDayShowNativeAd1},
      {"lastDayShowNativeAd2", GlobalValue::lastDayShowNativeAd2,
       GlobalValue::lastDayShowNativeAd2},
      {"lastDayShowNativeAd3", GlobalValue::lastDayShowNativeAd3,
       GlobalValue::lastDayShowNativeAd3},
  };
  // Every row gets its own number, 7 for Coins, 8 for LevelReached and so on, so a value left by
  // an earlier row cannot pass for the current one.
  int value = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.set(value);
    // The fallback of -1 is never a value under test, so a setter that wrote to another key fails
    // here.
    EXPECT_EQ(store().GetInt(c.key, -1), value);
    // Writing past the setter gives the store -7 where the setter left 7; a getter that remembered
    // its last value would still answer 7.
    store().SetInt(c.key, -value);  // unchanged by the setter: negative values too
    EXPECT_EQ(c.get(), -value);
    ++value;
  }
}

TEST_F(GlobalValueTest, StrongWallExtraIsAFloat) {
  GlobalValue::StrongWallExtra(0.4f);
  EXPECT_FLOAT_EQ(store().GetFloat("StrongWallExtra", -1.0f), 0.4f);
  // An integer read of a key saved as a float yields the fallback, so the type used for reading
  // must match the one used for writing.
  EXPECT_EQ(store().GetInt("StrongWallExtra", -1), -1);  // not stored as an integer
  store().SetFloat("StrongWallExtra", 0.6f);
  EXPECT_FLOAT_EQ(GlobalValue::StrongWallExtra(), 0.6f);
}

// The stored integer means "no longer new": false is saved as 1 and true as 0. A missing key also
// reads as a new game, so 0 and absence agree.
TEST_F(GlobalValueTest, IsNewGameIsStoredInverted) {
  GlobalValue::isNewGame(false);
  EXPECT_EQ(store().GetInt("isNewGame", -1), 1);
  EXPECT_FALSE(GlobalValue::isNewGame());
  GlobalValue::isNewGame(true);
  EXPECT_EQ(store().GetInt("isNewGame", -1), 0);
  EXPECT_TRUE(GlobalValue::isNewGame());
  store().SetInt("isNewGame", 5);  // any non-zero integer counts as "not new"
  EXPECT_FALSE(GlobalValue::isNewGame());
}

// The key is "LevelStars" followed directly by the level number, so level 7 uses "LevelStars7".
// The setter keeps no maximum: 3 followed by 1 leaves 1, and a caller that wants to keep the best
// result must compare before writing.
TEST_F(GlobalValueTest, LevelStarsOverwriteEvenWithFewerStars) {
  GlobalValue::LevelStar(7, 3);
  GlobalValue::LevelStar(7, 1);
  EXPECT_EQ(store().GetInt("LevelStars7", -1), 1);
  EXPECT_EQ(GlobalValue::LevelStar(7), 1);
  GlobalValue::LevelStar(12, 2);
  EXPECT_EQ(store().GetInt("LevelStars12", -1), 2);
  // "LevelStars1" is a prefix of "LevelStars12", so the two stars saved for level 12 must not show
  // up under level 1.
  EXPECT_EQ(GlobalValue::LevelStar(1), 0);
}

// Saved values live in the store and are read from it each time, so deleting its keys is enough to
// bring the defaults back. The run's values are plain variables that the store knows nothing
// about.
TEST_F(GlobalValueTest, WipingTheStoreRestoresDefaultsButNotTheRunGlobals) {
  GlobalValue::SavedCoins(5);
  GlobalValue::LevelPass(9);
  GlobalValue::isNewGame(false);
  GlobalValue::StrongWallExtra(0.2f);
  // Both run values are moved off their starting values, 1 and true, since otherwise a wipe that
  // also reset them would go unnoticed.
  GlobalValue::levelPlaying = 4;
  GlobalValue::isSound = false;
  store().DeleteAll();
  EXPECT_EQ(GlobalValue::SavedCoins(), 200);
  EXPECT_EQ(GlobalValue::LevelPass(), 0);
  EXPECT_TRUE(GlobalValue::isNewGame());
  EXPECT_EQ(GlobalValue::StrongWallExtra(), 0.0f);
  EXPECT_EQ(GlobalValue::levelPlaying, 4);
  EXPECT_FALSE(GlobalValue::isSound);
}

// The reverse of the wipe: the reset touches the variables and leaves the store alone. Each one is
// first given a value other than its starting one, such as 12 for a level that must return to 1,
// so a variable left out of the reset shows up.
TEST_F(GlobalValueTest, ResettingTheRunValuesLeavesTheSavedOnes) {
  GlobalValue::SavedCoins(5);
  GlobalValue::LevelPass(9);
  GlobalValue::isFirstOpenMainMenu = false;
  GlobalValue::levelPlaying = 12;
  GlobalValue::finishGameAtLevel = 36;
  GlobalValue::isSound = false;
  GlobalValue::isMusic = false;
  GlobalValue::worldPlaying = 3;
  GlobalValue::WorldReached = "changed";
  GlobalValue::ResetRunValues();
  EXPECT_TRUE(GlobalValue::isFirstOpenMainMenu);
  EXPECT_EQ(GlobalValue::levelPlaying, 1);
  EXPECT_EQ(GlobalValue::finishGameAtLevel, 50);
  EXPECT_TRUE(GlobalValue::isSound);
  EXPECT_TRUE(GlobalValue::isMusic);
  EXPECT_EQ(GlobalValue::worldPlaying, 1);
  // The starting value is this very text, not an empty string.
  EXPECT_EQ(GlobalValue::WorldReached, "WorldReached");
  // Had the reset cleared the store as well, these two would read their defaults, 200 and 0.
  EXPECT_EQ(GlobalValue::SavedCoins(), 5);
  EXPECT_EQ(GlobalValue::LevelPass(), 9);
}

}  // namespace
}  // namespace rampart
