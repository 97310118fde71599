/*
 * Polls the unit every frame and moves between two states kept in waiting_: below zero it looks
 * for a moment to summon, from zero up it times a summon already started. Ending a summon uses up
 * its frame, so the next one can begin in the following frame at the earliest.
 */
#include "units/summon_when_ready.h"

#include "battle/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/core/time.h"
#include "units/enemy_call_minion.h"
#include "units/smart_enemy_grounded.h"

namespace rampart {

void SummonWhenReady::Start() {
  unit_ = Node().GetScript<SmartEnemyGrounded>();
  summoner_ = Node().GetScript<EnemyCallMinion>();
  if (!unit_ || !summoner_)
    Log::Warning("SummonWhenReady on '" + Node().Name() +
                 "' needs a walking unit and its summoner");
}

void SummonWhenReady::Update() {
  SmartEnemyGrounded* unit = unit_.Get();
  EnemyCallMinion* summoner = summoner_.Get();
  if (!unit || !summoner) return;
  const GameManager* manager = GameManager::Instance;
  if (!manager || manager->State() != GameManager::GameState::Playing) return;

  if (waiting_ >= 0.0f) {
    // A summon is under way until the animation's event allows attack checks again.
    if (unit->AllowsCheckAttack()) {
      waiting_ = -1.0f;
    } else if ((waiting_ += Time::DeltaTime()) > giveUpAfter) {
      waiting_ = -1.0f;
      unit->AllowCheckAttack();
    }
    return;
  }
  if (!unit->isPlaying || unit->isDead || !unit->isPlayerDetected || !unit->AllowsCheckAttack() ||
      unit->isStunning)
    return;
  if (!summoner->CanCallMinion()) return;
  // CallMinion blocks attack checks, and the waiting branch above relies on that to tell a running
  // summon from a finished one.
  unit->CallMinion();
  waiting_ = 0.0f;
}

}  // namespace rampart
