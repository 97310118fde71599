// A small battlefield for walking units and their attack modules: the battle controller in its
// playing state, a pool (floating texts, a probe bullet and a probe effect), a text manager over
// a canvas, a sound manager heard through the recording backend, and a floor whose top is y = 0
// on the ground layer. Units are SmartEnemyGrounded built in code on a one-state animator that
// only records its parameters, so tests fire the animation events themselves.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "battle/floating_text_manager.h"
#include "battle/game_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/battle_layers.h"
#include "content/effect_templates.h"
#include "defence/simple_projectile.h"
#include "platform/anim/animator.h"
#include "platform/base/random.h"
#include "platform/core/scene_node.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "units/check_target_helper.h"
#include "units/controller_2d.h"
#include "units/enemy_call_minion.h"
#include "units/enemy_melee_attack.h"
#include "units/enemy_range_attack.h"
#include "units/enemy_throw_attack.h"
#include "units/smart_enemy_grounded.h"

namespace rampart {

/// Something of the player's side that records every hit it takes.
class DamageProbe : public Script, public ICanTakeDamage {
 public:
  struct Taken {
    float damage;
    Vec2 force;
    Vec2 hitPoint;
    SceneNode* instigator;
    const WeaponEffect* effect;
  };
  void TakeDamage(float damage, Vec2 force, Vec2 hitPoint, SceneNode* instigator, BODYPART,
                  const WeaponEffect* weaponEffect) override {
    taken.push_back({damage, force, hitPoint, instigator, weaponEffect});
  }
  std::vector<Taken> taken;
};

class GroundedTest : public BattleTest {
 protected:
  static constexpr int kTextPoolSize = 24;
  static constexpr int kBulletPoolSize = 8;
  /// Half-size of the unit's box and its check point in the unit's own space (ahead is −x).
  static constexpr Vec2 kUnitBox{0.5f, 1.0f};

  void SetUp() override {
    Random::Seed(4242);
    Load([this](Scene& s) {
      manager = s.CreateNode("GameManager").AddScript<GameManager>();
      manager->layerGround = LayerBit(kLayerGround);
      manager->layerEnemy = LayerBit(kLayerEnemy);
      auto* pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
      pool->objectsToPreload = {textTemplate, bulletTemplate, effectTemplate};
      pool->objectsToPreloadTimes = {kTextPoolSize, kBulletPoolSize, kBulletPoolSize};
      s.CreateNode("Canvas").AddScript<Canvas>();
      s.CreateNode("Texts").AddScript<FloatingTextManager>()->FloatingText = textTemplate;
      s.CreateNode("SoundManager").AddScript<SoundManager>();
      SceneNode& floor = s.CreateNode("Floor");
      floor.SetLayer(kLayerGround);
      floor.SetPosition({0.0f, -0.5f, 0.0f});
      floor.AddScript<BoxCollider2D>(Vec2{200.0f, 1.0f});
    });
    loop.Step();
    manager->StartGame();
  }

  static AudioClip Tone(const char* name) { return AudioClip(name, std::vector<float>(64, 0.2f)); }

  /// Every parameter the walking unit drives, on one state; "Die" lasts `dieLength`.
  static std::shared_ptr<const AnimatorController> UnitController(float dieLength = 0.5f) {
    AnimatorController c;
    c.name = "GroundedTestUnit";
    for (const char* trigger :
         {"spawn", "hit", "shoot", "melee", "throw", "stun", "callMinion", "die2"})
      c.parameters.push_back({trigger, AnimatorParameterType::Trigger});
    for (const char* flag : {"isDead", "isFreezing", "isPoisoning"})
      c.parameters.push_back({flag, AnimatorParameterType::Bool});
    c.parameters.push_back({"speed", AnimatorParameterType::Float});
    AnimationClip idle;
    idle.name = "Idle";
    idle.length = 1.0f;
    idle.loop = true;
    c.clips.push_back(idle);
    AnimationClip die;
    die.name = "Die";
    die.length = dieLength;
    c.clips.push_back(die);
    c.states.push_back({"Idle", "Idle"});
    return MakeAnimatorController(std::move(c));
  }

