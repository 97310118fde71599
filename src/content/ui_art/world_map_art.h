// The world map's pictures, painted in code in the look of the battle HUD (ink outlines, cel
// shading, gloss), twice the size they are shown: a landscape behind each world page, the level
// medallions (locked stone, the gold of the next level, the blue of a passed one), a padlock,
// the wooden plaque of the stars, the arrows' chevron, the page dot, the focus ring and the
// trail marks between levels.
#pragma once

#include "content/ui_art/battle_ui_art.h"
#include "platform/render/sprite.h"

namespace rampart {

struct WorldMapArt {
  Sprite faceLocked;  ///< grey stone medallion
  Sprite faceOpen;    ///< glowing gold medallion of the next level
  Sprite facePassed;  ///< blue medallion of a passed level
  Sprite padlock;
  SlicedSprite starPlaque;  ///< the frame under a level's three stars
  Sprite chevron;           ///< white arrow head pointing right (the page arrows)
  Sprite dot;               ///< white disc (tinted by the page dots' state)
  Sprite focusRing;         ///< bright ring round the focused level
  Sprite trailMark;         ///< one mark of the trail from level to level
};

/// The pictures, painted on first use and again whenever their textures have been dropped
/// from the texture registry (tests clear it between cases).
const WorldMapArt& GetWorldMapArt();

/// Number of painted landscapes; world pages beyond it reuse them in turn.
inline constexpr int kWorldLandscapes = 3;

/// The landscape behind world page `world` (from 1): green meadows, a red-rock desert, frozen
/// peaks, then again. Painted on first use, like the pictures above.
const Sprite& WorldLandscape(int world);

}  // namespace rampart
