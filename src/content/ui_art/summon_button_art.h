// The summon buttons' pictures, painted in code like the rest of the battle UI (battle_ui_art.h):
// the card face in its ready and cooling colours, the dark band under the price, the padlock of
// a locked button, the poison and freeze badges, and each ally's portrait cut from its painted
// idle frame.
#pragma once

#include <string_view>

#include "content/ui_art/battle_ui_art.h"
#include "platform/render/sprite.h"

namespace rampart {

struct SummonButtonArt {
  SlicedSprite cardReady;    ///< blue enamel with a gold rim: the fill of a ready button
  SlicedSprite cardCooling;  ///< slate grey: the face under the fill while it grows
  SlicedSprite priceBand;    ///< dark band behind the price
  Sprite padlock;            ///< over a locked button
  Sprite poisonBadge;        ///< green drop on a dark disc
  Sprite freezeBadge;        ///< snowflake on a blue disc
  Sprite allyIcon;           ///< a helmet, for an ally whose art is not painted
};

/// The pictures, painted on first use and again whenever their textures have been dropped from
/// the texture registry (tests clear it between cases).
const SummonButtonArt& GetSummonButtonArt();

/// The head and shoulders of a unit kind, cut from its first idle frame of the game's art;
/// `fallback` when the art is not painted.
Sprite AllyPortrait(std::string_view kind, const Sprite& fallback);

}  // namespace rampart
