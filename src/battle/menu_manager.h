// MenuManager: the battle scene's menus. It owns the panels (start banner, in-battle controls
// and HUD, pause, victory, failure, loading), starts the battle one second after the scene
// opens, pauses by the time scale alone, shows the ending panels 1.5 s after the battle's end
// events, switches sound and music, and leaves the battle through a loading panel with a bar
// and a percentage. The button operations are bound to the panels' controls; Escape or a
// gamepad's Start does what the pause button does (and the pause panel's resume, as does B),
// while the battle is being played; a gamepad unplugged during play pauses.
//
// The fortresses and the wave spawner report to the HUD through Instance; a battle scene
// without a menu leaves Instance null, and those callers skip their report.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "combat/combat_enums.h"
#include "combat/i_listener.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Image;
class Slider;
class Text;
class UI_UI;

class MenuManager : public Script, public IListener {
 public:
  /// The menu of the scene now loaded; null when the scene has none.
  static inline MenuManager* Instance = nullptr;

  /// The main menu scene, loaded by the home buttons.
  static constexpr std::string_view kHomeSceneName = "Menu";

  NodeRef StartUI;
  NodeRef UI;
  NodeRef VictotyUI;
  NodeRef FailUI;
  NodeRef PauseUI;
  NodeRef LoadingUI;
  /// The player's options, opened over the pause panel; Escape closes it, not the pause.
  NodeRef OptionsUI;
  NodeRef CharacterContainer;
  ScriptRef<Image> soundImage;
  ScriptRef<Image> musicImage;
  Sprite soundImageOn;
  Sprite soundImageOff;
  Sprite musicImageOn;
  Sprite musicImageOff;
  /// The loading bar and its percentage.
  ScriptRef<Slider> slider;
  ScriptRef<Text> progressText;

  /// Becomes Instance, hides every panel but UI (which keeps its authored state) and finds the
  /// HUD among its descendants.
  void Awake() override;
  /// Shows the switch pictures, silences what is switched off, then runs the start banner.
  void Start() override;
  /// Escape and Start pause and resume, as the pause button does; B resumes; a pad unplugged
  /// during play pauses. A panel with its own focus over the pause panel keeps those keys. The
  /// window going to the background (focus lost or minimised) pauses a battle being played,
  /// without a sound.
  void Update() override;
  /// Restores normal speed: a scene load or a closed menu never leaves the game paused.
  void OnDisable() override;
  void OnDestroy() override;

  /// HUD forwards (called by the fortresses and the wave spawner).
  void UpdateHealthbar(float currentHealth, float maxHealth, HEALTH_CHARACTER healthBarType);
  /// Wave bar target := currentSpawn / maxValue, clamped to 0 … 1.
  void UpdateEnemyWavePercent(float currentSpawn, float maxValue);

  // Bound to the controls.
  /// Pauses (time scale 0, pause panel) or resumes at the time scale saved when pausing.
  void Pause();
  /// Pauses as the pause button does, but silently, and only a battle that is being played and
  /// is not paused already: a second call, or a return to the window, never resumes it.
  void PauseInBackground();
  void TurnSound();
  void TurnMusic();
  /// Loads the battle scene again (same level).
  void RestarLevel();
  /// Raises levelPlaying and loads the battle scene again.
  void LoadNextLevel();
  /// Loads the main menu scene.
  void LoadHomeMenuScene();
  /// Leaves the battle for `sceneName` through the loading panel (what the three buttons above
  /// do with their scene).
  void StartLoading(std::string_view sceneName);

  // IListener: ISuccess shows the victory panel, IGameOver the failure panel with its sting
  // (soundFail); the rest do nothing.
  void ISuccess() override;
  void IGameOver() override;

  /// The HUD found at creation (null when there is none).
  UI_UI* HudControl() const;
  /// The time scale saved by the last pause.
  float SavedTimeScale() const { return currentTimeScale_; }
  /// The background load started by the leaving buttons, if any.
  const std::shared_ptr<AsyncSceneLoad>& CurrentLoad() const { return load_; }

  /// What the loading panel shows for a load progress (0 … 0.9 while loading): the bar's value
  /// (progress ÷ 0.9 clamped to 0 … 1) and the text (its integer percent and "%").
  struct LoadingDisplay {
    float fraction = 0.0f;
    std::string text;
  };
  static LoadingDisplay LoadingFor(float progress);

  /// Escape acts only between the start of the battle and its end, and not once the loading
  /// panel is up: never over the start banner or the victory and failure panels.
  bool CanPauseByKey() const;

 private:
  Routine StartBanner();
  Routine ShowVictory();
  Routine ShowFail();
  Routine LoadingScene(std::string sceneName);
  void ShowLoading(float progress);
  /// Time scale 0 (the running one saved), the pause panel up, the HUD and summons hidden.
  void EnterPause();
  /// Escape, Start, B and a pad unplugged (see Update).
  void HandlePauseKeys();
  void RefreshSwitchImages();

  ScriptRef<UI_UI> uiControl_;
  float currentTimeScale_ = 0.0f;
  std::shared_ptr<AsyncSceneLoad> load_;
};

/// Sets a node active or inactive; nothing for a node that is gone.
void SetNodeActive(const NodeRef& node, bool active);

}  // namespace rampart
