// The shop's pictures, painted in code. The shop's frame (tabs, close button, the wall's
// picture) is painted in the battle menus' hand, at twice the size it is shown; the wall's card,
// its buy button and its dots match the character upgrade cards beside it, painted at the size
// they are shown. The backdrop stands for the main menu behind the shop in the developer's
// shop scene.
#pragma once

#include "content/ui_art/battle_ui_art.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace rampart {

/// Size of one upgrade card on the shop's upgrade page (character cards and the wall's), and
/// of the buy button on it, in canvas units.
inline constexpr Vec2 kShopCardSize{340.0f, 300.0f};
inline constexpr Vec2 kShopBuyButtonSize{200.0f, 44.0f};

struct ShopUiArt {
  // Stretchable frames (painted at 2×).
  SlicedSprite tabActive;    ///< the tab of the page shown: gold
  SlicedSprite tabInactive;  ///< the tab of another page: dull wood

  // Whole pictures (painted at 2×).
  Sprite closeButton;  ///< red round button with a white cross
  Sprite wallIcon;     ///< a stone wall with battlements and a gate

  // Painted at the size shown, to match the character cards.
  Sprite wallCard;  ///< the card behind the wall's panel
  Sprite buyFace;   ///< the wall's buy button: a green face with a coin at its left
  Sprite dotOn;     ///< a level bought
  Sprite dotOff;    ///< a level still to buy

  Sprite backdrop;  ///< sky and hills behind the shop (stretched over the screen)
};

/// The pictures, painted on first use and again whenever their textures have been dropped
/// from the texture registry (tests clear it between cases).
const ShopUiArt& GetShopUiArt();

}  // namespace rampart
