#include "battle/level_enemy_manager.h"

#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/menu_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"

namespace rampart {

void LevelEnemyManager::Awake() {
  Instance = this;
}

void LevelEnemyManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void LevelEnemyManager::Start() {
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
      if (group.numberEnemy > 0) totalEnemy += group.numberEnemy;
    }
  }
  currentSpawn = 0;
}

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
}

bool LevelEnemyManager::isEnemyAlive() const {
  for (const NodeRef& ref : listEnemySpawned) {
    if (const SceneNode* enemy = ref.Get(); enemy && enemy->ActiveInScene()) return true;
  }
  return false;
}

Routine LevelEnemyManager::SpawnEnemy() {
  // The waves are copied: the routine must not see them change under it.
  const std::vector<EnemyWave> waves = EnemyWaves;
  for (const EnemyWave& wave : waves) {
    co_await Wait(wave.wait);
    for (const EnemySpawn& group : wave.enemySpawns) {
      co_await Wait(group.wait);
      for (int i = 0; i < group.numberEnemy; ++i) {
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
        const NodeRef ref(&enemy);
        co_await Wait(kActivateDelay);
        if (SceneNode* released = ref.Get()) {
          released->SetActive(true);
          listEnemySpawned.push_back(ref);
        }
        ++currentSpawn;
        if (!MenuManager::Instance) {
          Log::Error(
              "LevelEnemyManager: no battle menu (MenuManager) for the wave bar; no "
              "further enemies are released");
          co_return;
        }
        MenuManager::Instance->UpdateEnemyWavePercent(static_cast<float>(currentSpawn),
                                                      static_cast<float>(totalEnemy));
        co_await Wait(group.rate);
      }
    }
  }
  while (isEnemyAlive())
    co_await Wait(kAliveCheckInterval);
}

}  // namespace rampart
