// A battle scene for combat-unit tests: the controller, a pool with probe effects and floating
// texts, a text manager over a canvas, a sound manager heard through the recording backend, and
// units made on demand. The probes let a test count and locate the pooled effects a unit places.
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
#include "content/effect_templates.h"
#include "platform/anim/animator.h"
#include "platform/base/random.h"
#include "platform/core/scene_node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "units/enemy.h"

namespace rampart {

/// An Enemy that records the calls its derived classes would react to.
class ProbeEnemy : public Enemy {
 public:
  void KnockBack(Vec2 force, float stunningTime = 0.0f) override {
    knockBacks.push_back(force);
    Enemy::KnockBack(force, stunningTime);
  }
  void Hit(Vec2 force = {}, bool pushBack = false, bool knockDownRagdoll = false,
           bool shock = false) override {
    ++hits;
    Enemy::Hit(force, pushBack, knockDownRagdoll, shock);
  }
  void Die() override {
    ++deaths;
    Enemy::Die();
  }
  std::vector<Vec2> knockBacks;
  int hits = 0;
  int deaths = 0;
};

class EnemyTest : public BattleTest {
 protected:
  static constexpr int kPoolSize = 8;
  static constexpr int kTextPoolSize = 24;

  /// Loads the battle scene and runs its first frame (the pool fills).
  void SetUp() override {
    Random::Seed(1234);
    Load([this](Scene& s) {
      manager = s.CreateNode("GameManager").AddScript<GameManager>();
      auto* pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
      pool->objectsToPreload = {hitFX, puddleFX, explosionA, explosionB, frozenFX, textTemplate};
      pool->objectsToPreloadTimes = {kPoolSize, kPoolSize, kPoolSize,
                                     kPoolSize, kPoolSize, kTextPoolSize};
      AddToPool(*pool);
      s.CreateNode("Canvas").AddScript<Canvas>();
      s.CreateNode("Texts").AddScript<FloatingTextManager>()->FloatingText = textTemplate;
      auto* sounds = s.CreateNode("SoundManager").AddScript<SoundManager>();
      sounds->coinCollect = Tone("coin");
    });
    loop.Step();
  }

  /// Further templates for the pool of the scene being built.
  virtual void AddToPool(SpawnSystemHelper&) {}

  static AudioClip Tone(const char* name) { return AudioClip(name, std::vector<float>(64, 0.2f)); }

  /// A unit at `pos` with every effect template set and one clip per sound set; its first
  /// frame has run when this returns (unless `start` is false).
  ProbeEnemy& MakeUnit(Vec3 pos = {2.0f, 0.0f, 0.0f}, bool start = true) {
    SceneNode& node = scene().CreateNode("Unit");
    node.SetPosition(pos);
    node.AddScript<Animator>(UnitController());
    auto* unit = node.AddScript<ProbeEnemy>();
    unit->hitFX = hitFX;
    unit->bloodPuddleFX = puddleFX;
    unit->explosionFX = {explosionA, explosionB};
    unit->dieFrozenFX = frozenFX;
    unit->healthBarTemplate = EffectTemplates::Find(EffectTemplates::kHealthBar);
    unit->soundHit = {Tone("hit")};
    unit->soundDie = {Tone("die")};
    unit->soundDieBlow = {Tone("blow")};
    unit->soundSpawn = {Tone("spawn")};
    if (start) loop.Step();
    return *unit;
  }

  /// The parameters the unit base drives, on a one-state controller.
  static std::shared_ptr<const AnimatorController> UnitController() {
    AnimatorController c;
    c.name = "TestUnit";
    for (const char* trigger : {"spawn", "hit"})
      c.parameters.push_back({trigger, AnimatorParameterType::Trigger});
    for (const char* flag : {"isFreezing", "isPoisoning"})
      c.parameters.push_back({flag, AnimatorParameterType::Bool});
    AnimationClip idle;
    idle.name = "Idle";
    idle.length = 1.0f;
    idle.loop = true;
    c.clips.push_back(idle);
    c.states.push_back({"Idle", "Idle"});
    return MakeAnimatorController(std::move(c));
  }

  /// Active clones of `tmpl` and their positions.
  std::vector<Vec3> Active(const TemplateRef& tmpl) {
    std::vector<Vec3> out;
    for (const auto& node : scene().Nodes())
      if (node->TemplateId() == tmpl->Id() && node->ActiveSelf()) out.push_back(node->Position());
    return out;
  }
  /// Switches every pooled effect probe off again (between trials).
  void ClearEffects() {
    for (const TemplateRef& probe : {hitFX, puddleFX, explosionA, explosionB, frozenFX}) {
      for (const auto& node : scene().Nodes())
        if (node->TemplateId() == probe->Id()) node->SetActive(false);
    }
  }
  /// The texts of the floating labels showing now, with their colours and points.
  struct Shown {
    std::string text;
    Color color;
    Vec2 point;
  };
  std::vector<Shown> Texts() {
    std::vector<Shown> out;
    for (FloatingText* t : scene().FindScripts<FloatingText>(false))
      out.push_back({t->floatingText->text, t->floatingText->color, t->CurrentPos()});
    return out;
  }
  void ClearTexts() {
    for (FloatingText* t : scene().FindScripts<FloatingText>(false))
      t->Node().SetActive(false);
  }

  GameManager* manager = nullptr;
  TemplateRef hitFX = MakeTemplate("HitProbe", [](SceneNode&) {});
  TemplateRef puddleFX = MakeTemplate("PuddleProbe", [](SceneNode&) {});
  TemplateRef explosionA = MakeTemplate("ExplosionA", [](SceneNode&) {});
  TemplateRef explosionB = MakeTemplate("ExplosionB", [](SceneNode&) {});
  TemplateRef frozenFX = MakeTemplate("FrozenProbe", [](SceneNode&) {});
  TemplateRef textTemplate = MakeTemplate("FloatingText", [](SceneNode& root) {
    auto* label = root.AddScript<Text>();
    root.AddScript<FloatingText>()->floatingText = label;
  });
};

}  // namespace rampart
