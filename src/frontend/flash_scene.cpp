/*
 * Runs the splash as one coroutine started in Awake, which waits, asks the scene manager for a
 * background load, then polls that load once a frame to move the bar and label.
 */
#include "frontend/flash_scene.h"

#include "frontend/load_progress.h"
#include "platform/base/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {

void FlashScene::Awake() {
  (void)StartRoutine(LoadAsynchronously(sceneLoad), "LoadAsynchronously");
}

Routine FlashScene::LoadAsynchronously(std::string name) {
  if (SceneNode* panel = LoadingObj.Get()) panel->SetActive(false);
  co_await Wait(delay);
  // Looked up again because the panel may have gone during the wait.
  if (SceneNode* panel = LoadingObj.Get()) panel->SetActive(true);
  SceneManager* scenes = SceneManager::Current();
  if (scenes == nullptr) {
    Log::Error("FlashScene: no scene manager to load '" + name + "'");
    co_return;
  }
  // An unknown scene is refused (and logged) by the scene manager; the splash stays up.
  load_ = scenes->LoadSceneAsync(name);
  if (!load_) co_return;
  while (!load_->IsDone()) {
    ShowLoadProgress(load_->Progress(), slider.Get(), progressText.Get());
    co_await NextFrame();
  }
}

}  // namespace rampart
