// Player_Archer: the defending archer. A combat unit (health, states, status effects, hit
// reactions and death come from Enemy) that walks with Controller2D and shoots arrows by itself.
//
// The scan routine (AutoCheckAndShoot) waits until its own detector sees something ahead, then
// takes among the damageable colliders on the battle's enemy layers within 100 units the one
// nearest in horizontal distance; the aim point is where the straight ray from the archer first
// meets an enemy-layer collider on the way to it, raised to at least the fire height − 0.1.
// Shoot() then starts the aiming routine: one frame later the launch angle is searched by
// simulating the arrow's flight sample by sample (SearchLaunchAngle), one frame after that the
// arrow is released at the fire point and launched, and the reload routine keeps the archer
// from shooting again for max(0.1, shootRate) + 0.2 s. An arrow that has done its work is
// switched off and released again by a later shot; a new one is cloned only while all the
// archer's arrows are still in use, so a long battle holds no more arrows than were ever in use
// at once.
//
// The angle search starts on the straight line to the aim point and turns the aim up one
// stepAngle at a time while the simulated path comes closer to the aim point; the angle used
// is the first that does not come closer — one step past the best. It needs gravity pointing
// down; under any other gravity the archer does not shoot (it says so once in the log).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/math.h"
#include "platform/core/node_template.h"
#include "platform/core/routine.h"
#include "platform/core/scene_node.h"
#include "units/enemy.h"

namespace rampart {

class CheckTargetHelper;
class Collider2D;
class Controller2D;

class Player_Archer : public Enemy {
 public:
  /// What the angle search works from.
  struct AngleSearchInput {
    Vec2 firePoint;
    Vec2 aimPoint;
    /// Launch speed (world units per second).
    float force = 20.0f;
    /// Sample spacing in physics steps.
    float stepCheck = 0.1f;
    /// Degrees per candidate angle.
    float stepAngle = 1.0f;
    float gravityScale = 3.5f;
    /// The physics step length and the vertical gravity.
    float fixedDeltaTime = 0.02f;
    float gravityY = -9.81f;
    /// The aim rises counter-clockwise for a target on the right, clockwise on the left.
    bool targetRight = true;
  };
  /// What it found.
  struct AngleSearchResult {
    /// The launch angle in degrees; meaningful only when `valid`.
    float angle = 0.0f;
    /// The angle of the straight line from the fire point to the aim point.
    float straightAngle = 0.0f;
    /// Closest approach of the angle before `angle` (the best one found).
    float bestDistance = 0.0f;
    /// Candidate angles simulated, and samples computed over all of them.
    int angles = 0;
    int64_t samples = 0;
    /// The last simulated point (of the final candidate).
    Vec2 lastPoint;
    /// False when the search cannot run (gravity not downward, non-positive or non-finite
    /// steps) or ran into its safety limits.
    bool valid = false;
  };

  /// Most samples one candidate angle may take, and most candidates per search.
  static constexpr int64_t kMaxSamplesPerAngle = 1'000'000;
  static constexpr int kMaxAngles = 100'000;
  /// Reach of the scan for targets, and of the aiming ray.
  static constexpr float kScanRadius = 100.0f;

  // --- Authored settings ---------------------------------------------------------------------

  /// The archer's own detector: a target in range stops its walk and allows shooting.
  ScriptRef<CheckTargetHelper> checkTargetHelper;
  /// Minimum seconds between two releases (see the reload).
  float shootRate = 1.0f;
  /// Launch speed of an arrow.
  float force = 20.0f;
  /// Step of the flight simulation, in physics steps.
  float stepCheck = 0.1f;
  /// Step of the angle search, in degrees.
  float stepAngle = 1.0f;
  /// Gravity scale given to every arrow and used by the simulation.
  float gravityScale = 3.5f;
  /// Shoot only at aim points on the side the archer faces.
  bool onlyShootTargetInFront = true;
  /// The arrow to clone (needs an ArrowProjectile).
  TemplateRef arrow;
  /// Damage of every arrow; replaced on the first frame by the upgrade record's range damage.
  int arrowDamage = 30;
  /// Where arrows are released.
  NodeRef firePostion;
  float soundShootVolume = 0.5f;
  /// One is picked at random per shot.
  std::vector<AudioClip> soundShoot;
  /// Ready to shoot (false while reloading).
  bool isAvailable = true;
  /// Current movement velocity.
  Vec3 velocity;
  /// The movement controller on the same node (found on the first frame when unset).
  ScriptRef<Controller2D> controller;

