// The battle's statistics: a short scripted battle counted hit by hit (kills told apart by the
// attacker, overkill not counted, nothing after the end), shown on the victory panel and added
// to the campaign's totals; and the totals and best times surviving a restart of the game (a
// save file reopened), with a save from before the statistics reading as zeros.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/battle_statistics.h"
#include "battle/battle_statistics_panel.h"
#include "battle/campaign_statistics.h"
#include "combat/weapon_effect.h"
#include "menus/menu_fixture.h"
#include "platform/base/random.h"
#include "platform/store/memory_settings_store.h"
#include "platform/store/sqlite_settings_store.h"
#include "platform/ui/text.h"
#include "support/save_file_probe.h"
#include "units/enemy.h"

namespace rampart {
namespace {

void BuildStatisticsBattle(Scene& scene) {
  BuildBattleCore(scene);
  scene.CreateNode("BattleStatistics").AddScript<BattleStatistics>();
  auto* enemyFortress = scene.CreateNode("EnemyFortress").AddScript<TheFortrest>();
  enemyFortress->healthCharacter = HEALTH_CHARACTER::ENEMY;
  enemyFortress->fortrestLevels = {FortrestLevel{600.0f, {Sprite{}}}};
  SceneNode& archer = scene.CreateNode("Archer");
  archer.SetTag("Player");
  scene.CreateNode("Bow", &archer);
  BattleStatistics::RegisterArcher(archer);
  SceneNode& ally = scene.CreateNode("Ally");
  ally.SetTag("Player");
  ally.AddScript<Enemy>()->health = 100;
  for (int i = 1; i <= 4; ++i) {
    SceneNode& enemy = scene.CreateNode("Enemy" + std::to_string(i));
    enemy.SetTag("Enemy");
    enemy.AddScript<Enemy>()->health = i == 2 ? 50 : i == 3 ? 30 : 100;
  }
}

class BattleStatisticsTest : public MenuTest {
 protected:
  BattleStatisticsTest() {
    harness.loop.Scenes().Register({"Stats", 3, {BuildStatisticsBattle, [this](Scene& s) {
                                                   AddBattleMenus(s);
                                                   GameManager* manager =
                                                       s.FindScript<GameManager>(true);
                                                   if (manager)
                                                     manager->storeProgress = storeProgress;
                                                 }}});
    Random::Seed(7);
  }
  void StartStatsBattle() {
    harness.loop.Scenes().LoadSceneNow("Stats");
    harness.Step(1);
    Mark();
    RunTo(1.1);
    ASSERT_EQ(game().State(), GameManager::GameState::Playing);
    // The battle began a frame or more before this moment (when the banner's second ended).
    lead = BattleStatistics::Instance->Totals().seconds;
    ASSERT_GT(lead, 0.0f);
    Mark();
  }
  Enemy& Unit(const std::string& name) { return *scene().FindNode(name)->GetScript<Enemy>(); }
  SceneNode* Node(const std::string& name) { return scene().FindNode(name, true); }
  TheFortrest& Fortress(HEALTH_CHARACTER side) {
    for (TheFortrest* f : scene().FindScripts<TheFortrest>())
      if (f->healthCharacter == side) return *f;
    return *scene().FindScript<TheFortrest>();
  }
  void Hit(const std::string& target, float damage, SceneNode* by,
           const WeaponEffect* effect = nullptr) {
    Unit(target).TakeDamage(damage, {}, {}, by, BODYPART::NONE, effect);
  }
  /// Plays the scripted battle up to the victory (10 s of fighting).
  void PlayScriptedVictory() {
    StartStatsBattle();
    SceneNode* bow = Node("Bow");
    SceneNode* ally = Node("Ally");
    Hit("Enemy1", 40.0f, bow);
    Hit("Enemy1", 80.0f, bow);  // 60 left: the kill counts 60, not 80
    Hit("Enemy2", 50.0f, ally);
    {
      const BattleStatistics::EffectDamageScope blast;  // a grenade, thrown by the ally
      Hit("Enemy3", 45.0f, ally);
    }
    WeaponEffect poison;
    poison.effectType = WEAPON_EFFECT::POISON;
    poison.poisonDamagePerSec = 100.0f;
    poison.poisonTime = 3.0f;
    Hit("Enemy4", 10.0f, bow, &poison);  // the ticks (80 … 90 each) kill it at the second
    Hit("Ally", 25.0f, Node("Enemy4"));
    GlobalValue::SavedCoins(GlobalValue::SavedCoins() + 30);
    GlobalValue::SavedCoins(GlobalValue::SavedCoins() - 5);  // spending is not earning
    BattleStatistics::AllySummoned();
    Fortress(HEALTH_CHARACTER::PLAYER).TakeDamage(150.0f, {}, {}, nullptr);
    RunTo(10.0);
    Fortress(HEALTH_CHARACTER::ENEMY).TakeDamage(1000.0f, {}, {}, bow);  // 600 counted; victory
    ASSERT_EQ(game().State(), GameManager::GameState::Success);
  }

