/*
 * Defines the templates of everything that is shot in battle. There are two constructions:
 * BuildArrow makes an arrow that falls under gravity, and BuildShot makes straight-flying shots
 * that differ in look, speed, radius, sounds and the layers they hit. Each public accessor creates
 * its template on the first call and returns the same one afterwards, and Find maps a name to
 * these accessors. AddShotsToPool queues some of them for preloading.
 */
#include "content/projectile_templates.h"

#include <memory>
#include <utility>

#include "battle/spawn_system_helper.h"
#include "content/battle_layers.h"
#include "content/sound_bank.h"
#include "defence/arrow_projectile.h"
#include "defence/rotate_around.h"
#include "defence/simple_projectile.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

// Projectiles fly over the units and under the hit effects.
constexpr int kProjectileSorting = 12;
constexpr float kArrowGravityScale = 3.5f;
constexpr float kBulletRadius = 0.06f;
constexpr float kMagicBoltRadius = 0.12f;
// Degrees per frame of the dart look.
constexpr float kDartSpin = 12.0f;
constexpr float kMagicBoltFrameTime = 0.08f;
constexpr int kMagicBoltFrames = 4;

// A registered picture, or an empty sprite (drawn as nothing) until the art is registered.
Sprite Picture(std::string_view name) {
  // Returns a copy, so a picture registered later does not reach a renderer that was already given
  // the empty one.
  const Sprite* sprite = SpriteRegistry::Global().Find(name);
  return sprite ? *sprite : Sprite{};
}

// Returns the renderer so that the caller can pass it on, as BuildArrow does to its script.
SpriteRenderer& AddPicture(SceneNode& node, std::string_view spriteName) {
  auto* renderer = node.AddScript<SpriteRenderer>();
  renderer->sprite = Picture(spriteName);
  renderer->sortingLayer = kProjectileSorting;
  return *renderer;
}

// A bolt's four frames ("Projectile/<sequence>/0" …) on a loop; one controller per sequence.
std::shared_ptr<const AnimatorController> MakeBoltController(const std::string& sequence) {
  auto c = std::make_shared<AnimatorController>();
  c->name = sequence;
  AnimationClip clip;
  clip.name = "fly";
  clip.loop = true;
  // Four frames of 0.08 s make a loop of 0.32 s.
  clip.length = kMagicBoltFrameTime * kMagicBoltFrames;
  for (int i = 0; i < kMagicBoltFrames; ++i) {
    AnimationFrame frame;
    // Frames start at 0, 0.08, 0.16 and 0.24 s. The last one lasts until the clip's length, so the
    // length must stay one frame time beyond it.
    frame.time = kMagicBoltFrameTime * static_cast<float>(i);
    frame.spriteName = "Projectile/" + sequence + "/" + std::to_string(i);
    clip.frames.push_back(std::move(frame));
  }
  c->clips.push_back(std::move(clip));
  c->states.push_back({"fly", "fly"});
  // Must name a state in the list above, or the animator has nothing to start with.
  c->defaultState = "fly";
  return std::shared_ptr<const AnimatorController>(std::move(c));
}

std::shared_ptr<const AnimatorController> BoltController(ProjectileTemplates::Look look) {
  // Both controllers are built on the first call and then shared by all bolts, which is possible
  // because nobody can change them through the const pointer.
  static const std::shared_ptr<const AnimatorController> magic = MakeBoltController("MagicBolt");
  static const std::shared_ptr<const AnimatorController> frost = MakeBoltController("FrostBolt");
  // Any look other than FrostBolt gets the magic controller, so callers should ask only for bolts.
  return look == ProjectileTemplates::Look::FrostBolt ? frost : magic;
}

