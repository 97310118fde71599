// The panels of the main menu, each built switched on under the menu's canvas (the menu
// controller hides them at creation) with its own keyboard focus, whose Escape closes it.
#pragma once

#include <functional>

#include "content/ui_art/ui_kit.h"
#include "platform/core/script.h"

namespace rampart {

class SceneNode;
class MainMenuHomeScene;
class ConfirmDialog;
class Slider;
class Text;

namespace menu_panels {

/// Button actions calling an operation of the menu controller while it lives.
using ui_kit::Call;

/// The world map's holder: full screen, filled by the world map builder. The map's levels load
/// their battle through the menu, and its close control closes this panel (map_scene_loader.h).
SceneNode& BuildMapPanel(SceneNode& canvas);
/// The shop (the shop builder's, with the keyboard: Escape closes the shop, or its
/// not-enough-coins popup when that is open).
SceneNode& BuildShopPanel(SceneNode& canvas, MainMenuHomeScene& home);
/// The settings: sound and music switches, the button of the player's options, privacy
/// policy, the two resets (their ResetData still needs its confirm dialog).
SceneNode& BuildSettingsPanel(SceneNode& canvas, MainMenuHomeScene& home);
/// The player's options (settings_panel_builder.h), opened from the settings page; sets the
/// controller's Options and returns it (switched off).
SceneNode& BuildOptionsPanel(SceneNode& canvas, MainMenuHomeScene& home);
/// The statistics page (BuildStatisticsPage) on a parchment with its cross, built anew from
/// the save each time it opens.
SceneNode& BuildStatisticsPanel(SceneNode& canvas, MainMenuHomeScene& home);
/// The dialog the resets ask through.
ConfirmDialog& BuildConfirmDialog(SceneNode& canvas);
/// The video-gift dialog (GiftVideoAd with its reward and watch button).
SceneNode& BuildGiftDialog(SceneNode& canvas, MainMenuHomeScene& home);
/// The loading screen with its bar and percentage, wired to the controller.
SceneNode& BuildLoadingScreen(SceneNode& canvas, MainMenuHomeScene& home);

}  // namespace menu_panels
}  // namespace rampart
