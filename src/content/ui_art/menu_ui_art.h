// The front end's pictures, painted in code in the battle HUD's hand: round button faces in the
// other colours, the icons of the menu's buttons and the glowing frame that marks the keyboard
// focus. Painted once per run at twice the size they are shown, like the battle UI art.
#pragma once

#include "content/ui_art/battle_ui_art.h"

namespace rampart {

struct MenuUiArt {
  /// Glowing gold frame around the focused control (drawn sliced, without a middle).
  SlicedSprite focusRing;
  /// Round button faces besides the HUD's blue one.
  Sprite roundGreen;
  Sprite roundOrange;
  Sprite roundRed;

  // Icons: a light glyph with an ink outline on a 96 × 96 picture.
  Sprite iconSettings;   ///< gear
  Sprite iconShop;       ///< purse of coins
  Sprite iconTutorial;   ///< open book
  Sprite iconExit;       ///< door with an arrow
  Sprite iconPolicy;     ///< shield with a tick
  Sprite iconGift;       ///< wrapped gift box
  Sprite iconClose;      ///< cross
  Sprite iconCommunity;  ///< two heads
  Sprite iconShare;      ///< three linked dots
  Sprite iconWarning;    ///< exclamation mark in a triangle
  Sprite iconMap;        ///< folded map with a path
};

/// The pictures, painted on first use and again whenever their textures have been dropped
/// from the texture registry (tests clear it between cases).
const MenuUiArt& GetMenuUiArt();

}  // namespace rampart
