/*
 * Runs a unit that scans, aims and shoots through routines while its walking happens in the frame
 * hooks. The scan loop stores a target and an aim point, Shoot filters the request, and the aiming
 * routine turns the point into a launch angle, releases an arrow and starts the reload. The
 * reload's flags feed back into both halves: isAvailable blocks further shots and isLoading_ holds
 * the unit still. Start has to run first, because it launches the scan loop and sets isPlaying,
 * without which LateUpdate does not move the unit and Hit is ignored.
 */
#include "defence/player_archer.h"

#include <cmath>
#include <limits>
#include <string>

#include "battle/animation_helper.h"
#include "battle/battle_statistics.h"
#include "battle/game_manager.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "defence/arrow_projectile.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "units/check_target_helper.h"
#include "units/controller_2d.h"
#include "units/upgraded_character_parameter.h"

namespace rampart {
namespace {

constexpr float kRadToDegree = 57.29578f;
// The start value every first candidate improves on.
constexpr float kNoApproachYet = 2147483648.0f;
// How far below the fire point an aim point may lie.
constexpr float kAimBelowFirePoint = 0.1f;
constexpr float kScanPause = 0.2f;
constexpr float kReloadFirstWait = 0.1f;
constexpr float kReloadLastWait = 0.2f;
constexpr float kGroundSmoothing = 0.1f;
constexpr float kAirSmoothing = 0.2f;
constexpr float kDisableAfterDie = 2.0f;

bool Finite(float v) {
  return std::isfinite(v);
}

}  // namespace

// --- The angle search ----------------------------------------------------------------------

Vec2 Player_Archer::AngleToVector2(float degree) {
  const Vec3 v = Quat::AngleAxis(degree, {0.0f, 0.0f, 1.0f}) * Vec3{1.0f, 0.0f, 0.0f};
  return {v.x, v.y};
}

float Player_Archer::Vector2ToAngle(Vec2 v) {
  return std::atan2(v.y, v.x) * kRadToDegree;
}

// Works from its input alone and touches no scene state. The result stays invalid when the input
// is rejected, when one path uses up its samples, or when no candidate turns out worse than the
// one before within kMaxAngles.
Player_Archer::AngleSearchResult Player_Archer::SearchLaunchAngle(const AngleSearchInput& in) {
  AngleSearchResult out;
  const float x0 = in.firePoint.x;
  const float y0 = in.firePoint.y;
  const float tx = in.aimPoint.x;
  const float ty = in.aimPoint.y;
  const float h = in.fixedDeltaTime;
  // Filled in before the checks, so a rejected search still reports the straight line.
  out.straightAngle = Vector2ToAngle(in.aimPoint - in.firePoint);
  // Every simulated path must come down below the aim point, or the sampling never ends.
  if (!(in.gravityY < 0.0f) || !(in.gravityScale > 0.0f) || !(in.stepCheck > 0.0f) ||
      !(in.stepAngle > 0.0f) || !(h > 0.0f) || !Finite(in.force) || !Finite(x0) || !Finite(y0) ||
      !Finite(tx) || !Finite(ty) || !Finite(in.gravityY) || !Finite(in.gravityScale) ||
      !Finite(in.stepAngle) || !Finite(in.stepCheck)) {
    return out;
  }
  // y = y0 + vy·h·t + ½·g·gravityScale·h²·t², grouped left to right as written.
  const float fall = 0.5f * in.gravityY * in.gravityScale * h * h;
  float a = out.straightAngle;
  float bestPrev = kNoApproachYet;
  for (int candidate = 0; candidate < kMaxAngles; ++candidate) {
    const Vec2 v = AngleToVector2(a) * in.force;
    const float vxh = v.x * h;
    const float vyh = v.y * h;
    float closestSqr = std::numeric_limits<float>::infinity();
    float prevY = y0;
    float x = x0;
    float y = y0;
    int64_t n = 0;
    // A path ends at the first sample that is both falling and below the aim point; a rising
    // stretch below it does not count. With the defaults, samples lie 0.002 s apart, so the cap
    // allows 2000 s of flight.
    for (; n < kMaxSamplesPerAngle; ++n) {
      const float t = in.stepCheck * static_cast<float>(n);
      x = x0 + vxh * t;
      y = y0 + vyh * t + fall * t * t;
      const float dx = x - tx;
      const float dy = y - ty;
      const float d2 = dx * dx + dy * dy;
      if (d2 < closestSqr) closestSqr = d2;
      // The first sample sits on y0 and so never ends the path.
      if (y < prevY && y < ty) break;
      prevY = y;
    }
    // After a break, n is the index of the last sample, hence the + 1; after a full run, n is
    // already the count.
    out.samples += n < kMaxSamplesPerAngle ? n + 1 : n;
    out.angles = candidate + 1;
    out.lastPoint = {x, y};
    // A path cut off by the cap may not have reached its closest point yet, so the whole search
    // gives up with valid still false.
    if (n >= kMaxSamplesPerAngle) return out;
    // sqrt is monotonic, so the root of the least square is the least distance.
    const float m = std::sqrt(closestSqr);
    // An equal distance also ends the search. If 30, 31 and 32 degrees pass at 0.9, 0.4 and 0.6
    // units, the result is angle 32 with bestDistance 0.4.
    if (m >= bestPrev) {
      out.angle = a;
      out.bestDistance = bestPrev;
      out.valid = true;
      return out;
    }
    bestPrev = m;
    // Both signs raise the aim: 30 to 31 degrees points higher on the right, 150 to 149 points
    // higher on the left.
    a = in.targetRight ? a + in.stepAngle : a - in.stepAngle;
  }
  return out;
}

// --- Engine hooks --------------------------------------------------------------------------

void Player_Archer::Start() {
  Enemy::Start();
  // Kills by its arrows count as the archer's.
  BattleStatistics::RegisterArcher(Node());
  if (!controller) controller = Node().GetScript<Controller2D>();

  // The walking direction first follows the facing; Flip then reverses both together if the
  // authored start behaviour asks for the other side.
  _direction = isFacingRight() ? Vec2{1.0f, 0.0f} : Vec2{-1.0f, 0.0f};
  if ((_direction.x > 0.0f && startBehavior == STARTBEHAVIOR::WALK_LEFT) ||
      (_direction.x < 0.0f && startBehavior == STARTBEHAVIOR::WALK_RIGHT)) {
    Flip();
  }

  isPlaying = true;
  if (Controller2D* c = controller.Get()) c->collisions.faceDir = 1;

  // The loop waits a frame before its first scan, so arrowDamage below is settled before an arrow
  // can be released.
  StartRoutine(AutoCheckAndShoot(), "AutoCheckAndShoot");

  if (UpgradedCharacterParameter* record = upgradedCharacterID.Get()) {
    arrowDamage = record->UpgradeRangeDamage();
  } else {
    WarnOnce(warnedNoRecord_, "has no upgrade record; its arrows keep their authored damage");
  }
}

void Player_Archer::Update() {
  Enemy::Update();
  AnimSetFloat("speed", std::fabs(velocity.x));
  if (enemyState == ENEMYSTATE::WALK) {
    // This inherited detector only leads to spotting. Standing still and shooting depend on the
    // archer's own checkTargetHelper instead.
    if (CheckTargetHelper* detector = checkTarget.Get();
        detector && detector->CheckTarget(FacingSign())) {
      DetectPlayer(delayChasePlayerWhenDetect);
    }
  } else {
    // Outside WALK the horizontal speed is cut at once; the smoothing in LateUpdate alone would
    // let the unit glide to a stop.
    velocity.x = 0.0f;
  }
}

void Player_Archer::LateUpdate() {
  if (!BattlePlaying()) return;
  Controller2D* move = controller.Get();
  if (!move) {
    WarnOnce(warnedNoController_, "has no Controller2D; it cannot move");
    return;
  }
  // The detector is asked last, so it is not queried while an earlier condition already holds the
  // unit. Vertical speed is cleared too, so gravity builds up no fall speed during the stand.
  if (!isPlaying || enemyEffect == ENEMYEFFECT::SHOKING || isLoading_ || SeesTargetAhead()) {
    // It stands still while it has a target in range, reloads, or is shocked.
    velocity = {};
    return;
  }
  const float dt = Time::DeltaTime();
  float targetSpeed = _direction.x * moveSpeed;
  // Unlike the early return above, these states only take away the walking speed: gravity and the
  // controller's move still run.
  if (enemyState != ENEMYSTATE::WALK || enemyEffect == ENEMYEFFECT::FREEZE || isStopping ||
      isStunning) {
    targetSpeed = 0.0f;
  }
  const float smoothing = move->collisions.below ? kGroundSmoothing : kAirSmoothing;
  // velocityXSmoothing carries the damping's own rate from frame to frame and must not be reset or
  // shared. The longer time in the air makes speed changes slower there.
  velocity.x = math::SmoothDamp(velocity.x, targetSpeed, velocityXSmoothing, smoothing, dt);
  velocity.y -= gravity * dt;
  if ((_direction.x > 0.0f && move->collisions.right) ||
      (_direction.x < 0.0f && move->collisions.left)) {
    velocity.x = 0.0f;
  }
  // multipleSpeed scales only the distance moved, not the smoothing or the gravity above.
  move->Move(velocity * (dt * multipleSpeed), false, isFacingRight(), true);
  // Without this, gravity would keep adding fall speed while the unit stands on the ground.
  if (move->collisions.above || move->collisions.below) velocity.y = 0.0f;
}

// --- Scan, aim, release, reload ----------------------------------------------------------------

bool Player_Archer::BattlePlaying() const {
  const GameManager* manager = GameManager::Instance;
  return manager && manager->State() == GameManager::GameState::Playing;
}

bool Player_Archer::SeesTargetAhead() {
  CheckTargetHelper* helper = checkTargetHelper.Get();
  if (!helper) {
    WarnOnce(warnedNoHelper_, "has no checkTargetHelper; it never sees a target");
    return false;
  }
  return helper->CheckTarget(FacingSign());
}

bool Player_Archer::ChooseTarget() {
  Scene& scene = GetScene();
  const LayerMask enemies(GameManager::Instance ? GameManager::Instance->layerEnemy : 0u);
  const Vec2 here = Node().Position().XY();
  Physics2D::OverlapCircleAll(scene, here, kScanRadius, enemies, overlapBuffer_);
  const SceneNode* fire = firePostion.Get();
  const float lowestAim = (fire ? fire->Position().y : here.y) - kAimBelowFirePoint;
  float best = 99999.0f;
  bool chosen = false;
  for (Collider2D* collider : overlapBuffer_) {
    if (!collider) continue;
    SceneNode& node = collider->Node();
    const float dx = std::fabs(node.Position().x - here.x);
    // Only horizontal distance ranks the candidates, and the strict comparison keeps the first of
    // equals: with distances 6, 4 and 4 the second collider wins.
    if (!node.GetScript<ICanTakeDamage>() || !(dx < best)) continue;
    target_ = &node;
    // The aim point is where the straight line first meets an enemy-layer collider on the way
    // to the target's middle (the middle itself when the ray meets nothing).
    const Vec2 middle = collider->Bounds().center;
    const RaycastHit2D ray = Physics2D::Raycast(scene, here, middle - here, kScanRadius, enemies);
    Vec2 aim = ray ? ray.point : middle;
    // Only the height is raised. With the fire point at 2.0, a ray hit at height 1.2 is aimed at
    // 1.9 with the same x.
    if (aim.y < lowestAim) aim.y = lowestAim;
    autoShootPoint_ = aim;
    best = dx;
    chosen = true;
  }
  return chosen;
}

Routine Player_Archer::AutoCheckAndShoot() {
  for (;;) {
    // Forgets the previous round's target, so Shoot cannot act on it when the new scan finds
    // nothing.
    target_ = nullptr;
    // This wait guarantees that every round suspends. If the detector sees something but
    // ChooseTarget finds nothing damageable, the loop would otherwise spin forever within one
    // frame.
    co_await NextFrame();
    while (!SeesTargetAhead())
      co_await NextFrame();
    if (ChooseTarget()) {
      Shoot();
      co_await Wait(kScanPause);
    }
  }
}

void Player_Archer::Shoot() {
  if (!isAvailable || !target_ || !BattlePlaying()) return;
  // The side comes from the aim point, not from the target's position; an aim point at exactly the
  // archer's x counts as left.
  isTargetRight_ = autoShootPoint_.x > Node().Position().x;
  if (onlyShootTargetInFront && isTargetRight_ != isFacingRight()) return;
  StartRoutine(CheckTarget(), "CheckTarget");
}

Routine Player_Archer::CheckTarget() {
  co_await NextFrame();
  const SceneNode* fire = firePostion.Get();
  if (!fire) {
    WarnOnce(warnedNoFirePoint_, "has no firePostion; it cannot shoot");
    co_return;
  }
  // Held across the next wait, so the arrow leaves from the very point the search was made for,
  // even if the fire point moves meanwhile.
  const Vec2 from = fire->Position().XY();
  AngleSearchInput search;
  search.firePoint = from;
  search.aimPoint = autoShootPoint_;
  search.force = force;
  search.stepCheck = stepCheck;
  search.stepAngle = stepAngle;
  search.gravityScale = gravityScale;
  search.fixedDeltaTime = Time::FixedDeltaTime();
  search.gravityY = Physics2D::Gravity().y;
  search.targetRight = isTargetRight_;
  lastSearch_ = SearchLaunchAngle(search);
  x1_ = lastSearch_.lastPoint.x;
  y1_ = lastSearch_.lastPoint.y;
  // No reload has started yet, so the archer stays available and a later scan may ask again.
  if (!lastSearch_.valid) {
    WarnOnce(warnedGravity_,
             "cannot aim: its flight simulation needs gravity pointing down and positive steps");
    co_return;
  }

  co_await NextFrame();
  if (!arrow) {
    WarnOnce(warnedNoArrow_, "has no arrow template; it cannot shoot");
    co_return;
  }
  AnimSetTrigger("shoot");
  SceneNode& shot = ReleaseArrow(from);
  if (auto* projectile = shot.GetScript<ArrowProjectile>()) {
    // The unit direction times force is the launch velocity: 30 degrees at force 20 gives about
    // (17.3, 10).
    projectile->Init(AngleToVector2(lastSearch_.angle) * force, gravityScale, arrowDamage);
    // The archer is the instigator of its arrows' hits.
    projectile->SetOwner(&Node());
  } else {
    WarnOnce(warnedNoArrow_, "has an arrow template without an ArrowProjectile");
  }
  SoundManager::PlaySfx(soundShoot, soundShootVolume);
  ++shotsFired_;
  StartRoutine(ReloadingCo(), "ReloadingCo");
}

SceneNode& Player_Archer::ReleaseArrow(Vec2 from) {
  // Arrows cloned from another template must not be reused, so a changed template starts an empty
  // list. The old nodes are only forgotten here, not destroyed.
  if (arrowsOf_ != arrow.get()) {
    arrows_.clear();
    arrowsOf_ = arrow.get();
  }
  // Drops references to nodes that no longer exist; the loop below relies on this when it uses
  // each one without a null check.
  std::erase_if(arrows_, [](const NodeRef& a) { return !a.Get(); });
  for (const NodeRef& ref : arrows_) {
    SceneNode* spent = ref.Get();
    // Off (its hit or its flight is over), or stuck in something that has gone.
    if (spent->ActiveInScene()) continue;
    // An arrow under an inactive parent can still be switched on itself, and detaching it would
    // wake it at its old place. Switching it off first means it comes back only once moved and
    // turned.
    spent->SetActive(false);
    spent->SetParent(nullptr, true);
    spent->SetPosition({from.x, from.y, 0.0f});
    spent->SetRotation(Quat::Identity());
    spent->SetActive(true);
    return *spent;
  }
  SceneNode& made = GetScene().Clone(*arrow, {from.x, from.y, 0.0f}, Quat::Identity());
  arrows_.emplace_back(&made);
  return made;
}

Routine Player_Archer::ReloadingCo() {
  isAvailable = false;
  lastShoot_ = Time::ElapsedTime();
  isLoading_ = true;
  co_await Wait(kReloadFirstWait);
  // Measured from the release, so the first wait is included. A shootRate of 1 gives about 1.2 s
  // in all; 0.05 has already passed after the first wait and gives about 0.3 s.
  while (Time::ElapsedTime() < lastShoot_ + shootRate)
    co_await NextFrame();
  co_await Wait(kReloadLastWait);
  isAvailable = true;
  isLoading_ = false;
}

// --- Operations --------------------------------------------------------------------------------

void Player_Archer::SetForce(float x, float y) {
  velocity = {x, y, 0.0f};
}

void Player_Archer::Flip() {
  const bool wasRight = isFacingRight();
  _direction = -_direction;
  const Vec3 e = Node().EulerAngles();
  Node().SetEulerAngles({e.x, wasRight ? 0.0f : 180.0f, e.z});
}

void Player_Archer::Victory() {
  AnimSetBool("victory", true);
}

// --- Reactions ---------------------------------------------------------------------------------

void Player_Archer::DetectPlayer(float delayChase) {
  Enemy::DetectPlayer(delayChase);
}

void Player_Archer::Hit(Vec2 hitForce, bool pushBack, bool knockDownRagdoll, bool shock) {
  if (!isPlaying || isStunning) return;
  // Runs first because the checks below read the health and death state it leaves behind.
  Enemy::Hit(hitForce, pushBack, knockDownRagdoll, shock);
  if (!isDead_) AnimSetTrigger("hit");
  if (knockDownRagdoll) return;
  // Die returns at once when isDead_ is already set, so calling it again below does no harm.
  const bool dead = isDead_ || currentHealth <= 0;
  if (pushBack) {
    velocity = {hitForce.x, hitForce.y, 0.0f};
    if (dead) Die();
  } else if (shock && dead) {
    Die();
  }
}

void Player_Archer::KnockBack(Vec2 knockForce, float /*stunningTime*/) {
  Enemy::KnockBack(knockForce, 0.0f);
  velocity = {knockForce.x, knockForce.y, 0.0f};
}

void Player_Archer::Stun(float time) {
  Enemy::Stun(time);
  AnimSetTrigger("stun");
  isStunning = true;
  StartRoutine(StunCo(time), "Stun");
}

Routine Player_Archer::StunCo(float time) {
  co_await Wait(time);
  isStunning = false;
}

// No timer is started, so the caller has to end the stun with StunManuallyOff; until then Hit is
// ignored.
void Player_Archer::StunManuallyOn() {
  AnimSetTrigger("stun");
  isStunning = true;
}

void Player_Archer::StunManuallyOff() {
  isStunning = false;
}

void Player_Archer::Die() {
  if (isDead_) return;
  Enemy::Die();
  isDead_ = true;
  CancelInvoke();
  for (BoxCollider2D* box : Node().GetScripts<BoxCollider2D>())
    box->SetEnabled(false);
  AnimSetBool("isDead", true);
  // The upper bound is exclusive, so the draw is 0 or 1.
  if (Random::Range(0, 2) == 1) AnimSetTrigger("die2");

  if (enemyEffect == ENEMYEFFECT::BURNING) return;
  if (enemyEffect == ENEMYEFFECT::EXPLOSION || dieBehavior == DIEBEHAVIOR::DESTROY) {
    Node().SetActive(false);
    return;
  }
  // Ends the scan loop and an aim in progress, so the body releases no more arrows. It has to come
  // before DisableEnemy is started, or it would stop the removal as well.
  StopAllRoutines();
  // A "Die" clip of 1.5 s removes the body after 3.5 s.
  const float delay = AnimationHelper::getAnimationLength(Anim(), "Die") + kDisableAfterDie;
  StartRoutine(DisableEnemy(delay), "DisableEnemy");
}

Routine Player_Archer::DisableEnemy(float delay) {
  co_await Wait(delay);
  if (disableFX) {
    const SceneNode* at = spawnDisableFX.Get();
    const Vec3 where = at ? at->Position() : Node().Position();
    if (SceneNode* fx = SpawnSystemHelper::GetNextObject(*disableFX)) fx->SetPosition(where);
  }
  Node().SetActive(false);
}

// Each flag silences its warning after the first time, which matters because some callers run
// every frame.
void Player_Archer::WarnOnce(bool& flag, const char* what) {
  if (flag) return;
  flag = true;
  Log::Warning("Player_Archer '" + Node().Name() + "' " + what);
}

}  // namespace rampart