  struct UnitOptions {
    Vec2 feet{3.0f, 0.0f};
    bool facingRight = false;
    STARTBEHAVIOR start = STARTBEHAVIOR::WALK_LEFT;
    ATTACKTYPE attack = ATTACKTYPE::NONE;
    float walkSpeed = 3.0f;
    float detectDistance = 1.0f;
    /// Whether the unit's first frame runs before MakeUnit returns.
    bool runStart = true;
  };

  /// A walking unit: box collider (feet at its bottom), controller against the floor, a
  /// detector looking for the player's layer from its check point, and the test animator.
  SmartEnemyGrounded& MakeUnit(const UnitOptions& o) {
    SceneNode& node = scene().CreateNode("Unit");
    node.SetLayer(kLayerEnemy);
    node.SetPosition({o.feet.x, o.feet.y, 0.0f});
    if (o.facingRight) node.SetRotation(Quat::Euler(0.0f, 180.0f, 0.0f));
    SceneNode& point = scene().CreateNode("checkPoint", &node);
    point.SetLocalPosition({-0.3f, 0.5f, 0.0f});
    node.AddScript<Animator>(UnitController());
    auto* unit = node.AddScript<SmartEnemyGrounded>();
    unit->attackType = o.attack;
    unit->startBehavior = o.start;
    unit->walkSpeed = o.walkSpeed;
    unit->healthBarTemplate = EffectTemplates::Find(EffectTemplates::kHealthBar);
    unit->soundHit = {Tone("hit")};
    unit->soundDie = {Tone("die")};
    node.AddScript<BoxCollider2D>(kUnitBox, Vec2{0.0f, kUnitBox.y * 0.5f});
    node.AddScript<Controller2D>()->collisionMask = LayerMask::FromLayer(kLayerGround);
    auto* detector = node.AddScript<CheckTargetHelper>();
    detector->detectDistance = o.detectDistance;
    detector->width = 1.0f;
    detector->targetLayer = LayerMask::FromLayer(kLayerPlayer);
    detector->checkPoint = &point;
    if (o.runStart) loop.Step();
    return *unit;
  }

  /// A damageable box of the player's side centred at `centre`.
  DamageProbe& MakeTarget(Vec2 centre, Vec2 size = {0.5f, 1.0f}, const char* name = "Target") {
    SceneNode& node = scene().CreateNode(name);
    node.SetLayer(kLayerPlayer);
    node.SetPosition({centre.x, centre.y, 0.0f});
    node.AddScript<BoxCollider2D>(size);
    return *node.AddScript<DamageProbe>();
  }
  /// A box of the player's side that cannot be damaged.
  SceneNode& MakeWall(Vec2 centre, Vec2 size = {0.5f, 1.0f}, int layer = kLayerPlayer) {
    SceneNode& node = scene().CreateNode("Wall");
    node.SetLayer(layer);
    node.SetPosition({centre.x, centre.y, 0.0f});
    node.AddScript<BoxCollider2D>(size);
    return node;
  }

  static Animator& Anim(SmartEnemyGrounded& unit) { return *unit.Node().GetScript<Animator>(); }

  /// Active clones of `tmpl`.
  std::vector<SceneNode*> ActiveClones(const TemplateRef& tmpl) {
    std::vector<SceneNode*> out;
    for (const auto& node : scene().Nodes())
      if (node->TemplateId() == tmpl->Id() && node->ActiveSelf()) out.push_back(node.get());
    return out;
  }
  /// The texts of the floating labels showing now.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (FloatingText* t : scene().FindScripts<FloatingText>(false))
      out.push_back(t->floatingText->text);
    return out;
  }

  GameManager* manager = nullptr;
  TemplateRef textTemplate = MakeTemplate("FloatingText", [](SceneNode& root) {
    auto* label = root.AddScript<Text>();
    root.AddScript<FloatingText>()->floatingText = label;
  });
  /// A bullet that flies nowhere: a Projectile with no contact reaction, so volleys can be
  /// counted and inspected where they were placed.
  TemplateRef bulletTemplate =
      MakeTemplate("ProbeBullet", [](SceneNode& root) { root.AddScript<Projectile>(); });
  TemplateRef effectTemplate = MakeTemplate("ProbeEffect", [](SceneNode&) {});
};

}  // namespace rampart
