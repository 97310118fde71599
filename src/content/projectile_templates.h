// The battle's projectile templates: the archer's arrow, the enemies' bullet and magic bolt, and
// the shots of the player's allies (a bullet, an arrow and a freezing frost bolt). Each template is
// made once per run and shared, so its identity (the pool's key) is the same in every scene.
//
// Arrow: root with a dynamic Rigidbody2D (rotation frozen, no collider: it finds hits by its
// line cast), ArrowProjectile hitting enemy units and the ground, its picture, and a child
// "head" at the tip. The archer clones it at the fire point and calls Init.
//
// Bullets: root on the default layer (no side's detector or scan sees it) with a trigger circle
// and a kinematic Rigidbody2D (trigger contacts need a body), SimpleProjectile, and two look
// children "NormalFX" (the plain shot) and "DartFX" (a spinning dart for explosive, returning
// shots). They are pooled: put them in the scene's pool before its first frame
// (AddEnemyShotsToPool), then fire one as projectile.h shows:
//
//   const TemplateRef& tmpl = ProjectileTemplates::EnemyBullet();
//   if (SceneNode* shot = SpawnSystemHelper::GetNextObject(*tmpl, false)) {
//     shot->SetPosition(muzzle);
//     shot->SetRotation(Quat::Euler(0, 0, facingRight ? 0.0f : 180.0f));
//     shot->GetScript<Projectile>()->Initialize(&unit, facingRight ? Vec2{1, 0} : Vec2{-1, 0},
//                                               {}, false, 0.9f * damage, 1.1f * damage);
//     shot->SetActive(true);
//   }
#pragma once

#include <string>
#include <string_view>

#include "platform/core/node_template.h"
#include "platform/physics/layer_mask.h"

namespace rampart {

class SpawnSystemHelper;

class ProjectileTemplates {
 public:
  enum class Look { Bullet, MagicBolt, Arrow, FrostBolt };

  static constexpr std::string_view kArrow = "Arrow";
  static constexpr std::string_view kEnemyBullet = "EnemyBullet";
  static constexpr std::string_view kEnemyMagicBolt = "EnemyMagicBolt";
  static constexpr std::string_view kAllyBullet = "AllyBullet";
  static constexpr std::string_view kAllyArrow = "AllyArrow";
  static constexpr std::string_view kAllyFrostBolt = "AllyFrostBolt";

  /// Distance from the arrow's middle (its node) to its tip, along +x.
  static constexpr float kArrowHeadOffset = 0.36f;
  /// Speeds of the shot looks (world units per second).
  static constexpr float kBulletSpeed = 8.0f;
  static constexpr float kMagicBoltSpeed = 5.0f;
  static constexpr float kArrowShotSpeed = 9.0f;

  /// The archer's arrow (hits enemy units, the enemy fortress and the ground).
  static const TemplateRef& Arrow();
  /// A lead bullet flying at the player's side (fortress, archer, allies) and the ground.
  static const TemplateRef& EnemyBullet();
  /// A magic bolt flying at the player's side and the ground.
  static const TemplateRef& EnemyMagicBolt();
  /// A lead bullet flying at enemy units and the ground (for the player's shooters).
  static const TemplateRef& AllyBullet();
  /// A straight-flying arrow shot at the enemies' side and the ground (the allies' archers).
  static const TemplateRef& AllyArrow();
  /// A frost bolt flying at the enemies' side and the ground (its freeze is the shooter's
  /// weapon effect).
  static const TemplateRef& AllyFrostBolt();
  /// The template of that name above, or null for an unknown name.
  static TemplateRef Find(std::string_view name);

  /// A new bullet template of the given look hitting `targets`.
  static TemplateRef MakeShot(std::string name, Look look, LayerMask targets);

  /// Appends the bullet templates with `clonesEach` clones each to a pool whose first frame has
  /// not run yet (the pool builds its clones then).
  static void AddShotsToPool(SpawnSystemHelper& pool, int clonesEach);
};

}  // namespace rampart
