// ShopItemUpgrade: the strong wall's panel in the shop. Each purchase takes the price from the
// saved coins, raises the stored wall level ("UpgradeStrongWall") by one and adds
// StrongPerUpgrade to the stored wall bonus ("StrongWallExtra"); the player's fortress reads
// both when the next battle starts (TheFortrest). The panel shows the item's name and text, a
// row of dots for the levels bought and the price, which turns into "MAX" (and the buy button
// into a plain label) once maxUpgrade levels are bought. Without enough coins it plays the
// not-enough-coins sound and, when a rewarded video is ready, opens the NotEnoughCoins popup.
//
// The panel only reads the store: a stored level below 0 shows no dot lit, one above the
// maximum shows every dot lit and "MAX", and neither is rewritten by showing it.
#pragma once

#include <string>
#include <vector>

#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Button;
class Image;
class Text;

class ShopItemUpgrade : public Script {
 public:
  /// Translation keys of the item's name and description.
  std::string itemName = "ITEM NAME";
  std::string infor = "information for item";
  /// Number of wall levels that can be bought.
  int maxUpgrade = 5;
  /// The progress dots; dots at index maxUpgrade or beyond are hidden.
  std::vector<ScriptRef<Image>> upgradeDots;
  /// Pictures of a bought and an open level.
  Sprite dotImageOn;
  Sprite dotImageOff;
  ScriptRef<Text> nameTxt;
  ScriptRef<Text> inforTxt;
  /// Coins per level, the same for every level; the game settings' upgradeFortressPrice
  /// replaces it on the first frame when there are game settings.
  int coinPrice = 1;
  /// The price, or the translated "MAX".
  ScriptRef<Text> coinTxt;
  /// The buy button; not tappable (and its picture hidden) at the maximum.
  ScriptRef<Button> upgradeButton;
  /// Added to the stored wall bonus per purchase (0.2 = 20 % more fortress health).
  float StrongPerUpgrade = 0.2f;

  void Awake() override;
  /// Takes the price from the game settings, fills the labels and refreshes.
  void Start() override;

  /// The buy button's action (also reachable by name, "Upgrade"). It does not look at the
  /// maximum: there the button is not tappable.
  void Upgrade();
  /// Rewrites the price or "MAX", the button's state and the dots from the stored level.
  void UpdateStatus();
  /// The first `number` dots lit, the others open; dots at index maxUpgrade or beyond hidden.
  void SetDots(int number);

  /// Whether a purchase that failed for lack of coins may offer the video popup: true when an
  /// advertisement manager exists and has a rewarded video ready.
  static bool RewardedVideoReady();
};

}  // namespace rampart
