#include "content/playing_scene.h"

#include <memory>
#include <optional>
#include <string>

#include "battle/battle_statistics.h"
#include "battle/game_level_setup.h"
#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/level_manager.h"
#include "battle/sound_manager.h"
#include "content/archer_builder.h"
#include "content/battle_layers.h"
#include "content/battle_menus_builder.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/sound_bank.h"
#include "content/summon_buttons_builder.h"
#include "content/world_scenery.h"
#include "defence/game_mode.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

std::optional<LevelTableData>& CachedTable() {
  static std::optional<LevelTableData> table;
  return table;
}

}  // namespace

const LevelTableData* GameLevelTable() {
  std::optional<LevelTableData>& cached = CachedTable();
  // A failed read is tried again next time (the data folder may be fixed meanwhile).
  if (!cached) {
    cached = LoadLevelTable(Services::Data());
    // A level without enemies could never be won: the game does not offer it at all.
    if (cached) DropLevelsWithoutWaves(*cached);
  }
  return cached ? &*cached : nullptr;
}

void ResetLevelTableCache() {
  CachedTable().reset();
}

SceneDefinition PlayingSceneDefinition() {
  return {std::string(kPlayingSceneName), kPlayingSceneBuildIndex, {BuildPlayingScene}};
}

void BuildPlayingScene(Scene& scene) {
  // The roster's parts and pooled effects are in place before the level table names its enemies.
  EnemyRoster::AddToBattle(scene);
  AddLevelTable(scene);
  AddGameMode(scene);
  AddSoundManager(scene);
  AddGameManager(scene);
  AddLevelManager(scene);
  scene.CreateNode("BattleStatistics").AddScript<BattleStatistics>();
  AddGround(scene);
  AddCameraPlaceholder(scene);
  AddBattlefieldScenery(scene);
  AddFortresses(scene);
  AddWallArcher(scene);
  AddWaveSpawner(scene);
  AddFloatingTexts(scene);
  AddBlackScreen(scene);
  AddBattleMenus(scene);
  AddAllies(scene);
}

GameLevelSetup* AddLevelTable(Scene& scene) {
  // The table outlives its scene; building another on every battle would pile them up.
  if (GameLevelSetup::Instance) return nullptr;
  const LevelTableData* table = GameLevelTable();
  if (!table) return nullptr;
  SceneNode& root = BuildLevelTable(scene, *table, EnemyRoster::Find);
  return root.GetScript<GameLevelSetup>();
}

GameMode* AddGameMode(Scene& scene) {
  // Made once and kept across loads; another would take over as Instance and pile up.
  if (GameMode::Instance || scene.FindScript<GameMode>(true)) return nullptr;
  return scene.CreateNode("GameMode").AddScript<GameMode>();
}

SoundManager& AddSoundManager(Scene& scene) {
  auto* manager = scene.CreateNode("SoundManager").AddScript<SoundManager>();
  FillSoundManagerClips(*manager, kBattleMusic);
  return *manager;
}

GameManager& AddGameManager(Scene& scene) {
  auto* manager = scene.CreateNode("GameManager").AddScript<GameManager>();
  manager->layerGround = LayerBit(kLayerGround);
  manager->layerEnemy = LayerBit(kLayerEnemy);
  if (const LevelTableData* table = GameLevelTable()) {
    manager->gameLevels = MakeLevelTemplates(*table);
  }
  return *manager;
}

LevelManager& AddLevelManager(Scene& scene) {
  return *scene.CreateNode("LevelManager").AddScript<LevelManager>();
}

SceneNode& AddGround(Scene& scene) {
  SceneNode& ground = scene.CreateNode("Ground");
  ground.SetLayer(kLayerGround);
  ground.SetPosition({0, kGroundY, 0});
  return ground;
}

SceneNode& AddCameraPlaceholder(Scene& scene) {
  SceneNode& camera = scene.CreateNode("Main Camera");
  camera.SetTag("MainCamera");
  camera.SetPosition({0, 0, -10});
  return camera;
}

std::vector<TemplateRef> MakeLevelTemplates(const LevelTableData& table) {
  std::vector<TemplateRef> templates(static_cast<size_t>(table.MaxLevel()));
  for (const LevelData& level : table.levels) {
    TemplateRef& slot = templates[static_cast<size_t>(level.level - 1)];
    if (slot) continue;
    slot = MakeTemplate("Level " + std::to_string(level.level),
                        [level](SceneNode& root) { BuildLevelContent(root, level); });
  }
  return templates;
}

void BuildLevelContent(SceneNode& root, const LevelData& level) {
  root.SetTag("Level");
  Scene& scene = root.GetScene();
  // The world's scenery: its trees and rows of swaying plants.
  SceneNode& scenery = scene.CreateNode("Scenery World " + std::to_string(level.world), &root);
  AddBattleFoliage(scenery, level.world);
}

}  // namespace rampart
