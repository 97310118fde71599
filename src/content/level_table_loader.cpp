/*
 * Turns the level table's JSON text into plain data, and that data into scene nodes.
 * LoadLevelTable fetches the text and passes it to ParseLevelTable, which works down through
 * ReadLevel, ReadWave and ReadSpawn; a bad number costs only its value and a bad entry only
 * itself, while unreadable text or an absent "levels" array costs the whole table. The queries
 * scan entries in table order and need neither sorted nor unique level numbers. BuildLevelTable
 * comes last and is where enemy names first meet their templates, so a misspelt name passes
 * through every earlier step.
 */
#include "content/level_table_loader.h"

#include <algorithm>
#include <string>

#include "battle/game_level_setup.h"
#include "battle/level_wave.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

using json_util::Json;

// The bounds of the table's numbers; one outside them takes its default, with a warning.
constexpr json_util::IntRange kLevelNumbers{1, kMaxLevelNumber};
constexpr json_util::IntRange kWorlds{1, 100};
constexpr json_util::IntRange kMana{0, 10'000'000};
constexpr json_util::IntRange kFortressLevels{1, 100};
// Zero is accepted, so a group can be kept in the data yet release nothing; HasEnemiesToRelease
// does not count such a group.
constexpr json_util::IntRange kGroupSizes{0, kMaxEnemiesPerGroup};
constexpr json_util::FloatRange kPauses{0.0f, kMaxWaitSeconds};

int ReadInt(const Json& object, const char* key, int defaultValue, json_util::IntRange range,
            const std::string& where) {
  return json_util::GetInt(object, key, defaultValue, range, where);
}

// Waits and rates share one range, 0 to kMaxWaitSeconds, both taken as seconds.
float ReadSeconds(const Json& object, const char* key, float defaultValue,
                  const std::string& where) {
  return json_util::GetFloat(object, key, defaultValue, kPauses, where);
}

// The defaults passed on are the struct's own initial values, so they are set in one place, the
// header. A group that names no enemy is still returned, with an empty name.
EnemySpawnData ReadSpawn(const Json& object, const std::string& where) {
  EnemySpawnData spawn;
  spawn.wait = ReadSeconds(object, "wait", spawn.wait, where);
  spawn.enemy = json_util::GetString(object, "enemy", "");
  if (spawn.enemy.empty()) Log::Warning(where + ": no \"enemy\" named");
  spawn.numberEnemy = ReadInt(object, "numberEnemy", spawn.numberEnemy, kGroupSizes, where);
  spawn.rate = ReadSeconds(object, "rate", spawn.rate, where);
  return spawn;
}

EnemyWaveData ReadWave(const Json& object, const std::string& where) {
  EnemyWaveData wave;
  wave.wait = ReadSeconds(object, "wait", wave.wait, where);
  const Json* spawns = json_util::FindArray(object, "enemySpawns");
  // A wave without usable groups is kept with its wait, so the numbering of later waves does not
  // shift.
  if (!spawns || !spawns->is_array()) return wave;
  for (size_t i = 0; i < spawns->size(); ++i) {
    // Messages count from 1 and grow by one part per depth, as in "level table entry 2 wave 1
    // group 3".
    const std::string at = where + " group " + std::to_string(i + 1);
    if (!(*spawns)[i].is_object()) {
      Log::Warning(at + " is not an object; skipped");
      continue;
    }
    wave.enemySpawns.push_back(ReadSpawn((*spawns)[i], at));
  }
  return wave;
}

LevelData ReadLevel(const Json& object, int position, const std::string& what) {
  LevelData level;
  const std::string where = what + " entry " + std::to_string(position);
  // An entry without its own number takes its place in the array: the third becomes level 3.
  // Skipped entries count towards the place too, so one broken entry does not renumber those after
  // it.
  level.level = ReadInt(object, "level", position, kLevelNumbers, where);
  level.world = ReadInt(object, "world", level.world, kWorlds, where);
  level.givenMana = ReadInt(object, "givenMana", level.givenMana, kMana, where);
  level.enemyFortrestLevel =
      ReadInt(object, "enemyFortrestLevel", level.enemyFortrestLevel, kFortressLevels, where);
  const Json* waves = json_util::FindArray(object, "waves");
  if (!waves || !waves->is_array()) return level;
  for (size_t i = 0; i < waves->size(); ++i) {
    const std::string at = where + " wave " + std::to_string(i + 1);
    if (!(*waves)[i].is_object()) {
      Log::Warning(at + " is not an object; skipped");
      continue;
    }
    level.waves.push_back(ReadWave((*waves)[i], at));
  }
  return level;
}

}  // namespace

int LevelTableData::MaxLevel() const {
  int max = 0;
  for (const LevelData& l : levels)
    max = l.level > max ? l.level : max;
  return max;
}

bool LevelTableData::Has(int level) const {
  return std::any_of(levels.begin(), levels.end(),
                     [level](const LevelData& l) { return l.level == level; });
}

// Works on a sorted copy of the numbers, then writes each run of consecutive ones as a single
// piece. Entries 6, 1, 2, 2, 3 become 1, 2, 3, 6 and give "1-3, 6".
std::string LevelTableData::LevelRanges() const {
  std::vector<int> numbers;
  numbers.reserve(levels.size());
  for (const LevelData& l : levels)
    numbers.push_back(l.level);
  std::sort(numbers.begin(), numbers.end());
  // Repeats must go before the runs are sought, because a repeated number ends a run: 1, 2, 2, 3
  // would read "1-2, 2-3". std::unique removes only neighbours, hence the sort first.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::string text;
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1)
      ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (j > i) text += "-" + std::to_string(numbers[j]);
    i = j + 1;
  }
  return text;
}

