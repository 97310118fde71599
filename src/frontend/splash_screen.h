// SplashScreen: the opening screen of the game. It shows the title over a sky gradient, waits
// `delay` seconds of game time, then loads `sceneLoad` in the background and shows the load's
// progress as a bar and a percentage. With no scene to load it simply stays up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/scene_manager.h"
#include "platform/core/script.h"

namespace rampart {

class RenderBackend;

class SplashScreen : public Script {
 public:
  std::string title = "Rampart";
  std::string sceneLoad = "Menu";
  float delay = 2.0f;
  /// When set, a tap or Enter opens the battle at `battleLevel` instead of loading `sceneLoad`
  /// after the delay.
  bool startBattleOnTap = false;
  int battleLevel = 1;
  std::string prompt;

  void Start() override;
  void Update() override;
  void OnGUI() override;
  /// 0 … 1 once loading has started, -1 before.
  float Progress() const { return progress_; }

  /// Draws the splash picture: sky, ground, the title and, for a progress of 0 … 1, a bar with
  /// its percentage and an optional caption (also used while the art is painted at start-up).
  static void Draw(RenderBackend& r, std::string_view title, float progress,
                   std::string_view caption = {}, std::string_view prompt = {});

 private:
  Routine LoadAfterDelay();

  std::shared_ptr<AsyncSceneLoad> load_;
  float progress_ = -1.0f;
};

}  // namespace rampart
