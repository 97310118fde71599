// The next-wave preview against a known wave table on exact frames: which wave it shows, the
// kinds and counts of that wave, and the whole seconds until its first enemy, as the release
// routine runs; and that its labels are written only when what they show changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/game_manager.h"
#include "battle/level_enemy_manager.h"
#include "battle/menu_manager.h"
#include "battle/next_wave_preview.h"
#include "battle/ui_ui.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

// Frames of 0.1f seconds: every pause below is a whole number of frames.
constexpr double kFrame = static_cast<double>(0.1f);

class NextWavePreviewTest : public BattleTest {
 protected:
  NextWavePreviewTest() { loop.SetHeadlessFrameTime(kFrame); }

  // wave 0: 2 s, then A×2 (wait 1, rate 1) and B×1 (wait 0, rate 0.5): A at 3.1 and 4.2, B at
  //         5.4 (a pause of 0 still takes a frame)
  // wave 1: 3 s, then B×2 (wait 1, rate 1) and A×1 (wait 0, rate 1): B at 10.0 and 11.1, A at 12.3
  // wave 2: 1 s and a group of no enemies (wait 0.5): nothing to preview
  // wave 3: 2 s, then A×1 (wait 0, rate 0): A at 17.0
  std::vector<EnemyWave> Table() const {
    return {
        {2.0f, {{1.0f, a_, 2, 1.0f}, {0.0f, b_, 1, 0.5f}}},
        {3.0f, {{1.0f, b_, 2, 1.0f}, {0.0f, a_, 1, 1.0f}}},
        {1.0f, {{0.5f, a_, 0, 1.0f}}},
        {2.0f, {{0.0f, a_, 1, 0.0f}}},
    };
  }

  void Build() {
    Load([this](Scene& s) {
      s.CreateNode("GameManager").AddScript<GameManager>();
      SceneNode& menu = s.CreateNode("Menu");
      s.CreateNode("HUD", &menu).AddScript<UI_UI>();
      menu.AddScript<MenuManager>();
      SceneNode& node = s.CreateNode("Spawner");
      spawner_ = node.AddScript<LevelEnemyManager>();
      spawner_->EnemyWaves = Table();
      SceneNode& holder = s.CreateNode("Preview");
      preview_ = holder.AddScript<NextWavePreview>();
      content_ = &s.CreateNode("Content", &holder);
      preview_->content = content_;
      countdown_ = s.CreateNode("Countdown", content_).AddScript<Text>();
      preview_->countdownTxt = countdown_;
      for (int i = 0; i < 3; ++i) {
        SceneNode& slot = s.CreateNode("Slot" + std::to_string(i), content_);
        counts_.push_back(slot.AddScript<Text>());
        preview_->slots.push_back({&slot, {}, counts_.back()});
      }
    });
  }

  // Runs until the battle has started (the menu's 1 s banner); the frame of IPlay is t = 0.
  void RunToStart() {
    for (int i = 0; i < 40 && !(GameManager::Instance &&
                                GameManager::Instance->State() == GameManager::GameState::Playing);
         ++i)
      loop.Step();
    ASSERT_EQ(GameManager::Instance->State(), GameManager::GameState::Playing);
    frame_ = 0;
  }
  // Runs to the frame at t seconds after the start.
  void RunTo(double t) {
    const int target = static_cast<int>(t / kFrame + 0.5);
    for (; frame_ < target; ++frame_)
      loop.Step();
  }

  TemplateRef a_ = MakeTemplate("A", [](SceneNode& root) { root.SetTag("Enemy"); });
  TemplateRef b_ = MakeTemplate("B", [](SceneNode& root) { root.SetTag("Enemy"); });
  LevelEnemyManager* spawner_ = nullptr;
  NextWavePreview* preview_ = nullptr;
  SceneNode* content_ = nullptr;
  Text* countdown_ = nullptr;
  std::vector<Text*> counts_;
  int frame_ = 0;
};

struct Expected {
  double t;     // seconds after the start
  int wave;     // the wave shown (-1: none)
  int seconds;  // the countdown shown
  std::vector<std::pair<std::string, int>> kinds;
};

