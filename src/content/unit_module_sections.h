// The module sections of a unit record: each adds one attack (or summoning) module to the unit,
// aimed at the other side's layer (a unit of the player's side aims at enemies). Every member is
// optional; points are named child points of the unit:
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
//                  itself whenever it may, SummonWhenReady)
// Shots are found by name through EnemyRoster::Shot, minions through EnemyRoster::Find.
#pragma once

namespace rampart {

/// Makes the four sections readable by the unit templates (UnitTemplates::RegisterSection).
/// Idempotent.
void RegisterUnitModuleSections();
/// Forgets the grenade templates made so far (one per kind and configuration).
void ForgetUnitModuleGrenades();

}  // namespace rampart
