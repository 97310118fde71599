/*
 * Passes saved values straight to the settings store under their keys, each getter supplying the
 * default for a key not yet written. The coin setter alone does more: it compares the new total
 * with the stored one to report earnings to a running battle's statistics. Values of the current
 * run are statics that never reach the store, and one function puts them back to their starting
 * values.
 */
#include "battle/global_value.h"

#include <climits>
#include <string>

#include "battle/battle_statistics.h"

#include "platform/engine/services.h"
#include "platform/store/settings_store.h"

namespace rampart {
namespace {

int ReadInt(const char* key, int defaultValue) {
  return Services::Store().GetInt(key, defaultValue);
}
void WriteInt(const char* key, int value) {
  Services::Store().SetInt(key, value);
}

// Each level has its own key: level 12 gives "LevelStars12".
std::string StarsKey(int level) {
  return GlobalValue::kLevelStarsKeyPrefix + std::to_string(level);
}

}  // namespace

int GlobalValue::SavedCoins() {
  return ReadInt(kCoinsKey, 200);
}
// The old total has to be read before the write, or the rise would be 0. With nothing stored the
// default of 200 is the old total, so setting 250 reports 50; spending reports nothing.
void GlobalValue::SavedCoins(int coins) {
  // A rise is coins earned, for the battle's statistics (no-op outside a battle).
  if (BattleStatistics::Instance) {
    // Widened because the difference of two ints can overflow: going from -1 to INT_MAX is one
    // more than an int holds, and is reported as INT_MAX.
    const long long rise = static_cast<long long>(coins) - SavedCoins();
    if (rise > 0) BattleStatistics::CoinsEarned(rise > INT_MAX ? INT_MAX : static_cast<int>(rise));
  }
  WriteInt(kCoinsKey, coins);
}

int GlobalValue::LevelPass() {
  return ReadInt(kLevelReachedKey, 0);
}
// Not compared with the stored level, so a lower number takes the progress back.
void GlobalValue::LevelPass(int level) {
  WriteInt(kLevelReachedKey, level);
}

int GlobalValue::LevelStar(int level) {
  return Services::Store().GetInt(StarsKey(level), 0);
}
void GlobalValue::LevelStar(int level, int stars) {
  Services::Store().SetInt(StarsKey(level), stars);
}

bool GlobalValue::isNewGame() {
  return ReadInt(kIsNewGameKey, 0) == 0;
}
void GlobalValue::isNewGame(bool isNew) {
  WriteInt(kIsNewGameKey, isNew ? 0 : 1);
}

int GlobalValue::UpgradeStrongWall() {
  return ReadInt(kUpgradeStrongWallKey, 0);
}
void GlobalValue::UpgradeStrongWall(int count) {
  WriteInt(kUpgradeStrongWallKey, count);
}

float GlobalValue::StrongWallExtra() {
  return Services::Store().GetFloat(kStrongWallExtraKey, 0.0f);
}
void GlobalValue::StrongWallExtra(float extra) {
  Services::Store().SetFloat(kStrongWallExtraKey, extra);
}

// The default of 1 holds only while the key is missing; a stored 0 reads as 0.
int GlobalValue::ItemDoubleArrow() {
  return ReadInt("ItemDoubleArrow", 1);
}
void GlobalValue::ItemDoubleArrow(int count) {
  WriteInt("ItemDoubleArrow", count);
}
int GlobalValue::ItemTripleArrow() {
  return ReadInt("ItemTripleArrow", 1);
}
void GlobalValue::ItemTripleArrow(int count) {
  WriteInt("ItemTripleArrow", count);
}
int GlobalValue::ItemPoison() {
  return ReadInt("ItemPoison", 0);
}
void GlobalValue::ItemPoison(int count) {
  WriteInt("ItemPoison", count);
}
int GlobalValue::ItemFreeze() {
  return ReadInt("ItemFreeze", 0);
}
void GlobalValue::ItemFreeze(int count) {
  WriteInt("ItemFreeze", count);
}

int GlobalValue::lastDayShowNativeAd1() {
  return ReadInt("lastDayShowNativeAd1", 0);
}
void GlobalValue::lastDayShowNativeAd1(int day) {
  WriteInt("lastDayShowNativeAd1", day);
}
int GlobalValue::lastDayShowNativeAd2() {
  return ReadInt("lastDayShowNativeAd2", 0);
}
void GlobalValue::lastDayShowNativeAd2(int day) {
  WriteInt("lastDayShowNativeAd2", day);
}
int GlobalValue::lastDayShowNativeAd3() {
  return ReadInt("lastDayShowNativeAd3", 0);
}
void GlobalValue::lastDayShowNativeAd3(int day) {
  WriteInt("lastDayShowNativeAd3", day);
}

void GlobalValue::ResetRunValues() {
  isFirstOpenMainMenu = RunStart::isFirstOpenMainMenu;
  levelPlaying = RunStart::levelPlaying;
  finishGameAtLevel = RunStart::finishGameAtLevel;
  isSound = RunStart::isSound;
  isMusic = RunStart::isMusic;
  worldPlaying = RunStart::worldPlaying;
  WorldReached = RunStart::WorldReached;
}

}  // namespace rampart
