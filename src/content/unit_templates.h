// Unit templates made from data: one JSON record per unit kind in data/units/<Kind>.json. A
// record holds every authored field of the combat unit (members of "enemy", named as on Enemy and
// read through enemy_fields.h); whatever a record leaves out keeps the unit's own default. See
// data/units/README.md for the whole format. Templates are made here and kept by kind in the
// enemy roster (enemy_roster.h), the one place where a kind gets its template.
//
// A unit template builds this node tree:
//   <Kind>            tag "Enemy" or "Player", layer kLayerEnemy or kLayerPlayer; scripts: the
//                     character's upgrade record (player kinds), the unit's behaviour (an Enemy
//                     or a registered derived class), Animator (controller from the kind's art,
//                     see unit_animations.h), BoxCollider2D, Controller2D (against the ground),
//                     CheckTargetHelper (against the other side), GiveCoinWhenDie and
//                     SpawnItemHelper when the record has them, UnitStatusLook, then whatever the
//                     registered section builders add (attack modules).
//     Sprite          the body picture, drawn mirrored (the art faces right, an unrotated unit
//                     faces left)
//     Status          the status overlay (ice, fire, bubbles, sparks), hidden until needed
//     head, center, fire, melee, checkPoint
//                     named points from the record, in the unit's own space
// The floating health bar is not part of the tree: the builder sets the unit's healthBarTemplate
// to the "HealthBar" effect template, which the unit clones on its first frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/unit_animations.h"
#include "platform/base/math.h"
#include "platform/core/node_template.h"
#include "platform/resources/json_util.h"

namespace rampart {

class Enemy;
class SceneNode;
class UpgradedCharacterParameter;

/// Which side a unit fights for: its layer, tag and the layers of its targets.
enum class UnitSide { Enemy, Player };

/// One unit kind as read from its record.
struct UnitRecord {
  /// The template's name, as the level table names the kind ("Goblin").
  std::string name;
  /// The art kind whose frames it wears (the name unless set).
  std::string art;
  /// The script that drives the unit: "Enemy", or a name registered with RegisterBehaviour
  /// (any other name walks as kGroundedBehaviour, with a warning).
  std::string behaviour = "Enemy";
  UnitSide side = UnitSide::Enemy;
  /// Drawing scale of the art.
  float artScale = 1.0f;
  /// The character upgrade record (data/upgrades/characters.json) for player kinds, named by
  /// the record's "enemy" member "upgradedCharacterID"; empty for none.
  std::string upgrade;

  /// The authored Enemy fields, held on a unit that is never placed in a scene; every clone
  /// copies them (CopyEnemyFields).
  std::shared_ptr<Enemy> enemy;
  /// Child name of the spawnDisableFX point ("enemy" member "spawnDisableFX"; "" for none).
  std::string spawnDisableFX;
  /// The upgrade record read once, copied onto each clone; null without one.
  std::shared_ptr<UpgradedCharacterParameter> upgradeRecord;

  // Coin reward (GiveCoinWhenDie) when present.
  bool givesCoins = false;
  int coinGiveMin = 5;
  int coinGiveMax = 10;

  // Item drops (SpawnItemHelper) when present; Items are template names.
  bool dropsItems = false;
  bool spawnWhenHit = false;
  bool spawnWhenDie = true;
  float chanceSpawn = 0.5f;
  std::vector<std::string> items;

  // Body.
  Vec2 colliderSize{0.6f, 1.0f};
  Vec2 colliderOffset{0.0f, 0.5f};

  // Spotting sense (CheckTargetHelper); its check point is the "checkPoint" point.
  float detectDistance = 5.0f;
  float detectWidth = 5.0f;
  int numberLineCheck = 5;

  /// Named points in art space (x forward, y up from the feet): "head", "center", "fire",
  /// "melee", "checkPoint".
  std::map<std::string, Vec2, std::less<>> points;

  /// What the animator controller is made from.
  UnitAnimationSpec animation;

  /// The whole record, for section builders (attack modules and the like).
  json_util::Json json;
};

class UnitTemplates {
 public:
  /// The behaviour of a unit whose record names none that is registered, or names it with
  /// something that is not a text: the grounded walker, so that every unit arrives.
  static constexpr std::string_view kGroundedBehaviour = "SmartEnemyGrounded";

  /// Adds the driving script to a unit's root and hands it back.
  using BehaviourFactory = std::function<Enemy*(SceneNode& root)>;
  /// Builds a part of a unit from the record's member of the same name.
  using SectionBuilder =
      std::function<void(SceneNode& root, const json_util::Json& section, const UnitRecord& unit)>;

  /// Reads "units/<name>" from the data folder (Services::Data()); null, with a warning, when
  /// the file is missing or not a record.
  static std::shared_ptr<const UnitRecord> LoadRecord(std::string_view name);
  /// Reads a record from JSON text. Members of the wrong type or out of range keep their
  /// defaults with a warning naming `what`; null when the text is not a JSON object.
  static std::shared_ptr<const UnitRecord> ParseRecord(std::string_view jsonText,
                                                       std::string_view what);
  /// A new template that builds the record's unit (each call makes another). A unit kind gets
  /// its one template from the enemy roster (EnemyRoster::Find), which calls this.
  static TemplateRef MakeUnitTemplate(std::shared_ptr<const UnitRecord> record);

  /// Makes `name` usable as a record's "behaviour".
  static void RegisterBehaviour(std::string_view name, BehaviourFactory factory);
  /// Calls `builder` for every unit whose record has the member `section`.
  static void RegisterSection(std::string_view section, SectionBuilder builder);
};

}  // namespace rampart
