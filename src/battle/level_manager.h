// LevelManager: holds the battle's mana, which starts at the level's given mana (1000 when the
// game has no level table) and is spent by the summon buttons.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class LevelManager : public Script {
 public:
  /// The battle's mana holder; null when none exists.
  static inline LevelManager* Instance = nullptr;

  /// Mana left to spend in this battle; read and written directly by the summon buttons and
  /// the HUD.
  int mana = 1000;

  /// Becomes Instance and takes the level table's GetGivenMana() when a table exists.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rampart
