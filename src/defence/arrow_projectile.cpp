/*
 * Runs an arrow from launch to switch-off. Activation resets the timer, the flags and the picture,
 * while Init sets the damage, the body's motion and the start of the traced path. Update follows
 * that path until a hit or the end of the time to live. Both endings, and damage to the arrow
 * itself, go through StartRemoval, whose routine stops the body, waits and deactivates the node.
 */
#include "defence/arrow_projectile.h"

#include <cmath>

#include "battle/game_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

// Compared with a squared length: 1e-10 means a step of 1e-5 units, the same distance as
// kAlignMinDistance.
constexpr float kMovedSqr = 1e-10f;
constexpr float kAlignMinDistance = 1e-5f;

}  // namespace

Rigidbody2D* ArrowProjectile::Body() const {
  return rig_.Get();
}

void ArrowProjectile::FindBody() {
  // Called from both Init and OnEnable, so the body is found whichever runs first, and looked up
  // only while the reference is empty.
  if (!rig_) rig_ = Node().GetScript<Rigidbody2D>();
}

// Does not clear isHit_ or the timer: a spent arrow must also be activated again before it can
// fly.
void ArrowProjectile::Init(Vec2 velocityForce, float gravityScale, int damage) {
  damage_ = damage;
  FindBody();
  if (Rigidbody2D* body = rig_.Get()) {
    body->SetGravityScale(gravityScale);
    body->SetVelocity(velocityForce);
  }
  // The path is traced from the release point, so nothing on the first frame's flight is missed.
  oldPos_ = Node().Position().XY();
  // Tells Start, which may run after the launch, to keep this start point instead of taking a
  // later position.
  pathStarted_ = true;
}

void ArrowProjectile::OnEnable() {
  timeToLiveCounter_ = timeToLive;
  isHit_ = false;
  removing_ = false;
  FindBody();
  // The last flight's removal left the body kinematic, and a kinematic body would ignore gravity.
  if (Rigidbody2D* body = rig_.Get()) body->SetKinematic(false);
  // flightImage_ holds a picture only after a blood swap, so it is put back only then.
  if (SpriteRenderer* image = arrowImage.Get(); image && bloodShown_) image->sprite = flightImage_;
  bloodShown_ = false;
}

void ArrowProjectile::Start() {
  if (!pathStarted_) oldPos_ = Node().Position().XY();
  pathStarted_ = true;
  if (GameManager::Instance) GameManager::Instance->AddListener(*this);
}

void ArrowProjectile::Update() {
  if (isHit_) return;
  const Vec2 p = Node().Position().XY();
  const Vec2 step = p - oldPos_;
  if (step.SqrLength() >= kMovedSqr) {
    // Face along the path flown since the last frame.
    const float distance = step.Length();
    FaceAlong(distance > kAlignMinDistance ? step / distance : Vec2{});
    if (RaycastHit2D hit = Physics2D::Linecast(GetScene(), oldPos_, p, LayerCollision)) {
      Hit(hit);
      isHit_ = true;
    }
  }
  oldPos_ = p;
  // A hit has already started its own removal, so the timer must not start another.
  if (isHit_) return;
  timeToLiveCounter_ -= Time::DeltaTime();
  // Without removing_, an expired timer would start a new routine on each frame until the arrow is
  // off.
  if (timeToLiveCounter_ <= 0.0f && !removing_) StartRemoval(0.0f);
}

void ArrowProjectile::Hit(const RaycastHit2D& hit) {
  Collider2D* collider = hit.collider.Get();
  if (!collider) return;
  // Put the tip, not the middle, on the hit point.
  Vec3 tipToCentre;
  if (SceneNode* head = Node().FindChild("head"))
    tipToCentre = Node().Position() - head->Position();
  // With the centre at x 5 and the head at x 5.5, the offset is -0.5, so a hit at x 8 puts the
  // centre at 7.5 and the tip on the hit.
  Node().SetPosition({hit.point.x + tipToCentre.x, hit.point.y + tipToCentre.y, 0.0f});
  // Body-part scripts are not looked at: such a node counts as "other".
  if (auto* target = collider->Node().GetScript<ICanTakeDamage>()) {
    OnCollideTakeDamage(*collider, *target);
  } else {
    OnCollideOther(*collider);
  }
}

void ArrowProjectile::OnCollideTakeDamage(Collider2D& other, ICanTakeDamage& target) {
  // Taken before the damage is dealt, because TakeDamage may destroy the collider; after that call
  // use this reference, not `other`.
  ScriptRef<Collider2D> struck(&other);
  target.TakeDamage(static_cast<float>(damage_), {}, Node().Position().XY(), Owner(),
                    BODYPART::NONE, nullptr);
  SoundManager::PlaySfx(soundHitEnemy, soundHitEnemyVolume);
  StartRemoval(0.0f);
  // A target that the hit switched off (or destroyed) does not take the arrow along.
  Collider2D* still = struck.Get();
  if (parentToHitObject && still && still->Node().ActiveInScene()) {
    Node().SetParent(&still->Node(), true);
  }
  if (SpriteRenderer* image = arrowImage.Get(); image && hitImageBlood.IsValid()) {
    // Saves the picture only on the first swap, so the blood picture is never stored as the flight
    // picture.
    if (!bloodShown_) flightImage_ = image->sprite;
    bloodShown_ = true;
    image->sprite = hitImageBlood;
  }
}

void ArrowProjectile::OnCollideOther(Collider2D& other) {
  SoundManager::PlaySfx(soundHitNothing, soundHitNothingVolume);
  StartRemoval(3.0f);
  if (parentToHitObject) Node().SetParent(&other.Node(), true);
}

void ArrowProjectile::TakeDamage(float /*damage*/, Vec2 /*force*/, Vec2 /*hitPoint*/,
                                 SceneNode* /*instigator*/, BODYPART /*bodyPart*/,
                                 const WeaponEffect* /*weaponEffect*/) {
  StartRemoval(0.0f);
}

void ArrowProjectile::StartRemoval(float delay) {
  if (!Node().ActiveInScene()) return;
  removing_ = true;
  StartRoutine(DestroyProjectile(delay), "DestroyProjectile");
}

Routine ArrowProjectile::DestroyProjectile(float delay) {
  if (Rigidbody2D* body = rig_.Get()) {
    // Done before the wait, so a stuck arrow does not slide or fall while it stays visible.
    body->SetVelocity({});
    body->SetKinematic(true);
  }
  co_await Wait(delay);
  // Read after the wait, since the arrow may have travelled with the node it is stuck to.
  const Vec3 here = Node().Position();
  if (DestroyEffect) {
    if (SceneNode* fx = SpawnSystemHelper::GetNextObject(*DestroyEffect)) fx->SetPosition(here);
  }
  if (Explosion && ExplosionObj) GetScene().Clone(*ExplosionObj, here, Quat::Identity());
  Node().SetActive(false);
}

}  // namespace rampart
