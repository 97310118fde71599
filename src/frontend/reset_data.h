// ResetData: the two reset buttons of the settings panel. Both ask first through the confirm
// dialog, with the consequence spelled out and Cancel focused, and change nothing unless the
// player confirms:
//   Reset()      the level progress only: LevelReached back to 0 and the game no longer new;
//                coins, stars, upgrades and items stay. The menu is then opened afresh, so a
//                map that was already shown is drawn again from the new progress.
//   ResetGame()  every saved key, then the active scene again (a background load by its build
//                index, without a progress display).
#pragma once

#include "platform/core/script.h"

namespace rampart {

class SoundManager;
class ConfirmDialog;

class ResetData : public Script {
 public:
  /// The scene's sound manager, looked up on the first frame.
  ScriptRef<SoundManager> soundManager;
  /// Asks before either reset.
  ScriptRef<ConfirmDialog> confirmDialog;

  void Start() override;

  void Reset();
  void ResetGame();

  /// What the confirmed resets do (no question asked).
  static void ResetLevelProgress();
  static void WipeEverything();

 private:
  void PlayClick() const;
  static void ReloadActiveScene();
};

}  // namespace rampart
