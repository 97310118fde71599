// Whole battles from the shipped data: the battle scene of level 1 with the real units, played
// by the autoplay pilot to its end, and the same battle replayed with the same seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/level_enemy_manager.h"
#include "content/autoplay.h"
#include "content/playing_scene.h"
#include "defence/the_fortrest.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"
#include "support/pilot_screen.h"
#include "units/smart_enemy_grounded.h"

namespace rampart {
namespace {

class LevelScenarioTest : public ::testing::Test {
 protected:
  LevelScenarioTest() {
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    SetAutoplayOutput([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LevelScenarioTest() override {
    SetAutoplayOutput({});
    ResetAutoplay();
    ResetLevelTableCache();
    GlobalValue::ResetRunValues();
    Time::SetTimeScale(1.0f);
  }

  /// What one battle of `level` left behind, read just before its scene is unloaded.
  struct Played {
    std::string line;
    int released = 0;
    int realUnits = 0;
    int walkedTowardsTheWall = 0;
    int totalEnemy = 0;
  };

  /// Plays `level` in a fresh game (clock, saved data, level table, random numbers) until the
  /// pilot writes its line.
  Played Play(int level, uint64_t seed) {
    Played played;
    ScopedTestServices services;
    Services::SetData(std::make_unique<Resources>(DataDir()));
    GlobalValue::ResetRunValues();
    ResetAutoplay();
    ResetLevelTableCache();
    Time::SetTimeScale(1.0f);
    Random::Seed(seed);
    GlobalValue::levelPlaying = level;
    const size_t before = lines.size();

    testing::PilotScreen pilot;
    Loop loop;
    loop.SetHooks(&pilot);
    SceneDefinition def = PlayingSceneDefinition();
    def.stages.push_back([&pilot](Scene& s) { AddAutoplay(s, &pilot.input); });
    loop.Scenes().Register(def);
    loop.Scenes().LoadSceneNow("Playing");
    // Where each released enemy first stood, to see that it walked.
    std::vector<float> firstX;
    const bool done = loop.RunUntil(
        [&] {
          if (const LevelEnemyManager* spawner = LevelEnemyManager::Instance) {
            for (size_t i = firstX.size(); i < spawner->listEnemySpawned.size(); ++i) {
              const SceneNode* node = spawner->listEnemySpawned[i].Get();
              firstX.push_back(node ? node->Position().x : 0.0f);
            }
          }
          return AutoplayFinished();
        },
        600.0);
    EXPECT_TRUE(done);
    if (const LevelEnemyManager* spawner = LevelEnemyManager::Instance) {
      played.totalEnemy = spawner->totalEnemy;
      played.released = static_cast<int>(spawner->listEnemySpawned.size());
      for (size_t i = 0; i < spawner->listEnemySpawned.size(); ++i) {
        const SceneNode* node = spawner->listEnemySpawned[i].Get();
        if (!node || !node->GetScript<SmartEnemyGrounded>()) continue;
        ++played.realUnits;
        if (node->Position().x < firstX[i] - 0.5f) ++played.walkedTowardsTheWall;
      }
    }
    if (lines.size() == before + 1) played.line = lines.back();
    return played;
  }

  static std::string DataDir() {
    const char* dir = std::getenv("RAMPART_DATA");
    return dir && *dir ? dir : "data";
  }

  std::vector<std::string> lines;
};

TEST_F(LevelScenarioTest, LevelOneIsPlayedToItsEndWithTheRealUnits) {
  const Played played = Play(1, 1234);
  ASSERT_FALSE(played.line.empty());
  std::optional<json_util::Json> doc = json_util::Parse(played.line);
  ASSERT_TRUE(doc.has_value()) << played.line;
  EXPECT_EQ(json_util::GetString(*doc, "result", ""), "victory") << played.line;
  EXPECT_EQ(json_util::GetInt(*doc, "level", 0), 1);
  EXPECT_GE(json_util::GetInt(*doc, "stars", 0), 1);

  // Every enemy the level names came, as a walking unit of the roster, and walked.
  ASSERT_GT(played.totalEnemy, 0);
  EXPECT_EQ(json_util::GetInt(*doc, "enemiesReleased", -1), played.released);
  EXPECT_EQ(played.realUnits, played.released);
  EXPECT_EQ(played.walkedTowardsTheWall, played.released);
  EXPECT_LE(json_util::GetInt(*doc, "enemiesKilled", -1), played.released);
}

TEST_F(LevelScenarioTest, TheSameSeedAndDataReplayTheSameBattle) {
  const Played first = Play(1, 99);
  const Played second = Play(1, 99);
  ASSERT_FALSE(first.line.empty());
  EXPECT_EQ(first.line, second.line);
  EXPECT_EQ(first.released, second.released);
}

}  // namespace
}  // namespace rampart
