#include "content/unit_templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <type_traits>
#include <utility>
#include <variant>

#include "battle/spawn_system_helper.h"
#include "content/battle_layers.h"
#include "content/effect_templates.h"
#include "content/enemy_catalog.h"
#include "content/sound_bank.h"
#include "content/unit_status_look.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/resources.h"
#include "units/check_target_helper.h"
#include "units/controller_2d.h"
#include "units/enemy.h"
#include "units/give_coin_when_die.h"
#include "units/spawn_item_helper.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

using json_util::Json;

// Units draw over the ground and fortresses, under projectiles, effects and bars.
constexpr int kUnitSorting = 10;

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
    if (value.is_string() && value.get_ref<const std::string&>() == entry.name) return entry.value;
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
  return "?";
}

// --- The authored fields of Enemy ------------------------------------------------------------

using Member =
    std::variant<float Enemy::*, int Enemy::*, bool Enemy::*, Vec2 Enemy::*, ENEMYTYPE Enemy::*,
                 ATTACKTYPE Enemy::*, STARTBEHAVIOR Enemy::*, DIEBEHAVIOR Enemy::*,
                 HITBEHAVIOR Enemy::*, ENEMYSTATE Enemy::*, TemplateRef Enemy::*,
                 std::vector<TemplateRef> Enemy::*, std::vector<AudioClip> Enemy::*>;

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

// Fields that name parts of the unit rather than values: the upgrade record by its name in the
// upgrade data, the spawnDisableFX point by its child name.
constexpr std::array<std::string_view, 2> kTreeFields = {"upgradedCharacterID", "spawnDisableFX"};

bool ReadVec2(const Json& value, Vec2& out, const std::string& what) {
  if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
    const Vec2 v{json_util::AsFloat(value[0], out.x, what),
                 json_util::AsFloat(value[1], out.y, what)};
    if (math::IsFinite(v)) {
      out = v;
      return true;
    }
  }
  Log::Warning(what + ": expected [x, y], got " + value.dump() + "; keeping the default");
  return false;
}

Json Vec2Json(Vec2 v) {
  return Json::array({v.x, v.y});
}

TemplateRef ReadTemplate(const Json& value, const std::string& what) {
  if (value.is_null()) return nullptr;
  const std::string name = json_util::AsString(value, "", what);
  if (name.empty()) return nullptr;
  return EffectTemplates::Find(name);  // logs an unknown name
}

AudioClip ReadSound(const Json& value, const std::string& what) {
  const std::string name = json_util::AsString(value, "", what);
  if (name.empty()) return {};
  AudioClip clip = GameSound(name);
  if (!clip) Log::Warning(what + ": no game sound named \"" + name + "\"");
  return clip;
}

/// Reads `value` into the field, keeping the field's value on a fault.
struct FieldReader {
  const Json& value;
  Enemy& enemy;
  const std::string& what;

