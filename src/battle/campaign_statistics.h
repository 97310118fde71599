// CampaignStatistics: the totals of every battle fought on this save and each level's best
// time, in the settings store. A save from a version without these keys reads them as zero
// (no battles, no best time). Stars are kept by GlobalValue::LevelStar, which already holds the
// best result of each level.
#pragma once

#include "battle/battle_statistics.h"

namespace rampart {

struct CampaignTotals {
  int battles = 0;
  int victories = 0;
  int defeats = 0;
  float seconds = 0.0f;
  int killsByArcher = 0;
  int killsByAllies = 0;
  int killsByEffects = 0;
  int damageDealt = 0;
  int damageTaken = 0;
  int coinsEarned = 0;
  int alliesSummoned = 0;
};

class CampaignStatistics {
 public:
  // Store keys.
  static constexpr const char* kBattlesKey = "StatsBattles";
  static constexpr const char* kVictoriesKey = "StatsVictories";
  static constexpr const char* kDefeatsKey = "StatsDefeats";
  static constexpr const char* kSecondsKey = "StatsSeconds";
  static constexpr const char* kKillsArcherKey = "StatsKillsArcher";
  static constexpr const char* kKillsAlliesKey = "StatsKillsAllies";
  static constexpr const char* kKillsEffectsKey = "StatsKillsEffects";
  static constexpr const char* kDamageDealtKey = "StatsDamageDealt";
  static constexpr const char* kDamageTakenKey = "StatsDamageTaken";
  static constexpr const char* kCoinsEarnedKey = "StatsCoinsEarned";
  static constexpr const char* kAlliesSummonedKey = "StatsAlliesSummoned";
  static constexpr const char* kBestTimeKeyPrefix = "LevelBestTime";

  /// The saved totals (zeros for a save without them).
  static CampaignTotals Load();
  /// Adds one battle of `level` to the totals; a victory faster than the level's best time (or
  /// the first one) becomes its best time. Counts saturate at the int range.
  static void AddBattle(int level, const BattleTotals& battle, bool won);
  /// The fastest victory on `level` in scaled seconds; 0 when it was never won.
  static float BestTime(int level);
};

}  // namespace rampart