// Here 0 stands for "none found yet", which works because accepted level numbers start at 1. With
// levels 1, 2 and 5, passing 2 gives 5, and passing 5 finds nothing higher and gives 5 again.
int LevelTableData::NextLevelToPlay(int passed) const {
  int next = 0;
  for (const LevelData& l : levels) {
    if (l.level > passed && (next == 0 || l.level < next)) next = l.level;
  }
  return next != 0 ? next : MaxLevel();
}

// Judges the data alone: a name that has no template still counts, since names are not resolved
// yet.
bool HasEnemiesToRelease(const LevelData& level) {
  for (const EnemyWaveData& wave : level.waves) {
    for (const EnemySpawnData& group : wave.enemySpawns) {
      if (group.numberEnemy > 0 && !group.enemy.empty()) return true;
    }
  }
  return false;
}

int DropLevelsWithoutWaves(LevelTableData& table, std::string_view what) {
  const std::string name(what);
  const size_t before = table.levels.size();
  // The test runs once per entry, so each dropped level is logged once, and the remaining entries
  // keep their order.
  std::erase_if(table.levels, [&](const LevelData& level) {
    if (HasEnemiesToRelease(level)) return false;
    Log::Warning(name + ": level " + std::to_string(level.level) +
                 " has no waves of enemies; it is left out, as if the table had no such level");
    return true;
  });
  return static_cast<int>(before - table.levels.size());
}

// When several entries share a number, the first one in the table decides.
int WorldOfLevel(const LevelTableData* table, int level, int fallback) {
  if (table == nullptr) return fallback;
  for (const LevelData& entry : table->levels) {
    if (entry.level == level) return entry.world;
  }
  return fallback;
}

std::optional<LevelTableData> ParseLevelTable(std::string_view text, std::string_view what) {
  const std::string name(what);
  std::optional<Json> document = json_util::Parse(text, what);
  if (!document) {
    Log::Error(name + ": cannot be read; the game has no level table");
    return std::nullopt;
  }
  const Json* levels = json_util::FindArray(*document, "levels");
  if (!levels || !levels->is_array()) {
    Log::Error(name + ": no \"levels\" array; the game has no level table");
    return std::nullopt;
  }
  LevelTableData table;
  for (size_t i = 0; i < levels->size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    // Position counts skipped entries as well, so this caps the entries examined, not just those
    // kept. It also keeps the position within kLevelNumbers, as ReadLevel uses it as a default.
    if (position > kMaxLevelNumber) {
      Log::Warning(name + ": more than " + std::to_string(kMaxLevelNumber) +
                   " entries; the rest are left out");
      break;
    }
    if (!(*levels)[i].is_object()) {
      Log::Warning(name + " entry " + std::to_string(position) + " is not an object; skipped");
      continue;
    }
    table.levels.push_back(ReadLevel((*levels)[i], position, name));
  }
  return table;
}

std::optional<LevelTableData> LoadLevelTable(const Resources& resources, std::string_view path) {
  std::optional<std::string> text = resources.LoadText(path);
  if (!text) {
    Log::Error("Level table \"" + std::string(path) + "\" not found; the game has no level table");
    return std::nullopt;
  }
  return ParseLevelTable(*text, "level table \"" + std::string(path) + "\"");
}

SceneNode& BuildLevelTable(Scene& scene, const LevelTableData& table,
                           const EnemyResolver& resolve) {
  // Held so the table wakes only once its entries are in place, however it is called.
  scene.HoldLifecycle();
  SceneNode& root = scene.CreateNode("GameLevelSetup");
  auto* setup = root.AddScript<GameLevelSetup>();
  for (const LevelData& data : table.levels) {
    SceneNode& child = scene.CreateNode("Level " + std::to_string(data.level), &root);
    auto* entry = child.AddScript<LevelWave>();
    // The world number is not copied to the node; WorldOfLevel answers that from the table data.
    entry->level = data.level;
    entry->givenMana = data.givenMana;
    entry->enemyFortrestLevel = data.enemyFortrestLevel;
    for (const EnemyWaveData& waveData : data.waves) {
      // This reference is used only while the wave's groups are added; Waves grows again only on
      // the next pass, so it cannot be left dangling in between.
      EnemyWave& wave = entry->Waves.emplace_back();
      wave.wait = waveData.wait;
      for (const EnemySpawnData& spawnData : waveData.enemySpawns) {
        EnemySpawn& spawn = wave.enemySpawns.emplace_back();
        spawn.wait = spawnData.wait;
        spawn.numberEnemy = spawnData.numberEnemy;
        spawn.rate = spawnData.rate;
        // Calling an empty std::function would throw, so without a resolver each group simply gets
        // no template and is logged below.
        spawn.enemy = resolve ? resolve(spawnData.enemy) : nullptr;
        if (!spawn.enemy) {
          Log::Warning("Level " + std::to_string(data.level) + ": no enemy template named \"" +
                       spawnData.enemy + "\"");
        }
      }
    }
    setup->levelWaves.emplace_back(entry);
  }
  scene.ReleaseLifecycle();
  return root;
}

}  // namespace rampart
