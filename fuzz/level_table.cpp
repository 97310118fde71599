// The level table from any text: whatever it reads stays within the table's bounds, and the
// table's scene nodes are built from it as a battle builds them.
#include <cmath>
#include <cstdlib>

#include "content/level_table_loader.h"
#include "fuzz_support.h"
#include "platform/core/scene.h"

namespace rampart {
namespace {

bool IsPause(float seconds) {
  return std::isfinite(seconds) && seconds >= 0.0f && seconds <= kMaxWaitSeconds;
}

bool WithinBounds(const LevelTableData& table) {
  for (const LevelData& level : table.levels) {
    if (level.level < 1 || level.level > kMaxLevelNumber || level.givenMana < 0) return false;
    for (const EnemyWaveData& wave : level.waves) {
      if (!IsPause(wave.wait)) return false;
      for (const EnemySpawnData& spawn : wave.enemySpawns) {
        if (!IsPause(spawn.wait) || !IsPause(spawn.rate)) return false;
        if (spawn.numberEnemy < 0 || spawn.numberEnemy > kMaxEnemiesPerGroup) return false;
      }
    }
  }
  return true;
}

}  // namespace
}  // namespace rampart

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rampart;
  fuzz::Prepare();
  const std::optional<LevelTableData> table = ParseLevelTable(fuzz::Text(data, size));
  if (!table) return 0;
  if (!WithinBounds(*table)) std::abort();
  const int max = table->MaxLevel();
  if (max < 0 || max > kMaxLevelNumber || (table->levels.empty() != (max == 0))) std::abort();
  Scene scene("Playing", 1);
  BuildLevelTable(scene, *table, [](std::string_view) { return TemplateRef(); });
  return 0;
}
