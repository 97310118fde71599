/*
 * Places six rows of controls on a parchment and ties them to one SettingsPanel script in both
 * directions. Button and slider callbacks reach the controller through a ScriptRef, and the
 * controller receives references to the sliders, texts and faces it has to rewrite. The controller
 * is therefore created before the rows. Most value texts start empty and are filled when the panel
 * is switched on and SettingsPanel::OnEnable runs.
 */
#include "content/settings_panel_builder.h"

#include <string>
#include <utility>

#include "battle/sound_manager.h"
#include "content/settings_panel.h"
#include "content/ui_art/ui_kit.h"
#include "frontend/pelmo_localized_text.h"
#include "frontend/player_settings.h"
#include "platform/core/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

using namespace ui_kit;

// Rows from the top of the parchment, and the two columns: captions at the left, controls at
// the right (canvas units from the parchment's centre).
constexpr float kFirstRowY = 172.0f;
constexpr float kRowStep = 72.0f;
// With a width of 290 the captions span −380 to −90, clear of the leftmost buttons, which start at
// −70.
constexpr float kCaptionX = -235.0f;
constexpr Vec2 kCaptionSize{290.0f, 48.0f};
constexpr float kControlX = 150.0f;
constexpr Vec2 kSmallButton{60.0f, 56.0f};
constexpr Vec2 kWideButton{240.0f, 58.0f};
constexpr Color kVolumeFill = Color::Hex(0x4fb3ff);

// y grows upwards, so later rows subtract: row 0 is at 172 and row 5 at 172 − 360 = −188.
float RowY(int row) {
  return kFirstRowY - kRowStep * static_cast<float>(row);
}

void AddCaption(SceneNode& panel, int row, std::string_view key) {
  SceneNode& node =
      Centered(panel, "Caption" + std::to_string(row), {kCaptionX, RowY(row)}, kCaptionSize);
  AddLocalizedText(
      node, key, {.size = 26, .color = kParchmentInk, .align = TextAlign::Left, .outlined = false});
}

/// A label on a plain button face whose text the panel writes (a value, not a key).
Text& AddValueButton(SceneNode& panel, std::string name, Vec2 position, Vec2 size,
                     const SlicedSprite& face, std::function<void()> onClick) {
  Button& button =
      AddTextButton(panel, std::move(name), position, size, face, "", std::move(onClick));
  SceneNode* label = button.Node().FindChild("Label");
  // A language change refreshes every enabled translator in the scene. Left on, this one would
  // overwrite the value with its own key's text.
  if (auto* localized = label->GetScript<PelmoLocalizedText>()) localized->SetEnabled(false);
  return *label->GetScript<Text>();
}

/// Row `row`: − button, a slider the pointer drags, + button and the value in per cent.
void AddVolumeRow(SceneNode& panel, int row, std::string name, ScriptRef<SettingsPanel> ref,
                  void (SettingsPanel::*step)(int), void (SettingsPanel::*set)(float),
                  ScriptRef<Slider>& slider, ScriptRef<Text>& value) {
  const BattleUiArt& art = GetBattleUiArt();
  const float y = RowY(row);
  // The name matters: BuildPlayerSettingsPanel looks up "MusicDown" to place the first keyboard
  // focus. From here the row runs − (−70 to −10), slider (10 to 210), + (220 to 280) and value
  // (290 to 376), inside the parchment's half width of 400.
  AddTextButton(panel, name + "Down", {-40.0f, y}, kSmallButton, art.buttonBlue, "−",
                Call(ref, step, -1));
  const Vec2 barSize{200.0f, 34.0f};
  SceneNode& bar = Centered(panel, name + "Slider", {110.0f, y}, barSize);
  Slider& s = AddBar(bar, barSize, kVolumeFill, SliderDirection::LeftToRight, 5.0f);
  s.interactable = true;
  // Dragging passes the slider's value to the setter, which writes the stored one back without
  // notifying, so the two do not call each other endlessly.
  s.onValueChanged.AddListener(Forward(ref, set));
  // The parameter refers to the controller's own field, so this assignment is what lets Refresh
  // find the slider. The value text below works the same way.
  slider = &s;
  AddTextButton(panel, name + "Up", {250.0f, y}, kSmallButton, art.buttonBlue, "+",
                Call(ref, step, 1));
  SceneNode& number = Centered(panel, name + "Value", {333.0f, y}, {86.0f, 40.0f});
  value = &AddText(number, "", {.size = 24, .color = kParchmentInk, .outlined = false});
}

