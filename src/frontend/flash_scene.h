// FlashScene: the splash the game opens with. At creation it starts its loading routine: the
// loading panel is hidden for `delay` seconds of game time, then shown while `sceneLoad` loads
// in the background, its bar and percentage following the load (see load_progress.h). When the
// load is done the engine replaces the scene; nothing else happens here.
#pragma once

#include <memory>
#include <string>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Slider;
class Text;

class FlashScene : public Script {
 public:
  /// Name of the scene to load after the delay.
  std::string sceneLoad = "scene name";
  /// Seconds of game time before loading starts.
  float delay = 2.0f;
  /// The loading panel: hidden during the delay, shown once loading starts.
  NodeRef LoadingObj;
  /// Progress bar (value 0 … 1) and percentage label.
  ScriptRef<Slider> slider;
  ScriptRef<Text> progressText;

  void Awake() override;

  /// Waits, then loads `name` in the background showing its progress.
  Routine LoadAsynchronously(std::string name);
  /// The background load once it has started (null before, or when it was refused).
  const AsyncSceneLoad* Load() const { return load_.get(); }

 private:
  std::shared_ptr<AsyncSceneLoad> load_;
};

}  // namespace rampart