// Builds the arrow with a dynamic body, so gravity bends its path. Unlike BuildShot it adds no
// collider here.
void BuildArrow(SceneNode& root) {
  Scene& scene = root.GetScene();
  root.SetLayer(kLayerPlayer);
  auto* body = root.AddScript<Rigidbody2D>(RigidbodyType2D::Dynamic);
  // Keeps the physics from spinning the arrow, so its angle changes only when code sets it.
  body->SetFreezeRotation(true);
  // Falls 3.5 times as fast as a body at normal scale. Aiming that works out an arc has to reckon
  // with the same value.
  body->SetGravityScale(kArrowGravityScale);
  SpriteRenderer& picture = AddPicture(root, "Projectile/Arrow");
  SceneNode& head = scene.CreateNode("head", &root);
  head.SetLocalPosition({ProjectileTemplates::kArrowHeadOffset, 0.0f, 0.0f});

  auto* arrow = root.AddScript<ArrowProjectile>();
  // Leaves out the player's layer, so the arrow does not count its own side as a hit.
  arrow->LayerCollision = LayerMask::Of({kLayerEnemy, kLayerGround});
  arrow->arrowImage = &picture;
  arrow->hitImageBlood = Picture("Projectile/ArrowBlood");
  arrow->soundHitEnemy = GameSound("arrowHitEnemy");
  arrow->soundHitNothing = GameSound("arrowHitNothing");
}

bool IsBolt(ProjectileTemplates::Look look) {
  return look == ProjectileTemplates::Look::MagicBolt ||
         look == ProjectileTemplates::Look::FrostBolt;
}

// Both bolts share one speed. Bullet leaves the switch for the final return, which also gives a
// value for a look the switch does not name.
float ShotSpeed(ProjectileTemplates::Look look) {
  switch (look) {
    case ProjectileTemplates::Look::MagicBolt:
    case ProjectileTemplates::Look::FrostBolt:
      return ProjectileTemplates::kMagicBoltSpeed;
    case ProjectileTemplates::Look::Arrow:
      return ProjectileTemplates::kArrowShotSpeed;
    case ProjectileTemplates::Look::Bullet:
      break;
  }
  return ProjectileTemplates::kBulletSpeed;
}

// A new look needs a case here, or its shot flies without a picture.
void AddShotLook(SceneNode& normal, ProjectileTemplates::Look look) {
  switch (look) {
    case ProjectileTemplates::Look::MagicBolt:
      // The first frame is set directly so that the bolt has a picture before the animator's first
      // step.
      AddPicture(normal, "Projectile/MagicBolt/0");
      normal.AddScript<Animator>(BoltController(look));
      return;
    case ProjectileTemplates::Look::FrostBolt:
      AddPicture(normal, "Projectile/FrostBolt/0");
      normal.AddScript<Animator>(BoltController(look));
      return;
    case ProjectileTemplates::Look::Arrow:
      AddPicture(normal, "Projectile/Arrow");
      return;
    case ProjectileTemplates::Look::Bullet:
      AddPicture(normal, "Projectile/Bullet");
      return;
  }
}

void BuildShot(SceneNode& root, ProjectileTemplates::Look look, LayerMask targets) {
  Scene& scene = root.GetScene();
  // The default layer: no unit's scan or detector takes a shot for a target.
  root.SetLayer(0);
  // Kinematic, so neither gravity nor collisions move the shot; its flight is left to code.
  root.AddScript<Rigidbody2D>(RigidbodyType2D::Kinematic);
  // Bolts get twice the radius of bullets and arrows, 0.12 against 0.06.
  auto* trigger = root.AddScript<CircleCollider2D>(IsBolt(look) ? kMagicBoltRadius : kBulletRadius);
  // A trigger reports what it touches without pushing it.
  trigger->SetTrigger(true);

  SceneNode& normal = scene.CreateNode("NormalFX", &root);
  AddShotLook(normal, look);
  SceneNode& dart = scene.CreateNode("DartFX", &root);
  AddPicture(dart, "Projectile/Stone");
  auto* spin = dart.AddScript<RotateAround>();
  spin->rotateType = RotateAround::Type::CClk;
  spin->speed = kDartSpin;
  // Both looks are always built, but the spinning stone starts hidden so that only the normal one
  // shows. The script holds both nodes and can swap them.
  dart.SetActive(false);

  auto* shot = root.AddScript<SimpleProjectile>();
  shot->LayerCollision = targets;
  shot->Speed = ShotSpeed(look);
  shot->NormalFX = &normal;
  shot->DartFX = &dart;
  const bool arrow = look == ProjectileTemplates::Look::Arrow;
  // Arrows have separate sounds for an enemy and for anything else. Bullets and bolts use the same
  // sound for both, told apart by the lower volume set for a miss.
  shot->soundHitEnemy = GameSound(arrow ? "arrowHitEnemy" : "bulletHit");
  shot->soundHitNothing = GameSound(arrow ? "arrowHitNothing" : "bulletHit");
  shot->soundHitNothingVolume = 0.3f;
}

}  // namespace

