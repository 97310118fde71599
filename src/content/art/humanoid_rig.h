// A two-legged cartoon figure seen from the side, facing right: body proportions, a pose of
// joint angles, the joint positions that follow, and the painting of the figure with hooks for
// each kind's head, clothes and gear. Units are world units with y up and the origin on the
// ground between the feet; the hips are lowered automatically until the lower foot stands on
// the ground, so any leg angles keep the figure grounded.
#pragma once

#include <functional>
#include <vector>

#include "content/art/painter.h"

namespace rampart::art {

struct HumanBody {
  float thigh = 0.26f;
  float shin = 0.25f;
  float foot = 0.13f;
  float torso = 0.36f;  // hip to neck
  float waistRadius = 0.11f;
  float chestRadius = 0.13f;
  float headRadius = 0.15f;
  Vec2 headOffset{0.02f, 0.14f};  // from the neck, in the torso's frame
  float upperArm = 0.21f;
  float foreArm = 0.2f;
  float legRadius = 0.055f;
  float armRadius = 0.045f;
  float handRadius = 0.05f;
  float shoulderDrop = 0.06f;  // shoulder below the neck along the torso
};

/// Angles in degrees. Limbs: 0 hangs straight down, positive swings forward (towards +x).
/// The torso: 0 upright, positive leans forward.
struct HumanPose {
  Vec2 offset;        // extra shift of the whole figure (hops, recoil)
  float rootRot = 0;  // whole-figure turn about `rootPivot`, counter-clockwise (falls back)
  Vec2 rootPivot;     // usually the heel of a falling figure
  float lean = 0;
  float headTilt = 0;  // positive looks up
  float thighF = 8, kneeF = 6, thighB = -8, kneeB = 6;
  float footF = 0, footB = 0;  // toe lift
  float shoulderF = 10, elbowF = 20, shoulderB = -10, elbowB = 15;
  float weapon = 80;    // direction of the held weapon, counter-clockwise from +x
  float action = 0;     // kind-specific 0 … 1: bow draw, muzzle flash, glow, swing blur
  float flash = 0;      // white hit flash
  int face = 0;         // 0 calm, 1 fierce, 2 hurt, 3 dead
  bool holding = true;  // something in the front hand (a thrown grenade leaves it)
};

struct HumanJoints {
  Vec2 hip, kneeF, ankleF, toeF, kneeB, ankleB, toeB;
  Vec2 neck, shoulder, elbowF, handF, elbowB, handB, head;
  float torsoAngle = 0;  // counter-clockwise from up
  float headAngle = 0;
};

class Humanoid;
/// A painting hook: draws one layer of a kind's look.
using HumanHook =
    std::function<void(Canvas&, const Humanoid&, const HumanJoints&, const HumanPose&)>;

struct HumanLook {
  HumanBody body;
  Color skin = Color::Hex(0xf0c090);
  Color top = Color::Hex(0x4060a0);     // torso and upper sleeves
  Color bottom = Color::Hex(0x604030);  // trousers
  Color shoes = Color::Hex(0x3a2a20);
  bool sleeves = true;  // upper arms in the top colour, forearms bare
  bool longSleeves = false;
  bool bootsHigh = false;  // shins in the shoe colour
  /// When not 0 the far hand grips the held weapon this far along it from the near hand
  /// (negative: behind it), found by bending the far arm; its pose angles are then ignored.
  float backGrip = 0.0f;
  HumanHook back;         // behind everything: quiver, cape, wings, tail
  HumanHook backHand;     // in the far hand (bow, shield), after the far arm
  HumanHook torso;        // replaces the plain torso when set
  HumanHook torsoDetail;  // over the torso: belts, armour, ribs
  HumanHook head;         // the head (the default is a plain round head)
  HumanHook frontItem;    // in the near hand, under the fingers
  HumanHook overlay;      // over everything: muzzle flash, bowstring, sparks
  HumanHook legs;         // replaces the plain limbs when set (skeleton bones)
};

class Humanoid {
 public:
  explicit Humanoid(HumanLook look) : look_(std::move(look)) {}

  const HumanLook& Look() const { return look_; }
  const HumanBody& Body() const { return look_.body; }
  /// Joint positions of a pose, before the whole-figure turn and offset.
  HumanJoints Solve(const HumanPose& pose) const;
  /// Paints the figure at the canvas's current transform (world space, origin at the feet).
  void Paint(Canvas& canvas, const HumanPose& pose) const;
  /// The standing height to the top of the head.
  float Height() const;

  /// The standard limb paints (near side bright, far side darker).
  void DrawArm(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, bool far, bool withHand) const;
  void DrawLeg(Canvas& c, Vec2 hip, Vec2 knee, Vec2 ankle, Vec2 toe, bool far) const;
  void DrawHand(Canvas& c, Vec2 hand, bool far) const;

 private:
  HumanLook look_;
};

/// Unit vector of a limb angle (0 = down, positive forward).
Vec2 LimbDir(float degrees);
/// Unit vector at `degrees` counter-clockwise from +x.
Vec2 AngleDir(float degrees);

/// Pose sets shared by every two-legged kind. `stance` is the kind's own resting pose.
std::vector<HumanPose> IdlePoses(const HumanPose& stance);
std::vector<HumanPose> WalkPoses(const HumanPose& stance, float stride, float armSwing,
                                 bool swingFrontArm);
std::vector<HumanPose> HitPoses(const HumanPose& stance);
std::vector<HumanPose> DeathPoses(const HumanPose& stance, const HumanBody& body);
/// Overhead blow with a one-handed weapon (sword, axe, club), five frames.
std::vector<HumanPose> SwingPoses(const HumanPose& stance);
/// Spear thrust, five frames.
std::vector<HumanPose> ThrustPoses(const HumanPose& stance);
/// Bow draw and release, five frames (action = draw amount; -1 marks the release frame).
std::vector<HumanPose> BowPoses(const HumanPose& stance);
/// Aimed gun shot with recoil, four frames (action = muzzle flash).
std::vector<HumanPose> GunPoses(const HumanPose& stance);
/// Over-arm throw, five frames (holding cleared once the grenade has left the hand).
std::vector<HumanPose> ThrowPoses(const HumanPose& stance);
/// Staff raised to call up minions, five frames (action = glow).
std::vector<HumanPose> CastPoses(const HumanPose& stance);
/// Two-handed overhead smash into the ground, six frames.
std::vector<HumanPose> SmashPoses(const HumanPose& stance);

}  // namespace rampart::art
