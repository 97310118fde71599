// The battle controller: level content, states, the listener broadcasts and their order, the
// endings (including a fall after a victory), the level reached, and the developer shortcuts.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/interstitial_ads.h"
#include "battle/level_enemy_manager.h"
#include "battle/sound_manager.h"
#include "battle_fixture.h"
#include "defence/game_mode.h"
#include "platform/headless/scripted_input_backend.h"

namespace rampart {
namespace {

std::vector<std::string>* g_heard = nullptr;

void Hear(const std::string& what) {
  if (g_heard) g_heard->push_back(what);
}

// A listener that writes "<label>.<event>" for every event it hears.
class Recorder : public Script, public IListener {
 public:
  explicit Recorder(std::string label, bool registerOnEnable = false)
      : label_(std::move(label)), registerOnEnable_(registerOnEnable) {}
  void OnEnable() override {
    if (registerOnEnable_ && GameManager::Instance) GameManager::Instance->AddListener(*this);
  }
  void OnDisable() override {
    if (leaveOnDisable && GameManager::Instance) GameManager::Instance->RemoveListener(*this);
  }
  void IPlay() override { Record("IPlay"); }
  void ISuccess() override { Record("ISuccess"); }
  void IPause() override { Record("IPause"); }
  void IUnPause() override { Record("IUnPause"); }
  void IGameOver() override { Record("IGameOver"); }
  void IOnRespawn() override { Record("IOnRespawn"); }
  void IOnStopMovingOn() override { Record("IOnStopMovingOn"); }
  void IOnStopMovingOff() override { Record("IOnStopMovingOff"); }

  /// Leaves the controller's list when switched off, as a unit leaving the battle does.
  bool leaveOnDisable = false;
  /// Run once, right after the next event this listener hears.
  std::function<void()> onNextEvent;

 private:
  void Record(const char* event) {
    Hear(label_ + "." + event);
    if (onNextEvent) std::exchange(onNextEvent, nullptr)();
  }

  std::string label_;
  bool registerOnEnable_;
};

class FakeAds : public InterstitialAds {
 public:
  FakeAds() { SetCurrent(this); }
  ~FakeAds() override { SetCurrent(nullptr); }
  void ShowInterstitial() override { Hear("ads"); }
};

class InputHooks : public FrameHooks {
 public:
  void PollInput() override { Input::Update(input); }
  ScriptedInputBackend input;
};

using Heard = std::vector<std::string>;

// A level table of levels 1 … `levels` (entries without waves: only their numbers count here).
void AddTable(Scene& s, int levels) {
  s.HoldLifecycle();
  SceneNode& root = s.CreateNode("Levels");
  auto* table = root.AddScript<GameLevelSetup>();
  for (int level = 1; level <= levels; ++level) {
    auto* entry = s.CreateNode("Level", &root).AddScript<LevelWave>();
    entry->level = level;
    table->levelWaves.emplace_back(entry);
  }
  s.ReleaseLifecycle();
}

// The table outlives its scene; the next case starts without it.
void DropTable(Loop& loop) {
  if (!GameLevelSetup::Instance) return;
  GameLevelSetup::Instance->Node().Destroy();
  loop.Step();
}

class GameManagerTest : public BattleTest {
 protected:
  GameManagerTest() { g_heard = &heard; }
  ~GameManagerTest() override { g_heard = nullptr; }

  // A battle scene: sound manager, controller with three level templates, the listeners
  // "early" (registers itself when active, like a unit), "a" and "b" (found by StartGame) and
  // "off" (inactive, never found).
  void LoadBattle(std::function<void(Scene&)> more = {}) {
    Load([this, more](Scene& s) {
      SoundManager* sound = s.CreateNode("Sound").AddScript<SoundManager>();
      sound->soundVictory = AudioClip("victory", std::vector<float>(100, 0.1f));
      sound->musicsGame = AudioClip("music", std::vector<float>(100, 0.1f));
      manager = s.CreateNode("GameManager").AddScript<GameManager>();
      for (int level = 1; level <= 3; ++level) {
        manager->gameLevels.push_back(
            MakeTemplate("Level " + std::to_string(level), [](SceneNode& root) {
              root.SetPosition({5, 5, 0});
            }));
      }
      early = s.CreateNode("Early").AddScript<Recorder>("early", true);
      a = s.CreateNode("A").AddScript<Recorder>("a");
      b = s.CreateNode("B").AddScript<Recorder>("b");
      SceneNode& off = s.CreateNode("Off");
      off.AddScript<Recorder>("off");
      off.SetActive(false);
      if (more) more(s);
    });
    loop.Step();
  }

