// The enemy roster: the kinds of walking enemy the levels send, each a SmartEnemyGrounded with
// its attack module. A kind's record is its body record data/units/<Kind>.json (art, collider,
// points, detector, effects) overlaid by the roster's data/units/roster_<Kind>.json, which
// gives the behaviour, the module sections and the kind's fighting stats:
//
//   { "name": "Goblin",                        the kind (and, unless "base" says otherwise,
//     "base": "Goblin",                        the body record it overlays)
//     "behaviour": "SmartEnemyGrounded",
//     "enemy": { "health": 60, ... },          merged over the body record's members
//     "meleeAttack": { ... } }                 one of the module sections below
//
// Objects merge member by member; any other value replaces the body record's, and null removes
// it. Sections (every member optional; points are named child points of the unit):
//   "meleeAttack": checkPoint ("melee"), maxTargetPerHit, radiusCheck, dealDamage,
//                  criticalPercent, meleeRate, soundAttacks [names], soundAttacksVol,
//                  weaponEffect {effectType "NORMAL"|"POISON"|"FREEZE", poisonTime,
//                  poisonDamagePerSec, freezeTime}
//   "rangeAttack": checkPoint ("checkPoint"), firePoint ("fire"), shootingPoint (none),
//                  aimTarget, aimTargetOffset [x, y], damage, detectDistance, bullet (shot
//                  name: "EnemyBullet", "EnemyMagicBolt", "EnemyArrow", …), shootingRate,
//                  multiShoot, multiShootRate, soundShoot, soundShootVolume, weaponEffect
//   "throwAttack": checkPoint ("checkPoint"), throwPosition ("fire"), angleThrow,
//                  throwForceMin, throwForceMax, addTorque, throwRate, radiusDetectPlayer,
//                  onlyAttackTheFortrest, grenade {fuseTime, groundFuse, radius, damage,
//                  burnDamage, pushForce, mass, sound}
//   "callMinion":  minion (a roster kind), delayCallMin, delayCallMax, distanceMin,
//                  distanceMax, numberMinionMax, summonWhenReady (true: the unit summons by
//                  itself whenever it may)
// The modules aim at the other side's layer; a unit of the player's side aims at enemies.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/core/node_template.h"
#include "platform/core/script.h"

namespace rampart {

class EnemyCallMinion;
class Scene;
class SmartEnemyGrounded;
class SpawnSystemHelper;
struct UnitRecord;

class EnemyRoster {
 public:
  /// Shot name of the enemy archers' arrow (a bullet with an arrow's picture).
  static constexpr std::string_view kEnemyArrow = "EnemyArrow";
  /// Clones of each shot kind and of each unit effect in a battle's pool.
  static constexpr int kShotClones = 40;
  static constexpr int kEffectClones = 16;

  /// The roster's kinds, weakest first.
  static std::span<const std::string_view> Kinds();

  /// Makes "SmartEnemyGrounded" usable as a unit record's behaviour and the four module
  /// sections readable. Idempotent.
  static void RegisterUnitParts();
  /// The merged record of a roster kind, read once per run; null (logged) when neither file
  /// exists or the merge is not a record.
  static std::shared_ptr<const UnitRecord> Record(std::string_view kind);
  /// Reads a record from the body record's and the roster entry's JSON texts (either may be
  /// empty); null when the result is not a record.
  static std::shared_ptr<const UnitRecord> MergeRecord(std::string_view bodyJson,
                                                       std::string_view rosterJson,
                                                       std::string_view what);
  /// The template of a roster kind (made once); null for a kind without a record.
  static TemplateRef Find(std::string_view kind);
  /// A shot template by name: the projectile templates' shots and the enemy arrow.
  static TemplateRef Shot(std::string_view name);

  /// Puts every roster kind into the EnemyCatalog in place of the stand-ins (after the unit
  /// templates' own switch, so that one cannot undo it). Idempotent; answers the kinds put in.
  static int RegisterRoster();
  /// Adds the roster's shots and effects to `pool`'s preload list (templates already listed
  /// keep their count).
  static void AddToPool(SpawnSystemHelper& pool);
  /// The battle scene's step: parts and roster registered, the scene's pool (made when there
  /// is none) preloaded with what the roster fires and shows. Call before the level table.
  static void AddToBattle(Scene& scene);

  /// Forgets the records and templates read so far (tests; data changed on disk).
  static void Reset();
};

/// Lets a unit with a minion module summon on its own: whenever the battle is playing, the
/// unit has spotted its opponents, may check attacks and its module may summon, it starts the
/// summon (SmartEnemyGrounded::CallMinion). If the summon animation never reaches its event
/// (a stun cut it short), attack checks are allowed again after `giveUpAfter` seconds.
class SummonWhenReady : public Script {
 public:
  float giveUpAfter = 4.0f;

  void Start() override;
  void Update() override;

 private:
  ScriptRef<SmartEnemyGrounded> unit_;
  ScriptRef<EnemyCallMinion> summoner_;
  float waiting_ = -1.0f;  // seconds since the summon started; −1 when none is under way
};

}  // namespace rampart