  void operator()(float Enemy::*m) const {
    const float v = json_util::AsFloat(value, enemy.*m, what);
    if (std::isfinite(v)) enemy.*m = v;
  }
  void operator()(int Enemy::*m) const { enemy.*m = json_util::AsInt(value, enemy.*m, what); }
  void operator()(bool Enemy::*m) const { enemy.*m = json_util::AsBool(value, enemy.*m, what); }
  void operator()(Vec2 Enemy::*m) const { ReadVec2(value, enemy.*m, what); }
  template <class E>
  requires std::is_enum_v<E>
  void operator()(E Enemy::*m) const { enemy.*m = ReadEnum(value, enemy.*m, what); }
  void operator()(TemplateRef Enemy::*m) const { enemy.*m = ReadTemplate(value, what); }
  void operator()(std::vector<TemplateRef> Enemy::*m) const {
    if (!value.is_array()) {
      Log::Warning(what + ": expected a list of effect names; keeping the default");
      return;
    }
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
  template <class E>
  requires std::is_enum_v<E> Json operator()(E Enemy::*m) const {
    return std::string(EnumText(enemy.*m));
  }
  Json operator()(TemplateRef Enemy::*m) const {
    const TemplateRef& t = enemy.*m;
    return t ? Json(t->Name()) : Json(nullptr);
  }
  Json operator()(std::vector<TemplateRef> Enemy::*m) const {
    Json list = Json::array();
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

// --- Record sections ---------------------------------------------------------------------------

void ReadCoins(const Json& record, UnitRecord& unit, const std::string& what) {
  const Json* coins = json_util::FindObject(record, "coins");
  if (!coins || !coins->is_object()) return;
  unit.givesCoins = true;
  unit.coinGiveMin = json_util::GetInt(*coins, "coinGiveMin", unit.coinGiveMin);
  unit.coinGiveMax = json_util::GetInt(*coins, "coinGiveMax", unit.coinGiveMax);
  if (unit.coinGiveMax <= unit.coinGiveMin)
    Log::Warning(what + ": coinGiveMax " + std::to_string(unit.coinGiveMax) +
                 " is not above coinGiveMin; the reward is always coinGiveMin");
}

void ReadItems(const Json& record, UnitRecord& unit) {
  const Json* items = json_util::FindObject(record, "items");
  if (!items || !items->is_object()) return;
  unit.dropsItems = true;
  unit.spawnWhenHit = json_util::GetBool(*items, "spawnWhenHit", unit.spawnWhenHit);
  unit.spawnWhenDie = json_util::GetBool(*items, "spawnWhenDie", unit.spawnWhenDie);
  unit.chanceSpawn = math::Clamp01(json_util::GetFloat(*items, "chanceSpawn", unit.chanceSpawn));
  if (const Json* list = json_util::FindArray(*items, "Items"); list && list->is_array()) {
    for (const Json& name : *list)
      if (std::string n = json_util::AsString(name, "", "item name"); !n.empty())
        unit.items.push_back(std::move(n));
  }
}

void ReadBody(const Json& record, UnitRecord& unit, const std::string& what) {
  if (const Json* collider = json_util::FindObject(record, "collider")) {
    if (const Json* size = json_util::Find(*collider, "size")) {
      Vec2 s = unit.colliderSize;
      if (ReadVec2(*size, s, what + " collider size") && s.x >= 0.01f && s.y >= 0.01f)
        unit.colliderSize = s;
    }
    if (const Json* offset = json_util::Find(*collider, "offset"))
      ReadVec2(*offset, unit.colliderOffset, what + " collider offset");
  }
  if (const Json* detector = json_util::FindObject(record, "detector")) {
    unit.detectDistance =
        std::max(0.0f, json_util::GetFloat(*detector, "detectDistance", unit.detectDistance));
    unit.detectWidth = std::max(0.0f, json_util::GetFloat(*detector, "width", unit.detectWidth));
    unit.numberLineCheck =
        std::max(1, json_util::GetInt(*detector, "numberLineCheck", unit.numberLineCheck));
  }
  if (const Json* points = json_util::FindObject(record, "points")) {
    for (const auto& [name, value] : points->items()) {
      Vec2 p{};
      if (ReadVec2(value, p, what + " point " + name)) unit.points[name] = p;
    }
  }
}

void ReadAnimation(const Json& record, UnitRecord& unit) {
  UnitAnimationSpec& spec = unit.animation;
  spec.name = unit.name;
  spec.kind = unit.art;
  spec.attackType = unit.enemy->attackType;
  spec.startsSpawning = unit.enemy->startBehavior == STARTBEHAVIOR::BURROWUP;
  spec.spawnLength = std::max(0.1f, unit.enemy->spawnDelay);
  const Json* anim = json_util::FindObject(record, "animation");
  if (!anim) return;
  spec.attackAnim = json_util::GetString(*anim, "attackAnim", spec.attackAnim);
  auto length = [&](const char* key, float& field) {
    const float v = json_util::GetFloat(*anim, key, field);
    if (std::isfinite(v) && v > 0.0f) field = v;
  };
  length("idleLength", spec.idleLength);
  length("walkLength", spec.walkLength);
  length("attackLength", spec.attackLength);
  length("hitLength", spec.hitLength);
  length("stunLength", spec.stunLength);
  length("spawnLength", spec.spawnLength);
  length("dieLength", spec.dieLength);
  length("die2Length", spec.die2Length);
  if (const Json* events = json_util::FindArray(*anim, "attackEvents");
      events && events->is_array()) {
    spec.customAttackEvents = true;
    for (const Json& e : *events) {
      UnitAnimationEvent event;
      event.at = math::Clamp01(json_util::GetFloat(e, "at", event.at));
      event.function = json_util::GetString(e, "function", "");
      if (!event.function.empty()) spec.attackEvents.push_back(std::move(event));
    }
  }
}

// --- Registries ------------------------------------------------------------------------------

struct Registry {
  std::map<std::string, UnitTemplates::BehaviourFactory, std::less<>> behaviours;
  std::map<std::string, UnitTemplates::SectionBuilder, std::less<>> sections;
  std::map<std::string, TemplateRef, std::less<>> templates;
  std::map<std::string, std::shared_ptr<const UnitRecord>, std::less<>> records;
  std::map<std::string, bool, std::less<>> missing;
  std::set<std::string, std::less<>> unknownBehaviours;
  bool realRegistered = false;
};

Registry& Units() {
  static Registry registry;
  return registry;
}

constexpr std::array<std::string_view, 13> kKinds = {
    "Goblin", "Orc", "Skeleton", "Archer", "Gunner",   "Bomber",      "Shaman",
    "Troll",  "Imp", "Wolf",     "Knight", "Spearman", "PlayerArcher"};

void CopyUpgradeRecord(const UpgradedCharacterParameter& from, UpgradedCharacterParameter& to) {
  to.ID = from.ID;
  to.unlockAtLevel = from.unlockAtLevel;
  to.weaponEffect = from.weaponEffect;
  to.UpgradeSteps = from.UpgradeSteps;
  to.maxTargetPerHit = from.maxTargetPerHit;
  to.defaultHealth = from.defaultHealth;
  to.meleeDamage = from.meleeDamage;
  to.rangeDamage = from.rangeDamage;
  to.criticalDamagePercent = from.criticalDamagePercent;
}

/// A named point as a child, mirrored into the unit's space (an unrotated unit faces left).
SceneNode& AddPoint(SceneNode& root, const std::string& name, Vec2 artPoint) {
  SceneNode& point = root.GetScene().CreateNode(name, &root);
  point.SetLocalPosition({-artPoint.x, artPoint.y, 0.0f});
  return point;
}

Vec2 PointOr(const UnitRecord& unit, std::string_view name, Vec2 fallback) {
  auto it = unit.points.find(name);
  return it == unit.points.end() ? fallback : it->second;
}

/// A template's controller, made when its first unit is built (the art is published by then)
/// and shared by all its units.
using ControllerCache = std::shared_ptr<std::shared_ptr<const AnimatorController>>;

void BuildUnit(SceneNode& root, const UnitRecord& unit, const ControllerCache& controllerCache) {
  Scene& scene = root.GetScene();
  const bool player = unit.side == UnitSide::Player;
  root.SetTag(player ? "Player" : "Enemy");
  root.SetLayer(player ? kLayerPlayer : kLayerEnemy);

  // Picture and status overlay.
  SceneNode& spriteNode = scene.CreateNode("Sprite", &root);
  spriteNode.SetLocalScale({unit.artScale, unit.artScale, 1.0f});
  auto* picture = spriteNode.AddScript<SpriteRenderer>();
  picture->flipX = true;
  picture->sortingLayer = kUnitSorting;
  SceneNode& statusNode = scene.CreateNode("Status", &root);
  // The overlays are painted for a unit about one unit tall.
  const float height = std::max(0.3f, PointOr(unit, "head", {0.0f, 1.0f}).y);
  statusNode.SetLocalScale({height, height, 1.0f});
  auto* cover = statusNode.AddScript<SpriteRenderer>();
  cover->sortingLayer = kUnitSorting;
  cover->sortingOrder = 1;

  for (const auto& [name, p] : unit.points)
    AddPoint(root, name, p);

  UpgradedCharacterParameter* upgrade = nullptr;
  if (unit.upgradeRecord) {
    upgrade = root.AddScript<UpgradedCharacterParameter>();
    CopyUpgradeRecord(*unit.upgradeRecord, *upgrade);
  }

  // The driving script, with the authored fields.
  Registry& registry = Units();
  Enemy* enemy = nullptr;
  if (auto it = registry.behaviours.find(unit.behaviour); it != registry.behaviours.end()) {
    enemy = it->second(root);
  } else if (unit.behaviour != "Enemy" &&
             registry.unknownBehaviours.emplace(unit.behaviour).second) {
    // Until the behaviour registers, its units are plain combat units that stand their ground.
    Log::Info("Unit templates: behaviour \"" + unit.behaviour + "\" is not registered; \"" +
              unit.name + "\" and its kind are plain units for now");
  }
  if (!enemy) enemy = root.AddScript<Enemy>();
  CopyEnemyFields(*unit.enemy, *enemy);
  enemy->healthBarTemplate = EffectTemplates::Find(EffectTemplates::kHealthBar);
  enemy->upgradedCharacterID = upgrade;
  if (!unit.spawnDisableFX.empty())
    enemy->spawnDisableFX = NodeRef(root.FindChild(unit.spawnDisableFX));

  if (!*controllerCache) *controllerCache = MakeUnitController(unit.animation);
  auto* animator = root.AddScript<Animator>(*controllerCache);
  animator->SetRenderer(picture);

  root.AddScript<BoxCollider2D>(unit.colliderSize, unit.colliderOffset);
  auto* controller = root.AddScript<Controller2D>();
  controller->collisionMask = LayerMask::FromLayer(kLayerGround);

  auto* detector = root.AddScript<CheckTargetHelper>();
  detector->detectDistance = unit.detectDistance;
  detector->width = unit.detectWidth;
  detector->numberLineCheck = unit.numberLineCheck;
  detector->targetLayer = LayerMask::FromLayer(player ? kLayerEnemy : kLayerPlayer);
  SceneNode* checkPoint = root.FindChild("checkPoint");
  if (!checkPoint)
    checkPoint = &AddPoint(root, "checkPoint", PointOr(unit, "center", {0.0f, 0.5f}));
  detector->checkPoint = NodeRef(checkPoint);

  if (unit.givesCoins) {
    auto* coins = root.AddScript<GiveCoinWhenDie>();
    coins->coinGiveMin = unit.coinGiveMin;
    coins->coinGiveMax = unit.coinGiveMax;
  }
  if (unit.dropsItems) {
    auto* items = root.AddScript<SpawnItemHelper>();
    items->spawnWhenHit = unit.spawnWhenHit;
    items->spawnWhenDie = unit.spawnWhenDie;
    items->chanceSpawn = unit.chanceSpawn;
    for (const std::string& name : unit.items)
      if (TemplateRef t = EffectTemplates::Find(name)) items->Items.push_back(std::move(t));
  }

  auto* look = root.AddScript<UnitStatusLook>();
  look->body = picture;
  look->overlay = cover;

  for (const auto& [section, builder] : registry.sections) {
    if (const Json* member = json_util::Find(unit.json, section); member && builder)
      builder(root, *member, unit);
  }
}

}  // namespace

// --- Field copy, read and write ----------------------------------------------------------------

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
    if (!value || value->is_null()) continue;
    const std::string where = std::string(what) + " " + std::string(field.name);
    std::visit(FieldReader{*value, enemy, where}, field.member);
  }
  // Names no field has are most likely typing mistakes.
  for (const auto& [name, value] : object.items()) {
    bool known = false;
    for (std::string_view tree : kTreeFields)
      known = known || name == tree;
    for (const Field& field : kFields)
      known = known || name == field.name;
    if (!known) Log::Warning(std::string(what) + ": the unit has no field \"" + name + "\"");
  }
}

