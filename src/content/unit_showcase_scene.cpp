/*
 * Runs the battle scene with its wave spawner switched off and one script that starts an
 * independent routine per slot. Each routine clones a unit from the roster, sets its animator
 * parameters by hand, deals it damage and a status treatment, destroys it and starts over. A unit
 * can disappear while its routine waits, so the routine holds it by ScriptRef and tests that after
 * a wait before using the unit again. The showcase stage is appended behind the battle stages,
 * because it looks up the spawner and the pool in the finished scene.
 */
#include "content/unit_showcase_scene.h"

#include <array>
#include <string>

#include "battle/animation_helper.h"
#include "battle/level_enemy_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/playing_scene.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/core/script.h"
#include "units/enemy.h"

namespace rampart {
namespace {

enum class Treatment { Freeze, Poison, Burn, Shock, None };

struct Slot {
  std::string_view kind;
  float x;
  bool facesRight;
  Treatment treatment;
  float beat;  // seconds this slot runs behind the first
};

// Player kinds on the left facing the enemies on the right.
constexpr std::array<Slot, 9> kSlots = {{
    {"Knight", -5.4f, true, Treatment::Shock, 0.6f},
    {"PlayerArcher", -4.2f, true, Treatment::None, 2.2f},
    {"Goblin", -2.6f, false, Treatment::Poison, 0.0f},
    {"Orc", -1.2f, false, Treatment::Freeze, 1.4f},
    {"Skeleton", 0.2f, false, Treatment::Burn, 3.0f},
    {"Archer", 1.4f, false, Treatment::Freeze, 0.8f},
    {"Bomber", 2.5f, false, Treatment::None, 1.9f},
    {"Wolf", 3.7f, false, Treatment::Poison, 2.6f},
    {"Troll", 5.3f, false, Treatment::Burn, 0.3f},
}};

constexpr float kGround = kGroundY;

/// Plays each slot's round again and again: enter, walk, attack, take hits, suffer its status
/// effect, die, disappear, come back.
class UnitShowcase : public Script {
 public:
  // The routines share nothing but the constant slot table, so one slot ending leaves the others
  // running.
  void Start() override {
    for (size_t i = 0; i < kSlots.size(); ++i)
      StartRoutine(Round(i), "round");
  }

 private:
  static const char* AttackTrigger(ATTACKTYPE type) {
    switch (type) {
      case ATTACKTYPE::MELEE:
        return "melee";
      case ATTACKTYPE::THROW:
        return "throw";
      default:
        return "shoot";
    }
  }

  // World position of the "center" child, or the unit's own origin when it has none; the damage
  // calls use it as the place of the hit.
  static Vec2 Centre(Enemy& unit) {
    SceneNode* centre = unit.Node().FindChild("center");
    const Vec3 p = centre ? centre->Position() : unit.Node().Position();
    return {p.x, p.y};
  }

  // Gives null for a kind the roster does not know, and also when the cloned root carries no Enemy
  // script.
  Enemy* Spawn(const Slot& slot) {
    TemplateRef tmpl = EnemyRoster::Find(slot.kind);
    if (!tmpl) return nullptr;
    // Unrotated units face left, so a right-facing slot is turned half a circle about the vertical
    // axis.
    const Quat facing = Quat::Euler(0.0f, slot.facesRight ? 180.0f : 0.0f, 0.0f);
    SceneNode& node = GetScene().Clone(*tmpl, {slot.x, kGround, 0.0f}, facing);
    return node.GetScript<Enemy>();
  }

