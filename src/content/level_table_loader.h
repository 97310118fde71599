// The level table as data: levels, their mana, enemy fortress level and waves, read from the
// JSON text resource "levels/levels" (data/levels/levels.json). Enemies are named by template
// name ("Goblin", "Orc", ...); the names are turned into templates when the table's scene
// nodes are built (BuildLevelTable).
//
// Format:
//   { "levels": [ { "level": 1, "world": 1, "givenMana": 600, "enemyFortrestLevel": 1,
//                   "waves": [ { "wait": 3, "enemySpawns": [
//                       { "enemy": "Goblin", "numberEnemy": 5, "wait": 3, "rate": 1 } ] } ] } ] }
// A missing member takes its default; a wrong type or a number out of range takes the default
// with a logged warning; an entry that is not an object is skipped with a warning.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node_template.h"

namespace rampart {

class Resources;
class Scene;
class SceneNode;

struct EnemySpawnData {
  float wait = 3.0f;
  std::string enemy;
  int numberEnemy = 5;
  float rate = 1.0f;
};

struct EnemyWaveData {
  float wait = 3.0f;
  std::vector<EnemySpawnData> enemySpawns;
};

struct LevelData {
  int level = 1;
  int world = 1;
  int givenMana = 1000;
  int enemyFortrestLevel = 1;
  std::vector<EnemyWaveData> waves;
};

struct LevelTableData {
  std::vector<LevelData> levels;
  /// The highest level number of the table (0 when empty).
  int MaxLevel() const;
  /// True when an entry describes `level`.
  bool Has(int level) const;
  /// The level numbers the table describes, as ranges: "1-36", "1-4, 6-36", "" when empty.
  std::string LevelRanges() const;
  /// The level to play after passing `passed`: the lowest one above it, else the highest one
  /// (all passed: the last is played again); 0 when the table is empty.
  int NextLevelToPlay(int passed) const;
};

/// The world of `level` in `table`; `fallback` when there is no table or it has no such level.
int WorldOfLevel(const LevelTableData* table, int level, int fallback);

/// Resource path of the game's level table.
inline constexpr std::string_view kLevelTablePath = "levels/levels";

// Limits that keep a damaged table from building absurd scenes.
inline constexpr int kMaxLevelNumber = 1000;
inline constexpr int kMaxEnemiesPerGroup = 1000;
inline constexpr float kMaxWaitSeconds = 3600.0f;

/// Reads a level table from JSON text; nothing (with a logged error naming `what`) when the text
/// is malformed or has no "levels" array.
std::optional<LevelTableData> ParseLevelTable(std::string_view text,
                                              std::string_view what = "level table");

/// Loads and reads the table at `path`; nothing (logged) when it is missing or unusable.
std::optional<LevelTableData> LoadLevelTable(const Resources& resources,
                                             std::string_view path = kLevelTablePath);

/// True when the level would release at least one enemy: some group of its waves names an enemy
/// and a count above 0. A battle without enemies cannot be won.
bool HasEnemiesToRelease(const LevelData& level);
/// Leaves out, with a warning naming each, the entries without waves of enemies to release
/// (HasEnemiesToRelease), so that the game treats them as levels the table does not define.
/// Returns how many were left out.
int DropLevelsWithoutWaves(LevelTableData& table, std::string_view what = "level table");

/// Turns an enemy name into its template; null for an unknown name.
using EnemyResolver = std::function<TemplateRef(std::string_view name)>;

/// Creates the level table's root node: a GameLevelSetup with one child per level carrying its
/// LevelWave, enemy names resolved through `resolve` (an unknown name leaves the group without
/// template, logged). The scripts wake when the scene's lifecycle is released.
SceneNode& BuildLevelTable(Scene& scene, const LevelTableData& table, const EnemyResolver& resolve);

}  // namespace rampart
