// SummonWhenReady: lets a unit with a minion module (EnemyCallMinion) summon on its own. Whenever
// the battle is playing, the unit has spotted its opponents, may check attacks and its module
// may summon, it starts the summon (SmartEnemyGrounded::CallMinion). If the summon animation
// never reaches its event (a stun cut it short), attack checks are allowed again after
// `giveUpAfter` seconds.
#pragma once

#include "platform/core/script.h"

namespace rampart {

class EnemyCallMinion;
class SmartEnemyGrounded;

class SummonWhenReady : public Script {
 public:
  float giveUpAfter = 4.0f;

  /// Finds the unit and its summoner on the same node (warns when either is missing).
  void Start() override;
  void Update() override;

 private:
  ScriptRef<SmartEnemyGrounded> unit_;
  ScriptRef<EnemyCallMinion> summoner_;
  float waiting_ = -1.0f;  // seconds since the summon started; −1 when none is under way
};

}  // namespace rampart
