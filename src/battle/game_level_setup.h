// GameLevelSetup: the level table. It lists a LevelWave entry per level and answers the
// battle's three look-ups for the level being played (GlobalValue::levelPlaying), each with its
// fallback when no entry matches. Its node survives scene loads.
#pragma once

#include <vector>

#include "battle/level_wave.h"
#include "platform/core/script.h"

namespace rampart {

class GameLevelSetup : public Script {
 public:
  /// The table created last; null when none exists.
  static inline GameLevelSetup* Instance = nullptr;

  /// The entries in authored order. Set before the node wakes.
  std::vector<ScriptRef<LevelWave>> levelWaves;

  /// Becomes Instance, keeps its node across loads and sets GlobalValue::finishGameAtLevel to
  /// the number of entries.
  void Awake() override;
  void OnDestroy() override;

  /// The waves of the first entry for levelPlaying; null when there is none.
  const std::vector<EnemyWave>* GetLevelWave() const;
  /// That entry's enemyFortrestLevel; 1 when there is none.
  int GetEnemyFortrestLevel() const;
  /// That entry's givenMana; −1 when there is none.
  int GetGivenMana() const;
  /// True when the number of entries equals levelPlaying.
  bool isFinalLevel() const;
  /// The highest level number of the entries (0 for none): progress never goes beyond it.
  int LastLevel() const;

 private:
  const LevelWave* CurrentEntry() const;
};

}  // namespace rampart
