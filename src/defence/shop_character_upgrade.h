// ShopCharacterUpgrade: one character's upgrade panel in the shop. It shows the character's
// current stats, what the next step adds and costs, a row of dots (one per step, lit for the
// steps bought), a "HIT TARGET" line and a poison or freeze badge; while the character's unlock
// level is out of reach a locked cover hides it. The buy button calls Upgrade, which takes the
// coins, plays the upgrade sound and applies the step. The panel's nodes are made by
// BuildShopCharacterUpgradePanel (content/shop_character_upgrade_builder.h).
#pragma once

#include <vector>

#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "platform/render/sprite.h"

namespace rampart {

class Image;
class Text;
class UpgradedCharacterParameter;

class ShopCharacterUpgrade : public Script {
 public:
  /// The record shown and upgraded.
  ScriptRef<UpgradedCharacterParameter> characterID;
  /// Which stats a purchase raises.
  bool upgradeHealth = false;
  bool upgradeMelee = false;
  bool upgradeRange = false;
  bool upgradeCrit = false;

  // Current stats.
  ScriptRef<Text> currentHealth;
  ScriptRef<Text> currentMeleeDamage;
  ScriptRef<Text> currentRangeDamage;
  ScriptRef<Text> currentCritical;
  // Increments of the next step ("+50"); hidden once every step is bought.
  ScriptRef<Text> upgradeHealthStep;
  ScriptRef<Text> upgradeMeleeDamageStep;
  ScriptRef<Text> upgradeRangeDamageStep;
  ScriptRef<Text> upgradeCriticleStep;
  /// Price of the next step, or "MAX".
  ScriptRef<Text> price;
  /// The unlock level, while locked.
  ScriptRef<Text> unlockLevel;
  /// Targets per hit.
  ScriptRef<Text> hitTargetTxt;

  /// The first progress dot (an image; copied for the other steps) and the dots' parent.
  NodeRef dot;
  NodeRef dotHoder;
  /// Canvas units between the centres of neighbouring dots; 0 takes 1.4 × the dot's width.
  float dotSpacing = 0.0f;
  /// Pictures of a bought and an open step.
  Sprite dotImageOn;
  Sprite dotImageOff;
  /// Shown over the panel while it is locked.
  NodeRef lockedPanel;
  /// The panel may buy (decided on the first frame).
  bool isUnlock = false;
  /// Badges for a poisoning or freezing character.
  NodeRef poisonFX;
  NodeRef freezeFX;

  void Awake() override;
  /// Sets up labels, badges, the lock and the dots, then refreshes.
  void Start() override;

  /// Rewrites every label and dot from the stored stats.
  void UpdateParameter();
  /// The buy button's action (also reachable by name, "Upgrade"). Ignored while locked, once
  /// every step is bought, and when the saved coins are below the price.
  void Upgrade();

  /// The dots, one per step (after the first frame).
  const std::vector<ScriptRef<Image>>& UpgradeDots() const { return upgradeDots; }

 private:
  void SetUpDots();

  std::vector<ScriptRef<Image>> upgradeDots;
};

}  // namespace rampart
