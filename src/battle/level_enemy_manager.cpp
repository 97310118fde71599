/*
 * Releases a level's enemies wave by wave and tells how long it is until the next wave begins. On
 * start it takes over the level's waves, finds the ground point to spawn on and counts the
 * enemies; the play event then starts a routine that clones, activates and counts them one at a
 * time. Every pause of that routine has an entry in a schedule laid out beforehand, and the
 * countdown is read from the sums of those entries. A victory stops the routine and the countdown.
 */
#include "battle/level_enemy_manager.h"

#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/menu_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace rampart {

void LevelEnemyManager::Awake() {
  Instance = this;
}

// A newer instance may have taken the slot already, and it must stay registered.
void LevelEnemyManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LevelEnemyManager::Start() {
  // Without a level setup, the waves already held by this script are used.
  if (GameLevelSetup::Instance) {
    const std::vector<EnemyWave>* waves = GameLevelSetup::Instance->GetLevelWave();
    // A level without an entry has no waves at all.
    if (waves) {
      EnemyWaves = *waves;
    } else {
      EnemyWaves.clear();
    }
  }
  FindGround();
  totalEnemy = 0;
  for (const EnemyWave& wave : EnemyWaves) {
    for (const EnemySpawn& group : wave.enemySpawns) {
      // A negative count releases nothing in the spawn loop, so it must not lower the total behind
      // the wave bar.
      if (group.numberEnemy > 0) totalEnemy += group.numberEnemy;
    }
  }
  currentSpawn = 0;
  BuildSchedule();
}

// Lists the pauses in the order SpawnEnemy waits them out. For a wave wait of 5, a group wait of 2
// and two enemies at rate 1, with d for kActivateDelay, the entries are 5, 2, d, 1, d, 1.
// firstRelease_ is then 2, and pausesBefore_[3] = 7 + d is the time until the first enemy appears.
void LevelEnemyManager::BuildSchedule() {
  schedule_.clear();
  firstRelease_.assign(EnemyWaves.size(), -1);
  for (size_t w = 0; w < EnemyWaves.size(); ++w) {
    const int wave = static_cast<int>(w);
    const EnemyWave& waveData = EnemyWaves[w];
    schedule_.push_back({waveData.wait, wave, false});
    for (const EnemySpawn& group : waveData.enemySpawns) {
      schedule_.push_back({group.wait, wave, false});
      for (int i = 0; i < group.numberEnemy; ++i) {
        if (firstRelease_[w] < 0) firstRelease_[w] = static_cast<int>(schedule_.size());
        schedule_.push_back({kActivateDelay, wave, true});
        schedule_.push_back({group.rate, wave, false});
      }
    }
  }
  pausesBefore_.assign(schedule_.size() + 1, 0.0);
  for (size_t i = 0; i < schedule_.size(); ++i)
    pausesBefore_[i + 1] = pausesBefore_[i] + static_cast<double>(schedule_[i].seconds);
  nextWave_ = WaveWithEnemiesAfter(-1);
  counting_ = false;
}

// Waves that release nothing are skipped as targets, though their waits still count in the sums.
// Passing -1 searches from the first wave.
int LevelEnemyManager::WaveWithEnemiesAfter(int wave) const {
  for (size_t w = static_cast<size_t>(wave + 1); w < firstRelease_.size(); ++w) {
    if (firstRelease_[w] >= 0) return static_cast<int>(w);
  }
  return -1;
}

// Sets the target time afresh at each pause, so frame rounding in earlier waits does not add up.
// In the example of BuildSchedule, entering step 1 leaves 2 + d seconds.
void LevelEnemyManager::EnterPause(size_t step) {
  if (nextWave_ < 0 || step >= schedule_.size()) return;
  const size_t release = static_cast<size_t>(firstRelease_[static_cast<size_t>(nextWave_)]);
  nextWaveAt_ = Time::ElapsedTimePrecise() + (pausesBefore_[release + 1] - pausesBefore_[step]);
}

