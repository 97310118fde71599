/*
 * Each setting takes a round trip: the new value goes to PlayerSettings, and the controls are then
 * filled from what PlayerSettings returns, so they show what was stored and not what was asked
 * for. The panel keeps no copy of its own. Volume changes redraw just their own row, while the
 * other changes call Refresh for the whole panel. Languages are stepped through as a ring of
 * indices in which 0 stands for the system language.
 */
#include "content/settings_panel.h"

#include <cmath>
#include <string_view>

#include "battle/sound_manager.h"
#include "frontend/localization_data.h"
#include "frontend/localized_text.h"
#include "frontend/pelmo_localized_text.h"
#include "frontend/player_settings.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

constexpr Color kChosenFace = Color::White();
constexpr Color kOtherFace{0.55f, 0.55f, 0.55f, 1.0f};

std::string OnOff(bool on) {
  return PelmoLocalizedText::GetLocalizedValue(on ? "ON" : "OFF");
}

// The language choices: the system language's rule first, then each column.
int LanguageIndex(const std::string& column) {
  const auto columns = LanguageColumns();
  for (size_t i = 0; i < columns.size(); ++i) {
    // Shifted by one to leave 0 free: the column at i = 2 has index 3.
    if (columns[i].column == column) return static_cast<int>(i) + 1;
  }
  // An empty name, or one no longer in the table, counts as the system language, so stepping still
  // starts from a valid place.
  return 0;
}

std::string_view LanguageAt(int index) {
  // The reverse of LanguageIndex, with an empty name for 0. The index must not exceed the number
  // of columns; StepLanguage's remainder ensures that.
  return index <= 0 ? std::string_view() : LanguageColumns()[static_cast<size_t>(index - 1)].column;
}

}  // namespace

void SettingsPanel::OnEnable() {
  Refresh();
}

void SettingsPanel::ShowVolume(Slider* slider, Text* value, float volume) {
  // Set silently, because the slider's change listener leads back to the setter that called this.
  if (slider != nullptr) slider->SetValueWithoutNotify(volume);
  // Rounded to the nearest per cent: 0.456 shows as "46 %".
  if (value != nullptr) value->text = std::to_string(std::lround(volume * 100.0f)) + " %";
}

void SettingsPanel::SetMusicVolume(float volume) {
  PlayerSettings::MusicVolume(volume);
  ShowVolume(musicSlider.Get(), musicValueTxt.Get(), PlayerSettings::MusicVolume());
}

void SettingsPanel::StepMusicVolume(int steps) {
  SoundManager::Click();
  // Rounded to whole steps, so − and + always land on the same marks.
  const float now = std::round(PlayerSettings::MusicVolume() / kVolumeStep);
  // A slider left at 0.34 rounds to mark 3, so + gives 0.4 and − gives 0.2.
  SetMusicVolume((now + static_cast<float>(steps)) * kVolumeStep);
}

void SettingsPanel::SetEffectsVolume(float volume) {
  PlayerSettings::EffectsVolume(volume);
  ShowVolume(effectsSlider.Get(), effectsValueTxt.Get(), PlayerSettings::EffectsVolume());
}

void SettingsPanel::StepEffectsVolume(int steps) {
  const float now = std::round(PlayerSettings::EffectsVolume() / kVolumeStep);
  SetEffectsVolume((now + static_cast<float>(steps)) * kVolumeStep);
  // After the change, so the click is heard at the new volume.
  SoundManager::Click();
}

void SettingsPanel::ToggleFullScreen() {
  SoundManager::Click();
  PlayerSettings::FullScreen(!PlayerSettings::FullScreen());
  Refresh();
}

void SettingsPanel::StepLanguage(int direction) {
  SoundManager::Click();
  const int count = static_cast<int>(LanguageColumns().size()) + 1;
  const int now = LanguageIndex(PlayerSettings::Language());
  // The count is added because % keeps the sign in C++: with 4 choices, stepping back from 0 gives
  // −1, then 3. A direction of 0 steps forward.
  const int next = ((now + (direction < 0 ? -1 : 1)) % count + count) % count;
  PlayerSettings::Language(LanguageAt(next));
  // The language must be stored first, since the labels are refilled in the one in use. Value
  // labels have their translator switched off, so Refresh has to rewrite them.
  RefreshLocalizedLabels(GetScene());
  Refresh();
}

void SettingsPanel::SetTextSize(int percent) {
  SoundManager::Click();
  PlayerSettings::TextSize(percent);
  Refresh();
}

void SettingsPanel::ToggleColourBlind() {
  SoundManager::Click();
  PlayerSettings::ColourBlind(!PlayerSettings::ColourBlind());
  Refresh();
}

void SettingsPanel::Close() {
  if (onClose) onClose();
}

void SettingsPanel::Refresh() {
  ShowVolume(musicSlider.Get(), musicValueTxt.Get(), PlayerSettings::MusicVolume());
  ShowVolume(effectsSlider.Get(), effectsValueTxt.Get(), PlayerSettings::EffectsVolume());
  if (Text* t = fullScreenTxt.Get()) t->text = OnOff(PlayerSettings::FullScreen());
  if (Text* t = colourBlindTxt.Get()) t->text = OnOff(PlayerSettings::ColourBlind());
  if (Text* t = languageTxt.Get()) t->text = LanguageLabel(PlayerSettings::Language());
  const int size = PlayerSettings::TextSize();
  for (size_t i = 0; i < textSizeFaces.size(); ++i) {
    if (Image* face = textSizeFaces[i].Get()) {
      // Faces and sizes are matched by index. A stored size that is not in the list leaves all the
      // faces grey.
      face->color = PlayerSettings::kTextSizes[i] == size ? kChosenFace : kOtherFace;
    }
  }
}

void SettingsPanel::RefreshLocalizedLabels(Scene& scene) {
  // Labels on hidden panels are refreshed too; a translator switched off (a label showing a
  // value, not a key) is left alone.
  for (PelmoLocalizedText* label : scene.FindScripts<PelmoLocalizedText>(true)) {
    if (label->Enabled()) label->Refresh();
  }
  for (LocalizedText* label : scene.FindScripts<LocalizedText>(true)) {
    if (label->Enabled()) label->UpdateText();
  }
}

std::string SettingsPanel::LanguageLabel(const std::string& column) {
  if (const LanguageColumn* found = FindLanguageColumn(column)) {
    return std::string(found->nativeName);
  }
  return PelmoLocalizedText::GetLocalizedValue("SYSTEM LANGUAGE");
}

}  // namespace rampart
