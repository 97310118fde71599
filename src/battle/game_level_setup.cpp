/*
 * Holds the level table and answers the battle's questions about the level in
 * GlobalValue::levelPlaying. The waves, fortress level and mana look-ups search the list afresh
 * through CurrentEntry, so a new levelPlaying counts from the next call. Awake publishes the entry
 * count once, so entries added later are not in it.
 */
#include "battle/game_level_setup.h"

#include <string>

#include "battle/global_value.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"

namespace rampart {

void GameLevelSetup::Awake() {
  Instance = this;
  if (Node().Parent()) {
    Log::Warning("GameLevelSetup: the level table is not a root node and cannot outlive its scene");
  } else {
    Node().KeepAcrossLoads();
  }
  GlobalValue::finishGameAtLevel = static_cast<int>(levelWaves.size());
}

void GameLevelSetup::OnDestroy() {
  // A newer table may already have taken Instance; destroying the older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

const LevelWave* GameLevelSetup::CurrentEntry() const {
  // The first entry of the level wins; later duplicates are never looked at.
  for (const ScriptRef<LevelWave>& entry : levelWaves) {
    const LevelWave* wave = entry.Get();
    // References that no longer resolve are passed over, not treated as a match.
    if (wave && wave->level == GlobalValue::levelPlaying) return wave;
  }
  return nullptr;
}

const std::vector<EnemyWave>* GameLevelSetup::GetLevelWave() const {
  const LevelWave* entry = CurrentEntry();
  if (!entry) {
    Log::Warning("GameLevelSetup: no entry for level " + std::to_string(GlobalValue::levelPlaying) +
                 "; no waves");
    return nullptr;
  }
  // Points into the entry itself, so it must not be used after that LevelWave is gone.
  return &entry->Waves;
}

int GameLevelSetup::GetEnemyFortrestLevel() const {
  const LevelWave* entry = CurrentEntry();
  if (!entry) {
    Log::Warning("GameLevelSetup: no entry for level " + std::to_string(GlobalValue::levelPlaying) +
                 "; enemy fortress level 1");
    return 1;
  }
  return entry->enemyFortrestLevel;
}

int GameLevelSetup::GetGivenMana() const {
  const LevelWave* entry = CurrentEntry();
  if (!entry) {
    Log::Warning("GameLevelSetup: no entry for level " + std::to_string(GlobalValue::levelPlaying) +
                 "; mana -1");
    return -1;
  }
  return entry->givenMana;
}

// Takes the highest number, not the count: entries for levels 1, 2 and 5 give 5.
int GameLevelSetup::LastLevel() const {
  int last = 0;
  for (const ScriptRef<LevelWave>& entry : levelWaves) {
    if (const LevelWave* wave = entry.Get(); wave && wave->level > last) last = wave->level;
  }
  return last;
}

bool GameLevelSetup::isFinalLevel() const {
  // Compares the entry count, which equals LastLevel() when levels run from 1 without gaps or
  // duplicates.
  return static_cast<int>(levelWaves.size()) == GlobalValue::levelPlaying;
}

}  // namespace rampart
