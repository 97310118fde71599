// The wave spawner on the headless loop: the ground test, the count, the release schedule with
// its exact pauses and the wave bar, what the battle's endings do to it, and its failure paths.
#include <gtest/gtest.h>

#include <vector>

#include "battle/battle_fixture.h"
#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/level_enemy_manager.h"
#include "battle/menu_manager.h"
#include "battle/ui_ui.h"
#include "content/battle_layers.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"

namespace rampart {
namespace {

// Frames of 0.1f seconds: every pause of the schedules below is a whole number of frames (the
// float pauses 0.1f, 1 and 3 end exactly on, or within a rounding error after, a frame), so a
// release that is due at t happens in the frame at t.
constexpr double kFrame = static_cast<double>(0.1f);
constexpr double kExact = 1e-6;
constexpr float kGroundTop = -1.0f;
const Vec3 kSpawnerAt{5.0f, 2.0f, 0.0f};

// Records when the battle started (IPlay), in scaled and unscaled time.
class StartProbe : public Script, public IListener {
 public:
  void IPlay() override {
    if (started) return;
    started = true;
    at = Time::ElapsedTimePrecise();
    realAt = Time::UnscaledElapsedTime();
  }

  bool started = false;
  double at = 0.0;
  double realAt = 0.0;
};

struct Release {
  double at;      // scaled seconds since the battle started
  double realAt;  // unscaled seconds since the battle started
  float bar;      // the wave bar's target after the release
};

class SpawnerTest : public BattleTest {
 protected:
  SpawnerTest() { loop.SetHeadlessFrameTime(kFrame); }

  // A battle scene: controller, ground slab on the ground layer, the menu with its HUD (it starts
  // the battle after its 1 s banner), a start probe and the spawner with `waves`.
  void Build(std::vector<EnemyWave> waves, bool withGround = true, bool withMenu = true) {
    Load([this, waves, withGround, withMenu](Scene& s) {
      auto* manager = s.CreateNode("GameManager").AddScript<GameManager>();
      manager->layerGround = LayerBit(kLayerGround);
      if (withGround) {
        SceneNode& ground = s.CreateNode("Ground");
        ground.SetLayer(kLayerGround);
        ground.SetPosition({0.0f, kGroundTop - 1.0f, 0.0f});
        ground.AddScript<BoxCollider2D>(Vec2{40.0f, 2.0f});
      }
      if (withMenu) {
        SceneNode& menu = s.CreateNode("Menu");
        s.CreateNode("HUD", &menu).AddScript<UI_UI>();
        menu.AddScript<MenuManager>();
      }
      probe_ = s.CreateNode("Probe").AddScript<StartProbe>();
      SceneNode& node = s.CreateNode("Spawner");
      node.SetPosition(kSpawnerAt);
      spawner_ = node.AddScript<LevelEnemyManager>();
      spawner_->spawnPosition = {-3.0f, 7.0f};
      spawner_->EnemyWaves = waves;
    });
  }

  // One group of `count` enemies of the test template.
  EnemyWave Wave(float waveWait, float groupWait, int count, float rate) {
    EnemyWave wave;
    wave.wait = waveWait;
    wave.enemySpawns.push_back({groupWait, enemy_, count, rate});
    return wave;
  }

  // Runs the loop and notes every release with its time and the bar's target.
  void RunRecording(double seconds) {
    const int frames = static_cast<int>(seconds / loop.HeadlessFrameTime() + 0.5);
    for (int i = 0; i < frames; ++i) {
      loop.Step();
      while (recorded_ < spawner_->listEnemySpawned.size()) {
        ++recorded_;
        releases.push_back({Time::ElapsedTimePrecise() - probe_->at,
                            Time::UnscaledElapsedTime() - probe_->realAt, WaveBar()});
      }
    }
  }

  float WaveBar() const {
    return MenuManager::Instance && MenuManager::Instance->HudControl()
               ? MenuManager::Instance->HudControl()->WaveTarget()
               : -1.0f;
  }
  int ActiveEnemies() const {
    int n = 0;
    for (const NodeRef& e : spawner_->listEnemySpawned)
      n += e.Get() && e.Get()->ActiveInScene();
    return n;
  }