  Heard heard;
  GameManager* manager = nullptr;
  Recorder* early = nullptr;
  Recorder* a = nullptr;
  Recorder* b = nullptr;
};

TEST_F(GameManagerTest, CreationClonesTheTemplateOfTheLevelPlayedAtTheOrigin) {
  GlobalValue::levelPlaying = 2;
  LoadBattle();
  EXPECT_EQ(GameManager::Instance, manager);
  EXPECT_EQ(manager->State(), GameManager::GameState::Menu);
  ASSERT_NE(manager->LevelContent(), nullptr);
  EXPECT_EQ(manager->LevelContent()->Name(), "Level 2");
  EXPECT_EQ(manager->LevelContent()->Position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(manager->LevelContent()->Parent(), nullptr);
}

TEST_F(GameManagerTest, ALevelWithoutTemplateLeavesTheBattleWithoutContent) {
  for (int level : {0, 4, -7}) {
    SCOPED_TRACE(level);
    GlobalValue::levelPlaying = level;
    log.Clear();
    LoadBattle();
    EXPECT_EQ(manager->LevelContent(), nullptr);
    EXPECT_TRUE(log.ContainsFragment("no level template for level " + std::to_string(level)));
    EXPECT_EQ(manager->State(), GameManager::GameState::Menu);
  }
}

TEST_F(GameManagerTest, StartGameListsAnEarlyListenerTwiceAndItHearsTwice) {
  LoadBattle();
  EXPECT_EQ(manager->ListenerCount(), 1);  // "early" registered itself when it became active
  manager->StartGame();
  EXPECT_EQ(manager->State(), GameManager::GameState::Playing);
  EXPECT_EQ(manager->ListenerCount(*early), 2);
  EXPECT_EQ(manager->ListenerCount(), 4);
  EXPECT_EQ(heard, (Heard{"early.IPlay", "early.IPlay", "a.IPlay", "b.IPlay"}));
  heard.clear();
  manager->Victory();
  EXPECT_EQ(heard, (Heard{"early.ISuccess", "early.ISuccess", "a.ISuccess", "b.ISuccess"}));
}

TEST_F(GameManagerTest, AddListenerRefusesDuplicatesAndRemoveTakesTheFirstEntry) {
  LoadBattle();
  manager->AddListener(*a);
  manager->AddListener(*a);
  EXPECT_EQ(manager->ListenerCount(*a), 1);
  manager->StartGame();  // "a" is now listed twice
  EXPECT_EQ(manager->ListenerCount(*a), 2);
  manager->RemoveListener(*a);
  EXPECT_EQ(manager->ListenerCount(*a), 1);
  heard.clear();
  manager->Gamepause();
  EXPECT_EQ(heard, (Heard{"early.IPause", "early.IPause", "a.IPause", "b.IPause"}));
}

TEST_F(GameManagerTest, PauseAndUnPauseBroadcastWithoutTouchingTheTimeScale) {
  LoadBattle();
  manager->StartGame();
  heard.clear();
  Time::SetTimeScale(2.0f);
  manager->Gamepause();
  EXPECT_EQ(manager->State(), GameManager::GameState::Pause);
  manager->UnPause();
  EXPECT_EQ(manager->State(), GameManager::GameState::Playing);
  EXPECT_EQ(Time::TimeScale(), 2.0f);
  EXPECT_EQ(heard, (Heard{"early.IPause", "early.IPause", "a.IPause", "b.IPause", "early.IUnPause",
                          "early.IUnPause", "a.IUnPause", "b.IUnPause"}));
}

TEST_F(GameManagerTest, VictoryRunsItsStepsInOrder) {
  FakeAds ads;
  GlobalValue::levelPlaying = 2;
  LoadBattle();
  manager->StartGame();
  heard.clear();
  audio().ClearEvents();
  Time::SetTimeScale(2.0f);
  SoundManager::SoundVolume(0.5f);
  manager->Victory();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(audio().MusicMuted());
  EXPECT_TRUE(audio().IsMusicPlaying());
  ASSERT_EQ(audio().CountOneShots("victory"), 1);
  EXPECT_FLOAT_EQ(audio().Last(AudioCall::OneShot)->volume, 0.3f);
  EXPECT_EQ(manager->State(), GameManager::GameState::Success);
  EXPECT_EQ(heard, (Heard{"ads", "early.ISuccess", "early.ISuccess", "a.ISuccess", "b.ISuccess"}));
  EXPECT_EQ(GlobalValue::LevelPass(), 2);
}

TEST_F(GameManagerTest, ASecondVictoryDoesNothingAtAll) {
  FakeAds ads;
  GlobalValue::levelPlaying = 3;
  LoadBattle();
  manager->StartGame();
  manager->Victory();
  heard.clear();
  audio().ClearEvents();
  GlobalValue::LevelPass(1);  // would be raised again by a second store write
  Time::SetTimeScale(2.0f);
  manager->Victory();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(audio().Events().empty());
  EXPECT_EQ(GlobalValue::LevelPass(), 1);
  EXPECT_EQ(Time::TimeScale(), 2.0f);
}

TEST_F(GameManagerTest, VictoryRaisesTheLevelReachedOnlyUpwards) {
  struct Case {
    int level;
    int reachedBefore;
    int reachedAfter;
  };
  const Case cases[] = {{3, 5, 5}, {6, 5, 6}, {5, 5, 5}, {1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    GlobalValue::levelPlaying = c.level;
    GlobalValue::LevelPass(c.reachedBefore);
    LoadBattle();
    manager->StartGame();
    manager->Victory();
    EXPECT_EQ(GlobalValue::LevelPass(), c.reachedAfter);
  }
}

// A battle in which not one enemy was released has nothing to win (a level without waves, a
// missing table): the fall of the enemy fortress is then no victory and writes nothing. A won
// battle raises the level reached, but never past the table's last level.
TEST_F(GameManagerTest, AVictoryNeedsAReleasedEnemyAndRaisesProgressOnlyWithinTheTable) {
  struct Case {
    const char* name;
    int level;
    int tableLevels;  // -1: no table
    int released;
    bool won;
    int reachedAfter;  // -1: never written
  };
  const Case cases[] = {
      {"nothing released: no victory, nothing saved", 2, -1, 0, false, -1},
      {"nothing released within a table", 2, 30, 0, false, -1},
      {"one released: won", 2, -1, 1, true, 2},
      {"within the table", 12, 30, 4, true, 12},
      {"beyond the table: its last level", 31, 30, 1, true, 30},
      {"an empty table opens nothing", 1, 0, 1, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalValue::levelPlaying = c.level;
    store().DeleteAll();
    LevelEnemyManager* spawner = nullptr;
    LoadBattle([&](Scene& s) {
      if (c.tableLevels >= 0) AddTable(s, c.tableLevels);
      spawner = s.CreateNode("Spawner").AddScript<LevelEnemyManager>();
    });
    manager->StartGame();
    spawner->currentSpawn = c.released;
    heard.clear();
    audio().ClearEvents();
    log.Clear();
    manager->Victory();
    EXPECT_EQ(manager->State() == GameManager::GameState::Success, c.won);
    EXPECT_EQ(store().GetInt("LevelReached", -1), c.reachedAfter);
    if (!c.won) {
      EXPECT_EQ(manager->State(), GameManager::GameState::Playing);
      EXPECT_TRUE(heard.empty());
      EXPECT_TRUE(audio().Events().empty());
      EXPECT_TRUE(log.ContainsFragment("no victory"));
      // Once an enemy has come, the next fall is a victory.
      spawner->currentSpawn = 1;
      manager->Victory();
      EXPECT_EQ(manager->State(), GameManager::GameState::Success);
    }
    DropTable(loop);
  }
}

TEST_F(GameManagerTest, GameOverAndItsRepetition) {
  FakeAds ads;
  LoadBattle();
  manager->StartGame();
  heard.clear();
  Time::SetTimeScale(2.0f);
  manager->GameOver();
  EXPECT_EQ(manager->State(), GameManager::GameState::GameOver);
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(audio().MusicMuted());
  EXPECT_EQ(heard,
            (Heard{"ads", "early.IGameOver", "early.IGameOver", "a.IGameOver", "b.IGameOver"}));
  EXPECT_EQ(GlobalValue::LevelPass(), 0);

  // A second fall again restores the speed and pauses the music, and nothing else.
  heard.clear();
  SoundManager::PauseMusic(false);
  Time::SetTimeScale(2.0f);
  manager->GameOver();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(audio().MusicMuted());
  EXPECT_TRUE(heard.empty());
}

// The player's fortress falling after the enemy's must not turn a won battle into a lost one.
TEST_F(GameManagerTest, GameOverAfterVictoryKeepsTheBattleWon) {
  FakeAds ads;
  LoadBattle();
  manager->StartGame();
  manager->Victory();
  heard.clear();
  SoundManager::PauseMusic(false);
  Time::SetTimeScale(0.0f);
  manager->GameOver();
  EXPECT_EQ(manager->State(), GameManager::GameState::Success);
  EXPECT_TRUE(heard.empty());  // no interstitial, no IGameOver
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(audio().MusicMuted());  // only the time scale is restored
}

TEST_F(GameManagerTest, VictoryAfterGameOverIsStillAllowed) {
  LoadBattle();
  manager->StartGame();
  manager->GameOver();
  heard.clear();
  manager->Victory();
  EXPECT_EQ(manager->State(), GameManager::GameState::Success);
  EXPECT_EQ(heard.size(), 4u);
}

TEST_F(GameManagerTest, EndingsWithoutSoundManagerOrAdsGoOn) {
  Load([this](Scene& s) {
    manager = s.CreateNode("GameManager").AddScript<GameManager>();
    a = s.CreateNode("A").AddScript<Recorder>("a");
  });
  loop.Step();
  manager->StartGame();
  manager->Victory();
  EXPECT_EQ(manager->State(), GameManager::GameState::Success);
  EXPECT_EQ(heard, (Heard{"a.IPlay", "a.ISuccess"}));
}

TEST_F(GameManagerTest, ADestroyedListenerIsSkipped) {
  LoadBattle();
  manager->StartGame();
  a->Node().Destroy();
  loop.Step();
  heard.clear();
  manager->GameOver();
  EXPECT_EQ(heard, (Heard{"early.IGameOver", "early.IGameOver", "b.IGameOver"}));
}

// A listener that leaves the list in its reaction to an event (removed, switched off, or
// removing another) must not make any listener still due miss that event.
struct RemovalCase {
  const char* what;
  const char* reactor;  // the listener whose reaction removes
  const char* removed;  // the listener removed
  bool switchOff;       // by switching its node off (it leaves in OnDisable), else by a call
  Heard gameOver;       // the broadcast during which the removal happens
  Heard success;        // the next broadcast, over the list that is left
};

void PrintTo(const RemovalCase& c, std::ostream* os) {
  *os << c.what;
}

class ListenerRemoval : public GameManagerTest, public ::testing::WithParamInterface<RemovalCase> {
 protected:
  Recorder* ByLabel(const std::string& label) {
    return label == "early" ? early : label == "a" ? a : b;
  }
};

TEST_P(ListenerRemoval, EveryOtherListenerStillHearsTheEvent) {
  const RemovalCase& c = GetParam();
  LoadBattle();
  manager->StartGame();  // the list: early, early, a, b
  Recorder* removed = ByLabel(c.removed);
  GameManager* controller = manager;
  if (c.switchOff) {
    removed->leaveOnDisable = true;
    ByLabel(c.reactor)->onNextEvent = [removed] { removed->Node().SetActive(false); };
  } else {
    ByLabel(c.reactor)->onNextEvent = [controller, removed] {
      controller->RemoveListener(*removed);
    };
  }
  heard.clear();
  manager->GameOver();
  EXPECT_EQ(heard, c.gameOver);
  EXPECT_EQ(manager->ListenerCount(), static_cast<int>(c.success.size()));
  heard.clear();
  manager->Victory();
  EXPECT_EQ(heard, c.success);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, ListenerRemoval,
    ::testing::Values(
        RemovalCase{"ItselfByACall",
                    "a",
                    "a",
                    false,
                    {"early.IGameOver", "early.IGameOver", "a.IGameOver", "b.IGameOver"},
                    {"early.ISuccess", "early.ISuccess", "b.ISuccess"}},
        RemovalCase{"ItselfBySwitchingOff",
                    "a",
                    "a",
                    true,
                    {"early.IGameOver", "early.IGameOver", "a.IGameOver", "b.IGameOver"},
                    {"early.ISuccess", "early.ISuccess", "b.ISuccess"}},
        RemovalCase{"TheFirstEntryOfATwiceListedOne",
                    "early",
                    "early",
                    false,
                    {"early.IGameOver", "early.IGameOver", "a.IGameOver", "b.IGameOver"},
                    {"early.ISuccess", "a.ISuccess", "b.ISuccess"}},
        RemovalCase{"OneHeardBefore",
                    "a",
                    "early",
                    false,
                    {"early.IGameOver", "early.IGameOver", "a.IGameOver", "b.IGameOver"},
                    {"early.ISuccess", "a.ISuccess", "b.ISuccess"}},
        RemovalCase{"OneNotHeardYet",
                    "a",
                    "b",
                    false,
                    {"early.IGameOver", "early.IGameOver", "a.IGameOver"},
                    {"early.ISuccess", "early.ISuccess", "a.ISuccess"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& info) { return info.param.what; });

// A reaction may start another broadcast; the list keeps its places until the outer one ends.
TEST_F(GameManagerTest, ARemovalInsideANestedBroadcastMissesNoListener) {
  LoadBattle();
  manager->StartGame();
  GameManager* controller = manager;
  Recorder* leaver = a;
  a->onNextEvent = [controller, leaver] {
    controller->RemoveListener(*leaver);
    controller->UnPause();
  };
  heard.clear();
  manager->Gamepause();
  EXPECT_EQ(heard, (Heard{"early.IPause", "early.IPause", "a.IPause", "early.IUnPause",
                          "early.IUnPause", "b.IUnPause", "b.IPause"}));
  EXPECT_EQ(manager->ListenerCount(), 3);
}

TEST_F(GameManagerTest, EnemyRegistryCountsEntries) {
  LoadBattle();
  SceneNode& orc = scene().CreateNode("Orc");
  SceneNode& wolf = scene().CreateNode("Wolf");
  manager->RigisterEnemy(orc);
  manager->RigisterEnemy(orc);
  manager->RigisterEnemy(wolf);
  EXPECT_EQ(manager->EnemyAlive(), 3);
  manager->RemoveEnemy(orc);
  EXPECT_EQ(manager->EnemyAlive(), 2);
  manager->RemoveEnemy(orc);
  manager->RemoveEnemy(orc);  // not listed any more: nothing
  EXPECT_EQ(manager->EnemyAlive(), 1);
}

TEST_F(GameManagerTest, ANewSceneBringsAFreshController) {
  LoadBattle();
  manager->StartGame();
  manager->Victory();
  manager->levelStarGot = 3;
  LoadBattle();
  EXPECT_EQ(GameManager::Instance, manager);
  EXPECT_EQ(manager->State(), GameManager::GameState::Menu);
  EXPECT_EQ(manager->levelStarGot, 0);
  EXPECT_EQ(manager->ListenerCount(), 1);
}

// --- Developer shortcuts -------------------------------------------------------------------

class GameManagerShortcutTest : public GameManagerTest {
 protected:
  GameManagerShortcutTest() {
    loop.SetHooks(&hooks);
    loop.Scenes().Register({"First", 0, {[](Scene&) {}}});
  }
  void LoadBattleAtIndex2() {
    loop.Scenes().Register({"Battle", 2, {[this](Scene& s) {
                              manager = s.CreateNode("GameManager").AddScript<GameManager>();
                            }}});
    loop.Scenes().LoadSceneNow("Battle");
    loop.Step();
    GlobalValue::SavedCoins(777);
  }
  // Presses the keys in the next frame and runs it; true when the scene was loaded anew.
  bool PressAndStep() {
    const Scene* before = &scene();
    loop.Step();
    return &scene() != before;
  }
  InputHooks hooks;
};

TEST_F(GameManagerShortcutTest, ShortcutsDoNothingInAPlayersGame) {
  Services::SetDeveloperMode(false);
  LoadBattleAtIndex2();
  hooks.input.Tap(Key::R);
  EXPECT_FALSE(PressAndStep());
  hooks.input.KeyDown(Key::LeftControl).Tap(Key::R);
  EXPECT_FALSE(PressAndStep());
  hooks.input.Tap(Key::U);
  EXPECT_FALSE(PressAndStep());
  EXPECT_EQ(GlobalValue::SavedCoins(), 777);
  EXPECT_EQ(GlobalValue::LevelPass(), 0);
  EXPECT_EQ(scene().Name(), "Battle");
}

TEST_F(GameManagerShortcutTest, RReloadsTheSceneAndKeepsTheProgress) {
  Services::SetDeveloperMode(true);
  LoadBattleAtIndex2();
  hooks.input.Tap(Key::R);
  EXPECT_TRUE(PressAndStep());
  EXPECT_EQ(scene().Name(), "Battle");
  EXPECT_EQ(GlobalValue::SavedCoins(), 777);
}

// Control with a letter belongs to GameMode, which a battle holds beside its GameManager: each
// shortcut acts once, as GameMode's, whichever of the two updates first.
TEST_F(GameManagerShortcutTest, ControlLettersAreLeftToGameMode) {
  Services::SetDeveloperMode(true);
  LoadBattleAtIndex2();
  hooks.input.KeyDown(Key::LeftControl).Tap(Key::R);
  EXPECT_FALSE(PressAndStep()) << "GameManager alone neither reloads nor wipes";
  hooks.input.KeyDown(Key::LeftControl).Tap(Key::U);
  EXPECT_FALSE(PressAndStep());
  EXPECT_EQ(GlobalValue::SavedCoins(), 777);
  EXPECT_EQ(GlobalValue::LevelPass(), 0);
  EXPECT_EQ(scene().Name(), "Battle");
}

struct ControlShortcutCase {
  const char* name;
  Key key;
  int tableLevels;  // 0: no level table
  bool wiped;
  int levelReached;
};

class GameManagerWithModeShortcutTest : public GameManagerShortcutTest,
                                        public ::testing::WithParamInterface<ControlShortcutCase> {
};

TEST_P(GameManagerWithModeShortcutTest, ActsOnceAsGameModesShortcut) {
  const ControlShortcutCase& c = GetParam();
  Services::SetDeveloperMode(true);
  loop.Scenes().Register({"Battle", 2, {[this, c](Scene& s) {
                            if (c.tableLevels > 0) AddTable(s, c.tableLevels);
                            if (!GameMode::Instance) s.CreateNode("GameMode").AddScript<GameMode>();
                            manager = s.CreateNode("GameManager").AddScript<GameManager>();
                          }}});
  loop.Scenes().LoadSceneNow("Battle");
  loop.Step();
  GlobalValue::SavedCoins(777);
  hooks.input.KeyDown(Key::LeftControl).Tap(c.key);
  EXPECT_TRUE(PressAndStep());
  EXPECT_EQ(scene().Name(), "First");
  EXPECT_EQ(store().HasKey("Coins"), !c.wiped);
  EXPECT_EQ(store().GetInt("LevelReached", 0), c.levelReached);
  loop.Step();
  EXPECT_EQ(scene().Name(), "First") << "nothing else loads a scene afterwards";
  if (c.tableLevels > 0) DropTable(loop);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameManagerWithModeShortcutTest,
    ::testing::Values(ControlShortcutCase{"RWipesAndOpensTheFirstScene", Key::R, 0, true, 0},
                      ControlShortcutCase{"UKeepsTheCoinsAndOpensEveryLevel", Key::U, 0, false,
                                          GameMode::kUnlockLevel},
                      ControlShortcutCase{"UOpensTheTablesLevelsAndNoMore", Key::U, 36, false, 36}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rampart
