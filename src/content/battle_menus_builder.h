// The battle scene's menus and HUD as a node tree: one screen-space canvas carrying the
// MenuManager, with (in drawing order) the summon-button row, the HUD (fortress bars and
// numbers, wave bar, coin and mana counters, level title, pause button, the speed button and
// the first-shot, swipe and speed hints), the start banner, and the pause, victory, failure and
// loading panels. Every visible text is looked up through the localization service.
#pragma once

#include <string_view>

namespace rampart {

class Scene;
class SceneNode;
class MenuManager;

// Names of the nodes other builders look for (paths below the canvas node).
inline constexpr std::string_view kBattleUiNodeName = "BattleUI";
/// The HUD node; builders of HUD controls put them below it.
inline constexpr std::string_view kHudPath = "UI";
/// The element at the HUD's upper right, under the pause button, that holds the speed button.
inline constexpr std::string_view kSpeedButtonSlotPath = "UI/SpeedButtonSlot";
/// The speed button (IncreaseGameSpeed) and the hints of the HUD.
inline constexpr std::string_view kSpeedButtonPath = "UI/SpeedButtonSlot/SpeedButton";
inline constexpr std::string_view kSpeedHintPath = "UI/SpeedHint";
inline constexpr std::string_view kFirstShotHintPath = "UI/FirstShotHint";
inline constexpr std::string_view kSwipeHelperPath = "UI/SwipeHelper";
inline constexpr std::string_view kSwipeHintPath = "UI/SwipeHelper/SwipeHint";
/// The row of summon buttons along the bottom edge (left to right).
inline constexpr std::string_view kCharacterContainerPath = "CharacterContainer";

/// Builds the whole tree under a new root node and returns its menu. The canvas draws over
/// the battlefield at sorting order kBattleUiSortingOrder.
MenuManager& AddBattleMenus(Scene& scene);

inline constexpr int kBattleUiSortingOrder = 10;

}  // namespace rampart
