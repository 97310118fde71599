// The world map panel of the main menu: three world pages of twelve level buttons on one strip
// that MapControllerUI pages left and right, with the page arrows, the page dots, a close
// button, the map music and the keyboard (MapKeyboard). Each page has its painted landscape,
// its world's title ribbon and a trail from level to level; the level buttons snake across the
// page (left to right, back, then left to right again) and carry a Level script each.
//
//   WorldMap                 MapControllerUI, MapKeyboard
//     Cover                  catches the pointer over the whole screen
//     BlockLevel             the strip; page i stands at x = i × kMapPageWidth
//       World<w>             Landscape, Ribbon, Trail, Level<n> (n = 1 … 36)
//         Level<n>           Button, Level, PressSink; Pass, Open, Lock, Number, StarGroup,
//                            Star1 … Star3
//     Pre, Next              the page arrows
//     Dots/Dot<w>            the page dots
//     Close                  back to the menu (Escape does the same)
//     FocusRing              the keyboard focus, moved onto the focused level
//     UnlockAll              a developer's button (only with --dev)
#pragma once

#include <string_view>

namespace rampart {

class SceneNode;

inline constexpr int kMapWorlds = 3;
inline constexpr int kLevelsPerWorld = 12;
inline constexpr int kMapLevelButtons = kMapWorlds * kLevelsPerWorld;
/// Width of one world page (canvas units): wider than any usual screen, so a neighbouring page
/// never shows at the sides.
inline constexpr float kMapPageWidth = 1600.0f;
inline constexpr std::string_view kWorldMapNodeName = "WorldMap";

/// Builds the map under `parent` (an element under a canvas, the host's map panel, which the
/// host shows and hides) and returns its root. The map's scripts wake when the panel is first
/// shown; build it switched off, or switch it off before the scene starts, so the map's music
/// and level set-up wait for the player to open it. Before building, the number of levels the
/// game defines is taken from the level table when no table is loaded yet, so levels the table
/// lacks are hidden.
SceneNode& BuildWorldMap(SceneNode& parent);

/// Where level `index` (0 … 11) of a page stands, relative to the page's centre.
struct MapCell {
  int column = 0;
  int row = 0;
};
MapCell LevelCell(int index);

}  // namespace rampart
