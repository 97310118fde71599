/*
 * Copies, reads and writes a unit's authored fields by walking one table that pairs each JSON name
 * with a pointer to the member it sets. std::visit picks the code for a field from the type of
 * that pointer, so the three public functions hold no field names themselves. Reading takes a
 * member from the object, looks up its range by name and lets FieldReader convert it, with the
 * present value as the fallback for numbers, flags, points and enumerations. A second pass then
 * warns about names that match no field.
 */
#include "content/enemy_fields.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "content/effect_templates.h"
#include "content/sound_bank.h"
#include "platform/base/log.h"
#include "units/enemy.h"

namespace rampart {
namespace {

using json_util::Json;

// --- Enumerations by name --------------------------------------------------------------------

template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

constexpr std::array<EnumName<ENEMYTYPE>, 3> kEnemyTypes = {
    {{"ONGROUND", ENEMYTYPE::ONGROUND}, {"INWATER", ENEMYTYPE::INWATER}, {"FLY", ENEMYTYPE::FLY}}};
constexpr std::array<EnumName<ATTACKTYPE>, 4> kAttackTypes = {{{"RANGE", ATTACKTYPE::RANGE},
                                                               {"MELEE", ATTACKTYPE::MELEE},
                                                               {"THROW", ATTACKTYPE::THROW},
                                                               {"NONE", ATTACKTYPE::NONE}}};
constexpr std::array<EnumName<STARTBEHAVIOR>, 5> kStartBehaviors = {
    {{"NONE", STARTBEHAVIOR::NONE},
     {"BURROWUP", STARTBEHAVIOR::BURROWUP},
     {"PARACHUTE", STARTBEHAVIOR::PARACHUTE},
     {"WALK_RIGHT", STARTBEHAVIOR::WALK_RIGHT},
     {"WALK_LEFT", STARTBEHAVIOR::WALK_LEFT}}};
constexpr std::array<EnumName<DIEBEHAVIOR>, 3> kDieBehaviors = {{{"NORMAL", DIEBEHAVIOR::NORMAL},
                                                                 {"DESTROY", DIEBEHAVIOR::DESTROY},
                                                                 {"BLOWUP", DIEBEHAVIOR::BLOWUP}}};
constexpr std::array<EnumName<HITBEHAVIOR>, 2> kHitBehaviors = {
    {{"NONE", HITBEHAVIOR::NONE}, {"CANKNOCKBACK", HITBEHAVIOR::CANKNOCKBACK}}};
constexpr std::array<EnumName<ENEMYSTATE>, 6> kEnemyStates = {{{"SPAWNING", ENEMYSTATE::SPAWNING},
                                                               {"IDLE", ENEMYSTATE::IDLE},
                                                               {"ATTACK", ENEMYSTATE::ATTACK},
                                                               {"WALK", ENEMYSTATE::WALK},
                                                               {"HIT", ENEMYSTATE::HIT},
                                                               {"DEATH", ENEMYSTATE::DEATH}}};

// Picks the name table from the enumeration type at compile time. The last branch hands the state
// table to whatever type is left over, so a new enumeration needs its own branch ahead of it.
template <class E>
constexpr auto& EnumNames() {
  if constexpr (std::is_same_v<E, ENEMYTYPE>)
    return kEnemyTypes;
  else if constexpr (std::is_same_v<E, ATTACKTYPE>)
    return kAttackTypes;
  else if constexpr (std::is_same_v<E, STARTBEHAVIOR>)
    return kStartBehaviors;
  else if constexpr (std::is_same_v<E, DIEBEHAVIOR>)
    return kDieBehaviors;
  else if constexpr (std::is_same_v<E, HITBEHAVIOR>)
    return kHitBehaviors;
  else
    return kEnemyStates;
}

/// An enumeration value by name or by its fixed number; `fallback` (with a warning) otherwise.
template <class E>
E ReadEnum(const Json& value, E fallback, const std::string& what) {
  for (const auto& entry : EnumNames<E>()) {
    // Names match exactly, case included: "MELEE" is found, "melee" falls through to the warning.
    // The is_string test has to come first, because get_ref on another JSON type is an error.
    if (value.is_string() && value.get_ref<const std::string&>() == entry.name) return entry.value;
    // Only integers count as numbers here, so 1 may match a value but 1.0 does not.
    if (value.is_number_integer() && value.get<int64_t>() == static_cast<int64_t>(entry.value))
      return entry.value;
  }
  Log::Warning(what + ": " + value.dump() + " is not a known value; keeping the default");
  return fallback;
}

template <class E>
std::string_view EnumText(E value) {
  for (const auto& entry : EnumNames<E>())
    if (entry.value == value) return entry.name;
  // Stands for a value that is in no table. No table has the name "?", so reading it back warns
  // and keeps the default.
  return "?";
}

// --- The authored fields of Enemy ------------------------------------------------------------

using Member =
    std::variant<float Enemy::*, int Enemy::*, bool Enemy::*, Vec2 Enemy::*, ENEMYTYPE Enemy::*,
                 ATTACKTYPE Enemy::*, STARTBEHAVIOR Enemy::*, DIEBEHAVIOR Enemy::*,
                 HITBEHAVIOR Enemy::*, ENEMYSTATE Enemy::*, TemplateRef Enemy::*,
                 std::vector<TemplateRef> Enemy::*, std::vector<AudioClip> Enemy::*>;

// The alternative held in `member` carries the field's type. A field of a new type needs an
// alternative in Member and an overload in both FieldReader and FieldWriter, or the std::visit
// calls don't compile.
struct Field {
  std::string_view name;
  Member member;
};

// Every authored field, once. The upgrade record, the detector and spawnDisableFX are parts of
// the node tree and are set by the template itself.
const std::array<Field, 39> kFields = {{
    {"enemyType", &Enemy::enemyType},
    {"gravity", &Enemy::gravity},
    {"walkSpeed", &Enemy::walkSpeed},
    {"attackType", &Enemy::attackType},
    {"startBehavior", &Enemy::startBehavior},
    {"dieBehavior", &Enemy::dieBehavior},
    {"hitBehavior", &Enemy::hitBehavior},
    {"spawnDelay", &Enemy::spawnDelay},
    {"multipleSpeed", &Enemy::multipleSpeed},
    {"health", &Enemy::health},
    {"dieFX", &Enemy::dieFX},
    {"hitFX", &Enemy::hitFX},
    {"disableFX", &Enemy::disableFX},
    {"bloodPuddleFX", &Enemy::bloodPuddleFX},
    {"explosionFX", &Enemy::explosionFX},
    {"randomHitPoint", &Enemy::randomHitPoint},
    {"randomBloodPuddlePoint", &Enemy::randomBloodPuddlePoint},
    {"healthBarOffset", &Enemy::healthBarOffset},
    {"enemyState", &Enemy::enemyState},
    {"canBeFreeze", &Enemy::canBeFreeze},
    {"dieFrozenFX", &Enemy::dieFrozenFX},
    {"canBeBurn", &Enemy::canBeBurn},
    {"dieBurnFX", &Enemy::dieBurnFX},
    {"canBePoison", &Enemy::canBePoison},
    {"resistPoisonPercent", &Enemy::resistPoisonPercent},
    {"poisonSlowSpeed", &Enemy::poisonSlowSpeed},
    {"damagePoisonPerSecond", &Enemy::damagePoisonPerSecond},
    {"canBeShock", &Enemy::canBeShock},
    {"timeShocking", &Enemy::timeShocking},
    {"soundHitVol", &Enemy::soundHitVol},
    {"soundDieVol", &Enemy::soundDieVol},
    {"soundDieBlowVol", &Enemy::soundDieBlowVol},
    {"soundSpawnVol", &Enemy::soundSpawnVol},
    {"soundHit", &Enemy::soundHit},
    {"soundDie", &Enemy::soundDie},
    {"soundDieBlow", &Enemy::soundDieBlow},
    {"soundSpawn", &Enemy::soundSpawn},
    {"isPlayerDetected", &Enemy::isPlayerDetected},
    {"delayChasePlayerWhenDetect", &Enemy::delayChasePlayerWhenDetect},
}};

// The range of every number field: beyond it a value is a typing mistake, not a design (a
// walk speed of a million crosses the battlefield in a frame; a health of 2^31 never dies).
// Points and offsets hold each axis to the range.
struct FieldBound {
  std::string_view name;
  json_util::FloatRange range;
};
// Entries are tied to kFields by the text of the name alone, and the compiler doesn't check it. An
// int field must have an entry, because its reader casts both ends of the range to int and the
// fallback range of BoundOf doesn't fit in one.
constexpr std::array<FieldBound, 17> kFieldBounds = {{
    {"gravity", {0.0f, 1000.0f}},
    {"walkSpeed", {0.0f, 100.0f}},
    {"spawnDelay", {0.0f, 600.0f}},
    {"multipleSpeed", {0.0f, 100.0f}},
    {"health", {1.0f, 100'000'000.0f}},
    {"randomHitPoint", kUnitPointRange},
    {"randomBloodPuddlePoint", kUnitPointRange},
    {"healthBarOffset", kUnitPointRange},
    {"resistPoisonPercent", {0.0f, 100.0f}},
    {"poisonSlowSpeed", {0.0f, 1.0f}},
    {"damagePoisonPerSecond", {0.0f, 1'000'000.0f}},
    {"timeShocking", {0.0f, 600.0f}},
    {"soundHitVol", {0.0f, 1.0f}},
    {"soundDieVol", {0.0f, 1.0f}},
    {"soundDieBlowVol", {0.0f, 1.0f}},
    {"soundSpawnVol", {0.0f, 1.0f}},
    {"delayChasePlayerWhenDetect", {0.0f, 600.0f}},
}};

/// The range of a number field; the float range itself for a field the table misses.
json_util::FloatRange BoundOf(std::string_view name) {
  for (const FieldBound& bound : kFieldBounds)
    if (bound.name == name) return bound.range;
  // The lower end is minus max(), since min() of a float type is its smallest positive normal
  // value, not its most negative one.
  return {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
}

// Fields that name parts of the unit rather than values: the upgrade record by its name in the
// upgrade data, the spawnDisableFX point by its child name.
constexpr std::array<std::string_view, 2> kTreeFields = {"upgradedCharacterID", "spawnDisableFX"};

// Gives the same two-element shape that ReadVec2 accepts, so a written point can be read back.
Json Vec2Json(Vec2 v) {
  return Json::array({v.x, v.y});
}

TemplateRef ReadTemplate(const Json& value, const std::string& what) {
  // Null gets here only as an item of a list, because ReadEnemyFields skips a null member. To
  // clear a single template a record uses the empty text instead.
  if (value.is_null()) return nullptr;
  const std::string name = json_util::AsString(value, "", what);
  if (name.empty()) return nullptr;
  return EffectTemplates::Find(name);  // logs an unknown name
}

AudioClip ReadSound(const Json& value, const std::string& what) {
  const std::string name = json_util::AsString(value, "", what);
  // An empty name means no sound and is no fault, so it gives an empty clip without the
  // unknown-sound warning. Empty clips are then left out of the list by the caller.
  if (name.empty()) return {};
  AudioClip clip = GameSound(name);
  if (!clip) Log::Warning(what + ": no game sound named \"" + name + "\"");
  return clip;
}

/// Reads `value` into the field, keeping the field's value on a fault.
struct FieldReader {
  // The reader holds references to the caller's objects, among them the text `where` of one loop
  // pass, so it must not outlive the visit it is made for.
  const Json& value;
  Enemy& enemy;
  const std::string& what;
  json_util::FloatRange range;

  void operator()(float Enemy::*m) const {
    // The field's own value is passed as the fallback, which is how a rejected number leaves the
    // field as it was.
    enemy.*m = json_util::AsFloat(value, enemy.*m, range, what);
  }
  void operator()(int Enemy::*m) const {
    // The table stores ranges as floats, so the ends are cast for whole numbers. For health they
    // become 1 and 100000000, both of which a float holds exactly.
    const json_util::IntRange whole{static_cast<int>(range.min), static_cast<int>(range.max)};
    enemy.*m = json_util::AsInt(value, enemy.*m, whole, what);
  }
  void operator()(bool Enemy::*m) const { enemy.*m = json_util::AsBool(value, enemy.*m, what); }
  void operator()(Vec2 Enemy::*m) const { ReadVec2(value, enemy.*m, what, range); }
  // One overload serves the six enumeration types of Member. The constraint stops a later non-enum
  // type from landing in ReadEnum by accident.
  template <class E>
  requires std::is_enum_v<E>
  void operator()(E Enemy::*m) const { enemy.*m = ReadEnum(value, enemy.*m, what); }
  void operator()(TemplateRef Enemy::*m) const { enemy.*m = ReadTemplate(value, what); }
  void operator()(std::vector<TemplateRef> Enemy::*m) const {
    if (!value.is_array()) {
      Log::Warning(what + ": expected a list of effect names; keeping the default");
      return;
    }
    // The list is built aside and then moved in, so it replaces the old one and doesn't add to it.
    // Items that give no template are dropped: two names of which one is unknown leave a list of
    // one, and [] empties the field.
    std::vector<TemplateRef> list;
    for (const Json& item : value)
      if (TemplateRef t = ReadTemplate(item, what)) list.push_back(std::move(t));
    enemy.*m = std::move(list);
  }
  void operator()(std::vector<AudioClip> Enemy::*m) const {
    if (!value.is_array()) {
      Log::Warning(what + ": expected a list of sound names; keeping the default");
      return;
    }
    // Works like the effect list above: a full replacement, without the clips that could not be
    // found.
    std::vector<AudioClip> list;
    for (const Json& item : value)
      if (AudioClip clip = ReadSound(item, what)) list.push_back(std::move(clip));
    enemy.*m = std::move(list);
  }
};

/// The field's value as JSON.
struct FieldWriter {
  const Enemy& enemy;

  Json operator()(float Enemy::*m) const { return enemy.*m; }
  Json operator()(int Enemy::*m) const { return enemy.*m; }
  Json operator()(bool Enemy::*m) const { return enemy.*m; }
  Json operator()(Vec2 Enemy::*m) const { return Vec2Json(enemy.*m); }
  // Writes the name, not the number, so the output stays readable and goes back in through
  // ReadEnum.
  template <class E>
  requires std::is_enum_v<E> Json operator()(E Enemy::*m) const {
    return std::string(EnumText(enemy.*m));
  }
  Json operator()(TemplateRef Enemy::*m) const {
    const TemplateRef& t = enemy.*m;
    // An unset template is written as null. ReadEnemyFields passes over null, so reading this
    // output onto a unit that has a template there leaves that template in place.
    return t ? Json(t->Name()) : Json(nullptr);
  }
  Json operator()(std::vector<TemplateRef> Enemy::*m) const {
    Json list = Json::array();
    // Null entries are skipped, so the written list can be shorter than the one in the unit.
    for (const TemplateRef& t : enemy.*m)
      if (t) list.push_back(t->Name());
    return list;
  }
  Json operator()(std::vector<AudioClip> Enemy::*m) const {
    Json list = Json::array();
    for (const AudioClip& clip : enemy.*m)
      list.push_back(clip.Name());
    return list;
  }
};

}  // namespace

// --- Field copy, read and write ----------------------------------------------------------------

bool ReadVec2(const Json& value, Vec2& out, const std::string& what, json_util::FloatRange range) {
  // The order of the tests matters: the elements may be looked at only once the value is known to
  // be an array of two.
  if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
    // The numbers are compared as doubles and narrowed afterwards, so a huge value such as 1e300
    // is rejected by the range and never reaches the cast to float.
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    // Both axes must pass before `out` is touched. With the default range of -100 to 100, [5, 500]
    // changes nothing, not even x.
    if (std::isfinite(x) && std::isfinite(y) && x >= range.min && x <= range.max &&
        y >= range.min && y <= range.max) {
      out = {static_cast<float>(x), static_cast<float>(y)};
      return true;
    }
  }
  // The widest float range prints as "-3.40282e+38 … 3.40282e+38", well within the 64 bytes;
  // snprintf would cut a longer text, not overrun the buffer.
  char bounds[64];
  std::snprintf(bounds, sizeof bounds, "%g … %g", range.min, range.max);
  Log::Warning(what + ": expected [x, y] with each within " + bounds + ", got " + value.dump() +
               "; keeping the default");
  return false;
}

// Members outside kFields keep their values in `to`. The table also holds enemyState and
// isPlayerDetected, so copying onto a unit already in play overwrites those two as well.
void CopyEnemyFields(const Enemy& from, Enemy& to) {
  for (const Field& field : kFields)
    std::visit([&](auto member) { to.*member = from.*member; }, field.member);
}

void ReadEnemyFields(const Json& object, Enemy& enemy, std::string_view what) {
  if (!object.is_object()) {
    Log::Warning(std::string(what) + ": the unit's fields must be an object");
    return;
  }
  for (const Field& field : kFields) {
    const Json* value = json_util::Find(object, field.name);
    // An absent member and a null one mean the same here: leave the field alone.
    if (!value || value->is_null()) continue;
    const std::string where = std::string(what) + " " + std::string(field.name);
    // A fault in one field is logged with the unit and field name, and the loop goes on with the
    // next field.
    std::visit(FieldReader{*value, enemy, where, BoundOf(field.name)}, field.member);
  }
  // Names no field has are most likely typing mistakes.
  for (const auto& [name, value] : object.items()) {
    bool known = false;
    // The tree fields are accepted as known names so that they raise no warning, but nothing in
    // this function sets them.
    for (std::string_view tree : kTreeFields)
      known = known || name == tree;
    for (const Field& field : kFields)
      known = known || name == field.name;
    if (!known) Log::Warning(std::string(what) + ": the unit has no field \"" + name + "\"");
  }
}

// Writes the whole table, values equal to the defaults included. The names in kTreeFields are not
// part of it, so the result alone doesn't describe a complete unit.
Json WriteEnemyFields(const Enemy& enemy) {
  Json out = Json::object();
  for (const Field& field : kFields)
    out[std::string(field.name)] = std::visit(FieldWriter{enemy}, field.member);
  return out;
}

}  // namespace rampart
