// The unit roster: the one place where a unit kind gets its template. The battle's level table
// resolves its enemy names here, the player's side gets its kinds here, and the kinds the game
// knows are listed in the data folder's index data/units/roster.json:
//
//   { "enemies": ["Goblin", "Wolf", …],     the kinds the levels send, weakest first
//     "allies":  ["Knight", …] }            the player's side kinds
//
// A kind's record is its body record data/units/<Kind>.json (art, collider, points, detector,
// effects) overlaid by its roster entry data/units/roster_<Kind>.json when there is one, which
// gives the behaviour, the module sections and the kind's fighting stats:
//
//   { "name": "Goblin",                        the kind (and, unless "base" says otherwise,
//     "base": "Goblin",                        the body record it overlays)
//     "behaviour": "SmartEnemyGrounded",
//     "enemy": { "health": 60, ... },          merged over the body record's members
//     "meleeAttack": { ... } }                 a module section (unit_module_sections.h)
//
// Objects merge member by member; any other value replaces the body record's, and null removes
// it. Any kind with a record can be found, listed or not (the wall's archer is not listed). An
// enemy kind of the index without a readable record gets a stand-in walker (PlaceholderEnemy),
// with a warning, so that its waves still come; a name that is neither listed nor recorded has
// no template.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/node_template.h"

namespace rampart {

class Scene;
class SpawnSystemHelper;
struct UnitRecord;

class EnemyRoster {
 public:
  /// Shot name of the enemy archers' arrow (a bullet with an arrow's picture).
  static constexpr std::string_view kEnemyArrow = "EnemyArrow";
  /// Clones of each shot kind and of each unit effect in a battle's pool.
  static constexpr int kShotClones = 40;
  static constexpr int kEffectClones = 16;

  /// The enemy kinds of the index, weakest first; read once per run, empty (logged) while the
  /// index cannot be read.
  static const std::vector<std::string>& Kinds();
  /// The player's side kinds of the index, in its order.
  static const std::vector<std::string>& Allies();

  /// Makes "SmartEnemyGrounded" usable as a unit record's behaviour and the module sections
  /// readable. Idempotent.
  static void RegisterUnitParts();
  /// The merged record of a kind, read once per run; null (logged) when neither file exists or
  /// the merge is not a record.
  static std::shared_ptr<const UnitRecord> Record(std::string_view kind);
  /// Reads a record from the body record's and the roster entry's JSON texts (either may be
  /// empty); null when the result is not a record.
  static std::shared_ptr<const UnitRecord> MergeRecord(std::string_view bodyJson,
                                                       std::string_view rosterJson,
                                                       std::string_view what);
  /// The template of a kind, enemy or ally (made once, the same on every call): its record's
  /// unit; a stand-in for an enemy kind of the index without a record; null otherwise.
  static TemplateRef Find(std::string_view kind);
  /// A shot template by name: the projectile templates' shots and the enemy arrow.
  static TemplateRef Shot(std::string_view name);

  /// Adds `clonesEach` pooled clones of every effect the units of the index place from the
  /// pool (hitFX, bloodPuddleFX, explosionFX, dieFrozenFX, disableFX) to `pool`'s preload list;
  /// templates already listed keep their count.
  static void AddUnitEffectsToPool(SpawnSystemHelper& pool, int clonesEach = kEffectClones);
  /// Adds the units' effects, the grenades' explosion and the enemy kinds' shots to `pool`'s
  /// preload list (templates already listed keep their count).
  static void AddToPool(SpawnSystemHelper& pool);
  /// The battle scene's step: parts registered, the scene's pool (made when there is none)
  /// preloaded with what the roster fires and shows. Call before the level table.
  static void AddToBattle(Scene& scene);

  /// Forgets the index, records and templates read so far (tests; data changed on disk).
  static void Reset();
};

}  // namespace rampart
