/*
 * Turns JSON unit records into templates that build complete units. ParseRecord reads and bounds
 * the values once into a UnitRecord, MakeUnitTemplate captures that record in a closure, and
 * BuildUnit later fills a root node from it. The units of a template share the constant record and
 * one animator controller. Behaviours and sections sit in a single registry that is consulted
 * while building, so they must be registered before the units that need them are built, though not
 * before parsing.
 */
#include "content/unit_templates.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "content/battle_layers.h"
#include "content/effect_templates.h"
#include "content/enemy_fields.h"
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
#include "units/smart_enemy_grounded.h"
#include "units/spawn_item_helper.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

using json_util::Json;

// Units draw over the ground and fortresses, under projectiles, effects and bars.
constexpr int kUnitSorting = 10;

// The bounds of the record's own numbers (the unit's fields have theirs in enemy_fields.cpp):
// beyond them a value is a typing mistake, and some would make a battle crawl or never end
// (the detector casts numberLineCheck + 1 lines on every look; a clip of an hour never lets
// the unit strike). The detector's numbers are brought to the nearer end, the others keep
// their defaults.
constexpr json_util::FloatRange kArtScale{0.01f, 20.0f};
constexpr json_util::IntRange kCoinReward{0, 100'000};
constexpr json_util::FloatRange kChance{0.0f, 1.0f};
constexpr json_util::FloatRange kColliderSize{0.01f, 50.0f};
constexpr json_util::FloatRange kDetectReach{0.0f, 100.0f};
constexpr json_util::IntRange kLinesChecked{1, 20};
constexpr json_util::FloatRange kClipLength{0.01f, 60.0f};
constexpr json_util::FloatRange kEventTime{0.0f, 1.0f};

// --- Record sections ---------------------------------------------------------------------------

// The driving script's name. A member that is not a text walks as the grounded unit (warned):
// a unit that cannot walk never reaches the fortress, and its battle never ends.
std::string ReadBehaviour(const Json& record, const std::string& fallback,
                          const std::string& what) {
  const Json* member = json_util::Find(record, "behaviour");
  // A missing member and an explicit null both take the fallback silently; only a value of the
  // wrong type is warned about.
  if (!member || member->is_null()) return fallback;
  if (member->is_string()) return member->get_ref<const std::string&>();
  Log::Warning(what + ": \"behaviour\" is " + std::string(member->type_name()) +
               ", not a name; the unit walks as " + std::string(UnitTemplates::kGroundedBehaviour));
  return std::string(UnitTemplates::kGroundedBehaviour);
}

// The object's mere presence turns rewards on: an empty "coins" object pays the default amounts. A
// number outside the range keeps its default.
void ReadCoins(const Json& record, UnitRecord& unit, const std::string& what) {
  const Json* coins = json_util::FindObject(record, "coins");
  if (!coins || !coins->is_object()) return;
  unit.givesCoins = true;
  const std::string where = what + " coins";
  unit.coinGiveMin = json_util::GetInt(*coins, "coinGiveMin", unit.coinGiveMin, kCoinReward, where);
  unit.coinGiveMax = json_util::GetInt(*coins, "coinGiveMax", unit.coinGiveMax, kCoinReward, where);
  if (unit.coinGiveMax <= unit.coinGiveMin)
    Log::Warning(what + ": coinGiveMax " + std::to_string(unit.coinGiveMax) +
                 " is not above coinGiveMin; the reward is always coinGiveMin");
}

// As with coins, the presence of the object enables drops. The names are only collected here;
// BuildUnit resolves them to templates.
void ReadItems(const Json& record, UnitRecord& unit, const std::string& what) {
  const Json* items = json_util::FindObject(record, "items");
  if (!items || !items->is_object()) return;
  unit.dropsItems = true;
  unit.spawnWhenHit = json_util::GetBool(*items, "spawnWhenHit", unit.spawnWhenHit);
  unit.spawnWhenDie = json_util::GetBool(*items, "spawnWhenDie", unit.spawnWhenDie);
  // Clamped rather than dropped: 1.5 becomes 1, a certain drop.
  unit.chanceSpawn = json_util::GetFloat(*items, "chanceSpawn", unit.chanceSpawn, kChance,
                                         what + " items", json_util::OutOfRange::kClamp);
  if (const Json* list = json_util::FindArray(*items, "Items"); list && list->is_array()) {
    for (const Json& name : *list)
      if (std::string n = json_util::AsString(name, "", "item name"); !n.empty())
        unit.items.push_back(std::move(n));
  }
}

// Reads sizes and points in the unit's own space. artScale enlarges only the sprite, so a record
// that changes it usually has to adjust the collider and points as well.
void ReadBody(const Json& record, UnitRecord& unit, const std::string& what) {
  if (const Json* collider = json_util::FindObject(record, "collider")) {
    if (const Json* size = json_util::Find(*collider, "size"))
      ReadVec2(*size, unit.colliderSize, what + " collider size", kColliderSize);
    if (const Json* offset = json_util::Find(*collider, "offset"))
      ReadVec2(*offset, unit.colliderOffset, what + " collider offset");
  }
  if (const Json* detector = json_util::FindObject(record, "detector")) {
    const std::string where = what + " detector";
    constexpr auto kClamp = json_util::OutOfRange::kClamp;
    unit.detectDistance = json_util::GetFloat(*detector, "detectDistance", unit.detectDistance,
                                              kDetectReach, where, kClamp);
    unit.detectWidth =
        json_util::GetFloat(*detector, "width", unit.detectWidth, kDetectReach, where, kClamp);
    // A value of 50 is brought down to 20, which means 21 lines per look.
    unit.numberLineCheck = json_util::GetInt(*detector, "numberLineCheck", unit.numberLineCheck,
                                             kLinesChecked, where, kClamp);
  }
  if (const Json* points = json_util::FindObject(record, "points")) {
    // Names are free; each valid point becomes a child of that name. BuildUnit itself looks for
    // "head", "center" and "checkPoint". A point that cannot be read is left out.
    for (const auto& [name, value] : points->items()) {
      Vec2 p{};
      if (ReadVec2(value, p, what + " point " + name)) unit.points[name] = p;
    }
  }
}

// Must run after the enemy fields are read, since attack type, burrowing and spawn length are
// derived from them. Those derived values stand even when the record has no "animation" object.
void ReadAnimation(const Json& record, UnitRecord& unit, const std::string& what) {
  UnitAnimationSpec& spec = unit.animation;
  spec.name = unit.name;
  spec.kind = unit.art;
  spec.attackType = unit.enemy->attackType;
  spec.startsSpawning = unit.enemy->startBehavior == STARTBEHAVIOR::BURROWUP;
  // The spawn clip lasts as long as the unit's spawnDelay, but at least 0.1 s so that a delay of 0
  // still gives a clip with a length. An explicit spawnLength below overrides it.
  spec.spawnLength = std::max(0.1f, unit.enemy->spawnDelay);
  const Json* anim = json_util::FindObject(record, "animation");
  if (!anim) return;
  spec.attackAnim = json_util::GetString(*anim, "attackAnim", spec.attackAnim);
  const std::string where = what + " animation";
  // The current field value serves as the default, so a dieLength of 90, above the 60 s limit,
  // leaves the earlier length in place.
  auto length = [&](const char* key, float& field) {
    field = json_util::GetFloat(*anim, key, field, kClipLength, where);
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
    // Set even for an empty list, which lets a record ask for no attack events at all, as opposed
    // to leaving the member out.
    spec.customAttackEvents = true;
    for (const Json& e : *events) {
      UnitAnimationEvent event;
      // Clamped to the range, so 1.4 becomes 1; an event without a function name is dropped
      // afterwards.
      event.at = json_util::GetFloat(e, "at", event.at, kEventTime, where + " attackEvents",
                                     json_util::OutOfRange::kClamp);
      event.function = json_util::GetString(e, "function", "");
      if (!event.function.empty()) spec.attackEvents.push_back(std::move(event));
    }
  }
}

// --- Behaviours and sections ----------------------------------------------------------------

struct Registry {
  // The transparent comparator lets the maps be searched with a string_view without building a
  // string.
  std::map<std::string, UnitTemplates::BehaviourFactory, std::less<>> behaviours;
  std::map<std::string, UnitTemplates::SectionBuilder, std::less<>> sections;
  // Holds "unit/behaviour" pairs already warned about, so a wave of the same unit logs its unknown
  // behaviour once.
  std::set<std::string, std::less<>> unknownBehaviours;
};

// The registry is created on the first call, so registering does not depend on the order in which
// static objects are initialised.
Registry& Units() {
  // The grounded walker is always known: it is what a unit of an unknown behaviour walks as.
  static Registry registry = [] {
    Registry r;
    r.behaviours[std::string(UnitTemplates::kGroundedBehaviour)] = [](SceneNode& root) -> Enemy* {
      return root.AddScript<SmartEnemyGrounded>();
    };
    return r;
  }();
  return registry;
}

// Copies the data field by field, leaving the target script's tie to its node alone. A field added
// to the upgrade record has to be added here too, or built units keep its default.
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
  // Only x changes sign: an art point at (0.4, 0.7) lands at (-0.4, 0.7), matching the flipped
  // picture.
  point.SetLocalPosition({-artPoint.x, artPoint.y, 0.0f});
  return point;
}

