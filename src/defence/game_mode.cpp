/*
 * Keeps one settings object alive across scene loads and publishes it through a static pointer.
 * Each frame it blends the real frame time into a running value, which both the read-out and the
 * getter use, and in developer mode it then polls the keyboard shortcuts. Wiping the store and the
 * U shortcut both finish by loading scene 0.
 */
#include "defence/game_mode.h"

#include <cmath>
#include <limits>
#include <string>

#include "battle/game_level_setup.h"
#include "battle/global_value.h"
#include "frontend/fps_display.h"
#include "platform/base/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/input/input.h"
#include "platform/store/settings_store.h"

namespace rampart {
namespace {

constexpr float kFallbackAspect = 16.0f / 9.0f;
// How much of the difference to the newest frame time the smoothed value takes each frame.
constexpr float kSmoothing = 0.1f;

void LoadFirstScene() {
  SceneManager* scenes = SceneManager::Current();
  if (!scenes) {
    Log::Warning("GameMode: no scene manager; the first scene cannot be loaded");
    return;
  }
  scenes->LoadScene(0);
}

// a + b without running past the int range.
int SaturatingAdd(int a, int b) {
  // Testing against the maximum before adding avoids signed overflow, and b > 0 keeps the
  // subtraction itself in range. With b = 999999, an a above 2146483648 gives 2147483647.
  if (b > 0 && a > std::numeric_limits<int>::max() - b) return std::numeric_limits<int>::max();
  return a + b;
}

}  // namespace

void GameMode::Awake() {
  Instance = this;
  Node().KeepAcrossLoads();
}

void GameMode::Start() {
  Node().KeepAcrossLoads();
  Time::SetTargetFrameRate(setFPS);
}

void GameMode::OnDestroy() {
  // A later GameMode may already have taken over Instance in its Awake, so only the current holder
  // clears it.
  if (Instance == this) Instance = nullptr;
}

void GameMode::Update() {
  // From 0, steady frames of 0.02 s give 0.002, then 0.0038, and so on towards 0.02.
  deltaTime += (Time::UnscaledDeltaTime() - deltaTime) * kSmoothing;
  if (Services::DeveloperMode()) DeveloperShortcuts();
}

void GameMode::DeveloperShortcuts() {
  if (!Input::GetKey(Key::LeftControl)) return;
  // Each tested on its own, in this order.
  if (Input::GetKeyDown(Key::U)) {
    // Every level open: all of the table's, or kUnlockLevel when there is no table.
    const GameLevelSetup* table = GameLevelSetup::Instance;
    GlobalValue::LevelPass(table ? table->LastLevel() : kUnlockLevel);
    LoadFirstScene();
  }
  if (Input::GetKeyDown(Key::R)) ResetDATA();
  if (Input::GetKeyDown(Key::G)) {
    GlobalValue::SavedCoins(SaturatingAdd(GlobalValue::SavedCoins(), kDeveloperCoins));
  }
  if (Input::GetKeyDown(Key::A)) GlobalValue::LevelPass(kUnlockEverything);
}

void GameMode::OnGUI() {
  if (showInfor && Services::DeveloperMode()) FPSDisplay::DrawReadout(deltaTime);
}

void GameMode::ResetDATA() {
  Services::Store().DeleteAll();
  LoadFirstScene();
}

float GameMode::DesignAspect() const {
  const float aspect = resolution.x / resolution.y;
  // The sides are tested as well as the ratio, because two negative sides would still divide to a
  // positive aspect.
  if (resolution.x > 0.0f && resolution.y > 0.0f && std::isfinite(aspect) && aspect > 0.0f) {
    return aspect;
  }
  if (!warnedResolution_) {
    warnedResolution_ = true;
    Log::Warning("GameMode: the resolution " + std::to_string(resolution.x) + " x " +
                 std::to_string(resolution.y) + " has no usable shape; using 16:9");
  }
  return kFallbackAspect;
}

}  // namespace rampart
