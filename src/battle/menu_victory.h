// Menu_Victory: the victory panel. When the panel is first shown it plays its sound, then
// awards the stars one after the other from the player fortress's remaining health (see
// StarsForHealth), each 0.6 s after the last with its own sound, stores the level's best result
// (unless the battle does not count for the progress, GameManager::storeProgress) and, half a
// second later, offers the menu, restart and (unless this was the last level) next-level
// buttons.
#pragma once

#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class TheFortrest;

/// The stars a won battle earns from the player fortress's health: any health left → 1, more
/// than half → 2, more than 80 % → 3; 0 when no health is left or the fortress has none to lose
/// (`maxHealth` not above 0). The victory panel and the autoplay pilot both count with this.
int StarsForHealth(float currentHealth, float maxHealth);

class Menu_Victory : public Script {
 public:
  /// The three buttons' nodes and the three star pictures.
  NodeRef Menu;
  NodeRef Restart;
  NodeRef Next;
  NodeRef Star1;
  NodeRef Star2;
  NodeRef Star3;

  /// Hides the buttons and the stars.
  void Awake() override;
  /// Runs the award routine.
  void Start() override;

 private:
  Routine Award();
  Routine AwardFor(ScriptRef<TheFortrest> fortress);
};

}  // namespace rampart
