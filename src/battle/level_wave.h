// The authored records of a level: a spawn group (EnemySpawn), a wave of groups (EnemyWave) and
// one level's entry in the level table (LevelWave, a script on a child of the table's node).
#pragma once

#include <vector>

#include "platform/core/node_template.h"
#include "platform/core/script.h"

namespace rampart {

/// One spawn group: `numberEnemy` clones of `enemy`, `wait` seconds before the first and `rate`
/// seconds after each one (scaled game time).
struct EnemySpawn {
  float wait = 3.0f;
  TemplateRef enemy;
  int numberEnemy = 5;
  float rate = 1.0f;
};

/// One wave: `wait` seconds, then its groups one after the other.
struct EnemyWave {
  float wait = 3.0f;
  std::vector<EnemySpawn> enemySpawns;
};

/// One level's entry: the player's starting mana, the enemy fortress's level (1-based) and the
/// waves in order.
class LevelWave : public Script {
 public:
  int level = 1;
  int givenMana = 1000;
  int enemyFortrestLevel = 1;
  std::vector<EnemyWave> Waves;
};

}  // namespace rampart