  TemplateRef enemy_ = MakeTemplate("Walker", [](SceneNode& root) { root.SetTag("Enemy"); });
  LevelEnemyManager* spawner_ = nullptr;
  StartProbe* probe_ = nullptr;
  std::vector<Release> releases;
  size_t recorded_ = 0;
};

TEST_F(SpawnerTest, ReleasesOnTheExactScheduleAndFillsTheWaveBar) {
  Build({Wave(3.0f, 3.0f, 5, 1.0f)});
  loop.Step();
  // The scene's first frame: its scripts start, the menu's banner goes up.
  const double opened = Time::ElapsedTimePrecise();
  // Preparation on the first frame: the ground point below and the count.
  EXPECT_EQ(spawner_->totalEnemy, 5);
  EXPECT_EQ(spawner_->currentSpawn, 0);
  EXPECT_FLOAT_EQ(spawner_->spawnPosition.x, kSpawnerAt.x);
  EXPECT_FLOAT_EQ(spawner_->spawnPosition.y, kGroundTop);

  RunRecording(13.0);
  // The menu started the battle after its 1 s banner.
  ASSERT_TRUE(probe_->started);
  EXPECT_NEAR(probe_->at - opened, 1.0, kExact);
  ASSERT_EQ(releases.size(), 5u);
  const double due[] = {6.1, 7.2, 8.3, 9.4, 10.5};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(releases[i].at, due[i], kExact);
    EXPECT_FLOAT_EQ(releases[i].bar, static_cast<float>(i + 1) / 5.0f);
  }
  // From the scene's opening that is 7.1 s for the first and 11.5 s for the fifth.
  EXPECT_NEAR(probe_->at + releases[0].at - opened, 7.1, kExact);
  EXPECT_NEAR(probe_->at + releases[4].at - opened, 11.5, kExact);
  EXPECT_EQ(spawner_->currentSpawn, 5);

  // Each clone stands on the ground point, lifted by 0.1, as a child of the spawner.
  for (const NodeRef& ref : spawner_->listEnemySpawned) {
    SceneNode* enemy = ref.Get();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Parent(), &spawner_->Node());
    EXPECT_TRUE(enemy->ActiveInScene());
    EXPECT_NEAR(enemy->Position().x, kSpawnerAt.x, 1e-5);
    EXPECT_NEAR(enemy->Position().y, kGroundTop + 0.1f, 1e-5);
  }
}

TEST_F(SpawnerTest, EachCloneWaitsInactiveForATenthOfASecond) {
  Build({Wave(0.5f, 0.5f, 1, 1.0f)});
  double madeAt = -1.0;
  for (int frame = 0; frame < 240 && spawner_->listEnemySpawned.empty(); ++frame) {
    loop.Step();
    if (madeAt < 0.0 && spawner_->Node().ChildCount() > 0) {
      madeAt = Time::ElapsedTimePrecise();
      // Cloned at the spawn point and switched off at once.
      EXPECT_FALSE(spawner_->Node().Child(0)->ActiveSelf());
      EXPECT_TRUE(spawner_->listEnemySpawned.empty());
    }
  }
  ASSERT_EQ(spawner_->listEnemySpawned.size(), 1u);
  EXPECT_TRUE(spawner_->listEnemySpawned[0].Get()->ActiveSelf());
  EXPECT_NEAR(Time::ElapsedTimePrecise() - madeAt, 0.1, kExact);
}

TEST_F(SpawnerTest, TimeScaleTwoHalvesEveryPause) {
  // Half-length frames at double speed advance the game clock by the same 0.1f per frame.
  loop.SetHeadlessFrameTime(kFrame / 2.0);
  Build({Wave(3.0f, 3.0f, 5, 1.0f)});
  Time::SetTimeScale(2.0f);
  loop.Step();
  const double opened = Time::UnscaledElapsedTime();
  RunRecording(7.0);
  ASSERT_EQ(releases.size(), 5u);
  const double due[] = {6.1, 7.2, 8.3, 9.4, 10.5};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Scaled time keeps the schedule; real time takes half as long.
    EXPECT_NEAR(releases[i].at, due[i], kExact);
    EXPECT_NEAR(releases[i].realAt, due[i] / 2.0, kExact);
  }
  // The menu's banner is halved too.
  EXPECT_NEAR(probe_->realAt - opened, 0.5, kExact);
}