  float lead = 0.0f;          // seconds of battle before the test's clock was marked
  bool storeProgress = true;  // what the battle's GameManager is set to when it is built
};

TEST_F(BattleStatisticsTest, AScriptedBattleIsCountedShownAndAddedToTheTotals) {
  GlobalValue::levelPlaying = 4;
  PlayScriptedVictory();
  // After the end nothing more counts.
  Hit("Ally", 10.0f, Node("Enemy1"));
  GlobalValue::SavedCoins(GlobalValue::SavedCoins() + 100);

  const BattleTotals t = BattleStatistics::Instance->Totals();
  EXPECT_NEAR(t.seconds, 10.0f + lead, 1e-3f);
  EXPECT_EQ(t.killsByArcher, 1);
  EXPECT_EQ(t.killsByAllies, 1);
  EXPECT_EQ(t.killsByEffects, 2);  // the blast and the poison
  EXPECT_DOUBLE_EQ(t.damageDealt, 100.0 + 50.0 + 30.0 + 100.0 + 600.0);
  EXPECT_DOUBLE_EQ(t.damageTaken, 25.0 + 150.0);
  EXPECT_EQ(t.coinsEarned, 30);
  EXPECT_EQ(t.alliesSummoned, 1);

  // The victory panel shows them once it is up.
  RunTo(13.0);
  auto* panel = scene().FindScript<BattleStatisticsPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->timeTxt->text, "0:10");
  EXPECT_EQ(panel->killsArcherTxt->text, "1");
  EXPECT_EQ(panel->killsEffectsTxt->text, "2");
  EXPECT_EQ(panel->damageDealtTxt->text, "880");
  EXPECT_EQ(panel->damageTakenTxt->text, "175");
  EXPECT_EQ(panel->coinsTxt->text, "30");
  EXPECT_TRUE(panel->Node().ActiveInScene());

  const CampaignTotals c = CampaignStatistics::Load();
  EXPECT_EQ(c.battles, 1);
  EXPECT_EQ(c.victories, 1);
  EXPECT_EQ(c.defeats, 0);
  EXPECT_EQ(c.killsByArcher, 1);
  EXPECT_EQ(c.killsByAllies, 1);
  EXPECT_EQ(c.killsByEffects, 2);
  EXPECT_EQ(c.damageDealt, 880);
  EXPECT_EQ(c.damageTaken, 175);
  EXPECT_EQ(c.coinsEarned, 30);
  EXPECT_EQ(c.alliesSummoned, 1);
  EXPECT_NEAR(CampaignStatistics::BestTime(4), t.seconds, 1e-3f);
  EXPECT_EQ(CampaignStatistics::BestTime(3), 0.0f);
}

// The tutorial's battle does not count for the progress: its panel shows its figures, and
// the campaign's totals and the level's best time stay as they were.
TEST_F(BattleStatisticsTest, ABattleThatStoresNoProgressLeavesTheTotalsAlone) {
  GlobalValue::levelPlaying = 1;
  storeProgress = false;
  PlayScriptedVictory();
  RunTo(13.0);
  auto* panel = scene().FindScript<BattleStatisticsPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->timeTxt->text, "0:10");
  const CampaignTotals c = CampaignStatistics::Load();
  EXPECT_EQ(c.battles, 0);
  EXPECT_EQ(c.victories, 0);
  EXPECT_EQ(c.coinsEarned, 0);
  EXPECT_EQ(CampaignStatistics::BestTime(1), 0.0f);
}