Json WriteEnemyFields(const Enemy& enemy) {
  Json out = Json::object();
  for (const Field& field : kFields)
    out[std::string(field.name)] = std::visit(FieldWriter{enemy}, field.member);
  return out;
}

// --- Records and templates ---------------------------------------------------------------------

std::shared_ptr<const UnitRecord> UnitTemplates::ParseRecord(std::string_view jsonText,
                                                             std::string_view what) {
  const std::string where(what);
  std::optional<Json> doc = json_util::Parse(jsonText, where);
  if (!doc) return nullptr;
  if (!doc->is_object()) {
    Log::Warning(where + ": a unit record must be a JSON object");
    return nullptr;
  }
  auto unit = std::make_shared<UnitRecord>();
  unit->name = json_util::GetString(*doc, "name", "");
  if (unit->name.empty()) {
    Log::Warning(where + ": the record has no \"name\"");
    return nullptr;
  }
  unit->art = json_util::GetString(*doc, "art", unit->name);
  unit->behaviour = json_util::GetString(*doc, "behaviour", unit->behaviour);
  const std::string side = json_util::GetString(*doc, "side", "enemy");
  if (side == "player") {
    unit->side = UnitSide::Player;
  } else if (side != "enemy") {
    Log::Warning(where + ": side \"" + side + "\" is neither \"enemy\" nor \"player\"; enemy");
  }
  const float scale = json_util::GetFloat(*doc, "artScale", unit->artScale);
  if (std::isfinite(scale) && scale > 0.0f) unit->artScale = scale;

  unit->enemy = std::make_shared<Enemy>();
  if (const Json* fields = json_util::Find(*doc, "enemy")) {
    ReadEnemyFields(*fields, *unit->enemy, where);
    unit->spawnDisableFX = json_util::GetString(*fields, "spawnDisableFX", "");
    unit->upgrade = json_util::GetString(*fields, "upgradedCharacterID", "");
  }
  if (!unit->upgrade.empty()) {
    auto record = std::make_shared<UpgradedCharacterParameter>();
    if (ApplyCharacterUpgradeRecord(*record, unit->upgrade))
      unit->upgradeRecord = std::move(record);
  }

  ReadCoins(*doc, *unit, where);
  ReadItems(*doc, *unit);
  ReadBody(*doc, *unit, where);
  ReadAnimation(*doc, *unit);
  unit->json = std::move(*doc);
  return unit;
}

