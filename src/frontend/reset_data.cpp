/*
 * Puts a confirmation between the two reset buttons and the stored progress. Each button plays its
 * click and hands the dialog a callback, which changes the data first and reloads the active scene
 * second, so the reloaded scene starts from the new values. The callbacks capture nothing and call
 * only static methods, so they do not need this script to be alive when the player answers.
 */
#include "frontend/reset_data.h"

#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "frontend/confirm_dialog.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/engine/services.h"
#include "platform/store/settings_store.h"

namespace rampart {

void ResetData::Start() {
  soundManager = GetScene().FindScript<SoundManager>();
}

void ResetData::PlayClick() const {
  // A missing sound manager only silences the click; the reset itself goes on.
  if (SoundManager* sound = soundManager.Get()) SoundManager::PlaySfx(sound->soundClick);
}

void ResetData::Reset() {
  PlayClick();
  ConfirmDialog* dialog = confirmDialog.Get();
  if (dialog == nullptr) {
    Log::Warning("ResetData: no confirm dialog; the level progress is not reset unasked");
    return;
  }
  dialog->Ask("RESET LEVELS",
              "Lock every level but the first again? Coins, upgrades and stars are kept.",
              "RESET LEVELS", [] {
                ResetLevelProgress();
                ReloadActiveScene();
              });
}

void ResetData::ResetGame() {
  PlayClick();
  ConfirmDialog* dialog = confirmDialog.Get();
  if (dialog == nullptr) {
    Log::Warning("ResetData: no confirm dialog; progress is not wiped unasked");
    return;
  }
  dialog->Ask("RESET", "Reset all progress? Coins, upgrades and stars will be lost.", "RESET", [] {
    WipeEverything();
    ReloadActiveScene();
  });
}

void ResetData::ResetLevelProgress() {
  GlobalValue::isNewGame(false);
  GlobalValue::LevelPass(0);
}

void ResetData::WipeEverything() {
  Services::Store().DeleteAll();
}

void ResetData::ReloadActiveScene() {
  SceneManager* scenes = SceneManager::Current();
  const Scene* active = scenes ? scenes->ActiveScene() : nullptr;
  // With no scene to reload this ends quietly, although the callers have already changed the data.
  if (active == nullptr) return;
  (void)scenes->LoadSceneAsync(active->BuildIndex());
}

}  // namespace rampart
