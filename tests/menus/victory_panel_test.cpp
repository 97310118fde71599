// The victory panel: the star rule, stars one after another by the player fortress's health
// left, their sounds, the stored best result and the buttons (no "next" on the last level).
#include <gtest/gtest.h>

#include "battle/menu_victory.h"
#include "menus/menu_fixture.h"

namespace rampart {
namespace {

class VictoryTest : public MenuTest {
 protected:
  /// Starts the battle, leaves the player fortress at `fraction` of its health and wins.
  void WinWith(float fraction) {
    StartBattle();
    fortress().currentHealth = fortress().maxHealth * fraction;
    Mark();
    game().Victory();
  }
  int StarsShown() {
    return Shown("VictotyUI/Panel/Star1") + Shown("VictotyUI/Panel/Star2") +
           Shown("VictotyUI/Panel/Star3");
  }
  bool ButtonsShown() { return Shown("VictotyUI/Panel/Menu") && Shown("VictotyUI/Panel/Restart"); }
};

struct StarCase {
  float fraction;
  int stars;
};

// The health left (as a fraction of the fortress's health) and the stars it earns.
const StarCase kStarCases[] = {{1.0f, 3}, {0.81f, 3}, {0.8f, 2}, {0.51f, 2},
                               {0.5f, 1}, {0.01f, 1}, {0.0f, 0}};

class StarRule : public ::testing::TestWithParam<StarCase> {};

TEST_P(StarRule, StarsFollowTheHealthLeft) {
  const StarCase& c = GetParam();
  EXPECT_EQ(StarsForHealth(1000.0f * c.fraction, 1000.0f), c.stars);
}

INSTANTIATE_TEST_SUITE_P(Fractions, StarRule, ::testing::ValuesIn(kStarCases));

TEST(StarRuleEdges, NoHealthLeftOrNoneToLoseEarnsNothing) {
  struct Case {
    float current;
    float max;
  };
  for (const Case& c :
       {Case{-50.0f, 1000.0f}, Case{0.0f, 0.0f}, Case{500.0f, 0.0f}, Case{500.0f, -1000.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.current << " of " << c.max);
    EXPECT_EQ(StarsForHealth(c.current, c.max), 0);
  }
}

class StarThresholds : public VictoryTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarThresholds, StarsFollowTheHealthLeft) {
  const StarCase& c = GetParam();
  GlobalValue::levelPlaying = 2;
  WinWith(c.fraction);
  RunTo(6.0);
  EXPECT_EQ(StarsShown(), c.stars);
  EXPECT_EQ(game().levelStarGot, c.stars);
  EXPECT_EQ(GlobalValue::LevelStar(2), c.stars);
  EXPECT_EQ(audio().CountOneShots("soundVictoryPanel"), 1);
  EXPECT_EQ(audio().CountOneShots("soundStar1"), c.stars >= 1 ? 1 : 0);
  EXPECT_EQ(audio().CountOneShots("soundStar2"), c.stars >= 2 ? 1 : 0);
  EXPECT_EQ(audio().CountOneShots("soundStar3"), c.stars >= 3 ? 1 : 0);
  EXPECT_TRUE(ButtonsShown());
}

INSTANTIATE_TEST_SUITE_P(Fractions, StarThresholds, ::testing::ValuesIn(kStarCases));

TEST_F(VictoryTest, StarsComeOneAfterAnotherThenTheButtons) {
  WinWith(0.81f);
  // The panel opens 1.5 s after the end; each star follows 0.6 s after the one before.
  RunTo(2.0);
  EXPECT_TRUE(Shown("VictotyUI"));
  EXPECT_EQ(StarsShown(), 0);
  RunTo(2.2);
  EXPECT_TRUE(Shown("VictotyUI/Panel/Star1"));
  EXPECT_EQ(StarsShown(), 1);
  RunTo(2.8);
  EXPECT_TRUE(Shown("VictotyUI/Panel/Star2"));
  EXPECT_EQ(StarsShown(), 2);
  RunTo(3.4);
  EXPECT_EQ(StarsShown(), 3);
  EXPECT_FALSE(ButtonsShown());
  RunTo(3.8);
  EXPECT_FALSE(ButtonsShown());
  RunTo(3.9);
  EXPECT_TRUE(ButtonsShown());
}

TEST_F(VictoryTest, HealthIsReadAgainAtEachTest) {
  WinWith(0.9f);
  RunTo(1.8);
  ASSERT_TRUE(Shown("VictotyUI"));
  ASSERT_EQ(StarsShown(), 0);
  // A hit after the end of the battle, after the first test (as the panel opened) and before
  // the second (as the first star shows).
  fortress().currentHealth = fortress().maxHealth * 0.4f;
  RunTo(6.0);
  EXPECT_EQ(StarsShown(), 1);
  EXPECT_EQ(game().levelStarGot, 1);
}

struct RecordCase {
  int stored;
  float fraction;
  int kept;
};

class StoredRecord : public VictoryTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(StoredRecord, TheBestResultOfTheLevelIsKept) {
  const RecordCase& c = GetParam();
  GlobalValue::levelPlaying = 7;
  GlobalValue::LevelStar(7, c.stored);
  WinWith(c.fraction);
  RunTo(6.0);
  EXPECT_EQ(GlobalValue::LevelStar(7), c.kept);
  // Other levels are untouched.
  EXPECT_EQ(GlobalValue::LevelStar(6), 0);
  EXPECT_EQ(GlobalValue::LevelStar(8), 0);
}

INSTANTIATE_TEST_SUITE_P(Records, StoredRecord,
                         ::testing::Values(RecordCase{3, 0.3f, 3}, RecordCase{2, 0.3f, 2},
                                           RecordCase{1, 0.95f, 3}, RecordCase{0, 0.6f, 2}));

struct LastLevelCase {
  int level;
  int finish;
  bool next;
};

class NextButton : public VictoryTest, public ::testing::WithParamInterface<LastLevelCase> {};

TEST_P(NextButton, OfferedUnlessThisWasTheLastLevel) {
  const LastLevelCase& c = GetParam();
  GlobalValue::levelPlaying = c.level;
  GlobalValue::finishGameAtLevel = c.finish;
  WinWith(1.0f);
  RunTo(6.0);
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(Shown("VictotyUI/Panel/Next"), c.next);
}

INSTANTIATE_TEST_SUITE_P(Levels, NextButton,
                         ::testing::Values(LastLevelCase{35, 36, true},
                                           LastLevelCase{36, 36, false},
                                           LastLevelCase{1, 1, false}));

TEST_F(VictoryTest, NextButtonTapLoadsTheFollowingLevel) {
  GlobalValue::levelPlaying = 3;
  WinWith(1.0f);
  RunTo(6.0);
  Scene* before = &scene();
  Tap("VictotyUI/Panel/Next");
  EXPECT_EQ(GlobalValue::levelPlaying, 4);
  EXPECT_TRUE(Shown("LoadingUI"));
  RunFrames(4);
  EXPECT_NE(&scene(), before);
}

TEST_F(VictoryTest, AFailureShowsNoStarsAndStoresNothing) {
  GlobalValue::levelPlaying = 5;
  StartBattle();
  Mark();
  game().GameOver();
  RunTo(6.0);
  EXPECT_TRUE(Shown("FailUI"));
  EXPECT_FALSE(Shown("VictotyUI"));
  EXPECT_EQ(audio().CountOneShots("soundStar1"), 0);
  EXPECT_EQ(GlobalValue::LevelStar(5), 0);
}

}  // namespace
}  // namespace rampart