void AddLanguageRow(SceneNode& panel, int row, ScriptRef<SettingsPanel> ref) {
  const BattleUiArt& art = GetBattleUiArt();
  const float y = RowY(row);
  AddTextButton(panel, "LanguageBack", {-40.0f, y}, kSmallButton, art.buttonBlue, "◀",
                Call(ref, &SettingsPanel::StepLanguage, -1));
  // The name in the middle is a button too and steps forward, just as ▶ does.
  ref->languageTxt = &AddValueButton(panel, "Language", {kControlX, y}, {300.0f, 58.0f},
                                     art.buttonOrange, Call(ref, &SettingsPanel::StepLanguage, 1));
  AddTextButton(panel, "LanguageNext", {340.0f, y}, kSmallButton, art.buttonBlue, "▶",
                Call(ref, &SettingsPanel::StepLanguage, 1));
}

void AddTextSizeRow(SceneNode& panel, int row, ScriptRef<SettingsPanel> ref) {
  const BattleUiArt& art = GetBattleUiArt();
  // SettingsPanel has three faces, so kTextSizes must not hold more entries. The centres are at
  // 10, 145 and 280, which leaves 11 units between buttons 124 wide.
  for (size_t i = 0; i < PlayerSettings::kTextSizes.size(); ++i) {
    const int percent = PlayerSettings::kTextSizes[i];
    const std::string shown = std::to_string(percent) + " %";
    Text& label =
        AddValueButton(panel, "TextSize" + std::to_string(percent),
                       {10.0f + 135.0f * static_cast<float>(i), RowY(row)}, {124.0f, 58.0f},
                       art.buttonGreen, Call(ref, &SettingsPanel::SetTextSize, percent));
    // Written once, as this text does not depend on the setting; Refresh changes only the face's
    // colour.
    label.text = shown;
    // The label is a direct child of the button, so its parent carries the face picture.
    ref->textSizeFaces[i] = label.Node().Parent()->GetScript<Image>();
  }
}

}  // namespace

SceneNode& BuildPlayerSettingsPanel(SceneNode& root, std::function<void()> onClose) {
  const BattleUiArt& art = GetBattleUiArt();
  SceneNode& panel = AddPanel(root, "PlayerSettings", {kSettingsPanelWidth, kSettingsPanelHeight});
  // The controller goes on the parchment's parent, the node that is switched on and off, so that
  // showing the panel triggers OnEnable.
  SceneNode& holder = *panel.Parent();
  AddRibbon(panel, art.ribbonGold, "OPTIONS", 460.0f);
  auto* controller = holder.AddScript<SettingsPanel>();
  controller->onClose = std::move(onClose);
  ScriptRef<SettingsPanel> ref = controller;

  // The order must match the row numbers used below: "FULL SCREEN" is entry 2 and its button
  // stands at RowY(2).
  const char* captions[] = {"MUSIC",    "EFFECTS",   "FULL SCREEN",
                            "LANGUAGE", "TEXT SIZE", "COLOUR-BLIND PALETTE"};
  for (int row = 0; row < 6; ++row)
    AddCaption(panel, row, captions[row]);
  AddVolumeRow(panel, 0, "Music", ref, &SettingsPanel::StepMusicVolume,
               &SettingsPanel::SetMusicVolume, controller->musicSlider, controller->musicValueTxt);
  AddVolumeRow(panel, 1, "Effects", ref, &SettingsPanel::StepEffectsVolume,
               &SettingsPanel::SetEffectsVolume, controller->effectsSlider,
               controller->effectsValueTxt);
  controller->fullScreenTxt =
      &AddValueButton(panel, "FullScreen", {kControlX, RowY(2)}, kWideButton, art.buttonGreen,
                      Call(ref, &SettingsPanel::ToggleFullScreen));
  AddLanguageRow(panel, 3, ref);
  AddTextSizeRow(panel, 4, ref);
  controller->colourBlindTxt =
      &AddValueButton(panel, "ColourBlind", {kControlX, RowY(5)}, kWideButton, art.buttonGreen,
                      Call(ref, &SettingsPanel::ToggleColourBlind));

  AddCloseButton(panel, Call(ref, &SettingsPanel::Close));
  // The cross and Escape share one way out. Close only runs onClose, so hiding the panel is up to
  // that callback.
  FocusNavigator& focus = CloseOnEscape(holder, Call(ref, &SettingsPanel::Close));
  focus.firstSelected = panel.FindChild("MusicDown")->GetScript<Button>();
  holder.SetActive(false);
  return holder;
}

void ShowPlayerSettingsPanel(SceneNode& panel, bool show) {
  SoundManager::Click();
  panel.SetActive(show);
}

}  // namespace rampart