float LevelEnemyManager::SecondsToNextWave() const {
  if (nextWave_ < 0) return 0.0f;
  if (!counting_) {
    // Not started: the whole lead-in from the start of the battle.
    const size_t release = static_cast<size_t>(firstRelease_[static_cast<size_t>(nextWave_)]);
    return static_cast<float>(pausesBefore_[release + 1]);
  }
  const double left = nextWaveAt_ - Time::ElapsedTimePrecise();
  return left > 0.0 ? static_cast<float>(left) : 0.0f;
}

// When the ray hits nothing, the error is logged and spawnPosition keeps the value it had.
void LevelEnemyManager::FindGround() {
  const Vec3 p = Node().Position();
  // Without a battle controller no layer counts as ground.
  const LayerMask ground(GameManager::Instance ? GameManager::Instance->layerGround : 0u);
  RaycastHit2D hit =
      Physics2D::Raycast(GetScene(), {p.x, p.y}, {0.0f, -1.0f}, kGroundSearchDistance, ground);
  if (hit) {
    spawnPosition = hit.point;
  } else {
    Log::Error("NEED PLACE LEVEL SPAWN MANAGER ABOVE THE GROUND TO SPAWN THE ENEMY");
  }
}

void LevelEnemyManager::IPlay() {
  StartRoutine(SpawnEnemy(), "SpawnEnemy");
}

void LevelEnemyManager::ISuccess() {
  StopAllRoutines();
  // With no wave left to wait for, SecondsToNextWave returns 0.
  nextWave_ = -1;
  counting_ = false;
}

bool LevelEnemyManager::isEnemyAlive() const {
  for (const NodeRef& ref : listEnemySpawned) {
    if (const SceneNode* enemy = ref.Get(); enemy && enemy->ActiveInScene()) return true;
  }
  return false;
}

Routine LevelEnemyManager::SpawnEnemy() {
  // The waves are copied: the routine must not see them change under it. The schedule of the
  // preview is laid out from the same copy.
  const std::vector<EnemyWave> waves = EnemyWaves;
  BuildSchedule();
  // Has to follow BuildSchedule, which clears the flag.
  counting_ = true;
  // Index of the next pause in schedule_. A wait added, removed or moved here needs the same
  // change in BuildSchedule, or the countdown drifts from the real releases.
  size_t step = 0;
  int waveIndex = 0;
  for (const EnemyWave& wave : waves) {
    EnterPause(step++);
    co_await Wait(wave.wait);
    for (const EnemySpawn& group : wave.enemySpawns) {
      EnterPause(step++);
      co_await Wait(group.wait);
      for (int i = 0; i < group.numberEnemy; ++i) {
        // Tested per enemy, so a group of 0 enemies may lack a template without ending the
        // routine.
        if (!group.enemy) {
          Log::Error(
              "LevelEnemyManager: a spawn group has no enemy template; no further "
              "enemies are released");
          co_return;
        }
        SceneNode& enemy = GetScene().Clone(
            *group.enemy, {spawnPosition.x, spawnPosition.y + kSpawnLift, 0.0f}, Quat{});
        enemy.SetActive(false);
        enemy.SetParent(&Node(), true);
        // The clone may be destroyed during the wait, so it is looked up again afterwards through
        // the reference.
        const NodeRef ref(&enemy);
        EnterPause(step++);
        co_await Wait(kActivateDelay);
        if (SceneNode* released = ref.Get()) {
          released->SetActive(true);
          listEnemySpawned.push_back(ref);
        }
        // Counted even if the clone is gone, so that the wave bar can still reach its total.
        ++currentSpawn;
        // The wave has begun: the preview moves on to the one after it.
        if (nextWave_ == waveIndex) nextWave_ = WaveWithEnemiesAfter(waveIndex);
        if (!MenuManager::Instance) {
          Log::Error(
              "LevelEnemyManager: no battle menu (MenuManager) for the wave bar; no "
              "further enemies are released");
          co_return;
        }
        MenuManager::Instance->UpdateEnemyWavePercent(static_cast<float>(currentSpawn),
                                                      static_cast<float>(totalEnemy));
        EnterPause(step++);
        co_await Wait(group.rate);
      }
    }
    ++waveIndex;
  }
  // The last wave with enemies has begun by now, so nextWave_ is already -1.
  counting_ = false;
  while (isEnemyAlive())
    co_await Wait(kAliveCheckInterval);
}

}  // namespace rampart
