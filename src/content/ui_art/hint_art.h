// The pictures of the speed button and of the battle's hints, painted in code like the rest of
// the battle UI (twice the size they are shown): the speed button's face and its fast-forward
// marker, a pointing hand, a down-pointing arrow and the two-headed arrow of the swipe hint.
#pragma once

#include "content/ui_art/battle_ui_art.h"
#include "platform/render/sprite.h"

namespace rampart {

struct HintArt {
  SlicedSprite speedFace;  ///< the speed button's stretchable face
  Sprite fastForward;      ///< two chevrons: the speed button's blinking marker
  Sprite handUp;           ///< a hand whose forefinger points straight up
  Sprite arrowDown;        ///< a thick arrow pointing down
  Sprite swipeArrows;      ///< a horizontal arrow with a head at each end
};

/// The pictures, painted on first use and again whenever their textures have been dropped from
/// the texture registry (tests clear it between cases).
const HintArt& GetHintArt();

}  // namespace rampart
