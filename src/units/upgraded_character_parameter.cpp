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
// Stats and prices are kept well inside the integer range so that sums of steps cannot wrap.
constexpr int kMaxStat = 1'000'000'000;

// An integer member within [min, max]; the current value (warned) outside it.
int ReadInt(const Json& object, const char* key, int current, int min, int max,
            const std::string& where) {
  const int value = json_util::GetInt(object, key, current);
  if (value < min || value > max) {
    Log::Warning(where + ": \"" + key + "\" " + std::to_string(value) + " is out of range");
    return current;
  }
  return value;
}

// A float member that is finite and not negative; the current value (warned) otherwise.
float ReadAmount(const Json& object, const char* key, float current, const std::string& where) {
  const float value = json_util::GetFloat(object, key, current);
  if (!(value >= 0.0f && value <= 1.0e9f)) {
    Log::Warning(where + ": \"" + key + "\" is not a finite amount of 0 or more");
    return current;
  }
  return value;
}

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

WeaponEffect ReadWeaponEffect(const Json& object, const std::string& where) {
  WeaponEffect effect;
  const std::string type = json_util::GetString(object, "effectType", "NORMAL");
  if (!ReadEffectType(type, effect.effectType))
    Log::Warning(where + ": unknown \"effectType\" \"" + type + "\"; using NORMAL");
  effect.normalDamageMin = ReadAmount(object, "normalDamageMin", effect.normalDamageMin, where);
  effect.normalDamageMax = ReadAmount(object, "normalDamageMax", effect.normalDamageMax, where);
  effect.poisonTime = ReadAmount(object, "poisonTime", effect.poisonTime, where);
  effect.poisonDamagePerSec =
      ReadAmount(object, "poisonDamagePerSec", effect.poisonDamagePerSec, where);
  effect.freezeTime = ReadAmount(object, "freezeTime", effect.freezeTime, where);
  return effect;
}

UpgradeStep ReadStep(const Json& object, const std::string& where) {
  UpgradeStep step;
  step.price = ReadInt(object, "price", step.price, 0, kMaxStat, where);
  step.healthStep = ReadInt(object, "healthStep", step.healthStep, 0, kMaxStat, where);
  step.meleeDamageStep =
      ReadInt(object, "meleeDamageStep", step.meleeDamageStep, 0, kMaxStat, where);
  step.rangeDamageStep =
      ReadInt(object, "rangeDamageStep", step.rangeDamageStep, 0, kMaxStat, where);
  step.criticalStep = ReadInt(object, "criticalStep", step.criticalStep, 0, kMaxStat, where);
  return step;
}

void ReadRecord(const Json& record, UpgradedCharacterParameter& target, const std::string& where) {
  target.ID = json_util::GetString(record, "ID", target.ID);
  target.unlockAtLevel = ReadInt(record, "unlockAtLevel", target.unlockAtLevel, 1, 10'000, where);
  target.maxTargetPerHit =
      ReadInt(record, "maxTargetPerHit", target.maxTargetPerHit, 1, 1'000, where);
  target.defaultHealth = ReadInt(record, "defaultHealth", target.defaultHealth, 0, kMaxStat, where);
  target.meleeDamage = ReadInt(record, "meleeDamage", target.meleeDamage, 0, kMaxStat, where);
  target.rangeDamage = ReadInt(record, "rangeDamage", target.rangeDamage, 0, kMaxStat, where);
  target.criticalDamagePercent =
      ReadInt(record, "criticalDamagePercent", target.criticalDamagePercent, 0, kMaxStat, where);
  if (const Json* effect = json_util::FindObject(record, "weaponEffect");
      effect && effect->is_object())
    target.weaponEffect = std::make_shared<WeaponEffect>(ReadWeaponEffect(*effect, where));
  if (const Json* steps = json_util::FindArray(record, "UpgradeSteps");
      steps && steps->is_array()) {
    target.UpgradeSteps.clear();
    for (size_t i = 0; i < steps->size(); ++i) {
      const std::string at = where + " step " + std::to_string(i + 1);
      if ((*steps)[i].is_object())
        target.UpgradeSteps.push_back(ReadStep((*steps)[i], at));
      else
        Log::Warning(at + " is not an object; skipped");
    }
  }
}

}  // namespace

std::string UpgradedCharacterParameter::Key(std::string_view suffix) const {
  std::string key = ID;
  key += suffix;
  return key;
}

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

int UpgradedCharacterParameter::CurrentUpgrade() const {
  const int stored = Services::Store().GetInt(Key(kCurrentUpgradeSuffix), 0);
  // A negative index would read outside the steps; it counts as complete like one past the end.
  if (stored < 0 || stored >= static_cast<int>(UpgradeSteps.size())) return -1;
  return stored;
}
void UpgradedCharacterParameter::CurrentUpgrade(int value) {
  Services::Store().SetInt(Key(kCurrentUpgradeSuffix), value);
}

bool ApplyCharacterUpgradeRecord(UpgradedCharacterParameter& target,
                                 std::string_view characterName) {
  const std::string what = std::string("character upgrades (") + kRecordsPath + ")";
  const std::optional<std::string> text = Services::Data().LoadText(kRecordsPath);
  if (!text) {
    Log::Warning(what + ": not found; \"" + std::string(characterName) + "\" keeps its defaults");
    return false;
  }
  const std::optional<Json> doc = json_util::Parse(*text, what);
  if (!doc) return false;
  const Json* characters = json_util::FindObject(*doc, "characters");
  const Json* record = characters ? json_util::FindObject(*characters, characterName) : nullptr;
  if (!record || !record->is_object()) {
    Log::Warning(what + ": no record \"" + std::string(characterName) + "\"");
    return false;
  }
  ReadRecord(*record, target, what + " \"" + std::string(characterName) + "\"");
  return true;
}

}  // namespace rampart
