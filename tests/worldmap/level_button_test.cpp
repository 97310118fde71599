// The level buttons of the world map: how each shows itself from the saved progress (locked,
// next, passed with its stars, hidden), and what damaged or unusual progress does to them.
#include <limits>

#include "frontend/map_scene_loader.h"
#include "map_fixture.h"

namespace rampart {
namespace {

using Look = Level::LevelLook;

// A rule written as level <= levelPass + 1 would overflow when the level reached is the largest
// int. Level 1 is open and next even for a negative level reached, while level 2 is then locked.
TEST(LevelUnlockRule, TakesTheLevelReachedAsSavedWithoutOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int level;
    int levelPass;
    bool isUnlock;
    bool unlocked;
    bool next;
  };
  const Case cases[] = {
      {1, 0, false, true, true},      {2, 0, false, false, false},
      {2, 0, true, true, false},      {12, 11, false, true, true},
      {12, 12, false, true, false},   {13, 11, false, false, false},
      {1, -7, false, true, true},     {2, -7, false, false, false},
      {36, kMax, false, true, false}, {kMax, kMax, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", reached " << c.levelPass);
    // The button's own flag opens a level without making it the next one: level 2 with nothing
    // passed and the flag set is unlocked, but next stays false.
    EXPECT_EQ(Level::IsUnlocked(c.level, c.levelPass, c.isUnlock), c.unlocked);
    EXPECT_EQ(Level::IsNext(c.level, c.levelPass), c.next);
  }
}

// The percent is cut off, not rounded: 0.6 / 0.9 is 0.667 and reads 66%. Progress outside the
// range is held to the ends, so 1.0 gives a full bar rather than 1.11 and -0.5 an empty one.
TEST(MapLoadingDisplay, TheBarIsTheProgressOverNineTenthsAndTheTextItsWholePercent) {
  struct Case {
    float progress;
    float bar;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, 0.0f, "0%"},
      {0.6f, 0.6f / 0.9f, "66%"},
      {0.9f * 2.0f / 3.0f, 2.0f / 3.0f, "66%"},
      // The last of three stages as the scene manager computes it, a hair below 0.9.
      {0.9f * 3.0f / 3.0f, 1.0f, "100%"},
      {1.0f, 1.0f, "100%"},
      {-0.5f, 0.0f, "0%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    EXPECT_FLOAT_EQ(MapSceneLoader::BarValue(c.progress), c.bar);
    // The third stage is the delicate case: a value a hair under 0.9 must read 100%, where cutting
    // off alone could show 99%.
    EXPECT_EQ(MapSceneLoader::PercentText(c.progress), c.text);
  }
}

// Adds nothing to the base fixture and only gives these tests their own suite name. Progress and
// level tables have to be in place before Open, whose second frame sets up the buttons.
class LevelButtonTest : public WorldMapTest {};

TEST_F(LevelButtonTest, WithoutProgressOnlyLevelOneIsOpenAndTheRestAreLocked) {
  Open();
  Level& first = LevelButton(1);
  EXPECT_EQ(first.Look(), Look::Next);
  EXPECT_TRUE(Shown(first.imgOpen));
  EXPECT_FALSE(Shown(first.imgLock));
  EXPECT_FALSE(Shown(first.starGroup));
  EXPECT_TRUE(Tappable(1));
  // With zero levels passed only level 1 is next, so each later button must show its lock, keep
  // its number and refuse taps.
  for (int n = 2; n <= kMapLevelButtons; ++n) {
    SCOPED_TRACE(n);
    Level& level = LevelButton(n);
    EXPECT_EQ(level.Look(), Look::Locked);
    EXPECT_TRUE(Shown(level.imgLock));
    EXPECT_FALSE(Shown(level.imgOpen) || Shown(level.imgPass) || Shown(level.starGroup));
    EXPECT_FALSE(Shown(level.star1) || Shown(level.star2) || Shown(level.star3));
    EXPECT_FALSE(Tappable(n));
    EXPECT_EQ(level.numberTxt->text, std::to_string(n));
  }
  // Positions count pages from 0, so 0 is the page of world 1.
  EXPECT_EQ(map().CurrentPos(), 0);
}

TEST_F(LevelButtonTest, PassedLevelsShowTheirStoredStarsClampedToThree) {
  // Stored stars of levels 1 … 12; -1 and 5 come from a damaged save.
  Progress(12, {3, 2, 1, 0, 3, 2, 1, 3, -1, 5, 2, 3});
  Open();
  // Only the damaged entries differ from the stored ones: -1 for level 9 becomes 0 and 5 for level
  // 10 becomes 3.
  const int expected[] = {3, 2, 1, 0, 3, 2, 1, 3, 0, 3, 2, 3};
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    Level& level = LevelButton(n);
    EXPECT_EQ(level.Look(), Look::Passed);
    EXPECT_TRUE(Shown(level.imgPass));
    EXPECT_TRUE(Shown(level.starGroup));
    EXPECT_FALSE(Shown(level.imgLock) || Shown(level.imgOpen));
    const int stars = expected[n - 1];
    EXPECT_EQ(level.StarsShown(), stars);
    // A star shows when the count is at least its own number: with 2 stars, 2 > 0 and 2 > 1 light
    // the first two, and 2 > 2 leaves the third dark.
    EXPECT_EQ(Shown(level.star1), stars > 0);
    EXPECT_EQ(Shown(level.star2), stars > 1);
    EXPECT_EQ(Shown(level.star3), stars > 2);
    EXPECT_TRUE(Tappable(n));
  }
  // The next level may lie in another world: 13 is the first level of world 2.
  EXPECT_EQ(LevelButton(13).Look(), Look::Next);
  EXPECT_EQ(LevelButton(14).Look(), Look::Locked);
  // Drawing clamps; the save itself is left as it was.
  EXPECT_EQ(GlobalValue::LevelStar(9), -1);
  EXPECT_EQ(GlobalValue::LevelStar(10), 5);
}