// Returns art coordinates, both for a found point and for the fallback, so a caller placing a node
// must still mirror x through AddPoint.
Vec2 PointOr(const UnitRecord& unit, std::string_view name, Vec2 fallback) {
  auto it = unit.points.find(name);
  return it == unit.points.end() ? fallback : it->second;
}

/// A template's controller, made when its first unit is built (the art is published by then)
/// and shared by all its units.
using ControllerCache = std::shared_ptr<std::shared_ptr<const AnimatorController>>;

// The order of the steps matters. Points come before everything that looks up children by name,
// the authored fields before the references set on top of them, and the section builders last,
// when the driving script, animator, detector and points they may want all exist.
void BuildUnit(SceneNode& root, const UnitRecord& unit, const ControllerCache& controllerCache) {
  Scene& scene = root.GetScene();
  const bool player = unit.side == UnitSide::Player;
  root.SetTag(player ? "Player" : "Enemy");
  root.SetLayer(player ? kLayerPlayer : kLayerEnemy);

  // Picture and status overlay.
  SceneNode& spriteNode = scene.CreateNode("Sprite", &root);
  spriteNode.SetLocalScale({unit.artScale, unit.artScale, 1.0f});
  auto* picture = spriteNode.AddScript<SpriteRenderer>();
  // The art faces right while an unrotated unit faces left.
  picture->flipX = true;
  picture->sortingLayer = kUnitSorting;
  SceneNode& statusNode = scene.CreateNode("Status", &root);
  // The overlays are painted for a unit about one unit tall.
  const float height = std::max(0.3f, PointOr(unit, "head", {0.0f, 1.0f}).y);
  // The head's height is the scale: a head at 1.4 gives an overlay 1.4 times as large. The floor
  // of 0.3 keeps a very low or misplaced head from shrinking it to nothing.
  statusNode.SetLocalScale({height, height, 1.0f});
  auto* cover = statusNode.AddScript<SpriteRenderer>();
  cover->sortingLayer = kUnitSorting;
  // Same layer as the picture but one step above it, so the crust or fire covers the body.
  cover->sortingOrder = 1;

  for (const auto& [name, p] : unit.points)
    AddPoint(root, name, p);

  UpgradedCharacterParameter* upgrade = nullptr;
  // Each unit gets its own copy of the upgrade values, so changing them on one unit leaves the
  // shared record untouched.
  if (unit.upgradeRecord) {
    upgrade = root.AddScript<UpgradedCharacterParameter>();
    CopyUpgradeRecord(*unit.upgradeRecord, *upgrade);
  }

  // The driving script, with the authored fields.
  Registry& registry = Units();
  Enemy* enemy = nullptr;
  // Three ways lead on from here: a registered name uses its factory, an unknown one falls back to
  // the grounded walker, and the name "Enemy", unless registered, skips both and gets the plain
  // script further down.
  if (auto it = registry.behaviours.find(unit.behaviour); it != registry.behaviours.end()) {
    enemy = it->second(root);
  } else if (unit.behaviour != "Enemy") {
    // A unit that stood its ground would never reach the fortress and its battle would never
    // end: an unknown behaviour walks as the grounded unit.
    if (registry.unknownBehaviours.emplace(unit.name + "/" + unit.behaviour).second) {
      Log::Warning("Unit \"" + unit.name + "\": no behaviour named \"" + unit.behaviour +
                   "\"; it walks as " + std::string(UnitTemplates::kGroundedBehaviour));
    }
    auto grounded = registry.behaviours.find(UnitTemplates::kGroundedBehaviour);
    if (grounded != registry.behaviours.end()) enemy = grounded->second(root);
  }
  // Reached for the plain "Enemy" behaviour, and also when a factory returned null, so the code
  // below can rely on having a unit.
  if (!enemy) enemy = root.AddScript<Enemy>();
  // The references assigned after this copy belong to this particular unit or to the effect
  // templates; setting them first would risk their being overwritten.
  CopyEnemyFields(*unit.enemy, *enemy);
  enemy->healthBarTemplate = EffectTemplates::Find(EffectTemplates::kHealthBar);
  enemy->upgradedCharacterID = upgrade;
  // The name is looked up among the children made so far, chiefly the named points; a child added
  // later by a section builder would not be found.
  if (!unit.spawnDisableFX.empty())
    enemy->spawnDisableFX = NodeRef(root.FindChild(unit.spawnDisableFX));

  // The first unit pays for making the controller, and later units of the same template find it in
  // the cache.
  if (!*controllerCache) *controllerCache = MakeUnitController(unit.animation);
  auto* animator = root.AddScript<Animator>(*controllerCache);
  animator->SetRenderer(picture);

  root.AddScript<BoxCollider2D>(unit.colliderSize, unit.colliderOffset);
  auto* controller = root.AddScript<Controller2D>();
  // The controller collides with the ground alone, so units do not block one another's movement
  // through it.
  controller->collisionMask = LayerMask::FromLayer(kLayerGround);

  auto* detector = root.AddScript<CheckTargetHelper>();
  detector->detectDistance = unit.detectDistance;
  detector->width = unit.detectWidth;
  detector->numberLineCheck = unit.numberLineCheck;
  // The detector looks at the opposite side's layer, the mirror of the layer chosen for the root
  // above.
  detector->targetLayer = LayerMask::FromLayer(player ? kLayerEnemy : kLayerPlayer);
  // A "checkPoint" in the record wins. Otherwise one is made at "center", or half a unit above the
  // origin when that is missing too, so the detector has a point to look from.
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
    // Names without a template are passed over, so the list may end up shorter than the record's.
    for (const std::string& name : unit.items)
      if (TemplateRef t = EffectTemplates::Find(name)) items->Items.push_back(std::move(t));
  }

  // The look finds the unit and the animator on this same node when it starts, and needs the
  // picture still in its own colours then.
  auto* look = root.AddScript<UnitStatusLook>();
  look->body = picture;
  look->overlay = cover;

  // Builders run in the order of their names, not the record's: "callMinion" comes before
  // "meleeAttack" however the JSON is written. A builder must not count on another section having
  // run, unless its name sorts earlier.
  for (const auto& [section, builder] : registry.sections) {
    if (const Json* member = json_util::Find(unit.json, section); member && builder)
      builder(root, *member, unit);
  }
}

}  // namespace