TEST_F(NextWavePreviewTest, ShowsTheNextWavesKindsCountsAndCountdownOnExactFrames) {
  Build();
  RunToStart();
  // The countdown is counted from the pauses still to come, anew at each pause: a pause of 0
  // (one frame in fact) is corrected at the next one.
  const std::vector<Expected> table = {
      {0.0, 0, 4, {{"A", 2}, {"B", 1}}},  // 3.1 s to the first enemy
      {2.0, 0, 2, {{"A", 2}, {"B", 1}}},  // 1.1 s: rounds up
      {2.1, 0, 1, {{"A", 2}, {"B", 1}}},  // exactly 1 s left
      {3.0, 0, 1, {{"A", 2}, {"B", 1}}},  // 0.1 s left
      {3.1, 1, 7, {{"B", 2}, {"A", 1}}},  // wave 0 begins: wave 1 due in 6.8 s
      {5.4, 1, 5, {{"B", 2}, {"A", 1}}},  // 4.6 s, to 10.0
      {8.9, 1, 2, {{"B", 2}, {"A", 1}}},  // 1.1 s
      {9.0, 1, 1, {{"B", 2}, {"A", 1}}},  // exactly 1 s
      {9.9, 1, 1, {{"B", 2}, {"A", 1}}},  // 0.1 s
      {10.0, 3, 7, {{"A", 1}}},           // wave 2 has no enemies: wave 3 is next
      {15.0, 3, 2, {{"A", 1}}},           // 1.9 s
      {16.9, 3, 1, {{"A", 1}}},           // 0.1 s
      {17.0, -1, -1, {}},                 // nothing left to come
  };
  for (const Expected& e : table) {
    RunTo(e.t);
    SCOPED_TRACE("t = " + std::to_string(e.t));
    EXPECT_EQ(spawner_->NextWaveIndex(), e.wave);
    EXPECT_EQ(preview_->ShownWave(), e.wave);
    EXPECT_EQ(content_->ActiveSelf(), e.wave >= 0);
    if (e.wave < 0) continue;
    EXPECT_EQ(preview_->ShownSeconds(), e.seconds);
    EXPECT_EQ(countdown_->text, std::to_string(e.seconds) + "s");
    ASSERT_EQ(preview_->ShownKinds().size(), e.kinds.size());
    for (size_t i = 0; i < e.kinds.size(); ++i) {
      EXPECT_EQ(preview_->ShownKinds()[i].kind->Name(), e.kinds[i].first);
      EXPECT_EQ(preview_->ShownKinds()[i].count, e.kinds[i].second);
      EXPECT_TRUE(counts_[i]->Node().ActiveSelf());
      EXPECT_EQ(counts_[i]->text, "x" + std::to_string(e.kinds[i].second));
    }
    for (size_t i = e.kinds.size(); i < counts_.size(); ++i)
      EXPECT_FALSE(counts_[i]->Node().ActiveSelf()) << "slot " << i;
  }
}

TEST_F(NextWavePreviewTest, WritesTheCountdownOnlyWhenItsWholeSecondChanges) {
  Build();
  RunToStart();
  // A marker in the label survives every frame of the same whole second.
  RunTo(0.5);  // 2.6 s left: "3s"
  ASSERT_EQ(countdown_->text, "3s");
  countdown_->text = "marker";
  RunTo(1.0);  // 2.1 s left: still 3
  EXPECT_EQ(countdown_->text, "marker");
  RunTo(1.2);  // 1.9 s left: 2
  EXPECT_EQ(countdown_->text, "2s");
}

TEST_F(NextWavePreviewTest, AVictoryEndsThePreviewAndPausesStopTheCountdown) {
  Build();
  RunToStart();
  RunTo(1.0);
  EXPECT_EQ(preview_->ShownSeconds(), 3);  // 2.1 s left
  Time::SetTimeScale(0.0f);
  for (int i = 0; i < 30; ++i)
    loop.Step();
  EXPECT_NEAR(spawner_->SecondsToNextWave(), 2.1, 1e-4);
  Time::SetTimeScale(1.0f);
  spawner_->ISuccess();
  loop.Step();
  EXPECT_EQ(spawner_->NextWaveIndex(), -1);
  EXPECT_EQ(preview_->ShownWave(), -1);
  EXPECT_FALSE(content_->ActiveSelf());
}

TEST(NextWavePreviewKinds, GroupsOfOneKindAddUpAndEmptyGroupsAreLeftOut) {
  TemplateRef a = MakeTemplate("A", [](SceneNode&) {});
  TemplateRef b = MakeTemplate("B", [](SceneNode&) {});
  const EnemyWave wave{1.0f,
                       {{0.0f, b, 2, 1.0f},
                        {0.0f, nullptr, 3, 1.0f},
                        {0.0f, a, 0, 1.0f},
                        {0.0f, a, 1, 1.0f},
                        {0.0f, b, 4, 1.0f}}};
  const auto kinds = NextWavePreview::KindsOf(wave);
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].kind, b);
  EXPECT_EQ(kinds[0].count, 6);
  EXPECT_EQ(kinds[1].kind, a);
  EXPECT_EQ(kinds[1].count, 1);
  EXPECT_EQ(NextWavePreview::WholeSeconds(0.0f), 0);
  EXPECT_EQ(NextWavePreview::WholeSeconds(0.05f), 1);
  EXPECT_EQ(NextWavePreview::WholeSeconds(1.00001f), 1);
  EXPECT_EQ(NextWavePreview::WholeSeconds(-3.0f), 0);
}

}  // namespace
}  // namespace rampart
