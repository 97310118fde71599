/*
 * Turns authored JSON into a character's base stats and upgrade steps, and reads and writes its
 * bought progress in the settings store. ApplyCharacterUpgradeRecord loads the text and passes it
 * to ParseCharacterUpgradeRecord, which finds the named entry and lets ReadRecord copy it field by
 * field onto the target. The stat getters fall back to those copied values while the store holds
 * nothing, so a record has to be applied before they are called. The record can also replace ID,
 * the start of every store key.
 */
#include "units/upgraded_character_parameter.h"

#include <string>

#include "platform/base/log.h"
#include "platform/engine/services.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"
#include "platform/store/settings_store.h"

namespace rampart {
namespace {

using json_util::Json;

constexpr const char* kRecordsPath = "upgrades/characters";

// The bounds of the records' numbers; one outside them keeps the current value, with a
// warning. Stats stay far inside the integer range, so that a hundred steps cannot wrap, and
// a percentage stays a percentage.
constexpr json_util::IntRange kUnlockLevels{1, 1000};
constexpr json_util::IntRange kTargetsPerHit{1, 100};
constexpr json_util::IntRange kStats{0, 10'000'000};
constexpr json_util::IntRange kPercent{0, 100};
constexpr json_util::IntRange kPrices{0, 1'000'000};
// At the limits a stat reaches 10,000,000 + 100 × 1,000,000 = 110,000,000, well below the
// 2,147,483,647 an int can hold.
constexpr json_util::IntRange kStatSteps{0, 1'000'000};
constexpr json_util::FloatRange kEffectDamage{0.0f, 1'000'000.0f};
constexpr json_util::FloatRange kEffectSeconds{0.0f, 600.0f};
constexpr size_t kMaxSteps = 100;

int ReadInt(const Json& object, const char* key, int current, json_util::IntRange range,
            const std::string& where) {
  return json_util::GetInt(object, key, current, range, where);
}

float ReadAmount(const Json& object, const char* key, float current, json_util::FloatRange range,
                 const std::string& where) {
  return json_util::GetFloat(object, key, current, range, where);
}

// Matches the exact upper-case names and leaves `out` as it was for any other text, so the
// caller's default survives an unknown name.
bool ReadEffectType(std::string_view name, WEAPON_EFFECT& out) {
  if (name == "NORMAL")
    out = WEAPON_EFFECT::NORMAL;
  else if (name == "POISON")
    out = WEAPON_EFFECT::POISON;
  else if (name == "FREEZE")
    out = WEAPON_EFFECT::FREEZE;
  else
    return false;
  return true;
}

// Starts from a default WeaponEffect, not from the target's present one, so members left out of
// the record fall back to the type's defaults.
WeaponEffect ReadWeaponEffect(const Json& object, const std::string& where) {
  WeaponEffect effect;
  const std::string type = json_util::GetString(object, "effectType", "NORMAL");
  if (!ReadEffectType(type, effect.effectType))
    Log::Warning(where + ": unknown \"effectType\" \"" + type + "\"; using NORMAL");
  effect.normalDamageMin =
      ReadAmount(object, "normalDamageMin", effect.normalDamageMin, kEffectDamage, where);
  effect.normalDamageMax =
      ReadAmount(object, "normalDamageMax", effect.normalDamageMax, kEffectDamage, where);
  effect.poisonTime = ReadAmount(object, "poisonTime", effect.poisonTime, kEffectSeconds, where);
  effect.poisonDamagePerSec =
      ReadAmount(object, "poisonDamagePerSec", effect.poisonDamagePerSec, kEffectDamage, where);
  effect.freezeTime = ReadAmount(object, "freezeTime", effect.freezeTime, kEffectSeconds, where);
  return effect;
}

UpgradeStep ReadStep(const Json& object, const std::string& where) {
  UpgradeStep step;
  step.price = ReadInt(object, "price", step.price, kPrices, where);
  step.healthStep = ReadInt(object, "healthStep", step.healthStep, kStatSteps, where);
  step.meleeDamageStep =
      ReadInt(object, "meleeDamageStep", step.meleeDamageStep, kStatSteps, where);
  step.rangeDamageStep =
      ReadInt(object, "rangeDamageStep", step.rangeDamageStep, kStatSteps, where);
  step.criticalStep = ReadInt(object, "criticalStep", step.criticalStep, kPercent, where);
  return step;
}

// Passes each present value as the fallback for its own field, so a missing or out-of-range number
// changes nothing and the remaining fields are still read.
void ReadRecord(const Json& record, UpgradedCharacterParameter& target, const std::string& where) {
  // Replacing ID redirects every later store access to other keys, so progress read or written
  // under the former ID is no longer found.
  target.ID = json_util::GetString(record, "ID", target.ID);
  target.unlockAtLevel =
      ReadInt(record, "unlockAtLevel", target.unlockAtLevel, kUnlockLevels, where);
  target.maxTargetPerHit =
      ReadInt(record, "maxTargetPerHit", target.maxTargetPerHit, kTargetsPerHit, where);
  target.defaultHealth = ReadInt(record, "defaultHealth", target.defaultHealth, kStats, where);
  target.meleeDamage = ReadInt(record, "meleeDamage", target.meleeDamage, kStats, where);
  target.rangeDamage = ReadInt(record, "rangeDamage", target.rangeDamage, kStats, where);
  target.criticalDamagePercent =
      ReadInt(record, "criticalDamagePercent", target.criticalDamagePercent, kPercent, where);
  // A new effect object is made and the pointer replaced; whoever already shares the former effect
  // keeps that one. Without an object here the present effect stays.
  if (const Json* effect = json_util::FindObject(record, "weaponEffect");
      effect && effect->is_object())
    target.weaponEffect = std::make_shared<WeaponEffect>(ReadWeaponEffect(*effect, where));
  if (const Json* steps = json_util::FindArray(record, "UpgradeSteps");
      steps && steps->is_array()) {
    // Cleared only when the record brings an array: an empty array removes all steps, while a
    // missing one keeps them.
    target.UpgradeSteps.clear();
    if (steps->size() > kMaxSteps) {
      Log::Warning(where + ": more than " + std::to_string(kMaxSteps) +
                   " upgrade steps; the rest are left out");
    }
    // A skipped entry leaves no gap. If the second of three entries is not an object, the third
    // becomes index 1, though warnings about it still say step 3. Stored step indexes refer to the
    // list after skipping.
    for (size_t i = 0; i < steps->size() && i < kMaxSteps; ++i) {
      const std::string at = where + " step " + std::to_string(i + 1);
      if ((*steps)[i].is_object())
        target.UpgradeSteps.push_back(ReadStep((*steps)[i], at));
      else
        Log::Warning(at + " is not an object; skipped");
    }
  }
}

}  // namespace

// The ID "unique ID" with the health suffix gives "unique IDupgradeHealth". A separator added here
// would cut players off from their saved progress.
std::string UpgradedCharacterParameter::Key(std::string_view suffix) const {
  std::string key = ID;
  key += suffix;
  return key;
}

// The fallback is returned without being stored, so a later change to the authored default still
// reaches characters that have no stored health.
int UpgradedCharacterParameter::UpgradeHealth() const {
  return Services::Store().GetInt(Key(kHealthSuffix), defaultHealth);
}
void UpgradedCharacterParameter::UpgradeHealth(int value) {
  Services::Store().SetInt(Key(kHealthSuffix), value);
}

int UpgradedCharacterParameter::UpgradeMeleeDamage() const {
  return Services::Store().GetInt(Key(kMeleeDamageSuffix), meleeDamage);
}
void UpgradedCharacterParameter::UpgradeMeleeDamage(int value) {
  Services::Store().SetInt(Key(kMeleeDamageSuffix), value);
}

int UpgradedCharacterParameter::UpgradeRangeDamage() const {
  return Services::Store().GetInt(Key(kRangeDamageSuffix), rangeDamage);
}
void UpgradedCharacterParameter::UpgradeRangeDamage(int value) {
  Services::Store().SetInt(Key(kRangeDamageSuffix), value);
}

int UpgradedCharacterParameter::UpgradeCriticalDamage() const {
  return Services::Store().GetInt(Key(kCriticalDamageSuffix), criticalDamagePercent);
}
void UpgradedCharacterParameter::UpgradeCriticalDamage(int value) {
  Services::Store().SetInt(Key(kCriticalDamageSuffix), value);
}

// With three steps, stored values 0, 1 and 2 are returned as they are and 3 gives −1. A character
// without steps gives −1 whatever is stored.
int UpgradedCharacterParameter::CurrentUpgrade() const {
  const int stored = Services::Store().GetInt(Key(kCurrentUpgradeSuffix), 0);
  // A negative index would read outside the steps; it counts as complete like one past the end.
  if (stored < 0 || stored >= static_cast<int>(UpgradeSteps.size())) return -1;
  return stored;
}
void UpgradedCharacterParameter::CurrentUpgrade(int value) {
  Services::Store().SetInt(Key(kCurrentUpgradeSuffix), value);
}

// Each failure returns before ReadRecord is called, which is what keeps the target unchanged when
// the result is false. A single bad field inside a found record does not make the result false.
bool ParseCharacterUpgradeRecord(std::string_view text, std::string_view characterName,
                                 UpgradedCharacterParameter& target, std::string_view what) {
  const std::string name(what);
  const std::optional<Json> doc = json_util::Parse(text, name);
  if (!doc) return false;
  const Json* characters = json_util::FindObject(*doc, "characters");
  const Json* record = characters ? json_util::FindObject(*characters, characterName) : nullptr;
  if (!record || !record->is_object()) {
    Log::Warning(name + ": no record \"" + std::string(characterName) + "\"");
    return false;
  }
  ReadRecord(*record, target, name + " \"" + std::string(characterName) + "\"");
  return true;
}

// The file is loaded and parsed again on every call, and the path becomes part of `what` so that
// warnings from the parser name their source.
bool ApplyCharacterUpgradeRecord(UpgradedCharacterParameter& target,
                                 std::string_view characterName) {
  const std::string what = std::string("character upgrades (") + kRecordsPath + ")";
  const std::optional<std::string> text = Services::Data().LoadText(kRecordsPath);
  if (!text) {
    Log::Warning(what + ": not found; \"" + std::string(characterName) + "\" keeps its defaults");
    return false;
  }
  return ParseCharacterUpgradeRecord(*text, characterName, target, what);
}

}  // namespace rampart
