// The shop, built in code: BuildShop makes the whole shop (the main menu's shop popup) under a
// UI parent. It is a parchment window over a dimmed screen with two tabs, the coin counter and a
// close button at the top and two pages below:
//   page 0, the upgrades: one card for the player's archer and for each ally kind
//           (ShopCharacterCards), then the strong wall's card, laid out by ShopCardGrid;
//   page 1, the coins: the coins-for-video item.
// Over it hangs the not-enough-coins popup with its own coins-for-video item and a close
// button; it starts closed.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/shop_character_upgrade_builder.h"

namespace rampart {

class Button;
class NotEnoughCoins;
class SceneNode;
class ShopCardGrid;
class ShopCharacterUpgrade;
class ShopItemUpgrade;
class ShopManager;
class Text;

/// What BuildShop made.
struct ShopUi {
  /// The shop's root (it carries ShopMenuPopupUI and the ShopManager).
  SceneNode* root = nullptr;
  ShopManager* manager = nullptr;
  /// The character cards in page order.
  std::vector<ShopCharacterUpgrade*> characters;
  ShopItemUpgrade* wall = nullptr;
  ShopCardGrid* grid = nullptr;
  /// The tabs of page 0 and page 1, and the close button.
  std::array<Button*, 2> tabs{};
  Button* close = nullptr;
  /// The coin counter's label.
  Text* coins = nullptr;
  NotEnoughCoins* notEnoughCoins = nullptr;
  /// Where the coins-for-video items stand: on page 1 and in the popup.
  SceneNode* videoItemHolder = nullptr;
  SceneNode* popupVideoItemHolder = nullptr;
};

/// The character cards of the upgrade page, in order: the player's archer ("PlayerArcher"),
/// then each ally kind of the unit roster, each shown by its upgrade record (the unit record's
/// "upgradedCharacterID", else the kind's name) and each record once. A card raises the stats
/// that some step of its record raises; its title is CharacterTitleKey of the kind ("Archer"
/// for the player's archer). A record missing from data/upgrades/characters.json gets no card
/// (logged).
std::vector<ShopCharacterUpgradePanelSpec> ShopCharacterCards();

/// The translation key of a kind's name: the kind with a space before each capital that follows
/// a small letter ("FrostMage" → "Frost Mage", "Knight" → "Knight").
std::string CharacterTitleKey(std::string_view kind);

/// Builds the shop under `parent` (which must lie under a canvas; the shop fills it) and
/// returns its parts. The close button calls `onClose`, or hides the shop when none is given.
ShopUi BuildShop(SceneNode& parent, std::function<void()> onClose = {});

/// Puts the coins-for-video item into `holder` (which fills the room the item may take): the
/// one place the item is made, for page 1 and for the popup alike.
void PlaceVideoForCoinsItem(SceneNode& holder);

}  // namespace rampart