TEST_F(SpawnerTest, AVictoryMidWaveStopsTheReleasesAndAGameOverDoesNot) {
  struct Case {
    bool victory;
    size_t released;
  };
  for (const Case c : {Case{true, 2u}, Case{false, 5u}}) {
    SCOPED_TRACE(c.victory ? "victory" : "game over");
    releases.clear();
    recorded_ = 0;
    Build({Wave(3.0f, 3.0f, 5, 1.0f)});
    RunRecording(1.0 + 7.5);  // two released (6.1 and 7.2 s after the start)
    ASSERT_EQ(releases.size(), 2u);
    if (c.victory) {
      GameManager::Instance->Victory();
    } else {
      GameManager::Instance->GameOver();
    }
    RunRecording(10.0);
    EXPECT_EQ(releases.size(), c.released);
    // What was released stays in the scene.
    EXPECT_EQ(ActiveEnemies(), static_cast<int>(c.released));
  }
}

TEST_F(SpawnerTest, AGroupOfNoEnemiesOnlyAddsItsWait) {
  EnemyWave wave = Wave(1.0f, 2.0f, 0, 5.0f);
  wave.enemySpawns.push_back({1.0f, enemy_, 1, 1.0f});
  Build({wave});
  RunRecording(8.0);
  EXPECT_EQ(spawner_->totalEnemy, 1);
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_NEAR(releases[0].at, 1.0 + 2.0 + 1.0 + 0.1, kExact);
  EXPECT_FLOAT_EQ(releases[0].bar, 1.0f);
}

TEST_F(SpawnerTest, NegativeCountsAddNothingToTheTotal) {
  EnemyWave wave = Wave(1.0f, 1.0f, -3, 1.0f);
  wave.enemySpawns.push_back({1.0f, enemy_, 2, 1.0f});
  Build({wave, Wave(0.0f, 0.0f, 4, 0.5f)});
  loop.Step();
  EXPECT_EQ(spawner_->totalEnemy, 6);
}

TEST_F(SpawnerTest, IsEnemyAliveFollowsTheReleasedEnemiesAndTheRoutineEndsWithThem) {
  Build({Wave(0.0f, 0.0f, 2, 0.2f)});
  loop.Step();
  EXPECT_FALSE(spawner_->isEnemyAlive());  // nothing released yet
  RunRecording(2.0);
  ASSERT_EQ(releases.size(), 2u);
  EXPECT_TRUE(spawner_->isEnemyAlive());
  EXPECT_EQ(spawner_->RunningRoutineCount(), 1);  // checking every 0.1 s

  spawner_->listEnemySpawned[0].Get()->SetActive(false);
  EXPECT_TRUE(spawner_->isEnemyAlive());
  // An enemy under a switched-off parent is not alive either.
  SceneNode& holder = scene().CreateNode("Holder");
  spawner_->listEnemySpawned[1].Get()->SetParent(&holder);
  holder.SetActive(false);
  EXPECT_FALSE(spawner_->isEnemyAlive());
  loop.Step(8);
  EXPECT_EQ(spawner_->RunningRoutineCount(), 0);
  // Released enemies are never taken off the list.
  EXPECT_EQ(spawner_->listEnemySpawned.size(), 2u);
}

TEST_F(SpawnerTest, TheLevelTableReplacesTheAuthoredWaves) {
  GlobalValue::levelPlaying = 2;
  TemplateRef tableEnemy = enemy_;
  loop.Scenes().Register({"Test", 0, {[this, tableEnemy](Scene& s) {
                            SceneNode& table = s.CreateNode("Table");
                            auto* setup = table.AddScript<GameLevelSetup>();
                            for (int level = 1; level <= 2; ++level) {
                              auto* entry = s.CreateNode("L", &table).AddScript<LevelWave>();
                              entry->level = level;
                              EnemyWave wave;
                              wave.wait = 0.0f;
                              wave.enemySpawns.push_back({0.0f, tableEnemy, level * 3, 0.5f});
                              entry->Waves = {wave};
                              setup->levelWaves.push_back(entry);
                            }
                            auto* manager = s.CreateNode("GM").AddScript<GameManager>();
                            manager->layerGround = LayerBit(kLayerGround);
                            SceneNode& node = s.CreateNode("Spawner");
                            spawner_ = node.AddScript<LevelEnemyManager>();
                            spawner_->EnemyWaves = {Wave(1.0f, 1.0f, 1, 1.0f)};
                          }}});
  loop.Scenes().LoadSceneNow("Test");
  loop.Step();
  EXPECT_EQ(spawner_->totalEnemy, 6);
  ASSERT_EQ(spawner_->EnemyWaves.size(), 1u);
  EXPECT_EQ(spawner_->EnemyWaves[0].enemySpawns[0].numberEnemy, 6);

  // A level the table has no entry for: no waves, nothing released, the bar stays empty.
  GlobalValue::levelPlaying = 7;
  loop.Scenes().LoadSceneNow("Test");
  loop.Step();
  EXPECT_TRUE(spawner_->EnemyWaves.empty());
  EXPECT_EQ(spawner_->totalEnemy, 0);
  GameManager::Instance->StartGame();
  loop.Step(120);
  EXPECT_TRUE(spawner_->listEnemySpawned.empty());
  EXPECT_EQ(spawner_->RunningRoutineCount(), 0);
}

