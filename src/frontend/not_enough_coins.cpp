/*
 * Shows and hides the popup's panel and publishes the live script through a static pointer, which
 * OnDestroy clears only if it is still its own.
 */
#include "frontend/not_enough_coins.h"

namespace rampart {

void NotEnoughCoins::Awake() {
  Instance = this;
}

void NotEnoughCoins::Start() {
  Close();
}

void NotEnoughCoins::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void NotEnoughCoins::ShowUp() {
  if (SceneNode* panel = Panel.Get()) panel->SetActive(true);
}

void NotEnoughCoins::Close() {
  if (SceneNode* panel = Panel.Get()) panel->SetActive(false);
}

}  // namespace rampart