TEST_F(BattleStatisticsTest, KillCausesFollowTheAttacker) {
  StartStatsBattle();
  SceneNode* archer = Node("Archer");
  SceneNode* ally = Node("Ally");
  SceneNode* enemy = Node("Enemy1");
  struct Case {
    const SceneNode* instigator;
    bool byEffect;
    KillCause cause;
  } cases[] = {
      {archer, false, KillCause::kArcher}, {Node("Bow"), false, KillCause::kArcher},
      {ally, false, KillCause::kAlly},     {nullptr, false, KillCause::kEffect},
      {archer, true, KillCause::kEffect},  {enemy, false, KillCause::kEffect},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BattleStatistics::CauseOf(c.instigator, c.byEffect), c.cause);
}

class StatisticsSaveTest : public BattleStatisticsTest {
 protected:
  /// The game ends and starts again on the same file.
  void RestartGame() {
    harness.loop.Scenes().LoadSceneNow("Menu");
    harness.Step(1);
    Services::SetStore(std::make_unique<MemorySettingsStore>());
    Services::SetStore(std::make_unique<SqliteSettingsStore>(save.Path().string()));
  }
  testing::ScopedSaveFile save;
};

TEST_F(StatisticsSaveTest, TotalsAndBestTimesSurviveARestart) {
  GlobalValue::levelPlaying = 2;
  PlayScriptedVictory();
  const float won = 10.0f + lead;
  RunTo(16.0);
  RestartGame();
  CampaignTotals c = CampaignStatistics::Load();
  EXPECT_EQ(c.battles, 1);
  EXPECT_EQ(c.victories, 1);
  EXPECT_EQ(c.damageDealt, 880);
  EXPECT_EQ(c.coinsEarned, 30);
  EXPECT_NEAR(c.seconds, won, 1e-3f);
  EXPECT_NEAR(CampaignStatistics::BestTime(2), won, 1e-3f);
  EXPECT_EQ(GlobalValue::LevelStar(2), 3);

  // A lost battle on the same level adds to the totals and leaves the best time alone.
  StartStatsBattle();
  Hit("Enemy2", 50.0f, Node("Ally"));
  RunTo(3.0);
  Fortress(HEALTH_CHARACTER::PLAYER).TakeDamage(5000.0f, {}, {}, nullptr);
  ASSERT_EQ(game().State(), GameManager::GameState::GameOver);
  RestartGame();
  c = CampaignStatistics::Load();
  EXPECT_EQ(c.battles, 2);
  EXPECT_EQ(c.victories, 1);
  EXPECT_EQ(c.defeats, 1);
  EXPECT_EQ(c.killsByAllies, 2);
  EXPECT_EQ(c.damageTaken, 175 + 1000);
  EXPECT_NEAR(c.seconds, won + 3.0f + lead, 1e-3f);
  EXPECT_NEAR(CampaignStatistics::BestTime(2), won, 1e-3f);
}

TEST_F(StatisticsSaveTest, ASaveFromBeforeTheStatisticsReadsAsZeros) {
  GlobalValue::SavedCoins(120);
  GlobalValue::LevelStar(1, 2);
  RestartGame();
  const CampaignTotals c = CampaignStatistics::Load();
  EXPECT_EQ(c.battles, 0);
  EXPECT_EQ(c.killsByArcher, 0);
  EXPECT_EQ(c.damageDealt, 0);
  EXPECT_EQ(c.seconds, 0.0f);
  EXPECT_EQ(CampaignStatistics::BestTime(1), 0.0f);
  EXPECT_EQ(GlobalValue::SavedCoins(), 120);
}

}  // namespace
}  // namespace rampart
