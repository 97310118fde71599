// The player's settings panel (SettingsPanel): music and effects volumes (a slider with − and +
// buttons each), full screen, language, text size and the colour-blind palette, on a parchment
// over a dimmed screen. The menu's settings page and the battle's pause panel open it.
#pragma once

#include <functional>

namespace rampart {

class SceneNode;

/// Size of the panel's parchment, canvas units.
inline constexpr float kSettingsPanelWidth = 800.0f;
inline constexpr float kSettingsPanelHeight = 560.0f;

/// Builds the panel under `root` (filling it), switched off; `onClose` runs on its cross and on
/// Escape. Its controls are ordinary buttons and sliders under its own keyboard focus. Returns
/// the node to switch on and off.
SceneNode& BuildPlayerSettingsPanel(SceneNode& root, std::function<void()> onClose);

/// Shows (true) or hides the panel built by BuildPlayerSettingsPanel, with the click sound.
void ShowPlayerSettingsPanel(SceneNode& panel, bool show);

}  // namespace rampart
