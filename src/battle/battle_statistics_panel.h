// BattleStatisticsPanel: the block of the victory and failure panels that shows the battle's
// statistics (BattleStatistics): time, kills by the archer, the allies and the effects, damage
// dealt and taken, coins earned and allies summoned. It fills its labels each time the panel
// is shown; the numbers are frozen by then, since the battle has ended.
#pragma once

#include <string>

#include "platform/core/script.h"

namespace rampart {

class Text;
struct BattleTotals;

/// "m:ss" for a duration in seconds (whole seconds, truncated; negative or NaN as 0:00).
std::string BattleTimeText(float seconds);

class BattleStatisticsPanel : public Script {
 public:
  ScriptRef<Text> timeTxt;
  ScriptRef<Text> killsArcherTxt;
  ScriptRef<Text> killsAlliesTxt;
  ScriptRef<Text> killsEffectsTxt;
  ScriptRef<Text> damageDealtTxt;
  ScriptRef<Text> damageTakenTxt;
  ScriptRef<Text> coinsTxt;
  ScriptRef<Text> alliesTxt;

  /// Fills the labels from the scene's statistics (zeros when the scene has none).
  void OnEnable() override;
  /// Writes `totals` into the labels.
  void Show(const BattleTotals& totals);
};

}  // namespace rampart