TEST_F(SpawnerTest, WithoutGroundBelowTheErrorIsLoggedAndTheAuthoredPointIsUsed) {
  Build({Wave(0.0f, 0.0f, 1, 1.0f)}, /*withGround=*/false);
  loop.Step();
  EXPECT_EQ(log.Count("NEED PLACE LEVEL SPAWN MANAGER ABOVE THE GROUND TO SPAWN THE ENEMY"), 1);
  RunRecording(2.0);
  ASSERT_EQ(releases.size(), 1u);
  const Vec3 p = spawner_->listEnemySpawned[0].Get()->Position();
  EXPECT_NEAR(p.x, -3.0f, 1e-5);
  EXPECT_NEAR(p.y, 7.1f, 1e-5);
}

TEST_F(SpawnerTest, GroundOutOfReachOrOnAnotherLayerIsNotGround) {
  Build({Wave(0.0f, 0.0f, 1, 1.0f)}, /*withGround=*/false);
  // A slab 101 units below the spawner and one right below it on another layer.
  SceneNode& deep = scene().CreateNode("Deep");
  deep.SetLayer(kLayerGround);
  deep.SetPosition({kSpawnerAt.x, kSpawnerAt.y - 101.5f, 0.0f});
  deep.AddScript<BoxCollider2D>(Vec2{4.0f, 1.0f});
  SceneNode& other = scene().CreateNode("Other");
  other.SetLayer(kLayerEnemy);
  other.SetPosition({kSpawnerAt.x, 0.0f, 0.0f});
  other.AddScript<BoxCollider2D>(Vec2{4.0f, 1.0f});
  loop.Step();
  EXPECT_EQ(log.Count("NEED PLACE LEVEL SPAWN MANAGER ABOVE THE GROUND TO SPAWN THE ENEMY"), 1);
  EXPECT_FLOAT_EQ(spawner_->spawnPosition.y, 7.0f);
}

TEST_F(SpawnerTest, AGroupWithoutTemplateStopsTheRoutineThere) {
  EnemyWave wave = Wave(0.0f, 0.0f, 2, 0.5f);
  wave.enemySpawns.push_back({0.5f, nullptr, 3, 0.5f});
  wave.enemySpawns.push_back({0.5f, enemy_, 3, 0.5f});
  Build({wave});
  RunRecording(8.0);
  EXPECT_EQ(spawner_->totalEnemy, 8);
  EXPECT_EQ(releases.size(), 2u);
  EXPECT_EQ(ActiveEnemies(), 2);
  EXPECT_TRUE(log.ContainsFragment("a spawn group has no enemy template"));
  EXPECT_EQ(spawner_->RunningRoutineCount(), 0);
}

TEST_F(SpawnerTest, WithoutTheMenuTheFirstReleaseIsTheLast) {
  Build({Wave(0.0f, 0.0f, 3, 0.5f)}, /*withGround=*/true, /*withMenu=*/false);
  loop.Step();
  GameManager::Instance->StartGame();
  RunRecording(5.0);
  EXPECT_EQ(releases.size(), 1u);
  EXPECT_EQ(spawner_->currentSpawn, 1);
  EXPECT_EQ(ActiveEnemies(), 1);
  EXPECT_TRUE(log.ContainsFragment("no battle menu"));
}

}  // namespace
}  // namespace rampart