std::shared_ptr<const UnitRecord> UnitTemplates::LoadRecord(std::string_view name) {
  const std::string path = "units/" + std::string(name);
  const std::optional<std::string> text = Services::Data().LoadText(path);
  if (!text) {
    Log::Warning("Unit record \"" + path + "\" not found in the data folder");
    return nullptr;
  }
  return ParseRecord(*text, "unit record " + path);
}

TemplateRef UnitTemplates::MakeUnitTemplate(std::shared_ptr<const UnitRecord> record) {
  if (!record) return nullptr;
  const std::string name = record->name;
  auto controller = std::make_shared<std::shared_ptr<const AnimatorController>>();
  return MakeTemplate(
      name, [record, controller](SceneNode& root) { BuildUnit(root, *record, controller); });
}

TemplateRef UnitTemplates::Find(std::string_view name) {
  Registry& registry = Units();
  if (auto it = registry.templates.find(name); it != registry.templates.end()) return it->second;
  if (registry.missing.contains(name)) return nullptr;
  std::shared_ptr<const UnitRecord> record = LoadRecord(name);
  TemplateRef made = MakeUnitTemplate(record);
  if (!made) {
    registry.missing.emplace(std::string(name), true);
    return nullptr;
  }
  registry.templates.emplace(std::string(name), made);
  registry.records.emplace(std::string(name), std::move(record));
  return made;
}

