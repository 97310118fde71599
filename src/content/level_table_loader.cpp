#include "content/level_table_loader.h"

#include <cmath>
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

// An integer member within [min, max]; the default (warned) outside it.
int ReadInt(const Json& object, const char* key, int defaultValue, int min, int max,
            const std::string& where) {
  const int value = json_util::GetInt(object, key, defaultValue);
  if (value < min || value > max) {
    Log::Warning(where + ": \"" + key + "\" " + std::to_string(value) + " is outside " +
                 std::to_string(min) + " … " + std::to_string(max) + "; using " +
                 std::to_string(defaultValue));
    return defaultValue;
  }
  return value;
}

// A pause in seconds: finite and within 0 … kMaxWaitSeconds, else the default (warned).
float ReadSeconds(const Json& object, const char* key, float defaultValue,
                  const std::string& where) {
  const float value = json_util::GetFloat(object, key, defaultValue);
  if (!std::isfinite(value) || value < 0.0f || value > kMaxWaitSeconds) {
    Log::Warning(where + ": \"" + key + "\" is not a pause of 0 … 3600 seconds; using " +
                 std::to_string(defaultValue));
    return defaultValue;
  }
  return value;
}

EnemySpawnData ReadSpawn(const Json& object, const std::string& where) {
  EnemySpawnData spawn;
  spawn.wait = ReadSeconds(object, "wait", spawn.wait, where);
  spawn.enemy = json_util::GetString(object, "enemy", "");
  if (spawn.enemy.empty()) Log::Warning(where + ": no \"enemy\" named");
  spawn.numberEnemy =
      ReadInt(object, "numberEnemy", spawn.numberEnemy, 0, kMaxEnemiesPerGroup, where);
  spawn.rate = ReadSeconds(object, "rate", spawn.rate, where);
  return spawn;
}

EnemyWaveData ReadWave(const Json& object, const std::string& where) {
  EnemyWaveData wave;
  wave.wait = ReadSeconds(object, "wait", wave.wait, where);
  const Json* spawns = json_util::FindArray(object, "enemySpawns");
  if (!spawns || !spawns->is_array()) return wave;
  for (size_t i = 0; i < spawns->size(); ++i) {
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
  level.level = ReadInt(object, "level", position, 1, kMaxLevelNumber, where);
  level.world = ReadInt(object, "world", level.world, 1, 100, where);
  level.givenMana = ReadInt(object, "givenMana", level.givenMana, 0, 10'000'000, where);
  level.enemyFortrestLevel =
      ReadInt(object, "enemyFortrestLevel", level.enemyFortrestLevel, 1, 100, where);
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
    entry->level = data.level;
    entry->givenMana = data.givenMana;
    entry->enemyFortrestLevel = data.enemyFortrestLevel;
    for (const EnemyWaveData& waveData : data.waves) {
      EnemyWave& wave = entry->Waves.emplace_back();
      wave.wait = waveData.wait;
      for (const EnemySpawnData& spawnData : waveData.enemySpawns) {
        EnemySpawn& spawn = wave.enemySpawns.emplace_back();
        spawn.wait = spawnData.wait;
        spawn.numberEnemy = spawnData.numberEnemy;
        spawn.rate = spawnData.rate;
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
