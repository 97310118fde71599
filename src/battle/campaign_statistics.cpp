/*
 * Keeps the campaign's running totals in the settings store. AddBattle folds one battle into the
 * saved numbers by reading a key, adding to it and writing it back, all inside one batch; Load
 * reads the same keys into a plain struct. Nothing is cached here, so the store is the only state
 * they share.
 */
#include "battle/campaign_statistics.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/base/math.h"
#include "platform/engine/services.h"
#include "platform/store/settings_store.h"

namespace rampart {
namespace {

/// a + b, held at the int range (long campaigns must not wrap into negative totals).
int SaturatingAdd(int a, long long b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  // The floor is zero, not the lowest int: a stored 5 with an amount of -8 gives 0.
  if (sum < 0) return 0;
  return static_cast<int>(sum);
}

void AddTo(SettingsStore& store, const char* key, long long amount) {
  store.SetInt(key, SaturatingAdd(store.GetInt(key, 0), amount));
}

// Drops the fraction, so 12.9 adds 12. The negated test also turns NaN into 0, and the 9e18 bound
// lies just below the 64-bit maximum, which keeps the remaining casts in range.
long long Whole(double amount) {
  if (!(amount > 0.0)) return 0;
  return amount >= 9e18 ? std::numeric_limits<long long>::max() : static_cast<long long>(amount);
}

std::string BestTimeKey(int level) {
  return CampaignStatistics::kBestTimeKeyPrefix + std::to_string(level);
}

}  // namespace

CampaignTotals CampaignStatistics::Load() {
  const SettingsStore& store = Services::Store();
  CampaignTotals t;
  t.battles = store.GetInt(kBattlesKey, 0);
  t.victories = store.GetInt(kVictoriesKey, 0);
  t.defeats = store.GetInt(kDefeatsKey, 0);
  t.seconds = store.GetFloat(kSecondsKey, 0.0f);
  t.killsByArcher = store.GetInt(kKillsArcherKey, 0);
  t.killsByAllies = store.GetInt(kKillsAlliesKey, 0);
  t.killsByEffects = store.GetInt(kKillsEffectsKey, 0);
  t.damageDealt = store.GetInt(kDamageDealtKey, 0);
  t.damageTaken = store.GetInt(kDamageTakenKey, 0);
  t.coinsEarned = store.GetInt(kCoinsEarnedKey, 0);
  t.alliesSummoned = store.GetInt(kAlliesSummonedKey, 0);
  return t;
}

void CampaignStatistics::AddBattle(int level, const BattleTotals& battle, bool won) {
  SettingsStore& store = Services::Store();
  // One event: its writes land together (inside the battle's outcome batch when there is one).
  SettingsStore::Batch batch(store);
  AddTo(store, kBattlesKey, 1);
  AddTo(store, won ? kVictoriesKey : kDefeatsKey, 1);
  // A NaN or infinite time added once would stay in the saved total for good, so it counts as 0.
  const float seconds =
      std::isfinite(battle.seconds) && battle.seconds > 0.0f ? battle.seconds : 0.0f;
  store.SetFloat(kSecondsKey, store.GetFloat(kSecondsKey, 0.0f) + seconds);
  AddTo(store, kKillsArcherKey, battle.killsByArcher);
  AddTo(store, kKillsAlliesKey, battle.killsByAllies);
  AddTo(store, kKillsEffectsKey, battle.killsByEffects);
  AddTo(store, kDamageDealtKey, Whole(battle.damageDealt));
  AddTo(store, kDamageTakenKey, Whole(battle.damageTaken));
  AddTo(store, kCoinsEarnedKey, battle.coinsEarned);
  AddTo(store, kAlliesSummonedKey, battle.alliesSummoned);
  if (won) {
    // Zero means no record yet, not a time to beat: with 0 saved, 95 s is stored; after that 110 s
    // changes nothing and 80 s replaces it.
    const float best = BestTime(level);
    if (best <= 0.0f || seconds < best) store.SetFloat(BestTimeKey(level), seconds);
  }
  batch.Commit();
}

float CampaignStatistics::BestTime(int level) {
  // An unusable saved value reads as no record, so the next victory overwrites it.
  const float best = Services::Store().GetFloat(BestTimeKey(level), 0.0f);
  return std::isfinite(best) && best > 0.0f ? best : 0.0f;
}

}  // namespace rampart