TEST_F(LevelButtonTest, EveryLevelPassedLeavesNoNextLevel) {
  Progress(kMapLevelButtons);
  Open();
  for (int n = 1; n <= kMapLevelButtons; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(LevelButton(n).Look(), Look::Passed);
  }
  // With no next level to open on, the map falls back to its first page.
  EXPECT_EQ(map().CurrentPos(), 0);
}

TEST_F(LevelButtonTest, AnUnlockedButtonAboveTheProgressShowsAsPassedWithoutStars) {
  Progress(3);
  // Open would run both frames at once. The scene is loaded by hand here because the flag must be
  // set after the map's first frame and before the second, in which the buttons set themselves up.
  ASSERT_TRUE(harness.loop.Scenes().LoadSceneNow(kWorldMapSceneName));
  harness.Step(1);
  LevelButton(20).isUnlock = true;
  harness.Step(1);
  Level& level = LevelButton(20);
  // Level 20 is far above the 3 levels passed, so the flag alone gives it this look; no stars were
  // stored for it, so the star group shows empty.
  EXPECT_EQ(level.Look(), Look::Passed);
  EXPECT_TRUE(Shown(level.imgPass));
  EXPECT_TRUE(Shown(level.starGroup));
  EXPECT_FALSE(Shown(level.star1) || Shown(level.star2) || Shown(level.star3));
  EXPECT_TRUE(Tappable(20));
  // It is not the next level: the map still opens on the world of level 4.
  EXPECT_EQ(LevelButton(4).Look(), Look::Next);
  EXPECT_EQ(map().CurrentPos(), 0);
}

