/*
 * Turns the JSON ally list into records and answers questions about them with the help of
 * EnemyRoster, which supplies the unit records. Allies() loads the text, ParseList reads it entry
 * by entry, and KnownAllies drops the kinds that are no unit of the player's side. The result
 * stays in one cache until Reset, and AddToPool walks that same filtered list. Bad data is logged
 * and then replaced by a default or left out, so a caller gets a list in any case, perhaps an
 * empty one.
 */
#include "content/ally_roster.h"

#include <cmath>
#include <memory>
#include <optional>

#include "battle/spawn_system_helper.h"
#include "content/enemy_roster.h"
#include "content/unit_templates.h"
#include "platform/base/log.h"
#include "platform/engine/services.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"
#include "units/enemy.h"

namespace rampart {
namespace {

using json_util::Json;

// Clones of each effect and shot of the allies in a battle's pool.
constexpr int kEffectClones = 12;
constexpr int kShotClones = 24;
// Longest wait a button may be given; beyond it a value is a typing mistake.
constexpr float kMaxSeconds = 600.0f;

// An unset optional means "not read yet", an empty vector "read, and no ally found". The
// difference keeps a missing file from being looked for and logged again on each call.
struct Cache {
  std::optional<std::vector<AllyRecord>> allies;
};

Cache& Cached() {
  static Cache cache;
  return cache;
}

/// A whole-number member, or `fallback` with a warning when it is missing or not a number.
int RequiredInt(const Json& entry, const char* key, int fallback, const std::string& where) {
  const Json* value = json_util::Find(entry, key);
  if (!value || value->is_null()) {
    Log::Warning(where + ": no \"" + key + "\"; it takes " + std::to_string(fallback));
    return fallback;
  }
  if (!value->is_number()) {
    Log::Warning(where + ": \"" + key + "\" is not a number; it takes " + std::to_string(fallback));
    return fallback;
  }
  return json_util::AsInt(*value, fallback, where + " " + key);
}

/// An optional number of seconds in 0 … kMaxSeconds; `fallback` (warned when present) otherwise.
float Seconds(const Json& entry, const char* key, float fallback, const std::string& where) {
  const Json* value = json_util::Find(entry, key);
  if (!value || value->is_null()) return fallback;
  const float seconds = json_util::AsFloat(*value, fallback, where + " " + key);
  // NaN fails both comparisons and would pass as in range, hence the separate finite test. The
  // ends 0 and 600 are accepted.
  if (!std::isfinite(seconds) || seconds < 0.0f || seconds > kMaxSeconds) {
    Log::Warning(where + ": \"" + key + "\" is outside 0 … 600 s; it takes " +
                 std::to_string(fallback));
    return fallback;
  }
  return seconds;
}

std::optional<AllyRecord> ReadEntry(const Json& entry, const std::string& where) {
  if (!entry.is_object()) {
    Log::Warning(where + " is not an object; left out");
    return std::nullopt;
  }
  // The fresh record supplies the fallbacks: each read below passes the field's present value, so
  // an entry with just a kind ends up with price 888, max 5, and waits of 2 s and 3 s.
  AllyRecord ally;
  ally.kind = json_util::GetString(entry, "kind", "");
  if (ally.kind.empty()) {
    Log::Warning(where + " has no \"kind\"; left out");
    return std::nullopt;
  }
  const std::string at = where + " (" + ally.kind + ")";
  ally.price = RequiredInt(entry, "price", ally.price, at);
  if (ally.price < 0) {
    Log::Warning(at + ": a price of " + std::to_string(ally.price) + " costs nothing");
    ally.price = 0;
  }
  ally.max = RequiredInt(entry, "max", ally.max, at);
  if (ally.max < 0) {
    Log::Warning(at + ": \"max\" " + std::to_string(ally.max) + " is read as 0");
    ally.max = 0;
  }
  ally.delayOnStart = Seconds(entry, "delayOnStart", ally.delayOnStart, at);
  ally.coolDown = Seconds(entry, "coolDown", ally.coolDown, at);
  return ally;
}

/// Keeps the entries whose kind is a unit of the player's side.
std::vector<AllyRecord> KnownAllies(std::vector<AllyRecord> list) {
  std::vector<AllyRecord> known;
  for (AllyRecord& ally : list) {
    const std::shared_ptr<const UnitRecord> record = EnemyRoster::Record(ally.kind);
    if (!record) {
      Log::Warning("Allies: no unit record for \"" + ally.kind + "\"; it has no button");
    } else if (record->side != UnitSide::Player) {
      Log::Warning("Allies: \"" + ally.kind + "\" fights for the enemy; it has no button");
    } else {
      // Moving out of the list is fine here because it was taken by value; the warnings above
      // still need the kind, so they come in branches of their own.
      known.push_back(std::move(ally));
    }
  }
  return known;
}

}  // namespace

std::vector<AllyRecord> AllyRoster::ParseList(std::string_view text, std::string_view what) {
  const std::string name(what);
  std::vector<AllyRecord> allies;
  const std::optional<Json> doc = json_util::Parse(text, name);
  if (!doc) return allies;
  const Json* list = json_util::FindArray(*doc, "allies");
  if (!list || !list->is_array()) {
    Log::Warning(name + ": no \"allies\" list; no ally can be summoned");
    return allies;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    // Counted from 1 for whoever reads the log: index 0 is "entry 1".
    const std::string where = name + " entry " + std::to_string(i + 1);
    if (std::optional<AllyRecord> ally = ReadEntry((*list)[i], where))
      allies.push_back(std::move(*ally));
  }
  return allies;
}

// The reference points into the cache, so it must not be kept across a call of Reset.
const std::vector<AllyRecord>& AllyRoster::Allies() {
  Cache& cache = Cached();
  if (cache.allies) return *cache.allies;
  const std::optional<std::string> text = Services::Data().LoadText(kPath);
  if (!text) {
    Log::Warning("Allies: \"" + std::string(kPath) + "\" is missing; no ally can be summoned");
    cache.allies.emplace();
    return *cache.allies;
  }
  cache.allies = KnownAllies(ParseList(*text, kPath));
  return *cache.allies;
}

TemplateRef AllyRoster::Find(std::string_view kind) {
  return EnemyRoster::Find(kind);
}

std::string AllyRoster::UpgradeName(std::string_view kind) {
  const std::shared_ptr<const UnitRecord> record = EnemyRoster::Record(kind);
  // An unknown kind and a record that names no upgrade give the same empty string.
  return record ? record->upgrade : std::string();
}

void AllyRoster::AddToPool(SpawnSystemHelper& pool) {
  for (const AllyRecord& ally : Allies()) {
    // The list may have been cached long before this lookup, so the record is checked again before
    // it is dereferenced.
    const std::shared_ptr<const UnitRecord> record = EnemyRoster::Record(ally.kind);
    if (!record) continue;
    const Enemy& e = *record->enemy;
    for (const TemplateRef& t : {e.hitFX, e.bloodPuddleFX, e.dieFrozenFX, e.disableFX})
      pool.PreloadOnce(t, kEffectClones);
    for (const TemplateRef& t : e.explosionFX)
      pool.PreloadOnce(t, kEffectClones);
    if (const Json* range = json_util::FindObject(record->json, "rangeAttack"))
      pool.PreloadOnce(EnemyRoster::Shot(json_util::GetString(*range, "bullet", "")), kShotClones);
  }
}

// Forgets the ally list alone; EnemyRoster and its records are not touched.
void AllyRoster::Reset() {
  Cached().allies.reset();
}

}  // namespace rampart