// --- Records and templates ---------------------------------------------------------------------

std::shared_ptr<const UnitRecord> UnitTemplates::ParseRecord(std::string_view jsonText,
                                                             std::string_view what) {
  const std::string where(what);
  std::optional<Json> doc = json_util::Parse(jsonText, where);
  // Only three faults reject a record: text that does not parse, a top level that is not an
  // object, and a missing name. Other mistakes are left to the readers below, which fall back to
  // defaults or clamp.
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
  // A record without "art" uses the pictures published under its own name.
  unit->art = json_util::GetString(*doc, "art", unit->name);
  unit->behaviour = ReadBehaviour(*doc, unit->behaviour, where);
  const std::string side = json_util::GetString(*doc, "side", "enemy");
  if (side == "player") {
    unit->side = UnitSide::Player;
  } else if (side != "enemy") {
    Log::Warning(where + ": side \"" + side + "\" is neither \"enemy\" nor \"player\"; enemy");
  }
  unit->artScale = json_util::GetFloat(*doc, "artScale", unit->artScale, kArtScale, where);

  // This Enemy is never put on a node; it only holds the authored values, which BuildUnit copies
  // into each real unit.
  unit->enemy = std::make_shared<Enemy>();
  if (const Json* fields = json_util::Find(*doc, "enemy")) {
    ReadEnemyFields(*fields, *unit->enemy, where);
    unit->spawnDisableFX = json_util::GetString(*fields, "spawnDisableFX", "");
    unit->upgrade = json_util::GetString(*fields, "upgradedCharacterID", "");
  }
  // The upgrade values are fetched at parse time. If they cannot be applied, upgradeRecord stays
  // null and the units are built without an upgrade script.
  if (!unit->upgrade.empty()) {
    auto record = std::make_shared<UpgradedCharacterParameter>();
    if (ApplyCharacterUpgradeRecord(*record, unit->upgrade))
      unit->upgradeRecord = std::move(record);
  }

  ReadCoins(*doc, *unit, where);
  ReadItems(*doc, *unit, where);
  ReadBody(*doc, *unit, where);
  ReadAnimation(*doc, *unit, where);
  // Moved only now, because the readers above still look into the document. The section builders
  // later read their members from this kept copy.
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

// A null record gives a null template, so the result of LoadRecord can be passed straight in.
TemplateRef UnitTemplates::MakeUnitTemplate(std::shared_ptr<const UnitRecord> record) {
  if (!record) return nullptr;
  const std::string name = record->name;
  // A pointer to a pointer: copies of the closure share the outer one, so the controller made by
  // the first build reaches them all.
  auto controller = std::make_shared<std::shared_ptr<const AnimatorController>>();
  return MakeTemplate(
      name, [record, controller](SceneNode& root) { BuildUnit(root, *record, controller); });
}

// Registering a name again replaces the earlier factory, including the built-in grounded one;
// units already built keep their script.
void UnitTemplates::RegisterBehaviour(std::string_view name, BehaviourFactory factory) {
  Units().behaviours[std::string(name)] = std::move(factory);
}

// The section name is the record member that triggers the builder. It applies to units built from
// now on, even from records parsed earlier, since their JSON is kept.
void UnitTemplates::RegisterSection(std::string_view section, SectionBuilder builder) {
  Units().sections[std::string(section)] = std::move(builder);
}

}  // namespace rampart
