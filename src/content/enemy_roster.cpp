/*
 * Turns the unit records of the data folder into unit templates by kind and remembers the results.
 * Find asks Record for the merged record, which comes from the kind's roster entry and a body it
 * may borrow from another kind, and has a template made from it. A listed enemy that yields no
 * template gets a placeholder walker, while another such kind is noted as missing. AddToBattle
 * registers the unit parts and then stocks the scene's pool with the effects and shots the listed
 * kinds use. The results live in one shared registry until Reset empties it.
 */
#include "content/enemy_roster.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/spawn_system_helper.h"
#include "content/battle_layers.h"
#include "content/effect_templates.h"
#include "content/placeholder_enemy.h"
#include "content/projectile_templates.h"
#include "content/sound_bank.h"
#include "content/unit_module_sections.h"
#include "content/unit_templates.h"
#include "defence/simple_projectile.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/json_util.h"
#include "platform/resources/resources.h"
#include "units/enemy.h"
#include "units/smart_enemy_grounded.h"

namespace rampart {
namespace {

using json_util::Json;

constexpr std::string_view kIndexPath = "units/roster";
constexpr float kEnemyArrowSpeed = 9.0f;

/// The kinds of the index.
struct Index {
  std::vector<std::string> enemies;
  std::vector<std::string> allies;
};

// Filled on demand, each part by itself. `records` and `templates` hold successes only; `missing`
// holds the kinds Find gave up on, so a null is never stored as a template. An empty `index` means
// it has not been read yet or the last attempt failed.
struct Registry {
  std::optional<Index> index;
  std::map<std::string, std::shared_ptr<const UnitRecord>, std::less<>> records;
  std::map<std::string, TemplateRef, std::less<>> templates;
  std::set<std::string, std::less<>> missing;
};

Registry& Roster() {
  static Registry registry;
  return registry;
}

// --- The index -----------------------------------------------------------------------------------

/// The names of `index[key]`, in order; a name that is not a string, is empty or is listed
/// before (in either list) is left out with a warning.
std::vector<std::string> ReadKindList(const Json& index, const char* key,
                                      std::set<std::string>& seen) {
  std::vector<std::string> kinds;
  const Json* list = json_util::FindArray(index, key);
  if (!list || !list->is_array()) {
    Log::Warning("Enemy roster: the index has no list \"" + std::string(key) + "\"");
    return kinds;
  }
  for (const Json& entry : *list) {
    std::string kind = json_util::AsString(entry, "", "roster index entry");
    if (kind.empty()) {
      Log::Warning("Enemy roster: an entry of \"" + std::string(key) + "\" is not a kind name");
    } else if (!seen.insert(kind).second) {
      Log::Warning("Enemy roster: \"" + kind + "\" is listed twice; the first one counts");
    } else {
      // Moving is fine here because `seen` took its own copy of the name in the test above.
      kinds.push_back(std::move(kind));
    }
  }
  return kinds;
}

/// The index as the data folder has it; nothing (logged) when it cannot be read.
std::optional<Index> ReadIndex() {
  const std::optional<std::string> text = Services::Data().LoadText(kIndexPath);
  if (!text) {
    Log::Warning("Enemy roster: no index \"" + std::string(kIndexPath) + "\"; no kinds listed");
    return std::nullopt;
  }
  const std::optional<Json> doc = json_util::Parse(*text, kIndexPath);
  if (!doc || !doc->is_object()) {
    Log::Warning("Enemy roster: the index must be a JSON object; no kinds listed");
    return std::nullopt;
  }
  Index index;
  // One set serves both lists, and the enemies are read first, so a kind named in both stays an
  // enemy and is left out of the allies.
  std::set<std::string> seen;
  index.enemies = ReadKindList(*doc, "enemies", seen);
  index.allies = ReadKindList(*doc, "allies", seen);
  return index;
}

// Returns a reference in either case: into the registry, or to a static empty index after a failed
// read. A reference into the registry is no longer valid after Reset, and that goes for the lists
// from Kinds and Allies too.
const Index& TheIndex() {
  static const Index none;
  Registry& registry = Roster();
  // A failed read is tried again next time (the data folder may be fixed meanwhile).
  if (!registry.index) registry.index = ReadIndex();
  return registry.index ? *registry.index : none;
}

bool IsListedEnemy(std::string_view kind) {
  const std::vector<std::string>& enemies = TheIndex().enemies;
  return std::find(enemies.begin(), enemies.end(), kind) != enemies.end();
}

// --- Templates -----------------------------------------------------------------------------------

/// The walker that stands in for an enemy kind whose record cannot be read.
TemplateRef MakeStandIn(std::string_view kind) {
  return MakeTemplate(std::string(kind), [](SceneNode& root) {
    root.SetTag("Enemy");
    root.SetLayer(kLayerEnemy);
    // With no record to draw on, the walker keeps the speed and health its script starts with.
    root.AddScript<PlaceholderEnemy>();
  });
}

const TemplateRef& EnemyArrowTemplate() {
  // The enemy bullet with an arrow's picture and a little more speed.
  static const TemplateRef tmpl =
      MakeTemplate(std::string(EnemyRoster::kEnemyArrow), [](SceneNode& root) {
        // The plain bullet is built first, because the lines below look for the child and the
        // script it puts on this root. If a part or the arrow picture isn't found, that change is
        // skipped and the bullet keeps its own.
        ProjectileTemplates::EnemyBullet()->Build(root);
        if (SceneNode* look = root.FindChild("NormalFX")) {
          if (auto* picture = look->GetScript<SpriteRenderer>()) {
            if (const Sprite* arrow = SpriteRegistry::Global().Find("Projectile/Arrow"))
              picture->sprite = *arrow;
          }
        }
        if (auto* shot = root.GetScript<SimpleProjectile>()) {
          shot->Speed = kEnemyArrowSpeed;
          shot->soundHitEnemy = GameSound("arrowHitEnemy");
          shot->soundHitNothing = GameSound("arrowHitNothing");
        }
      });
  return tmpl;
}

// --- Records -------------------------------------------------------------------------------------

std::optional<Json> ParseObject(std::string_view text, const std::string& what) {
  // Empty text stands for an absent file and gives an empty object, so a record can come from a
  // body alone or a roster entry alone. Text that doesn't parse gives nothing, which stops the
  // whole merge.
  if (text.empty()) return Json::object();
  std::optional<Json> doc = json_util::Parse(text, what);
  if (doc && !doc->is_object()) {
    Log::Warning(what + " must be a JSON object");
    return std::nullopt;
  }
  return doc;
}

}  // namespace

// --- EnemyRoster ---------------------------------------------------------------------------------

const std::vector<std::string>& EnemyRoster::Kinds() {
  return TheIndex().enemies;
}

const std::vector<std::string>& EnemyRoster::Allies() {
  return TheIndex().allies;
}

void EnemyRoster::RegisterUnitParts() {
  // The static makes the registration run once per process, so Find and AddToBattle can both call
  // this freely. Reset doesn't undo it.
  static const bool registered = [] {
    UnitTemplates::RegisterBehaviour("SmartEnemyGrounded", [](SceneNode& root) -> Enemy* {
      return root.AddScript<SmartEnemyGrounded>();
    });
    RegisterUnitModuleSections();
    return true;
  }();
  (void)registered;
}

// The roster entry is laid over the body. A body of {"walkSpeed": 1, "health": 60} under a roster
// of {"walkSpeed": null, "health": 90} gives {"health": 90}. Arrays are replaced whole, not
// joined.
std::shared_ptr<const UnitRecord> EnemyRoster::MergeRecord(std::string_view bodyJson,
                                                           std::string_view rosterJson,
                                                           std::string_view what) {
  const std::string name(what);
  std::optional<Json> body = ParseObject(bodyJson, name + " (body)");
  std::optional<Json> roster = ParseObject(rosterJson, name + " (roster)");
  if (!body || !roster) return nullptr;
  // Member-wise merge: objects merge, other values replace, null removes.
  body->merge_patch(*roster);
  // "base" only tells Record which body to load, so it is taken out before the record is parsed.
  body->erase("base");
  // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
  // default handler would throw.
  const std::string merged = body->dump(-1, ' ', false, Json::error_handler_t::replace);
  return UnitTemplates::ParseRecord(merged, name);
}

std::shared_ptr<const UnitRecord> EnemyRoster::Record(std::string_view kind) {
  Registry& registry = Roster();
  if (auto it = registry.records.find(kind); it != registry.records.end()) return it->second;
  const Resources& data = Services::Data();
  const std::string rosterPath = "units/roster_" + std::string(kind);
  const std::optional<std::string> roster = data.LoadText(rosterPath);
  // A kind is its own body unless its roster entry names another. For "Orc" with {"base":
  // "Goblin"}, the texts come from units/roster_Orc and units/Goblin.
  std::string base(kind);
  if (roster) {
    if (std::optional<Json> doc = json_util::Parse(*roster, rosterPath))
      base = json_util::GetString(*doc, "base", kind);
  }
  const std::optional<std::string> body = data.LoadText("units/" + base);
  if (!roster && !body) {
    Log::Warning("Enemy roster: no record for \"" + std::string(kind) + "\"");
    return nullptr;
  }
  // Every enemy kind the levels send has its entry; other kinds may be a body record alone.
  if (!roster && IsListedEnemy(kind))
    Log::Warning("Enemy roster: \"" + rosterPath + "\" is missing; the body alone");
  std::shared_ptr<const UnitRecord> record =
      MergeRecord(body.value_or(""), roster.value_or(""), "roster record " + std::string(kind));
  // A failed record is not stored, so the next call reads the files again.
  if (record) registry.records.emplace(std::string(kind), record);
  return record;
}

TemplateRef EnemyRoster::Find(std::string_view kind) {
  Registry& registry = Roster();
  if (auto it = registry.templates.find(kind); it != registry.templates.end()) return it->second;
  // A kind noted as missing stays null without another look at the data folder until Reset.
  if (registry.missing.contains(kind)) return nullptr;
  // The parts must be known before the first unit is built.
  RegisterUnitParts();
  TemplateRef made = UnitTemplates::MakeUnitTemplate(Record(kind));
  if (!made && IsListedEnemy(kind)) {
    Log::Warning("Enemy roster: \"" + std::string(kind) +
                 "\" has no readable record; a stand-in walks in its place");
    made = MakeStandIn(kind);
  }
  if (!made) {
    registry.missing.emplace(kind);
    return nullptr;
  }
  registry.templates.emplace(std::string(kind), made);
  return made;
}

// The arrow is built in this source and so is answered here; other names go to the general
// projectile table.
TemplateRef EnemyRoster::Shot(std::string_view name) {
  if (name == kEnemyArrow) return EnemyArrowTemplate();
  return ProjectileTemplates::Find(name);
}

void EnemyRoster::AddUnitEffectsToPool(SpawnSystemHelper& pool, int clonesEach) {
  for (const std::vector<std::string>* kinds : {&Kinds(), &Allies()}) {
    for (const std::string& kind : *kinds) {
      const std::shared_ptr<const UnitRecord> record = Record(kind);
      if (!record) continue;
      // The local `record` shares ownership, which keeps this reference valid through the loops
      // below.
      const Enemy& e = *record->enemy;
      for (const TemplateRef& t : {e.hitFX, e.bloodPuddleFX, e.dieFrozenFX, e.disableFX})
        pool.PreloadOnce(t, clonesEach);
      for (const TemplateRef& t : e.explosionFX)
        pool.PreloadOnce(t, clonesEach);
    }
  }
}

void EnemyRoster::AddToPool(SpawnSystemHelper& pool) {
  AddUnitEffectsToPool(pool, kEffectClones);
  // Pooled whether or not a unit record names it among its explosion effects.
  pool.PreloadOnce(EffectTemplates::Find(EffectTemplates::kExplosionFX), kEffectClones);
  for (const std::string& kind : Kinds()) {
    const std::shared_ptr<const UnitRecord> record = Record(kind);
    if (!record) continue;
    // Only enemies with a "rangeAttack" object need shots; one that names no bullet gets
    // "EnemyBullet". Allies are not walked here, so their shots are not preloaded by this loop.
    if (const Json* range = json_util::FindObject(record->json, "rangeAttack"))
      pool.PreloadOnce(Shot(json_util::GetString(*range, "bullet", "EnemyBullet")), kShotClones);
  }
}

void EnemyRoster::AddToBattle(Scene& scene) {
  // Must come before AddToPool, which parses records through Record; unlike Find, Record doesn't
  // register the parts itself.
  RegisterUnitParts();
  SpawnSystemHelper* pool = scene.FindScript<SpawnSystemHelper>(true);
  if (!pool) pool = scene.CreateNode("SpawnSystemHelper").AddScript<SpawnSystemHelper>();
  AddToPool(*pool);
}

// Makes the next call read the data folder afresh. The registered parts and the arrow template are
// statics of their own and stay as they are.
void EnemyRoster::Reset() {
  Registry& registry = Roster();
  registry.index.reset();
  registry.records.clear();
  registry.templates.clear();
  registry.missing.clear();
  ForgetUnitModuleGrenades();
}

}  // namespace rampart