const TemplateRef& ProjectileTemplates::Arrow() {
  static const TemplateRef tmpl = MakeTemplate(std::string(kArrow), BuildArrow);
  return tmpl;
}

const TemplateRef& ProjectileTemplates::EnemyBullet() {
  // Enemy shots hit the player's layer and the ground. The ally templates below swap the player's
  // layer for the enemy's, so neither side hits its own.
  static const TemplateRef tmpl = MakeShot(std::string(kEnemyBullet), Look::Bullet,
                                           LayerMask::Of({kLayerPlayer, kLayerGround}));
  return tmpl;
}

const TemplateRef& ProjectileTemplates::EnemyMagicBolt() {
  static const TemplateRef tmpl = MakeShot(std::string(kEnemyMagicBolt), Look::MagicBolt,
                                           LayerMask::Of({kLayerPlayer, kLayerGround}));
  return tmpl;
}

const TemplateRef& ProjectileTemplates::AllyBullet() {
  static const TemplateRef tmpl =
      MakeShot(std::string(kAllyBullet), Look::Bullet, LayerMask::Of({kLayerEnemy, kLayerGround}));
  return tmpl;
}

const TemplateRef& ProjectileTemplates::AllyArrow() {
  static const TemplateRef tmpl =
      MakeShot(std::string(kAllyArrow), Look::Arrow, LayerMask::Of({kLayerEnemy, kLayerGround}));
  return tmpl;
}

const TemplateRef& ProjectileTemplates::AllyFrostBolt() {
  static const TemplateRef tmpl = MakeShot(std::string(kAllyFrostBolt), Look::FrostBolt,
                                           LayerMask::Of({kLayerEnemy, kLayerGround}));
  return tmpl;
}

// Compares the name with each known template in turn and gives null for an unknown one, so callers
// must check the result. A new template has to be added here to be found by name.
TemplateRef ProjectileTemplates::Find(std::string_view name) {
  if (name == kArrow) return Arrow();
  if (name == kEnemyBullet) return EnemyBullet();
  if (name == kEnemyMagicBolt) return EnemyMagicBolt();
  if (name == kAllyBullet) return AllyBullet();
  if (name == kAllyArrow) return AllyArrow();
  if (name == kAllyFrostBolt) return AllyFrostBolt();
  return nullptr;
}

TemplateRef ProjectileTemplates::MakeShot(std::string name, Look look, LayerMask targets) {
  // The look and the layers are captured by value, because the template runs this function after
  // MakeShot has returned.
  return MakeTemplate(std::move(name),
                      [look, targets](SceneNode& root) { BuildShot(root, look, targets); });
}

void ProjectileTemplates::AddShotsToPool(SpawnSystemHelper& pool, int clonesEach) {
  // Taking addresses is fine here because the accessors return references to statics. The hero's
  // arrow, the ally arrow and the frost bolt are not in this list.
  for (const TemplateRef* tmpl : {&EnemyBullet(), &EnemyMagicBolt(), &AllyBullet()}) {
    pool.objectsToPreload.push_back(*tmpl);
    // The two lists run in parallel, so each template needs its count at the same index. With
    // clonesEach at 5 this asks for 15 clones in all.
    pool.objectsToPreloadTimes.push_back(clonesEach);
  }
}

}  // namespace rampart
