/*
 * Publishes the battle's mana holder and seeds its mana from the level table, if present.
 */
#include "battle/level_manager.h"

#include "battle/game_level_setup.h"

namespace rampart {

void LevelManager::Awake() {
  Instance = this;
  if (GameLevelSetup::Instance) mana = GameLevelSetup::Instance->GetGivenMana();
}

void LevelManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace rampart
