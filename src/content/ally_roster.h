// The allies the player can summon in battle, one summon button each, in the order of the
// buttons: data/allies/allies.json.
//
//   { "allies": [ { "kind": "Knight", "price": 100, "max": 5 },
//                 { "kind": "Spearman", "price": 150, "max": 4, "delayOnStart": 2, "coolDown": 3 },
//                 … ] }
//
//   kind          a unit kind of the player's side, made by the unit roster like the enemy
//                 kinds (EnemyRoster: its body record units/<kind> overlaid by
//                 units/roster_<kind>; listed among the "allies" of units/roster.json); the body
//                 record's "upgradedCharacterID" names its upgrade record (unlock level, weapon
//                 effect, health and damages, see upgrades/characters.json)
//   price         mana per summon (888 when missing); a negative price is read as 0
//   max           most allies of the kind alive at once (5 when missing); 0 never summons
//   delayOnStart  seconds before the first summon (2), coolDown seconds between summons (3)
//
// Missing or wrong-typed members take their defaults with a warning; an entry without a usable
// kind, or naming a kind that is not of the player's side, is left out with a warning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node_template.h"

namespace rampart {

class SpawnSystemHelper;

/// One entry of the ally list.
struct AllyRecord {
  std::string kind;
  int price = 888;
  int max = 5;
  float delayOnStart = 2.0f;
  float coolDown = 3.0f;
};

class AllyRoster {
 public:
  /// The ally list in the data folder.
  static constexpr std::string_view kPath = "allies/allies";

  /// Reads an ally list from JSON text (see above); `what` names it in warnings. Kinds are not
  /// looked up here.
  static std::vector<AllyRecord> ParseList(std::string_view text, std::string_view what);
  /// The game's allies from the data folder (Services::Data()), read once per run; entries whose
  /// kind has no unit of the player's side are left out (logged). Empty (logged) when the list
  /// cannot be read.
  static const std::vector<AllyRecord>& Allies();
  /// The unit template of an ally kind (the roster's); null for a kind without a record.
  static TemplateRef Find(std::string_view kind);
  /// The name of the kind's upgrade record ("" when it has none).
  static std::string UpgradeName(std::string_view kind);
  /// Adds the effects the allies place from the pool and the shots they fire to `pool`'s
  /// preload list (templates already listed keep their count). Call while the scene is built.
  static void AddToPool(SpawnSystemHelper& pool);
  /// Forgets the list read so far (tests; data changed on disk).
  static void Reset();
};

}  // namespace rampart
