// BuyCharacterBtn: one summon button of the battle HUD, standing for one kind of ally. A summon
// costs mana (the battle's LevelManager), at most `max` allies of the button may be alive at
// once, and the button cools down before its first use (delayOnStart) and after each summon
// (coolDown), its fill picture growing from empty to full meanwhile. The button stays locked for
// the whole battle while the level being played is below the ally's unlock level; a locked
// button shows the localized "LOCKED", the unlock level and a lock icon.
//
// Every 0.1 s an unlocked button checks whether it is available (enough mana, fewer than `max`
// alive) and makes its own button tappable or not accordingly; the cooldown works on the node's
// control group, so a tap during the cooldown reaches nothing.
//
// Operations reachable by name: "CheckAvailable", "OnBtnClick".
#pragma once

#include <vector>

#include "platform/core/node_template.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

class Button;
class CanvasGroup;
class Image;
class Text;
class UpgradedCharacterParameter;

class BuyCharacterBtn : public Script {
 public:
  /// Seconds between two availability checks.
  static constexpr float kCheckAvailableInterval = 0.1f;

  /// The ally's upgrade record: its unlock level and its weapon effect (the badges).
  ScriptRef<UpgradedCharacterParameter> characterID;
  /// Mana one summon costs; a negative price costs nothing (it never adds mana).
  int price = 888;
  /// Most allies of this button alive at once; 0 or less: the button is never available.
  int max = 5;
  /// The ally to clone.
  TemplateRef character;
  /// Shown while the button is locked.
  NodeRef lockIcon;
  /// The price, or the localized "LOCKED".
  ScriptRef<Text> priceTxt;
  /// The unlock level while locked; hidden once unlocked.
  ScriptRef<Text> unlockLevelTxt;
  /// Allies alive and `max`, as "2/5".
  ScriptRef<Text> numberTxt;
  /// Every ally this button has summoned in this battle.
  std::vector<NodeRef> listCharacters;
  /// Seconds before the first summon is possible, and between summons.
  float delayOnStart = 2.0f;
  float coolDown = 3.0f;
  /// The cooldown fill picture; the node's own image when unset.
  ScriptRef<Image> image;
  /// Made non-interactable during the cooldown; the node's own group when unset (one is added
  /// when the node has none).
  ScriptRef<CanvasGroup> canvasGroup;
  /// Badges for a poisoning or freezing ally.
  NodeRef poisonFX;
  NodeRef freezeFX;

  BuyCharacterBtn();

  /// Hooks the node's button, shows the badges and the lock state, starts the availability
  /// checks of an unlocked button and the start delay.
  void Start() override;
  /// Alive count label, cooldown, fill and the group's interactable flag.
  void Update() override;

  /// Entries of listCharacters whose node is active in the scene.
  int numberCharacterAlive() const;
  /// The own button is interactable exactly when the battle's mana covers the price and fewer
  /// than `max` allies are alive.
  void CheckAvailable();
  /// The summon: only when usable and cooled down, unlocked and the mana covers the price;
  /// takes the mana, plays "buyCharacter", clones the ally at the spawn point and restarts the
  /// cooldown.
  void OnBtnClick();

  /// What a summon costs: price, or 0 when price is negative.
  int Price() const { return price > 0 ? price : 0; }

  // --- Read access for the game and tests ----------------------------------------------------
  Button* OwnBtn() const;
  bool IsUnlocked() const { return isUnlocked; }
  bool AllowWork() const { return allowWork; }
  bool CanUse() const { return canUse; }
  float CoolDownCounter() const { return coolDownCounter; }
  /// Unlocked, cooled down, usable and available: a tap now summons.
  bool IsReady() const;

 private:
  void ShowLockState();
  void RefreshNumber();

  ScriptRef<Button> ownBtn;
  bool isUnlocked = false;
  float coolDownCounter = 0.0f;
  bool allowWork = false;
  bool canUse = false;
  int shownAlive_ = -1;  // the count numberTxt shows; rewritten only when it changes
  int shownMax_ = -1;
};

}  // namespace rampart
