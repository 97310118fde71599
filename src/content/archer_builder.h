// The player's archer at its wall, for the battle scene "Playing". The archer is a unit record
// (data/units/WallArcher.json, the unit-record format of data/units/README.md) driven by
// Player_Archer; its stats come from its upgrade record "PlayerArcher" (health and range damage,
// data/upgrades/characters.json and the stored upgrades). The record's "archer" member holds the
// shooting settings and where the archer stands:
//
//   "archer": { "stand": [0.2, 0.0],     where its feet are, from the player fortress's base
//               "walkway": [1.0, 0.2],   optional: a ground ledge under raised feet (width,
//                                        thickness), e.g. for a stand on the wall walk
//               "shootRate": 1, "force": 20, "stepCheck": 0.1, "stepAngle": 1,
//               "gravityScale": 3.5, "onlyShootTargetInFront": true,
//               "soundShootVolume": 0.5, "soundShoot": ["bowShoot1", …] }
//
// Members left out keep Player_Archer's defaults. The arrow is ProjectileTemplates::Arrow(), the
// fire point the record's "fire" point, the detector the unit's CheckTargetHelper.
//
// The archer stands on the ground at the gate, inside the wall's footing (attackers stop at the
// wall's face in front of it), not up on the wall walk: its aim point is never lower than its
// fire point less 0.1 and the simulated flight is only followed down to the aim point's height,
// so from 2 units up every arrow would pass over the enemies at the wall and land behind them.
// A force of 22 (range about 14) lets it reach the enemy fortress from there.
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/core/node_template.h"

namespace rampart {

class Player_Archer;
class Scene;

inline constexpr std::string_view kWallArcherRecord = "WallArcher";

/// Makes the behaviour "Player_Archer" and the record member "archer" known to the unit
/// templates; later calls do nothing.
void RegisterArcherUnit();
/// The archer's template (the roster's, EnemyRoster::Find); null (logged) without the record.
TemplateRef WallArcherTemplate();
/// Where the archer's feet go, from the player fortress's base (the record's "stand").
Vec2 WallArcherStand();

/// The builder step: the archer at the player's wall (and its ledge, if the record has one),
/// facing the battlefield. Null (logged) when the record cannot be read.
Player_Archer* AddWallArcher(Scene& scene);

}  // namespace rampart
