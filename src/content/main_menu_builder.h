// The front door's scenes: the splash "Flash" and the main menu "Menu", drawn in the style of
// the battle HUD over the battlefield's own backdrop.
//
// The menu's canvas holds the home view (title, coins, Play, Shop, Tutorial, settings, the
// video gift, the two social buttons and Exit) and its panels, each with its own keyboard
// focus: the world map (a holder the map builder fills), the shop, the settings with the two
// switches, the privacy policy and the two resets, the confirm dialog the resets ask through,
// the video-gift dialog and the loading screen. A black screen canvas lies
// over everything for the map's fades. The social addresses come from data/menu/links.json
// (see social_links.h).
#pragma once

#include <string>

#include "platform/core/scene_manager.h"

namespace rampart {

class Scene;
class SceneNode;
class SoundManager;

inline constexpr const char* kMenuSceneName = "Menu";
inline constexpr int kMenuSceneBuildIndex = 1;
inline constexpr const char* kFlashSceneName = "Flash";
inline constexpr int kFlashSceneBuildIndex = 0;
/// Name of the menu's canvas node; the panels are its children by these names.
inline constexpr const char* kMenuCanvasName = "MenuCanvas";

struct MainMenuOptions {
  /// Panel to show at once on the first frame (screenshots and tests); empty for the home view.
  std::string openPanel;
};

/// The menu's sound manager with the menu's music (a stage of its own: the music takes a
/// moment to render the first time).
SoundManager& AddMenuSoundManager(Scene& scene);
/// The main menu's canvas, panels and black screen.
void BuildMainMenuScene(Scene& scene, const MainMenuOptions& options = {});
/// The splash: backdrop, title and the loading bar of the next scene ("Menu").
void BuildFlashScene(Scene& scene);

/// The backdrop both screens stand on: sky, the three layers of hills and the ground, with the
/// two fortresses, filling `parent`.
void AddMenuBackdrop(SceneNode& parent);

}  // namespace rampart
