#include "frontend/map_controller_ui.h"

#include <algorithm>
#include <limits>

#include "battle/black_screen_ui.h"
#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace rampart {
namespace {

// Levels the developer's unlock button adds to the progress.
constexpr int kUnlockAllLevels = 1000;

// The black screen of the scene, when it can fade (it is on an active node).
BlackScreenUI* Fader() {
  BlackScreenUI* screen = BlackScreenUI::instance;
  return screen && screen->IsActiveAndEnabled() ? screen : nullptr;
}

}  // namespace

int MapControllerUI::PageCount() const {
  return std::max(1, howManyBlocks);
}

void MapControllerUI::OnEnable() {
  SoundManager::PlayMusic(music);
  Log::Warning(kEnableWarning);
}

void MapControllerUI::Start() {
  SetDots();
}

void MapControllerUI::OnDisable() {
  // A turn cut short by closing the map would leave the arrows dead and the black screen up:
  // the turn is finished here instead.
  if (!allowPressButton) {
    SetMapPosition();
    SetDots();
    allowPressButton = true;
    if (BlackScreenUI* screen = Fader()) screen->Hide(kTurnFade);
  }
  // While the scene unloads its sound manager is already off (or about to be): starting music
  // then would outlive the scene.
  SoundManager* sounds = SoundManager::Instance;
  if (sounds && sounds->IsActiveAndEnabled()) SoundManager::PlayMusic(sounds->musicsGame);
}

void MapControllerUI::Next() {
  if (allowPressButton) StartRoutine(NextCo(), "NextCo");
}

void MapControllerUI::Pre() {
  if (allowPressButton) StartRoutine(PreCo(), "PreCo");
}

Routine MapControllerUI::NextCo() {
  allowPressButton = false;
  SoundManager::Click();
  if (currentPos >= PageCount() - 1) {
    allowPressButton = true;
    co_return;
  }
  co_await TurnTo(currentPos + 1);
}

Routine MapControllerUI::PreCo() {
  allowPressButton = false;
  SoundManager::Click();
  if (currentPos <= 0) {
    allowPressButton = true;
    co_return;
  }
  co_await TurnTo(currentPos - 1);
}

Routine MapControllerUI::TurnTo(int page) {
  // The page index moves at once; the strip jumps only once the screen is black.
  currentPos = std::clamp(page, 0, PageCount() - 1);
  newPosX = -step * static_cast<float>(currentPos);
  if (BlackScreenUI* screen = Fader()) screen->Show(kTurnFade);
  co_await Wait(kTurnFade);
  SetMapPosition();
  if (BlackScreenUI* screen = Fader()) screen->Hide(kTurnFade);
  SetDots();
  allowPressButton = true;
}

void MapControllerUI::ShowPage(int page) {
  currentPos = std::clamp(page, 0, PageCount() - 1);
  newPosX = -step * static_cast<float>(currentPos);
}

void MapControllerUI::SetCurrentWorld(int world) {
  // Relative to the page shown, in 64 bits: a damaged world number must not overflow.
  const long long target = static_cast<long long>(currentPos) + world - 1;
  ShowPage(static_cast<int>(std::clamp<long long>(target, 0, PageCount() - 1)));
  SetMapPosition();
  SetDots();
}

void MapControllerUI::SetMapPosition() {
  if (RectTransform* strip = BlockLevel.Get()) {
    strip->anchoredPosition = {newPosX, strip->anchoredPosition.y};
  }
}

void MapControllerUI::SetDots() {
  for (size_t i = 0; i < Dots.size(); ++i) {
    Image* dot = Dots[i].Get();
    if (!dot) continue;
    const bool current = static_cast<int>(i) == currentPos;
    dot->color = current ? kCurrentDotColor : kDotColor;
    const float size = current ? kCurrentDotSize : kDotSize;
    if (auto* rect = dot->Node().GetScript<RectTransform>()) rect->SetSize({size, size});
  }
}

void MapControllerUI::UnlockAllLevels() {
  const int passed = std::max(0, GlobalValue::LevelPass());
  GlobalValue::LevelPass(passed > std::numeric_limits<int>::max() - kUnlockAllLevels
                             ? std::numeric_limits<int>::max()
                             : passed + kUnlockAllLevels);
  if (SceneManager* scenes = SceneManager::Current()) scenes->ReloadActiveScene();
  SoundManager::Click();
}

}  // namespace rampart