  // --- Engine hooks --------------------------------------------------------------------------

  /// The Enemy set-up, the walking direction and facing, the scan routine, the upgraded damage.
  void Start() override;
  /// The Enemy update, the "speed" parameter, spotting while walking.
  void Update() override;
  /// The movement step, while the battle is being played.
  void LateUpdate() override;

  // --- Operations ----------------------------------------------------------------------------

  /// Asks for one shot at the current aim point: only when available, with a target, while the
  /// battle is played, and (with onlyShootTargetInFront) at a point on the facing side.
  void Shoot();
  /// (cos d, sin d): (1, 0) turned by `degree` about the depth axis.
  static Vec2 AngleToVector2(float degree);
  /// atan2(v.y, v.x) in degrees.
  static float Vector2ToAngle(Vec2 v);
  /// The launch angle search by simulated flight (see the comment at the top).
  static AngleSearchResult SearchLaunchAngle(const AngleSearchInput& in);
  /// velocity := (x, y, 0).
  void SetForce(float x, float y);
  /// Reverses the walking direction and turns the node (yaw 0 when it faced right, else 180).
  void Flip();
  /// Sets the "victory" flag.
  void Victory();

  // --- Enemy reactions -----------------------------------------------------------------------

  /// Forwards to Enemy (which sets the spotted flag after its wait).
  void DetectPlayer(float delayChase = 0.0f) override;
  /// Ignored unless playing and not stunned; the Enemy hit, the "hit" trigger, then a push.
  void Hit(Vec2 force = {}, bool pushBack = false, bool knockDownRagdoll = false,
           bool shock = false) override;
  /// The Enemy knock-back without stun, then velocity := force.
  void KnockBack(Vec2 force, float stunningTime = 0.0f) override;
  /// Once: the Enemy death, colliders off, "isDead" (and "die2" half the time), then the body
  /// stays (burning), vanishes (blown up or destroyed) or is removed after "Die" + 2 s.
  void Die() override;
  /// Stunned for `time` seconds.
  void Stun(float time = 2.0f) override;
  void StunManuallyOn() override;
  void StunManuallyOff() override;

  // --- Read access for the game and tests ----------------------------------------------------
  bool isDead() const { return isDead_; }
  SceneNode* Target() const { return target_.Get(); }
  Vec2 AutoShootPoint() const { return autoShootPoint_; }
  bool IsTargetRight() const { return isTargetRight_; }
  bool IsLoading() const { return isLoading_; }
  float LastShoot() const { return lastShoot_; }
  Vec2 Direction() const { return _direction; }
  /// The last simulated trajectory point.
  Vec2 LastSimulatedPoint() const { return {x1_, y1_}; }
  /// The result of the last angle search.
  const AngleSearchResult& LastSearch() const { return lastSearch_; }
  /// Arrows released so far.
  int ShotsFired() const { return shotsFired_; }

 private:
  /// The facing side as CheckTargetHelper takes it: +1 right, −1 left.
  int FacingSign() const { return isFacingRight() ? 1 : -1; }
  bool BattlePlaying() const;
  bool SeesTargetAhead();
  /// Picks the target and aim point from the colliders around; false when none is damageable.
  bool ChooseTarget();
  void WarnOnce(bool& flag, const char* what);

  /// A spent arrow of the archer's (switched off) made ready at `from`, or a new clone.
  SceneNode& ReleaseArrow(Vec2 from);

  Routine AutoCheckAndShoot();
  Routine CheckTarget();
  Routine ReloadingCo();
  Routine StunCo(float time);
  Routine DisableEnemy(float delay);

  float x1_ = 0.0f;
  float y1_ = 0.0f;
  bool isTargetRight_ = false;
  float lastShoot_ = 0.0f;
  bool isDead_ = false;
  Vec2 _direction{-1.0f, 0.0f};
  float velocityXSmoothing = 0.0f;
  bool isLoading_ = false;
  Vec2 autoShootPoint_;
  NodeRef target_;
  AngleSearchResult lastSearch_;
  int shotsFired_ = 0;
  std::vector<Collider2D*> overlapBuffer_;
  /// The arrows released so far (of the template `arrowsOf_`), in use or spent.
  std::vector<NodeRef> arrows_;
  const NodeTemplate* arrowsOf_ = nullptr;

  bool warnedNoHelper_ = false;
  bool warnedNoController_ = false;
  bool warnedNoFirePoint_ = false;
  bool warnedNoArrow_ = false;
  bool warnedGravity_ = false;
  bool warnedNoRecord_ = false;
};

}  // namespace rampart
