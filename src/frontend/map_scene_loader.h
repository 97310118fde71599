// How the world map leaves for another scene, and how it closes. The level buttons and the
// map's close control go through the two functions below, so the map does not depend on the
// screen that hosts it. In the main menu (MainMenuHomeScene) the menu loads the battle on its
// loading screen and closes the map panel. Elsewhere a host that has a loading screen carries a
// MapSceneLoader: the load runs in the background while the loading screen shows its bar and
// percentage (the load's progress ÷ 0.9, clamped to 0 … 1; the percentage truncated, "66%" for
// 0.6). Without one the scene manager's background load runs on its own.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/scene_manager.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Slider;
class Text;

class MapSceneLoader : public Script {
 public:
  /// The loader of the scene now loaded; null when it has none.
  static inline MapSceneLoader* Instance = nullptr;

  /// The loading screen, hidden at creation and shown when a load starts.
  NodeRef Loading;
  /// Its bar (0 … 1) and percentage label.
  ScriptRef<Slider> slider;
  ScriptRef<Text> progressText;

  /// Becomes Instance and hides the loading screen.
  void Awake() override;
  void OnDestroy() override;

  /// Shows the loading screen and loads `sceneName` in the background. A second request while
  /// one is under way is ignored (two quick taps start one battle).
  void LoadScene(std::string sceneName);
  /// The load under way, if any.
  const std::shared_ptr<AsyncSceneLoad>& CurrentLoad() const { return load_; }

  /// The bar's value and the label's text for a load progress (0 … 0.9 while loading).
  static float BarValue(float progress);
  static std::string PercentText(float progress);

 private:
  Routine LoadAsynchronously(std::string sceneName);

  std::shared_ptr<AsyncSceneLoad> load_;
};

/// Loads `sceneName` for the world map: through the main menu when the map is one of its
/// panels, else through the scene's MapSceneLoader when it has one, else with the scene
/// manager's background load. Unknown scenes are refused (logged).
void LoadSceneFromMap(std::string_view sceneName);

/// The scene the map's close control returns to.
inline constexpr std::string_view kMapHomeSceneName = "Menu";

/// Closes the world map `map`: the main menu's map panel closes; elsewhere the menu scene
/// loads.
void CloseWorldMap(SceneNode& map);

}  // namespace rampart
