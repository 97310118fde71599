// SettingsPanel: the controller of the player's settings panel (music and effects volumes, full
// screen, language, text size, colour-blind palette), in the menu and over the battle's pause
// panel. Each operation stores its setting through PlayerSettings, which applies it at once,
// and brings the panel's controls in line; a new language also refills every translated label
// of the scene. The panel shows the stored values whenever it opens.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/core/script.h"

namespace rampart {

class Image;
class Scene;
class Slider;
class Text;

class SettingsPanel : public Script {
 public:
  /// How much one press of a volume's − or + changes it.
  static constexpr float kVolumeStep = 0.1f;

  ScriptRef<Slider> musicSlider;
  ScriptRef<Slider> effectsSlider;
  ScriptRef<Text> musicValueTxt;
  ScriptRef<Text> effectsValueTxt;
  ScriptRef<Text> fullScreenTxt;
  ScriptRef<Text> languageTxt;
  ScriptRef<Text> colourBlindTxt;
  /// The faces of the text size choices, in the order of PlayerSettings::kTextSizes.
  std::array<ScriptRef<Image>, 3> textSizeFaces;
  /// Called by Close (the panel's cross and Escape).
  std::function<void()> onClose;

  void OnEnable() override;

  void SetMusicVolume(float volume);
  void StepMusicVolume(int steps);
  void SetEffectsVolume(float volume);
  void StepEffectsVolume(int steps);
  void ToggleFullScreen();
  /// Moves through "system language" and the table's columns (−1 back, +1 on, wrapping).
  void StepLanguage(int direction);
  void SetTextSize(int percent);
  void ToggleColourBlind();
  void Close();

  /// Brings every control in line with the stored settings.
  void Refresh();
  /// Refills every translated label of `scene` in the language now in use.
  static void RefreshLocalizedLabels(Scene& scene);
  /// The name the panel shows for a stored language column (the system language's rule for an
  /// empty or unknown one).
  static std::string LanguageLabel(const std::string& column);

 private:
  void ShowVolume(Slider* slider, Text* value, float volume);
};

}  // namespace rampart
