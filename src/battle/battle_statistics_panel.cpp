/*
 * Turns a battle's totals into label texts. Enabling the panel takes one snapshot and Show writes
 * it out, so the labels do not follow later changes until the panel is enabled again or Show is
 * called. A label that is not set is skipped.
 */
#include "battle/battle_statistics_panel.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_statistics.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

void Put(const ScriptRef<Text>& label, std::string text) {
  if (Text* t = label.Get()) t->text = std::move(text);
}

// Fractions are cut, so 12.9 shows as "12". The cap keeps the cast within the integer's range, and
// NaN fails the comparison and gives "0".
std::string Whole(double amount) {
  if (!(amount > 0.0)) return "0";
  return std::to_string(static_cast<long long>(std::min(amount, 1e15)));
}

}  // namespace

std::string BattleTimeText(float seconds) {
  // For 75.8 the whole part is 75, giving "1:15"; 65 gives "1:05". Infinity also becomes 0:00.
  const long long whole = seconds > 0.0f && std::isfinite(seconds)
                              ? static_cast<long long>(std::min(seconds, 1e9f))
                              : 0;
  const long long s = whole % 60;
  return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void BattleStatisticsPanel::OnEnable() {
  Show(BattleStatistics::Instance ? BattleStatistics::Instance->Totals() : BattleTotals{});
}

void BattleStatisticsPanel::Show(const BattleTotals& totals) {
  Put(timeTxt, BattleTimeText(totals.seconds));
  Put(killsArcherTxt, std::to_string(totals.killsByArcher));
  Put(killsAlliesTxt, std::to_string(totals.killsByAllies));
  Put(killsEffectsTxt, std::to_string(totals.killsByEffects));
  Put(damageDealtTxt, Whole(totals.damageDealt));
  Put(damageTakenTxt, Whole(totals.damageTaken));
  Put(coinsTxt, std::to_string(totals.coinsEarned));
  Put(alliesTxt, std::to_string(totals.alliesSummoned));
}

}  // namespace rampart
