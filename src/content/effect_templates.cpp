/*
 * Supplies node templates by name for the health bar and the battle effects. Find looks in a
 * registry shared by the whole program and, on a miss, has MakeBuiltIn make the template and keeps
 * it there, so each built-in is made on first request. There are three kinds: the health bar from
 * painted sprites, particle effects from one or two Burst records, and sprite effects from a small
 * animation clip. Register puts a template under a name and takes precedence over a built-in of
 * that name.
 */
#include "content/effect_templates.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/side_palette_look.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/render/art_kit.h"
#include "platform/render/painted_set.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "units/anim_disable_auto.h"
#include "units/auto_disable_particle_system_helper.h"
#include "units/health_bar_enemy_new.h"

namespace rampart {
namespace {

// BuiltInNames hands out this list, while MakeBuiltIn decides what can be made. Nothing ties the
// two together, so a new effect needs an entry here and a branch there.
constexpr std::array<std::string_view, 7> kBuiltIn = {
    EffectTemplates::kHealthBar,    EffectTemplates::kHitFX,    EffectTemplates::kBloodFX,
    EffectTemplates::kExplosionFX,  EffectTemplates::kFreezeFX, EffectTemplates::kHitSparkFX,
    EffectTemplates::kBloodPuddleFX};

// The bar floats over the units and their effects.
constexpr int kHealthBarSorting = 30;
// Used by the hit spark; the particle bursts set no layer and keep the particle system's own.
constexpr int kEffectSorting = 20;
constexpr int kPuddleSorting = -1;

// Bar pictures in pixels at 100 per world unit: a 0.8 × 0.12 frame around a 0.74 × 0.07 fill.
constexpr int kBarWidthPx = 80;
constexpr int kBarHeightPx = 12;
// Leaves a rim of 3 pixels at each end, (80 - 74) / 2, and 2.5 above and below, (12 - 7) / 2.
constexpr int kFillWidthPx = 74;
constexpr int kFillHeightPx = 7;

struct BarSprites {
  Sprite background;
  Sprite fill;
};

// Painted on first use, and again when the texture registry has been cleared since.
BarSprites PaintHealthBar() {
  BarSprites sprites;
  sprites.background =
      artkit::Register("fx/healthbar_bg", artkit::BarFrame(kBarWidthPx, kBarHeightPx));
  // The fill shrinks towards its left end, so its pivot sits there.
  sprites.fill = artkit::Register(
      "fx/healthbar_fill", artkit::BarFill(kFillWidthPx, kFillHeightPx, Color::Hex(0xE0352B)),
      {0.0f, 0.5f});
  return sprites;
}

const BarSprites& HealthBarSprites() {
  static PaintedSet<BarSprites> sprites;
  // The fill's texture stands for the pair, since both pictures are registered in the same call.
  return sprites.Get(PaintHealthBar, [](const BarSprites& s) { return s.fill.texture; });
}

TemplateRef MakeHealthBar() {
  return MakeTemplate(std::string(EffectTemplates::kHealthBar), [](SceneNode& root) {
    // Fetched inside the builder and not captured by it, so a builder that runs after the texture
    // registry was cleared gets repainted sprites and not stale ones.
    const BarSprites& sprites = HealthBarSprites();
    Scene& scene = root.GetScene();
    SceneNode& bg = scene.CreateNode("Background", &root);
    auto* bgRenderer = bg.AddScript<SpriteRenderer>();
    bgRenderer->sprite = sprites.background;
    bgRenderer->sortingLayer = kHealthBarSorting;
    SceneNode& fill = scene.CreateNode("Bar", &root);
    // The fill's pivot is its left end, so the node moves left by half the width: -0.5 * 74 / 100
    // = -0.37. The full bar then runs from -0.37 to 0.37 around the root.
    fill.SetLocalPosition({-0.5f * kFillWidthPx / 100.0f, 0.0f, 0.0f});
    auto* fillRenderer = fill.AddScript<SpriteRenderer>();
    fillRenderer->sprite = sprites.fill;
    fillRenderer->sortingLayer = kHealthBarSorting;
    // Both renderers share a layer, so the order within it puts the fill over the background.
    fillRenderer->sortingOrder = 1;
    auto* bar = root.AddScript<HealthBarEnemyNew>();
    // The script sits on the root and reaches its parts through these three references, so it is
    // wired up after both child nodes exist.
    bar->healthBar = NodeRef(&fill);
    bar->backgroundImage = bgRenderer;
    bar->barImage = fillRenderer;
    AddSidePalette(*bar);
  });
}

// One burst emitter's look.
struct Burst {
  int count;
  Vec2 lifetime;
  Vec2 speed;
  float direction;
  float spread;
  // A positive value makes the particles fall; a negative one makes them rise, as for the fire
  // (-1.5) and the smoke (-1.8).
  float gravity;
  float drag;
  Color start;
  // Alpha is 0 here in the five bursts below, so their particles fade out and do not vanish at
  // once.
  Color end;
  float startSize;
  float endSize;
  float stretch;
};

void AddBurst(SceneNode& node, const Burst& b) {
  auto* ps = node.AddScript<ParticleSystem>();
  ps->burstCount = b.count;
  // The limit equals the burst, so there is room for all its particles and no more.
  ps->maxParticles = b.count;
  ps->lifetime = b.lifetime;
  ps->speed = b.speed;
  ps->direction = b.direction;
  ps->spread = b.spread;
  ps->gravity = b.gravity;
  ps->drag = b.drag;
  ps->startColor = b.start;
  ps->endColor = b.end;
  ps->startSize = b.startSize;
  ps->endSize = b.endSize;
  ps->velocityStretch = b.stretch;
}

// The main burst goes on the root and the optional second one on a child node, named "Smoke"
// whatever it shows. Both are captured by value, because the builder outlives this call. An
// explosion has 28 fire particles on the root and 12 of smoke on the child.
TemplateRef MakeParticleEffect(std::string_view name, const Burst& main,
                               std::optional<Burst> second = std::nullopt) {
  return MakeTemplate(std::string(name), [main, second](SceneNode& root) {
    AddBurst(root, main);
    if (second) AddBurst(root.GetScene().CreateNode("Smoke", &root), *second);
    // One helper on the root serves the whole effect. In the explosion the longest-lived particles
    // belong to the child: up to 1.3 for the smoke against 0.65 for the fire.
    root.AddScript<AutoDisableParticleSystemHelper>();
  });
}

// The shortest-lived of the bursts, thrown out all round: a flash at the point of impact.
const Burst kHitBurst{.count = 10,
                      .lifetime = {0.12f, 0.3f},
                      .speed = {3.0f, 6.5f},
                      .direction = 90.0f,
                      .spread = 360.0f,
                      .gravity = 5.0f,
                      .drag = 3.0f,
                      .start = {1.0f, 0.96f, 0.65f, 1.0f},
                      .end = {1.0f, 0.45f, 0.1f, 0.0f},
                      .startSize = 0.09f,
                      .endSize = 0.03f,
                      .stretch = 0.035f};
// A spread of 140 in place of the full circle, with the strongest gravity of the five, makes a
// spurt that soon drops.
const Burst kBloodBurst{.count = 14,
                        .lifetime = {0.4f, 0.8f},
                        .speed = {1.5f, 3.8f},
                        .direction = 90.0f,
                        .spread = 140.0f,
                        .gravity = 14.0f,
                        .drag = 0.5f,
                        .start = {0.78f, 0.04f, 0.05f, 1.0f},
                        .end = {0.45f, 0.0f, 0.02f, 0.0f},
                        .startSize = 0.1f,
                        .endSize = 0.06f,
                        .stretch = 0.01f};
// The fire rises and swells; its smoke drifts up slower and lasts longer.
const Burst kFireBurst{.count = 28,
                       .lifetime = {0.3f, 0.65f},
                       .speed = {2.0f, 6.0f},
                       .direction = 90.0f,
                       .spread = 360.0f,
                       .gravity = -1.5f,
                       .drag = 3.0f,
                       .start = {1.0f, 0.86f, 0.35f, 1.0f},
                       .end = {0.55f, 0.18f, 0.06f, 0.0f},
                       .startSize = 0.35f,
                       .endSize = 0.75f,
                       .stretch = 0.0f};
const Burst kSmokeBurst{.count = 12,
                        .lifetime = {0.8f, 1.3f},
                        .speed = {0.4f, 1.4f},
                        .direction = 90.0f,
                        .spread = 200.0f,
                        .gravity = -1.8f,
                        .drag = 0.8f,
                        .start = {0.32f, 0.3f, 0.3f, 0.75f},
                        .end = {0.2f, 0.2f, 0.2f, 0.0f},
                        .startSize = 0.45f,
                        .endSize = 1.0f,
                        .stretch = 0.0f};
// Thrown all round like the hit burst, but it lasts longer and falls faster.
const Burst kFreezeBurst{.count = 16,
                         .lifetime = {0.5f, 0.9f},
                         .speed = {1.5f, 4.0f},
                         .direction = 90.0f,
                         .spread = 360.0f,
                         .gravity = 7.0f,
                         .drag = 1.0f,
                         .start = {0.85f, 0.97f, 1.0f, 1.0f},
                         .end = {0.45f, 0.78f, 1.0f, 0.0f},
                         .startSize = 0.12f,
                         .endSize = 0.04f,
                         .stretch = 0.02f};

// A still or animated art effect that switches itself off after `seconds`.
TemplateRef MakeAnimatedEffect(std::string_view name, std::string spriteBase, int frames,
                               float seconds, Vec2 minScale, Vec2 maxScale, int sorting) {
  AnimationClip clip;
  clip.name = "clipTrigger";
  clip.length = seconds;
  for (int i = 0; i < frames; ++i) {
    AnimationFrame frame;
    // Frames are spaced evenly from 0. The hit spark's 4 frames over 0.24 seconds start at 0,
    // 0.06, 0.12 and 0.18, which leaves the last one its 0.06 before the clip ends.
    frame.time = seconds * static_cast<float>(i) / static_cast<float>(frames);
    // Several frames are numbered from 0, "Effect/HitSpark/0" to "Effect/HitSpark/3"; a single
    // picture uses the base name alone.
    frame.spriteName = frames > 1 ? spriteBase + "/" + std::to_string(i) : spriteBase;
    clip.frames.push_back(std::move(frame));
  }
  AnimatorController controller;
  controller.name = std::string(name);
  controller.clips.push_back(std::move(clip));
  // The state refers to the clip by name, so this text must stay the same as clip.name above.
  controller.states.push_back({"Play", "clipTrigger"});
  // Made once per template; the builder captures the result and gives it to each Animator it adds.
  auto shared = MakeAnimatorController(std::move(controller));
  return MakeTemplate(std::string(name), [shared, minScale, maxScale, sorting](SceneNode& root) {
    auto* renderer = root.AddScript<SpriteRenderer>();
    renderer->sortingLayer = sorting;
    root.AddScript<Animator>(shared);
    auto* disable = root.AddScript<AnimDisableAuto>();
    disable->minScale = minScale;
    disable->maxScale = maxScale;
  });
}

// Returns null for a name it does not know, which Find reports.
TemplateRef MakeBuiltIn(std::string_view name) {
  if (name == EffectTemplates::kHealthBar) return MakeHealthBar();
  if (name == EffectTemplates::kHitFX) return MakeParticleEffect(name, kHitBurst);
  if (name == EffectTemplates::kBloodFX) return MakeParticleEffect(name, kBloodBurst);
  if (name == EffectTemplates::kExplosionFX)
    return MakeParticleEffect(name, kFireBurst, kSmokeBurst);
  if (name == EffectTemplates::kFreezeFX) return MakeParticleEffect(name, kFreezeBurst);
  if (name == EffectTemplates::kHitSparkFX)
    return MakeAnimatedEffect(name, "Effect/HitSpark", 4, 0.24f, {0.7f, 0.7f}, {1.1f, 1.1f},
                              kEffectSorting);
  // One picture held for 3 seconds, on the layer below the units' effects.
  if (name == EffectTemplates::kBloodPuddleFX)
    return MakeAnimatedEffect(name, "Effect/BloodPuddle", 1, 3.0f, {0.7f, 0.8f}, {1.2f, 1.0f},
                              kPuddleSorting);
  return nullptr;
}

// A static inside a function is made on first use, so the registry is ready even for a call made
// while other globals are being set up. std::less<> lets find take a string_view without building
// a string.
std::map<std::string, TemplateRef, std::less<>>& Registry() {
  static std::map<std::string, TemplateRef, std::less<>> registry;
  return registry;
}

}  // namespace

TemplateRef EffectTemplates::Find(std::string_view name) {
  auto& registry = Registry();
  // Checked before the built-ins, which is how a registered template replaces one of them.
  if (auto it = registry.find(name); it != registry.end()) return it->second;
  if (TemplateRef made = MakeBuiltIn(name)) {
    registry.emplace(std::string(name), made);
    return made;
  }
  // A miss is not stored, so the name can still be registered later; until then each lookup warns
  // again.
  Log::Warning("EffectTemplates: no template named \"" + std::string(name) + "\"");
  return nullptr;
}

void EffectTemplates::Register(std::string_view name, TemplateRef tmpl) {
  // Assignment replaces an earlier entry, a built-in already made included. Later lookups get the
  // new template.
  Registry()[std::string(name)] = std::move(tmpl);
}

std::span<const std::string_view> EffectTemplates::BuiltInNames() {
  // The array lives as long as the program, so the span stays valid. Names added through Register
  // are not in it.
  return kBuiltIn;
}

}  // namespace rampart
