// Whole battles played by the autoplay pilot to victory and to defeat, and the result line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "content/autoplay.h"
#include "content/playing_scene.h"
#include "platform/core/scene.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

class AutoplayTest : public BattleTest {
 protected:
  AutoplayTest() {
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    ResetLevelTableCache();
    ResetAutoplay();
    SetAutoplayOutput([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~AutoplayTest() override {
    SetAutoplayOutput({});
    ResetAutoplay();
    ResetLevelTableCache();
  }

  void LoadPlaying() {
    SceneDefinition def = PlayingSceneDefinition();
    def.stages.push_back([](Scene& s) { AddAutoplay(s); });
    loop.Scenes().Register(def);
    loop.Scenes().LoadSceneNow("Playing");
    loop.Step();
  }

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
  const std::string line = AutoplayResultLine(r);
  EXPECT_EQ(line, R"({"result":"victory","level":4,"stars":2,"seconds":31.26,"enemiesReleased":9,)"
                  R"("enemiesKilled":8,"coins":350})");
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
  // A won battle is stored as reached, with its stars.
  EXPECT_EQ(GlobalValue::LevelPass() >= GetParam().level, won);
  if (won) {
    EXPECT_EQ(GlobalValue::LevelStar(GetParam().level), stars);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, AutoplayBattleTest,
                         ::testing::Values(Battle{1, "victory"}, Battle{36, "defeat"}),
                         [](const ::testing::TestParamInfo<Battle>& info) {
                           return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace rampart
