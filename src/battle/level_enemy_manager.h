// LevelEnemyManager: releases the enemies of the level being played. It stands at the enemy
// side of the battle scene; on its first frame it finds the ground below itself and counts the
// level's enemies, and when the battle starts (IPlay) one routine walks the waves and their
// spawn groups in order, cloning each enemy at the spawn point with fixed pauses (scaled game
// time) and reporting the released count to the battle menu's wave bar. A victory stops it; a
// defeat does not. It never decides the end of the battle.
#pragma once

#include <vector>

#include "battle/level_wave.h"
#include "combat/i_listener.h"
#include "platform/base/math.h"
#include "platform/core/routine.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class LevelEnemyManager : public Script, public IListener {
 public:
  /// The spawner of the scene; set at creation.
  static inline LevelEnemyManager* Instance = nullptr;

  /// Where enemies appear; replaced on the first frame by the ground point below the spawner.
  Vec2 spawnPosition;
  /// The waves to release; replaced on the first frame by the level table's when one exists.
  std::vector<EnemyWave> EnemyWaves;
  /// Every enemy released in this battle, in release order; entries are never removed.
  std::vector<NodeRef> listEnemySpawned;
  /// How many enemies the waves will release, and how many have been released.
  int totalEnemy = 0;
  int currentSpawn = 0;

  void Awake() override;
  /// Preparation: the level's waves, the ground test and the count.
  void Start() override;
  void OnDestroy() override;

  /// Starts the release routine (a second IPlay starts a second one beside it).
  void IPlay() override;
  /// Stops every routine: nothing more is released after a victory (after a defeat the
  /// releases go on).
  void ISuccess() override;

  /// True when some released enemy is active in the scene; false for none.
  bool isEnemyAlive() const;

  /// The next wave that will bring enemies: the first wave with at least one enemy none of
  /// whose enemies has been released yet; -1 when no such wave is left (all released, the
  /// battle won, or no waves). Before the battle starts it is the first wave with enemies.
  int NextWaveIndex() const { return nextWave_; }
  /// Scaled seconds until the next wave's first enemy appears (0 when there is none). Counted
  /// from the schedule's pauses still to come, re-anchored at every pause of the release
  /// routine, so the countdown matches the routine's own waits.
  float SecondsToNextWave() const;

  /// Ground ray cast length below the spawner, world units.
  static constexpr float kGroundSearchDistance = 100.0f;
  /// Height above the spawn point at which enemies appear, and the pause before each is
  /// switched on.
  static constexpr float kSpawnLift = 0.1f;
  static constexpr float kActivateDelay = 0.1f;
  /// How often the end of the last wave checks whether released enemies are still alive.
  static constexpr float kAliveCheckInterval = 0.1f;

 private:
  // One pause of the release routine, in the order the routine takes them.
  struct Pause {
    float seconds = 0.0f;
    int wave = 0;
    bool releases = false;  ///< an enemy is switched on when this pause ends
  };

  Routine SpawnEnemy();
  void FindGround();
  /// Lays out the pauses of EnemyWaves and each wave's first release.
  void BuildSchedule();
  /// The routine is about to take pause `step`: re-anchors the countdown on the current time.
  void EnterPause(size_t step);
  /// The first wave after `wave` that will release an enemy; -1 when none.
  int WaveWithEnemiesAfter(int wave) const;

  std::vector<Pause> schedule_;
  std::vector<double> pausesBefore_;  // sum of the pauses before each step (one extra at the end)
  std::vector<int> firstRelease_;     // per wave: the step whose end releases its first enemy
  int nextWave_ = -1;
  double nextWaveAt_ = 0.0;  // scaled time at which the next wave's first enemy appears
  bool counting_ = false;    // the release routine runs, so the countdown runs
};

}  // namespace rampart
