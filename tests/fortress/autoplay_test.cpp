// Whole battles played by the autoplay pilot to victory and to defeat, and the result line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/game_manager.h"
#include "content/autoplay.h"
#include "content/playing_scene.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"
#include "support/pilot_screen.h"

namespace rampart {
namespace {

class AutoplayTest : public BattleTest {
 protected:
  AutoplayTest() {
    loop.SetHooks(&pilot);
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    ResetLevelTableCache();
    ResetAutoplay();
    SetAutoplayOutput([this](std::string_view line) { lines.emplace_back(line); });
    // The game's own start seed, so a battle plays the same whichever tests ran before it.
    Random::Seed(RandomGenerator::kDefaultSeed);
  }
  ~AutoplayTest() override {
    loop.SetHooks(nullptr);
    SetAutoplayOutput({});
    ResetAutoplay();
    ResetLevelTableCache();
  }

  /// Loads the battle with its pilot; a pilot without hands only watches.
  void LoadPlaying(bool withHands = true) {
    SceneDefinition def = PlayingSceneDefinition();
    ScriptedInputBackend* hands = withHands ? &pilot.input : nullptr;
    def.stages.push_back([hands](Scene& s) { AddAutoplay(s, hands); });
    loop.Scenes().Register(def);
    loop.Scenes().LoadSceneNow("Playing");
    loop.Step();
  }

  testing::PilotScreen pilot;
  std::vector<std::string> lines;
};

TEST_F(AutoplayTest, TheResultLineIsOneLineOfJson) {
  AutoplayResult r;
  r.result = "victory";
  r.level = 4;
  r.stars = 2;
  r.seconds = 31.256;
  r.enemiesReleased = 9;
  r.enemiesKilled = 8;
  r.coins = 350;
  r.alliesSummoned = 5;
  r.manaSpent = 1250;
  const std::string line = AutoplayResultLine(r);
  EXPECT_EQ(line, R"({"result":"victory","level":4,"stars":2,"seconds":31.26,"enemiesReleased":9,)"
                  R"("enemiesKilled":8,"coins":350,"alliesSummoned":5,"manaSpent":1250})");
  EXPECT_TRUE(json_util::Parse(line).has_value());
}

struct Battle {
  int level;
  const char* result;
};

class AutoplayBattleTest : public AutoplayTest, public ::testing::WithParamInterface<Battle> {};

TEST_P(AutoplayBattleTest, ThePilotPlaysTheLevelToItsEnd) {
  GlobalValue::levelPlaying = GetParam().level;
  LoadPlaying();
  ASSERT_TRUE(loop.RunUntil([] { return AutoplayFinished(); }, 600.0));
  ASSERT_EQ(lines.size(), 1u);
  std::optional<json_util::Json> doc = json_util::Parse(lines[0]);
  ASSERT_TRUE(doc.has_value()) << lines[0];
  const bool won = std::string(GetParam().result) == "victory";
  EXPECT_EQ(json_util::GetString(*doc, "result", ""), GetParam().result) << lines[0];
  EXPECT_EQ(json_util::GetInt(*doc, "level", 0), GetParam().level);
  const int stars = json_util::GetInt(*doc, "stars", -1);
  EXPECT_EQ(stars > 0, won);
  EXPECT_LE(stars, 3);
  // The first enemy comes 6.1 s after the start at the earliest.
  EXPECT_GT(json_util::GetDouble(*doc, "seconds", 0.0), 6.0);
  const int released = json_util::GetInt(*doc, "enemiesReleased", -1);
  const int killed = json_util::GetInt(*doc, "enemiesKilled", -1);
  EXPECT_GT(released, 0);
  EXPECT_LE(killed, released);
  EXPECT_EQ(json_util::GetInt(*doc, "coins", -1), GlobalValue::SavedCoins());
  EXPECT_EQ(AutoplayExitStatus(), 0);
  // The pilot called allies through the summon buttons and paid for them.
  EXPECT_GT(json_util::GetInt(*doc, "alliesSummoned", 0), 0) << lines[0];
  EXPECT_GT(json_util::GetInt(*doc, "manaSpent", 0), 0) << lines[0];
  // A won battle is stored as reached, with its stars.
  EXPECT_EQ(GlobalValue::LevelPass() >= GetParam().level, won);
  if (won) {
    EXPECT_EQ(GlobalValue::LevelStar(GetParam().level), stars);
  }
}

double TimeScaleOnceRunning(Loop& loop) {
  loop.RunUntil(
      [] {
        return GameManager::Instance &&
               GameManager::Instance->State() == GameManager::GameState::Playing;
      },
      30.0);
  loop.RunFor(3.0);
  return Time::TimeScale();
}

TEST_F(AutoplayTest, ThePilotSpeedsTheGameUpThroughTheSpeedButton) {
  GlobalValue::levelPlaying = 1;
  LoadPlaying();
  EXPECT_FLOAT_EQ(TimeScaleOnceRunning(loop), 2.0f);
}

// The pilot reaches the game only through the input: without it nothing is tapped, the game
// keeps its speed and no ally comes out, though the battle still plays to its end (the archer
// shoots by himself).
TEST_F(AutoplayTest, APilotWithoutHandsChangesNothing) {
  GlobalValue::levelPlaying = 1;
  LoadPlaying(false);
  EXPECT_FLOAT_EQ(TimeScaleOnceRunning(loop), 1.0f);
  ASSERT_TRUE(loop.RunUntil([] { return AutoplayFinished(); }, 900.0));
  ASSERT_EQ(lines.size(), 1u);
  std::optional<json_util::Json> doc = json_util::Parse(lines[0]);
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(json_util::GetInt(*doc, "alliesSummoned", -1), 0);
  EXPECT_EQ(json_util::GetInt(*doc, "manaSpent", -1), 0);
  EXPECT_TRUE(log.ContainsFragment("the pilot has no input"));
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayBattleTest,
                         ::testing::Values(Battle{1, "victory"}, Battle{36, "defeat"}),
                         [](const ::testing::TestParamInfo<Battle>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace rampart