TEST_F(LevelButtonTest, AShortTableHidesTheButtonsOfLevelsItDoesNotDefine) {
  ScratchFolder data;
  data.Write("levels/levels.json", LevelTableText(10));
  // Replacing the data also drops the cached level table; without that, a table read earlier could
  // still be in use when the map opens.
  UseData(data.Path().string());
  Progress(4);
  Open();
  EXPECT_EQ(GlobalValue::finishGameAtLevel, 10);
  for (int n = 1; n <= kMapLevelButtons; ++n) {
    SCOPED_TRACE(n);
    // The buttons are switched off, not removed: all of them can still be looked up, and level 11
    // reports the Hidden look.
    EXPECT_EQ(LevelButton(n).Node().ActiveInScene(), n <= 10);
  }
  EXPECT_EQ(LevelButton(5).Look(), Look::Next);
  EXPECT_EQ(LevelButton(11).Look(), Look::Hidden);
  // No trail leads past the last level: nine gaps on the page, three marks each.
  EXPECT_EQ(Node("BlockLevel/World1/Trail")->ChildCount(), 9 * 3);
  // All ten levels fall in world 1, so the second page has no pair of neighbouring levels to join.
  EXPECT_EQ(Node("BlockLevel/World2/Trail")->ChildCount(), 0);
}

TEST_F(LevelButtonTest, ALongerTableShowsEveryButtonOfTheMap) {
  ScratchFolder data;
  data.Write("levels/levels.json", LevelTableText(40));
  // At twelve levels to a world, levels 37 to 40 land in a fourth world, which the map has no
  // buttons for.
  UseData(data.Path().string());
  Progress(36);
  Open();
  EXPECT_EQ(GlobalValue::finishGameAtLevel, 40);
  for (int n = 1; n <= kMapLevelButtons; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(LevelButton(n).Look(), Look::Passed);
  }
  // Level 37 has no button: nothing is the next level, and the map opens on its first page.
  EXPECT_EQ(map().CurrentPos(), 0);
}

TEST_F(LevelButtonTest, ALevelReachedFarAboveTheTableShowsAllPassedAndKeepsTheSave) {
  // The largest int is the worst case for any rule that adds one to the level reached. Only two
  // stars are stored, which must still be read normally.
  Progress(std::numeric_limits<int>::max(), {2, 3});
  Open();
  for (int n = 1; n <= kMapLevelButtons; ++n)
    EXPECT_EQ(LevelButton(n).Look(), Look::Passed) << n;
  EXPECT_EQ(LevelButton(1).StarsShown(), 2);
  EXPECT_EQ(map().CurrentPos(), 0);
  // The level reached is not cut down to the table's size in the save, so a longer table later
  // would still find it.
  EXPECT_EQ(GlobalValue::LevelPass(), std::numeric_limits<int>::max());
  EXPECT_EQ(GlobalValue::LevelStar(2), 3);
}

TEST_F(LevelButtonTest, ANegativeLevelReachedStillOpensLevelOne) {
  Progress(-40);
  Open();
  EXPECT_EQ(LevelButton(1).Look(), Look::Next);
  EXPECT_EQ(LevelButton(2).Look(), Look::Locked);
  // The negative value is only treated as no progress when drawing; opening the map does not write
  // a corrected one.
  EXPECT_EQ(GlobalValue::LevelPass(), -40);
}

TEST_F(LevelButtonTest, TappingALevelStoresItAndLoadsTheBattleBehindTheLoadingScreen) {
  Progress(12);
  Open();
  SceneNode* loading = scene().FindNode("Loading", true);
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->ActiveSelf());
  // The tap runs one frame, enough to store the level, play the click and show the loading screen;
  // the load finishes in the frames stepped further down.
  Tap(LevelButton(13).Node());
  EXPECT_EQ(GlobalValue::levelPlaying, 13);
  // Open clears the recorded sounds, so the one click counted belongs to this tap.
  EXPECT_EQ(audio().CountOneShots("soundClick"), 1);
  EXPECT_TRUE(loading->ActiveInScene());
  harness.Step(4);
  EXPECT_EQ(scene().Name(), "Playing");
}

TEST_F(LevelButtonTest, ALockedLevelIgnoresATap) {
  Open();
  Tap(LevelButton(2).Node());
  // 1 is the value left by the fixture's reset, so the tap on level 2 has stored nothing.
  EXPECT_EQ(GlobalValue::levelPlaying, 1);
  EXPECT_EQ(audio().CountOneShots("soundClick"), 0);
  // The same four frames are enough for an open level to reach the battle, so still being on the
  // map means that no load was started.
  harness.Step(4);
  EXPECT_EQ(scene().Name(), kWorldMapSceneName);
}

}  // namespace
}  // namespace rampart
