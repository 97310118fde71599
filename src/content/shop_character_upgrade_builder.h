// The character upgrade panel of the shop: BuildShopCharacterUpgradePanel makes the whole panel
// (labels, dots, button, badges, cover) under a UI parent, for the shop page to place, and wires
// it to its ShopCharacterUpgrade script.
#pragma once

#include <string>

#include "platform/base/math.h"

namespace rampart {

class SceneNode;
class ShopCharacterUpgrade;

/// What the panel builder needs to know.
struct ShopCharacterUpgradePanelSpec {
  /// The record of data/upgrades/characters.json to show.
  std::string characterName;
  /// Translation key of the panel's title (the key itself shows when it has no entry).
  std::string titleKey;
  /// Which stats a purchase raises; only their rows are shown.
  bool upgradeHealth = false;
  bool upgradeMelee = false;
  bool upgradeRange = false;
  bool upgradeCrit = false;
  /// Top-left corner of the panel inside its parent, canvas units from the parent's top-left
  /// (x right, y down).
  Vec2 position{0.0f, 0.0f};
};

/// Builds one upgrade panel (340 × 300 canvas units) under `parent`, which must lie under a
/// canvas: its record on a child node "Character", the labels, the dot row, the buy button
/// wired to Upgrade, the badges and the locked cover. Returns the panel's script.
ShopCharacterUpgrade* BuildShopCharacterUpgradePanel(SceneNode& parent,
                                                     const ShopCharacterUpgradePanelSpec& spec);

}  // namespace rampart