void UnitTemplates::Reset() {
  Registry& registry = Units();
  registry.templates.clear();
  registry.records.clear();
  registry.missing.clear();
}

std::span<const std::string_view> UnitTemplates::KindNames() {
  return kKinds;
}

void UnitTemplates::RegisterBehaviour(std::string_view name, BehaviourFactory factory) {
  Units().behaviours[std::string(name)] = std::move(factory);
}

void UnitTemplates::RegisterSection(std::string_view section, SectionBuilder builder) {
  Units().sections[std::string(section)] = std::move(builder);
}

void AddUnitEffectsToPool(SpawnSystemHelper& pool, int clonesEach) {
  std::vector<TemplateRef> effects;
  auto add = [&](const TemplateRef& t) {
    if (t && std::find(effects.begin(), effects.end(), t) == effects.end()) effects.push_back(t);
  };
  for (std::string_view kind : kKinds) {
    TemplateRef unitTemplate = UnitTemplates::Find(kind);
    if (!unitTemplate) continue;
    const Enemy& e = *Units().records.at(std::string(kind))->enemy;
    for (const TemplateRef& t : {e.hitFX, e.bloodPuddleFX, e.dieFrozenFX, e.disableFX})
      add(t);
    for (const TemplateRef& t : e.explosionFX)
      add(t);
  }
  for (const TemplateRef& t : effects) {
    // A template already in the list keeps its count.
    if (std::find(pool.objectsToPreload.begin(), pool.objectsToPreload.end(), t) !=
        pool.objectsToPreload.end())
      continue;
    pool.objectsToPreload.push_back(t);
    pool.objectsToPreloadTimes.push_back(clonesEach);
  }
}

int RegisterRealUnitTemplates() {
  Registry& registry = Units();
  if (registry.realRegistered) return 0;
  registry.realRegistered = true;
  int replaced = 0;
  for (std::string_view kind : EnemyCatalog::KindNames()) {
    if (TemplateRef tmpl = UnitTemplates::Find(kind)) {
      EnemyCatalog::Register(kind, std::move(tmpl));
      ++replaced;
    }
  }
  Log::Info("Unit templates: " + std::to_string(replaced) +
            " enemy kinds now use their real units");
  return replaced;
}

}  // namespace rampart