  // One endless loop per slot. The beat delays only the first round: Goblin begins at 0.05 s,
  // Skeleton at 3.05 s. A unit that does not burrow then gets its last blow about 0.4 + 1.2 + 0.8
  // + 3 * 0.45 + 2.2 = 5.95 s after it appears.
  Routine Round(size_t index) {
    const Slot& slot = kSlots[index];
    co_await Wait(0.05f + slot.beat);
    for (;;) {
      Enemy* unit = Spawn(slot);
      // Without a unit the slot stops for good instead of trying again every round.
      if (!unit) co_return;
      ScriptRef<Enemy> ref = unit;
      // A burrowing unit needs its whole spawnDelay to surface; walking it earlier would cut into
      // that.
      co_await Wait(unit->startBehavior == STARTBEHAVIOR::BURROWUP ? unit->spawnDelay + 0.2f
                                                                   : 0.4f);
      // The walk cycle, then an attack.
      if (ref) ref->AnimSetFloat("speed", 1.0f);
      co_await Wait(1.2f);
      if (ref) {
        ref->AnimSetFloat("speed", 0.0f);
        ref->AnimSetTrigger(AttackTrigger(ref->attackType));
      }
      co_await Wait(0.8f);
      // A few ordinary hits.
      for (int hit = 0; hit < 3 && ref; ++hit) {
        // Scaled by the unit's health so that weak and strong kinds suffer alike: 100 health gives
        // hits of 8 to 16, 500 gives 40 to 80.
        const float share = Random::Range(0.08f, 0.16f);
        ref->TakeDamage(share * static_cast<float>(ref->health), {}, Centre(*ref.Get()), nullptr);
        ref->AnimSetTrigger("hit");
        co_await Wait(0.45f);
      }
      if (ref) Treat(*ref.Get(), slot.treatment);
      co_await Wait(2.2f);
      // The unit went away during its treatment; the next one is spawned at once, without the
      // closing pause.
      if (!ref) continue;
      // The last blow.
      ref->TakeDamage(static_cast<float>(ref->health), {}, Centre(*ref.Get()), nullptr);
      ref->AnimSetBool("isDead", true);
      if (Random::Range(0, 2) == 1) ref->AnimSetTrigger("die2");
      // An exploding unit leaves no body to show, so it is removed without waiting for the death
      // clip; others lie for one second after it.
      const bool blewUp = ref->EnemyEffect() == ENEMYEFFECT::EXPLOSION;
      co_await Wait(blewUp ? 0.0f : AnimationHelper::getAnimationLength(ref->Anim(), "Die") + 1.0f);
      if (ref) ref->Node().Destroy();
      co_await Wait(0.6f);
    }
  }

  // Freeze and poison travel as the weapon effect of a small hit, while burning and shock are
  // started through the unit's own methods.
  static void Treat(Enemy& unit, Treatment treatment) {
    WeaponEffect effect;
    switch (treatment) {
      case Treatment::Freeze:
        effect.effectType = WEAPON_EFFECT::FREEZE;
        effect.freezeTime = 1.8f;
        unit.TakeDamage(5.0f, {}, Centre(unit), nullptr, BODYPART::NONE, &effect);
        break;
      case Treatment::Poison:
        effect.effectType = WEAPON_EFFECT::POISON;
        effect.poisonTime = 2.0f;
        // With 100 health this asks for 12 damage a second over 2 s, 24 in all.
        effect.poisonDamagePerSec = 0.12f * static_cast<float>(unit.health);
        unit.TakeDamage(5.0f, {}, Centre(unit), nullptr, BODYPART::NONE, &effect);
        break;
      case Treatment::Burn:
        unit.Burning(0.002f * static_cast<float>(unit.health) + 1.0f, nullptr);
        break;
      case Treatment::Shock:
        // Set before the call, so that Shoking finds the duration already in place.
        unit.timeShocking = 1.5f;
        unit.Shoking(1.0f, nullptr);
        break;
      case Treatment::None:
        break;
    }
  }
};

void BuildShowcase(Scene& scene) {
  // No waves: the showcase's units are the only ones.
  if (auto* spawner = scene.FindScript<LevelEnemyManager>(true)) spawner->Node().SetActive(false);
  // The pool must know the unit effects before the first hits ask for them.
  if (auto* pool = scene.FindScript<SpawnSystemHelper>(true))
    EnemyRoster::AddUnitEffectsToPool(*pool);
  else
    Log::Warning("Unit showcase: the battle scene has no pool; hits show no effects");
  scene.CreateNode("UnitShowcase").AddScript<UnitShowcase>();
}

}  // namespace

SceneDefinition UnitShowcaseSceneDefinition() {
  SceneDefinition def = PlayingSceneDefinition();
  def.name = "units";
  def.buildIndex = 11;
  def.stages.push_back(BuildShowcase);
  return def;
}

}  // namespace rampart
