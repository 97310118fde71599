/*
 * Turns the attack and summon sections of a unit's JSON record into module scripts on the unit's
 * root node. RegisterUnitModuleSections hands one builder per section to UnitTemplates; a builder
 * adds its script first, then reads the members with the script's own values as defaults, so a
 * section need only name what differs. Aim layers come from the unit's side, not from the JSON.
 * Grenade templates are kept in one shared map, which ForgetUnitModuleGrenades empties.
 */
#include "content/unit_module_sections.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/battle_layers.h"
#include "content/effect_templates.h"
#include "content/enemy_fields.h"
#include "content/enemy_roster.h"
#include "content/sound_bank.h"
#include "content/unit_templates.h"
#include "platform/base/log.h"
#include "platform/core/scene_node.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/json_util.h"
#include "units/enemy_call_minion.h"
#include "units/enemy_melee_attack.h"
#include "units/enemy_range_attack.h"
#include "units/enemy_throw_attack.h"
#include "units/grenade.h"
#include "units/summon_when_ready.h"

namespace rampart {
namespace {

using json_util::Json;

// Grenades draw over the units.
constexpr int kProjectileSorting = 12;
// Size of the bomb's own collider; the reach of the blast is the "radius" member read in
// MakeGrenade.
constexpr float kGrenadeRadius = 0.12f;

// Bounds on authored numbers: beyond them a value is a typing mistake, not a design. A number
// outside them keeps the module's default, with a warning.
constexpr float kMaxSeconds = 600.0f;
constexpr float kMaxDistance = 100.0f;
constexpr float kMaxDamage = 1.0e6f;
constexpr float kMaxForce = 1.0e5f;
constexpr int kMaxCount = 100;

/// The grenade templates made so far, by kind, side and section text.
std::map<std::string, TemplateRef, std::less<>>& Grenades() {
  // Built on the first call, so its use does not depend on the order in which other static objects
  // are set up.
  static std::map<std::string, TemplateRef, std::less<>> grenades;
  return grenades;
}

// --- Reading section members -------------------------------------------------------------------

float Number(const Json& section, const char* key, float fallback, float min, float max,
             const std::string& where) {
  return json_util::GetFloat(section, key, fallback, {min, max}, where);
}

int Count(const Json& section, const char* key, int fallback, int min, int max,
          const std::string& where) {
  return json_util::GetInt(section, key, fallback, {min, max}, where);
}

Vec2 Pair(const Json& section, const char* key, Vec2 fallback, const std::string& where) {
  const Json* value = json_util::Find(section, key);
  // A missing member and an explicit null both mean the module's default. v also starts from it,
  // so a value that ReadVec2 does not fill in is still defined.
  if (!value || value->is_null()) return fallback;
  Vec2 v = fallback;
  ReadVec2(*value, v, where + " \"" + key + "\"", {-kMaxDistance, kMaxDistance});
  return v;
}

/// The named child point of the unit; the first of the fallbacks that exists, else the root.
SceneNode* Point(SceneNode& root, const Json& section, const char* key,
                 std::initializer_list<const char*> fallbacks) {
  // A name that is written but not found is warned about and then treated like a missing one, so
  // the search goes on to the fallbacks. The result is never null: a unit without any of the
  // points uses its root.
  const std::string name = json_util::GetString(section, key, "");
  if (!name.empty()) {
    if (SceneNode* point = root.FindChild(name)) return point;
    Log::Warning("Unit '" + root.Name() + "': no point named \"" + name + "\" for " + key);
  }
  for (const char* fallback : fallbacks) {
    if (SceneNode* point = root.FindChild(fallback)) return point;
  }
  return &root;
}

std::vector<AudioClip> Sounds(const Json& section, const char* key) {
  std::vector<AudioClip> clips;
  const Json* names = json_util::FindArray(section, key);
  if (!names || !names->is_array()) return clips;
  for (const Json& name : *names) {
    // Clips that test as empty are left out, so the list can be shorter than the one in the JSON,
    // or empty.
    const AudioClip& clip = GameSound(json_util::AsString(name, "", key));
    if (clip) clips.push_back(clip);
  }
  return clips;
}

std::shared_ptr<const WeaponEffect> ReadWeaponEffect(const Json& section,
                                                     const std::string& where) {
  // Without the object the result is null, which the builders pass on to SetWeaponEffect as it is.
  const Json* object = json_util::FindObject(section, "weaponEffect");
  if (!object || !object->is_object()) return nullptr;
  auto effect = std::make_shared<WeaponEffect>();
  const std::string type = json_util::GetString(*object, "effectType", "NORMAL");
  if (type == "POISON") {
    effect->effectType = WEAPON_EFFECT::POISON;
  } else if (type == "FREEZE") {
    effect->effectType = WEAPON_EFFECT::FREEZE;
  } else if (type != "NORMAL") {
    // Only a warning: the effect is kept, with the type it was created with, and its times are
    // still read.
    Log::Warning(where + ": weapon effect \"" + type + "\" is unknown; NORMAL");
  }
  const std::string at = where + " weaponEffect";
  effect->poisonTime = Number(*object, "poisonTime", effect->poisonTime, 0, kMaxSeconds, at);
  effect->poisonDamagePerSec =
      Number(*object, "poisonDamagePerSec", effect->poisonDamagePerSec, 0, kMaxDamage, at);
  effect->freezeTime = Number(*object, "freezeTime", effect->freezeTime, 0, kMaxSeconds, at);
  return effect;
}

/// The layer a unit's modules aim at: the other side's.
LayerMask Opponents(const UnitRecord& unit) {
  // A player's unit aims at the enemy layer, any other at the player layer. Grenades are given the
  // same mask as their thrower.
  return LayerMask::FromLayer(unit.side == UnitSide::Player ? kLayerEnemy : kLayerPlayer);
}

// --- Grenades --------------------------------------------------------------------------------

const Sprite* FindSprite(std::string_view name) {
  return SpriteRegistry::Global().Find(name);
}

TemplateRef MakeGrenade(const std::string& name, const Json& config, LayerMask targets,
                        const std::string& where) {
  Grenade defaults;
  const float fuseTime = Number(config, "fuseTime", 2.5f, 0.05f, kMaxSeconds, where);
  const float groundFuse = Number(config, "groundFuse", 0.4f, 0.0f, kMaxSeconds, where);
  const float radius = Number(config, "radius", defaults.radius, 0.05f, kMaxDistance, where);
  const float damage = Number(config, "damage", defaults.damage, 0.0f, kMaxDamage, where);
  const float burn = Number(config, "burnDamage", 0.0f, 0.0f, kMaxDamage, where);
  const float push = Number(config, "pushForce", defaults.pushForce, 0.0f, kMaxForce, where);
  // The lower bound keeps the mass above zero, as a dynamic body needs a positive one.
  const float mass = Number(config, "mass", 1.0f, 0.01f, 1000.0f, where);
  const std::string sound = json_util::GetString(config, "sound", "explosion");
  // Everything is read from the JSON before this point and captured by value, so the lambda does
  // not depend on the section's JSON still being there when it runs.
  return MakeTemplate(name, [=](SceneNode& root) {
    root.SetLayer(0);
    auto* body = root.AddScript<Rigidbody2D>(RigidbodyType2D::Dynamic);
    body->SetMass(mass);
    root.AddScript<CircleCollider2D>(kGrenadeRadius)->SetTrigger(true);
    auto* picture = root.AddScript<SpriteRenderer>();
    picture->sortingLayer = kProjectileSorting;
    // A picture or sound that is not found leaves its field as the script set it; the grenade is
    // still built.
    if (const Sprite* bomb = FindSprite("Projectile/Grenade/0")) picture->sprite = *bomb;
    auto* grenade = root.AddScript<Grenade>();
    grenade->fuseTime = fuseTime;
    grenade->groundFuse = groundFuse;
    grenade->radius = radius;
    grenade->damage = damage;
    grenade->burnDamage = burn;
    grenade->pushForce = push;
    grenade->targetLayer = targets;
    grenade->groundLayer = LayerMask::FromLayer(kLayerGround);
    grenade->explosionFX = EffectTemplates::Find(EffectTemplates::kExplosionFX);
    if (const AudioClip& clip = GameSound(sound)) grenade->soundExplosion = {clip};
  });
}

/// One grenade template per kind and configuration, shared by all its throwers.
TemplateRef GrenadeFor(const UnitRecord& unit, const Json& section, const std::string& where) {
  const Json* config = json_util::FindObject(section, "grenade");
  // A named local, so the reference below stays valid through the whole function when the section
  // has no grenade object; the members then take their defaults.
  const Json empty = Json::object();
  const Json& grenade = config && config->is_object() ? *config : empty;
  // Side is part of the key because the template holds the layer it hits, and the dumped text
  // keeps different settings apart. An enemy kind "Orc" without settings gives "Orc#enemy#{}".
  const std::string key =
      unit.name + (unit.side == UnitSide::Player ? "#player#" : "#enemy#") + grenade.dump();
  auto& grenades = Grenades();
  if (auto it = grenades.find(key); it != grenades.end()) return it->second;
  TemplateRef made = MakeGrenade(unit.name + "Grenade", grenade, Opponents(unit), where);
  grenades.emplace(key, made);
  return made;
}

// --- Section builders ----------------------------------------------------------------------------

void BuildMelee(SceneNode& root, const Json& s, const UnitRecord& unit) {
  const std::string where = "unit " + unit.name + " meleeAttack";
  auto* melee = root.AddScript<EnemyMeleeAttack>();
  melee->targetLayer = Opponents(unit);
  // Tries the child the section names, then "melee", then "checkPoint", and last the root.
  melee->checkPoint = Point(root, s, "checkPoint", {"melee", "checkPoint"});
  melee->maxTargetPerHit = Count(s, "maxTargetPerHit", melee->maxTargetPerHit, 0, kMaxCount, where);
  melee->radiusCheck = Number(s, "radiusCheck", melee->radiusCheck, 0.0f, kMaxDistance, where);
  melee->dealDamage = Number(s, "dealDamage", melee->dealDamage, 0.0f, kMaxDamage, where);
  melee->criticalPercent = Count(s, "criticalPercent", melee->criticalPercent, 0, 100, where);
  melee->meleeRate = Number(s, "meleeRate", melee->meleeRate, 0.0f, kMaxSeconds, where);
  melee->soundAttacks = Sounds(s, "soundAttacks");
  melee->soundAttacksVol = Number(s, "soundAttacksVol", melee->soundAttacksVol, 0, 1, where);
  melee->SetWeaponEffect(ReadWeaponEffect(s, where));
}

void BuildRange(SceneNode& root, const Json& s, const UnitRecord& unit) {
  const std::string where = "unit " + unit.name + " rangeAttack";
  auto* range = root.AddScript<EnemyRangeAttack>();
  range->enemyLayer = Opponents(unit);
  range->checkPoint = Point(root, s, "checkPoint", {"checkPoint"});
  range->firePoint = Point(root, s, "firePoint", {"fire", "center"});
  // Set only when the section names a point; otherwise the field keeps the script's own value. The
  // fallback list is empty, so a wrong name ends at the root.
  if (!json_util::GetString(s, "shootingPoint", "").empty())
    range->shootingPoint = Point(root, s, "shootingPoint", {});
  range->aimTarget = json_util::GetBool(s, "aimTarget", range->aimTarget);
  range->aimTargetOffset = Pair(s, "aimTargetOffset", range->aimTargetOffset, where);
  range->damage = Number(s, "damage", range->damage, 0.0f, kMaxDamage, where);
  range->detectDistance =
      Number(s, "detectDistance", range->detectDistance, 0.0f, kMaxDistance, where);
  // A section without a bullet asks for "EnemyBullet". An unknown name leaves the module in place
  // without a shot and only logs.
  const std::string bullet = json_util::GetString(s, "bullet", "EnemyBullet");
  range->bullet = EnemyRoster::Shot(bullet);
  if (!range->bullet) Log::Warning(where + ": no shot named \"" + bullet + "\"");
  range->shootingRate = Number(s, "shootingRate", range->shootingRate, 0.0f, kMaxSeconds, where);
  range->multiShoot = Count(s, "multiShoot", range->multiShoot, 0, kMaxCount, where);
  range->multiShootRate =
      Number(s, "multiShootRate", range->multiShootRate, 0.0f, kMaxSeconds, where);
  range->soundShoot = GameSound(json_util::GetString(s, "soundShoot", ""));
  range->soundShootVolume = Number(s, "soundShootVolume", range->soundShootVolume, 0, 1, where);
  range->SetWeaponEffect(ReadWeaponEffect(s, where));
}

void BuildThrow(SceneNode& root, const Json& s, const UnitRecord& unit) {
  const std::string where = "unit " + unit.name + " throwAttack";
  auto* thrower = root.AddScript<EnemyThrowAttack>();
  thrower->targetPlayer = Opponents(unit);
  thrower->checkPoint = Point(root, s, "checkPoint", {"checkPoint"});
  thrower->throwPosition = Point(root, s, "throwPosition", {"fire", "center"});
  // Angle and torque may be negative, unlike the other numbers here, so their lower bounds are
  // below zero.
  thrower->angleThrow = Number(s, "angleThrow", thrower->angleThrow, -360.0f, 360.0f, where);
  thrower->throwForceMin =
      Number(s, "throwForceMin", thrower->throwForceMin, 0.0f, kMaxForce, where);
  // Relies on throwForceMin being read just above, since that value is the lower bound: with a
  // minimum of 300, a written maximum of 200 is refused and the script's own is kept.
  thrower->throwForceMax =
      Number(s, "throwForceMax", thrower->throwForceMax, thrower->throwForceMin, kMaxForce, where);
  thrower->addTorque = Number(s, "addTorque", thrower->addTorque, -kMaxForce, kMaxForce, where);
  thrower->throwRate = Number(s, "throwRate", thrower->throwRate, 0.0f, kMaxSeconds, where);
  thrower->radiusDetectPlayer =
      Number(s, "radiusDetectPlayer", thrower->radiusDetectPlayer, 0.0f, kMaxDistance, where);
  thrower->onlyAttackTheFortrest =
      json_util::GetBool(s, "onlyAttackTheFortrest", thrower->onlyAttackTheFortrest);
  thrower->_Grenade = GrenadeFor(unit, s, where);
}

void BuildMinion(SceneNode& root, const Json& s, const UnitRecord& unit) {
  const std::string where = "unit " + unit.name + " callMinion";
  auto* summoner = root.AddScript<EnemyCallMinion>();
  const std::string minion = json_util::GetString(s, "minion", "");
  // A kind never summons itself (each minion would summon more).
  if (!minion.empty() && minion != unit.name) summoner->minion = EnemyRoster::Find(minion);
  // Covers three cases: no name, the unit's own name and a name missing from the roster. The
  // module stays on the unit in each of them, with no minion set.
  if (!summoner->minion) Log::Warning(where + ": no roster kind \"" + minion + "\" to summon");
  summoner->layerAsGround = LayerMask::FromLayer(kLayerGround);
  summoner->delayCallMin = Number(s, "delayCallMin", summoner->delayCallMin, 0, kMaxSeconds, where);
  // Read after delayCallMin, which is its lower bound: with a minimum of 5 s, a written maximum of
  // 3 s is refused. The distances below follow the same rule.
  summoner->delayCallMax =
      Number(s, "delayCallMax", summoner->delayCallMax, summoner->delayCallMin, kMaxSeconds, where);
  summoner->distanceMin = Number(s, "distanceMin", summoner->distanceMin, 0, kMaxDistance, where);
  summoner->distanceMax =
      Number(s, "distanceMax", summoner->distanceMax, summoner->distanceMin, kMaxDistance, where);
  summoner->numberMinionMax =
      Count(s, "numberMinionMax", summoner->numberMinionMax, 0, kMaxCount, where);
  // On unless the section says false, so a record without the member gets the extra script.
  if (json_util::GetBool(s, "summonWhenReady", true)) root.AddScript<SummonWhenReady>();
}

}  // namespace

void RegisterUnitModuleSections() {
  // The static's initialiser runs once, however often the function is called, so repeated calls
  // register nothing twice. UnitTemplates learns of these builders only through the first call,
  // which must therefore come before units with such sections are built.
  static const bool registered = [] {
    UnitTemplates::RegisterSection("meleeAttack", BuildMelee);
    UnitTemplates::RegisterSection("rangeAttack", BuildRange);
    UnitTemplates::RegisterSection("throwAttack", BuildThrow);
    UnitTemplates::RegisterSection("callMinion", BuildMinion);
    return true;
  }();
  (void)registered;
}

void ForgetUnitModuleGrenades() {
  // After this the next GrenadeFor call for any key misses the map and makes a new template.
  Grenades().clear();
}

}  // namespace rampart
