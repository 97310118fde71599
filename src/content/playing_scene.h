// The battle scene "Playing", built from data for the level in GlobalValue::levelPlaying. It is
// one scene for every level: the level table gives the waves and mana, the level templates the
// level's content. BuildPlayingScene calls the named steps below in order; later builders add
// their own nodes with further steps (the order matters: the level table must wake before
// anything that asks it, the controller before any unit becomes active).
#pragma once

#include <string_view>
#include <vector>

#include "content/level_table_loader.h"
#include "platform/core/node_template.h"
#include "platform/core/scene_manager.h"

namespace rampart {

class Scene;
class SceneNode;
class GameManager;
class GameLevelSetup;
class GameMode;
class SoundManager;
class LevelManager;

inline constexpr std::string_view kPlayingSceneName = "Playing";
inline constexpr int kPlayingSceneBuildIndex = 2;

/// The scene definition to register: "Playing", build index 2, built by BuildPlayingScene.
SceneDefinition PlayingSceneDefinition();

/// Builds every node of the battle scene.
void BuildPlayingScene(Scene& scene);

/// The game's level table, read once per run from the data folder (Services::Data()), without
/// the entries that have no enemies to release (DropLevelsWithoutWaves); null (logged) when it
/// cannot be read. ResetLevelTableCache makes the next call read it again.
const LevelTableData* GameLevelTable();
void ResetLevelTableCache();

// The steps of BuildPlayingScene, in order.
/// The persistent level table; when one survives from an earlier scene it is reused and null is
/// returned. Null too when the game has no level table.
GameLevelSetup* AddLevelTable(Scene& scene);
/// The persistent game settings (GameMode) when neither the scene nor an earlier one has them;
/// null when they exist already.
GameMode* AddGameMode(Scene& scene);
SoundManager& AddSoundManager(Scene& scene);
/// The controller with one level template per level number (1 … the table's highest; a gap is
/// an empty template) and the battle's layer masks.
GameManager& AddGameManager(Scene& scene);
LevelManager& AddLevelManager(Scene& scene);
/// The battlefield's ground line, on the ground layer.
SceneNode& AddGround(Scene& scene);
/// Where the camera will stand (tag "MainCamera").
SceneNode& AddCameraPlaceholder(Scene& scene);

/// One template per level number, element i for level i + 1, from the table's entries (the
/// first entry of a number wins).
std::vector<TemplateRef> MakeLevelTemplates(const LevelTableData& table);
/// What the clone of a level's template holds.
void BuildLevelContent(SceneNode& root, const LevelData& level);

}  // namespace rampart
