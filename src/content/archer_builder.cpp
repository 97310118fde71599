#include "content/archer_builder.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/battle_layers.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/projectile_templates.h"
#include "content/sound_bank.h"
#include "content/unit_templates.h"
#include "defence/player_archer.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/resources/json_util.h"
#include "units/check_target_helper.h"

namespace rampart {
namespace {

using json_util::Json;

constexpr std::string_view kSection = "archer";
constexpr std::string_view kPlayerFortressName = "PlayerFortress";
// Where the player fortress usually stands, for a scene that has none.
constexpr float kFallbackFortressX = -7.2f;
constexpr Vec2 kDefaultStand{0.2f, 0.0f};
// Sane bounds for authored numbers (a bad value keeps the default with a warning).
constexpr float kMaxSetting = 1000.0f;
// The archer's own settings. Each shot simulates the flight sample by sample and angle by
// angle, so the steps have a floor as well as a ceiling: a step of a millionth would take
// millions of samples per shot.
struct SettingBound {
  std::string_view key;
  json_util::FloatRange range;
};
constexpr SettingBound kSettingBounds[] = {
    {"shootRate", {0.0f, 60.0f}},      {"force", {0.1f, 1000.0f}},
    {"stepCheck", {0.01f, 10.0f}},     {"stepAngle", {0.1f, 45.0f}},
    {"gravityScale", {0.01f, 100.0f}}, {"soundShootVolume", {0.0f, 1.0f}},
};

struct ArcherContent {
  std::shared_ptr<const UnitRecord> record;
  TemplateRef tmpl;
  Vec2 stand = kDefaultStand;
  /// The ground ledge under a raised stand (width, thickness); none when zero.
  Vec2 walkway;
};

bool ReadPair(const Json& section, std::string_view key, Vec2& out, const std::string& what) {
  const Json* value = json_util::Find(section, key);
  if (!value) return false;
  if (!value->is_array() || value->size() != 2) {
    Log::Warning(what + ": \"" + std::string(key) + "\" must be [x, y]; keeping the default");
    return false;
  }
  const float x = json_util::AsFloat((*value)[0], out.x, what);
  const float y = json_util::AsFloat((*value)[1], out.y, what);
  if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMaxSetting ||
      std::fabs(y) > kMaxSetting) {
    Log::Warning(what + ": \"" + std::string(key) + "\" is out of range; keeping the default");
    return false;
  }
  out = {x, y};
  return true;
}

// A setting within its bounds (kSettingBounds); a missing one keeps the field's value.
void ReadSetting(const Json& section, std::string_view key, float& field, const std::string& what) {
  for (const SettingBound& bound : kSettingBounds) {
    if (bound.key == key) field = json_util::GetFloat(section, key, field, bound.range, what);
  }
}

// The record member "archer" onto the unit's Player_Archer.
void BuildArcherSection(SceneNode& root, const Json& section, const UnitRecord& unit) {
  auto* archer = root.GetScript<Player_Archer>();
  if (!archer) {
    Log::Warning("Unit \"" + unit.name + "\" has an \"archer\" member but is no Player_Archer");
    return;
  }
  const std::string what = "unit record " + unit.name + " archer";
  ReadSetting(section, "shootRate", archer->shootRate, what);
  ReadSetting(section, "force", archer->force, what);
  ReadSetting(section, "stepCheck", archer->stepCheck, what);
  ReadSetting(section, "stepAngle", archer->stepAngle, what);
  ReadSetting(section, "gravityScale", archer->gravityScale, what);
  ReadSetting(section, "soundShootVolume", archer->soundShootVolume, what);
  archer->onlyShootTargetInFront =
      json_util::GetBool(section, "onlyShootTargetInFront", archer->onlyShootTargetInFront);
  if (const Json* sounds = json_util::FindArray(section, "soundShoot")) {
    archer->soundShoot.clear();
    for (const Json& name : *sounds) {
      const AudioClip& clip = GameSound(json_util::AsString(name, "", what + " soundShoot"));
      if (clip) archer->soundShoot.push_back(clip);
    }
  }
  archer->arrow = ProjectileTemplates::Arrow();
  archer->firePostion = root.FindChild("fire");
  archer->checkTargetHelper = root.GetScript<CheckTargetHelper>();
  if (!archer->firePostion) Log::Warning(what + ": the record has no \"fire\" point");
}

ArcherContent& Content() {
  static ArcherContent content = [] {
    RegisterArcherUnit();
    ArcherContent c;
    c.record = EnemyRoster::Record(kWallArcherRecord);
    if (!c.record) return c;
    const std::string what = "unit record " + c.record->name + " archer";
    if (const Json* section = json_util::FindObject(c.record->json, kSection)) {
      ReadPair(*section, "stand", c.stand, what);
      Vec2 walkway;
      if (ReadPair(*section, "walkway", walkway, what)) {
        if (walkway.x > 0.001f && walkway.y > 0.001f) {
          c.walkway = walkway;
        } else {
          Log::Warning(what + ": \"walkway\" needs a positive width and thickness; no ledge");
        }
      }
    }
    c.tmpl = EnemyRoster::Find(kWallArcherRecord);
    return c;
  }();
  return content;
}

}  // namespace

void RegisterArcherUnit() {
  static const bool registered = [] {
    UnitTemplates::RegisterBehaviour(
        "Player_Archer", [](SceneNode& root) -> Enemy* { return root.AddScript<Player_Archer>(); });
    UnitTemplates::RegisterSection(kSection, BuildArcherSection);
    return true;
  }();
  (void)registered;
}

TemplateRef WallArcherTemplate() {
  return Content().tmpl;
}

Vec2 WallArcherStand() {
  return Content().stand;
}

Player_Archer* AddWallArcher(Scene& scene) {
  const ArcherContent& content = Content();
  if (!content.tmpl) {
    Log::Warning("The battle has no archer: its record \"units/" + std::string(kWallArcherRecord) +
                 "\" could not be read");
    return nullptr;
  }
  // The stand is measured from the player fortress's base, wherever the battlefield put it.
  Vec2 base{kFallbackFortressX, kGroundY};
  if (SceneNode* fortress = scene.FindNode(kPlayerFortressName)) {
    base = fortress->Position().XY();
  } else {
    Log::Warning("The archer finds no \"" + std::string(kPlayerFortressName) +
                 "\"; it stands at the battlefield's left end");
  }
  const Vec2 feet = base + content.stand;

  // A raised stand needs a ledge of ground, so the archer's controller has a floor there.
  if (content.walkway.x > 0.0f) {
    SceneNode& ledge = scene.CreateNode("WallWalk");
    ledge.SetLayer(kLayerGround);
    ledge.SetPosition({feet.x, feet.y - content.walkway.y * 0.5f, 0.0f});
    ledge.AddScript<BoxCollider2D>(content.walkway);
  }

  // Turned to face the battlefield on the right from the start (an unturned unit faces left).
  SceneNode& node =
      scene.Clone(*content.tmpl, {feet.x, feet.y, 0.0f}, Quat::Euler(0.0f, 180.0f, 0.0f));
  auto* archer = node.GetScript<Player_Archer>();
  if (!archer) Log::Warning("The archer's template has no Player_Archer");
  return archer;
}

}  // namespace rampart
