// UpgradedCharacterParameter: a player-side character's base stats and the upgrade steps the
// player buys with coins between battles. The current stats live in the settings store under
// keys made of the character's ID immediately followed by a fixed suffix, so they survive
// restarts; battle units read them on their first frame, so a purchase counts from the next
// battle. The suffixes differ in case and wording on purpose: saved progress depends on them
// letter for letter.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/weapon_effect.h"
#include "platform/core/script.h"

namespace rampart {

/// One purchasable step: its coin price and what it adds to each stat.
struct UpgradeStep {
  int price = 0;
  int healthStep = 0;
  int meleeDamageStep = 0;
  int rangeDamageStep = 0;
  int criticalStep = 0;
};

class UpgradedCharacterParameter : public Script {
 public:
  // Store key suffixes, appended to ID with no separator.
  static constexpr const char* kHealthSuffix = "upgradeHealth";
  static constexpr const char* kMeleeDamageSuffix = "UpgradedMeleeDamage";
  static constexpr const char* kRangeDamageSuffix = "UpgradeRangeDamage";
  static constexpr const char* kCriticalDamageSuffix = "UpgradeCriticalDamage";
  static constexpr const char* kCurrentUpgradeSuffix = "upgradeHealthCurrent";

  /// Prefix of this character's store keys; must differ between characters.
  std::string ID = "unique ID";
  /// First level at which the character can be summoned; its shop panel opens a level earlier.
  int unlockAtLevel = 1;
  /// The effect the character's attacks carry, shared with its attack modules and projectiles.
  std::shared_ptr<WeaponEffect> weaponEffect = std::make_shared<WeaponEffect>();
  /// The steps, bought in order.
  std::vector<UpgradeStep> UpgradeSteps;
  /// How many targets one hit may strike.
  int maxTargetPerHit = 1;
  // Stats before any upgrade.
  int defaultHealth = 100;
  int meleeDamage = 100;
  int rangeDamage = 100;
  int criticalDamagePercent = 10;

  /// Stored health (ID + "upgradeHealth"); defaultHealth when nothing is stored.
  int UpgradeHealth() const;
  void UpgradeHealth(int value);
  /// Stored melee damage (ID + "UpgradedMeleeDamage"); meleeDamage when nothing is stored.
  int UpgradeMeleeDamage() const;
  void UpgradeMeleeDamage(int value);
  /// Stored range damage (ID + "UpgradeRangeDamage"); rangeDamage when nothing is stored.
  int UpgradeRangeDamage() const;
  void UpgradeRangeDamage(int value);
  /// Stored critical value (ID + "UpgradeCriticalDamage"); criticalDamagePercent when missing.
  int UpgradeCriticalDamage() const;
  void UpgradeCriticalDamage(int value);

  /// The index of the next step to buy (ID + "upgradeHealthCurrent", 0 when missing), or −1
  /// once every step is bought. A stored index at or beyond the number of steps (steps removed
  /// since) and a negative one both read as −1.
  int CurrentUpgrade() const;
  /// Stores the step index unchanged.
  void CurrentUpgrade(int value);

  /// Applies the current step: adds its increments to the stats whose flag is set, then moves
  /// to the next step (also when no flag is set). Does nothing once all steps are bought. Takes
  /// no coins; the shop panel does that.
  void UpgradeCharacter(bool health, bool melee, bool range, bool crit);

  /// ID immediately followed by `suffix`.
  std::string Key(std::string_view suffix) const;
};

/// Copies the authored record named `characterName` (an entry of data/upgrades/characters.json)
/// onto `target`: ID, unlock level, effect, steps, targets per hit and base stats. Fields the
/// record leaves out keep their defaults. False, with a logged warning and `target` untouched,
/// when the file or the entry is missing or malformed.
bool ApplyCharacterUpgradeRecord(UpgradedCharacterParameter& target,
                                 std::string_view characterName);
/// The same from the records' JSON text; `what` names the text in warnings. Every number has a
/// range (a hundred steps at most, percentages of 0 … 100, stats up to ten million); one
/// outside it keeps the current value, with a warning.
bool ParseCharacterUpgradeRecord(std::string_view text, std::string_view characterName,
                                 UpgradedCharacterParameter& target,
                                 std::string_view what = "character upgrades");

}  // namespace rampart
