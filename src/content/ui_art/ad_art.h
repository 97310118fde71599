// The pictures of the game's own advertisement screens, painted in code in the style of the
// battle UI (twice the size they are shown): the dark "screen" of the rewarded-video card, a
// red round close button, the close cross, a video icon for the watch buttons and a large
// stack of coins for the coins-for-video item.
#pragma once

#include "content/ui_art/battle_ui_art.h"
#include "platform/render/sprite.h"

namespace rampart {

struct AdArt {
  SlicedSprite screen;  ///< a dark rounded screen with a lit rim, stretchable
  Sprite closeButton;   ///< red round button face
  Sprite iconClose;     ///< a white cross
  Sprite iconVideo;     ///< a small screen with a play mark
  Sprite coinStack;     ///< three coins stacked, the reward of a video
};

/// The pictures, painted on first use and again whenever their textures have been dropped from
/// the texture registry (tests clear it between cases).
const AdArt& GetAdArt();

}  // namespace rampart
