// BattleStatistics: the numbers of one battle, shown on the victory and failure panels and
// added to the campaign's totals in the save. The battle's scripts report to it where things
// happen: units and fortresses when they lose health (with the attacker, to tell the archer's
// kills from the allies' and the status effects'), GlobalValue when coins are earned, the summon
// buttons when an ally comes. Every report is a static call that does nothing when the scene
// has no statistics or the battle has ended, so that the numbers on the panels stay those of
// the moment the battle was decided.
//
// The clock runs in scaled game time from IPlay to the end event (ISuccess or IGameOver). At
// the end the totals are written to the store (CampaignStatistics), inside the battle's outcome
// batch, so that they are saved together with the stars and coins.
#pragma once

#include "combat/i_listener.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"

namespace rampart {

/// What one battle counted.
struct BattleTotals {
  float seconds = 0.0f;      ///< scaled game time from the start to the end event
  int killsByArcher = 0;     ///< enemies whose last hit came from the archer's shots
  int killsByAllies = 0;     ///< … from a summoned ally
  int killsByEffects = 0;    ///< … from poison, burning or shock ticks, or a grenade
  double damageDealt = 0.0;  ///< health taken from enemy units and the enemy fortress
  double damageTaken = 0.0;  ///< health lost by the player's fortress and allies
  int coinsEarned = 0;       ///< coins added to the saved coins during the battle
  int alliesSummoned = 0;    ///< allies the summon buttons brought
};

/// Who dealt a killing blow.
enum class KillCause { kArcher, kAlly, kEffect };

class BattleStatistics : public Script, public IListener {
 public:
  /// The statistics of the scene; null when it has none.
  static inline BattleStatistics* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// Starts the clock.
  void IPlay() override;
  /// Stop the clock, freeze the numbers and add them to the saved totals.
  void ISuccess() override;
  void IGameOver() override;

  /// The numbers so far (the clock read now while the battle runs).
  BattleTotals Totals() const;
  bool Ended() const { return ended_; }

  // --- Reports (no-ops without an Instance, before the start or after the end) -------------
  /// A combat unit lost `amount` health (already limited to what it had). Its tag tells the
  /// side: "Player" counts as damage taken, any other as damage dealt.
  static void UnitDamaged(const SceneNode& victim, float amount);
  /// A combat unit died from a hit by `instigator` (`byEffect` for status-effect ticks). Only
  /// the enemy side's deaths count as kills.
  static void UnitKilled(const SceneNode& victim, const SceneNode* instigator, bool byEffect);
  /// A fortress lost `amount` health: the player's counts as taken, the enemy's as dealt.
  static void FortressDamaged(bool playerFortress, float amount);
  /// Coins were added to the saved coins.
  static void CoinsEarned(int coins);
  /// A summon button brought an ally.
  static void AllySummoned();

  /// The wall's archer: kills by it or by what it launched (its node or a descendant).
  static void RegisterArcher(SceneNode& archer);

  /// Held while a blast deals its damage: the kills it makes count as the effects'.
  class EffectDamageScope {
   public:
    EffectDamageScope() { ++depth_; }
    ~EffectDamageScope() { --depth_; }
    EffectDamageScope(const EffectDamageScope&) = delete;
    EffectDamageScope& operator=(const EffectDamageScope&) = delete;
  };

  /// The cause of a kill by `instigator`: inside an EffectDamageScope or without an attacker,
  /// the effects; the registered archer (or a node below it), the archer; a node of the player's
  /// side (tag "Player", on it or an ancestor), an ally; anything else, the effects.
  static KillCause CauseOf(const SceneNode* instigator, bool byEffect);

 private:
  static BattleStatistics* Counting();
  void Finish(bool won);

  BattleTotals totals_;
  double startedAt_ = 0.0;
  bool started_ = false;
  bool ended_ = false;
  static inline NodeRef archer_;
  static inline int depth_ = 0;
};

}  // namespace rampart
