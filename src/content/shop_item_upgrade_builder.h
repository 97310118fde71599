// The strong wall's card on the shop's upgrade page: BuildShopItemUpgradePanel makes the card
// (name, picture, description, level dots, buy button with the price) under a UI parent and
// wires it to its ShopItemUpgrade script. The card has the size and look of the character
// upgrade cards it stands beside (kShopCardSize).
#pragma once

#include "platform/base/math.h"

namespace rampart {

class SceneNode;
class ShopItemUpgrade;

/// Builds the wall's card under `parent`, which must lie under a canvas, with its top-left
/// corner at `position` (canvas units from the parent's top-left, x right, y down): one dot per
/// purchasable level (ShopItemUpgrade::maxUpgrade), the buy button wired to Upgrade, the price
/// on the button. Returns the card's script.
ShopItemUpgrade* BuildShopItemUpgradePanel(SceneNode& parent, Vec2 position = {});

}  // namespace rampart
