// SplashScreen: a title over a sky gradient, drawn directly to the renderer. It waits `delay`
// seconds of game time, then loads `sceneLoad` in the background and shows the load's progress
// as a bar and a percentage; with no scene to load it simply stays up (the stand-in of a scene
// still to be made). Its picture is also what the window shows while the art is painted at
// start-up, before any scene exists.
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

  void Start() override;
  void OnGUI() override;
  /// 0 … 1 once loading has started, -1 before.
  float Progress() const { return progress_; }

  /// Draws the splash picture: sky, ground, the title and, for a progress of 0 … 1, a bar with
  /// its percentage and an optional caption.
  static void Draw(RenderBackend& r, std::string_view title, float progress,
                   std::string_view caption = {});

 private:
  Routine LoadAfterDelay();

  std::shared_ptr<AsyncSceneLoad> load_;
  float progress_ = -1.0f;
};

}  // namespace rampart
