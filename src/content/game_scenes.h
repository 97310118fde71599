// The game's scenes by name and build index: "Flash" 0 (splash), "Menu" 1, "Playing" 2 (the
// battle), "Tutorial" 3, and the developer's "sandbox". The app registers them at start-up.
#pragma once

#include <string>

#include "platform/core/scene_manager.h"

namespace rampart {

class CampaignRun;
class ScriptedInputBackend;

struct GameStart {
  int level = -1;         ///< battle level to open directly; -1 for the normal start
  bool autoplay = false;  ///< play the battle by itself and print one result line
  std::string panel;      ///< menu panel to open on the first visit of the menu (--panel)
  /// Where the self-playing run's pilot sends its taps, drags and keys (the app's input);
  /// borrowed, and required when `autoplay` is set.
  ScriptedInputBackend* pilotInput = nullptr;
  /// The campaign that plays itself (borrowed; null otherwise): its pilots join the main menu
  /// and the battle, and its end ends the run. Needs `pilotInput`.
  CampaignRun* campaign = nullptr;
};

/// The scene that makes the services kept across loads; load it once before the first scene.
inline constexpr const char* kBootScene = "Boot";

void RegisterGameScenes(SceneManager& scenes, const GameStart& start);

/// True once a run that plays by itself (a battle or a campaign) has reached its end.
bool GameFinished();
/// The process exit status of such a run (0 when it ended normally).
int GameExitStatus();

}  // namespace rampart
