/*
 * Turns a pose of joint angles into joint positions, paints a side-view figure from them, and
 * builds the frame lists that animate it. Solve works down from the hips to the feet and up to the
 * neck, arms and head; Paint calls it once and hands the same joints to the limb painters and to
 * the look's hooks. The pose builders copy a stance and overwrite or shift some of its fields, so
 * a field they leave alone keeps the kind's own value. They hold no state and need no figure,
 * though DeathPoses takes the body's proportions.
 */
#include "content/art/humanoid_rig.h"

#include <algorithm>
#include <cmath>

#include "content/art/palette.h"

namespace rampart::art {

namespace {

constexpr float kFarShade = 0.78f;

Vec2 Rotated(Vec2 v, float degrees) {
  float r = degrees * kDeg2Rad;
  float c = std::cos(r), s = std::sin(r);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Two-bone reach: places the elbow and hand so the hand gets as close to `target` as the arm
// allows, with the elbow on the lower side of the line (arms hang, elbows drop).
void ReachArm(const HumanBody& b, Vec2 shoulder, Vec2 target, Vec2& elbow, Vec2& hand) {
  // The two bones and the shoulder-to-hand line form a triangle, and the law of cosines gives its
  // angle at the shoulder. Clamping the distance keeps that triangle solvable: with bones of 0.21
  // and 0.2 it stays between 0.0101 and 0.4099, so a target 0.6 away gets a nearly straight arm
  // pointing at it.
  Vec2 to = target - shoulder;
  float d = to.Length();
  float u = b.upperArm, f = b.foreArm;
  float dc = math::Clamp(d, std::fabs(u - f) + 1e-4f, u + f - 1e-4f);
  // A target on the shoulder itself has no direction, so +x stands in and the division by zero is
  // avoided.
  Vec2 dir = d > 1e-6f ? to / d : Vec2{1.0f, 0.0f};
  float cosA = math::Clamp((u * u + dc * dc - f * f) / (2.0f * u * dc), -1.0f, 1.0f);
  float a = std::acos(cosA) * kRad2Deg;
  Vec2 e1 = shoulder + Rotated(dir, a) * u;
  Vec2 e2 = shoulder + Rotated(dir, -a) * u;
  elbow = e1.y < e2.y ? e1 : e2;
  hand = elbow + (shoulder + dir * dc - elbow).Normalized() * f;
}

}  // namespace

Vec2 LimbDir(float degrees) {
  // Turning the downward vector counter-clockwise makes positive angles swing forward: 90 gives
  // (1, 0).
  return Rotated({0.0f, -1.0f}, degrees);
}

Vec2 AngleDir(float degrees) {
  return Rotated({1.0f, 0.0f}, degrees);
}

// The returned joints already include pose.offset but not rootRot, which Paint applies through the
// canvas. Limb angles are measured from the vertical, not from the torso, so leaning moves the
// shoulder without turning the arms.
HumanJoints Humanoid::Solve(const HumanPose& pose) const {
  const HumanBody& b = look_.body;
  HumanJoints j;
  // The knee angle is subtracted, so a positive one folds the shin backwards; elbows are added
  // below and fold the forearm forwards.
  Vec2 f1 = LimbDir(pose.thighF), f2 = LimbDir(pose.thighF - pose.kneeF);
  Vec2 b1 = LimbDir(pose.thighB), b2 = LimbDir(pose.thighB - pose.kneeB);
  // The hips sit as high as the lower leg allows: that foot touches the ground.
  float dropF = -(b.thigh * f1.y + b.shin * f2.y);
  // Each drop is the height of the hip above that leg's ankle, and the larger one belongs to the
  // supporting leg. With the default body and straight legs it is 0.26 + 0.25 = 0.51, and the
  // ankle height of about 0.052 puts the hip at 0.562. The offset is added afterwards, so a hop
  // lifts the feet as well.
  float dropB = -(b.thigh * b1.y + b.shin * b2.y);
  float ankleHeight = b.legRadius * 0.95f;
  j.hip = Vec2{0.0f, std::max(dropF, dropB) + ankleHeight} + pose.offset;
  j.kneeF = j.hip + f1 * b.thigh;
  j.ankleF = j.kneeF + f2 * b.shin;
  j.toeF = j.ankleF + Rotated({b.foot, 0.0f}, pose.footF);
  j.kneeB = j.hip + b1 * b.thigh;
  j.ankleB = j.kneeB + b2 * b.shin;
  j.toeB = j.ankleB + Rotated({b.foot, 0.0f}, pose.footB);

  // Lean is positive forwards, which is clockwise for a figure facing right, hence the sign
  // change.
  j.torsoAngle = -pose.lean;
  Vec2 up = Rotated({0.0f, 1.0f}, j.torsoAngle);
  j.neck = j.hip + up * b.torso;
  j.shoulder = j.neck - up * b.shoulderDrop;
  j.elbowF = j.shoulder + LimbDir(pose.shoulderF) * b.upperArm;
  j.handF = j.elbowF + LimbDir(pose.shoulderF + pose.elbowF) * b.foreArm;
  j.elbowB = j.shoulder + LimbDir(pose.shoulderB) * b.upperArm;
  j.handB = j.elbowB + LimbDir(pose.shoulderB + pose.elbowB) * b.foreArm;
  // This has to follow the near arm, because the grip point is measured from handF along the
  // weapon. It replaces the far elbow and hand computed just above.
  if (look_.backGrip != 0.0f) {
    Vec2 target = j.handF + AngleDir(pose.weapon) * look_.backGrip;
    ReachArm(b, j.shoulder, target, j.elbowB, j.handB);
  }
  // The head takes half of the torso's turn, so a leaning figure keeps its gaze closer to level,
  // while the head's centre follows the full turn.
  j.headAngle = j.torsoAngle * 0.5f + pose.headTilt;
  j.head = j.neck + Rotated(b.headOffset, j.torsoAngle);
  return j;
}

// Solves an upright pose with straight legs instead of adding up lengths, so it follows any change
// in Solve. The default body gives 0.562 + 0.36 + 0.14 + 0.15, about 1.21. What a head hook draws
// above the head radius is not counted.
float Humanoid::Height() const {
  HumanPose stand;
  stand.thighF = stand.thighB = 0;
  stand.kneeF = stand.kneeB = 0;
  stand.lean = 0;
  HumanJoints j = Solve(stand);
  return j.head.y + look_.body.headRadius;
}

void Humanoid::DrawHand(Canvas& c, Vec2 hand, bool far) const {
  Color skin = far ? Shade(look_.skin, kFarShade) : look_.skin;
  c.Circle(hand, look_.body.handRadius, Toon(skin, kThinLine + 0.4f, 0.4f, 2.0f));
}

void Humanoid::DrawArm(Canvas& c, Vec2 shoulder, Vec2 elbow, Vec2 hand, bool far,
                       bool withHand) const {
  const HumanBody& b = look_.body;
  float k = far ? kFarShade : 1.0f;
  Color skin = Shade(look_.skin, k);
  Color sleeve = Shade(look_.top, k);
  float r0 = b.armRadius * 1.15f, r1 = b.armRadius, r2 = b.armRadius * 0.85f;
  // Long sleeves win when both flags are set.
  if (look_.longSleeves) {
    c.Limb(shoulder, elbow, hand, r0, r1, r2, Toon(sleeve));
  } else if (look_.sleeves) {
    // The bare arm goes down first and slightly thinner, so that the sleeve over three quarters of
    // the upper arm covers it.
    c.Limb(shoulder, elbow, hand, r0 * 0.92f, r1 * 0.92f, r2, Toon(skin));
    Vec2 mid = shoulder + (elbow - shoulder) * 0.75f;
    c.Capsule(shoulder, mid, r0 * 1.05f, r1 * 1.05f, Toon(sleeve));
  } else {
    c.Limb(shoulder, elbow, hand, r0, r1, r2, Toon(skin));
  }
  if (withHand) DrawHand(c, hand, far);
}

void Humanoid::DrawLeg(Canvas& c, Vec2 hip, Vec2 knee, Vec2 ankle, Vec2 toe, bool far) const {
  const HumanBody& b = look_.body;
  float k = far ? kFarShade : 1.0f;
  Color pants = Shade(look_.bottom, k);
  Color shoes = Shade(look_.shoes, k);
  float r0 = b.legRadius * 1.2f, r1 = b.legRadius, r2 = b.legRadius * 0.85f;
  if (look_.bootsHigh) {
    c.Capsule(hip, knee, r0, r1, Toon(pants));
    // The boot starts 15% down the shin and is a little wider than the trouser leg, which leaves
    // the knee in the trouser colour.
    c.Capsule(knee + (ankle - knee) * 0.15f, ankle, r1 * 1.08f, r2 * 1.05f, Toon(shoes));
  } else {
    c.Limb(hip, knee, ankle, r0, r1, r2, Toon(pants));
  }
  // The foot: a rounded wedge from the heel to the toe, its sole flat on the ground.
  Vec2 dir = (toe - ankle).Normalized();
  Vec2 heel = ankle - dir * (b.legRadius * 0.5f);
  c.Capsule(heel, toe, b.legRadius * 0.85f, b.legRadius * 0.62f, Toon(shoes, kLineWidth, 0.4f));
}

// Layers go from far to near, and the order decides what covers what: the backHand hook paints
// over the far hand, while frontItem comes before the near arm so that the fingers close over the
// item. Hooks run inside the turned transform and can use the joints as they are. Each is tested
// first because calling an empty std::function throws.
void Humanoid::Paint(Canvas& c, const HumanPose& pose) const {
  HumanJoints j = Solve(pose);
  const HumanBody& b = look_.body;
  c.Push();
  if (pose.rootRot != 0.0f) {
    // Moving the pivot to the origin, turning and moving back leaves the pivot point fixed on the
    // ground.
    c.Translate(pose.rootPivot);
    c.Rotate(pose.rootRot);
    c.Translate(-pose.rootPivot);
  }
  if (look_.back) look_.back(c, *this, j, pose);
  DrawArm(c, j.shoulder, j.elbowB, j.handB, true, true);
  if (look_.backHand) look_.backHand(c, *this, j, pose);
  if (look_.legs) {
    look_.legs(c, *this, j, pose);
  } else {
    DrawLeg(c, j.hip, j.kneeB, j.ankleB, j.toeB, true);
  }
  if (look_.torso) {
    look_.torso(c, *this, j, pose);
  } else {
    // Seat of the trousers, then the body as a bean from the waist to the chest.
    c.Circle(j.hip, b.waistRadius * 1.02f, Toon(look_.bottom));
    c.Capsule(j.hip, j.neck, b.waistRadius, b.chestRadius, Toon(look_.top, kLineWidth, 0.6f));
  }
  if (look_.torsoDetail) look_.torsoDetail(c, *this, j, pose);
  // A legs hook has already drawn both legs beneath the torso; the plain near leg is held back
  // until here so that it overlaps the body.
  if (!look_.legs) DrawLeg(c, j.hip, j.kneeF, j.ankleF, j.toeF, false);
  if (look_.head) {
    look_.head(c, *this, j, pose);
  } else {
    c.Circle(j.head, b.headRadius, Toon(look_.skin));
  }
  if (look_.frontItem) look_.frontItem(c, *this, j, pose);
  DrawArm(c, j.shoulder, j.elbowF, j.handF, false, true);
  if (look_.overlay) look_.overlay(c, *this, j, pose);
  c.Pop();
}

// --- Pose sets ---------------------------------------------------------------------------

std::vector<HumanPose> IdlePoses(const HumanPose& stance) {
  HumanPose a = stance;
  HumanPose b = stance;
  b.offset.y -= 0.014f;
  b.kneeF += 5;
  b.kneeB += 5;
  b.thighF += 2;
  b.thighB -= 1;
  b.shoulderF += 3;
  b.shoulderB -= 3;
  b.headTilt -= 3;
  b.lean += 1.5f;
  b.weapon -= 3;
  return {a, b};
}

std::vector<HumanPose> WalkPoses(const HumanPose& stance, float stride, float armSwing,
                                 bool swingFrontArm) {
  std::vector<HumanPose> out;
  for (int i = 0; i < 6; ++i) {
    // Six phases 60 degrees apart; a seventh would equal the first, so the cycle loops without a
    // repeated frame.
    float p = 2.0f * kPi * static_cast<float>(i) / 6.0f;
    float s = std::sin(p), c = std::cos(p);
    HumanPose q = stance;
    // Thigh angles replace those of the stance. The cosine is the rate of change of the sine, so
    // it is positive just while the front thigh moves forward: at i = 0 the front knee bends 46
    // degrees and the back one 6, and at i = 3 they trade places.
    q.thighF = stride * s;
    q.thighB = -stride * s;
    // The leg that swings forward lifts its knee and points its toe down.
    q.kneeF = 6 + 40 * std::max(0.0f, c);
    q.kneeB = 6 + 40 * std::max(0.0f, -c);
    q.footF = -18 * std::max(0.0f, c);
    q.footB = -18 * std::max(0.0f, -c);
    q.lean = stance.lean + 4;
    q.headTilt = stance.headTilt + 2 * std::cos(2 * p);
    // Each arm swings against the leg on its own side.
    if (swingFrontArm) q.shoulderF = stance.shoulderF - armSwing * s;
    q.shoulderB = stance.shoulderB + armSwing * s;
    q.weapon = stance.weapon - (swingFrontArm ? armSwing * 0.4f * s : 0.0f);
    out.push_back(q);
  }
  return out;
}

std::vector<HumanPose> HitPoses(const HumanPose& stance) {
  HumanPose a = stance;
  a.lean = stance.lean - 16;
  a.headTilt = stance.headTilt + 14;
  a.offset.x -= 0.06f;
  a.shoulderF += 25;
  a.shoulderB += 40;
  a.elbowB += 20;
  a.thighF += 12;
  a.kneeB += 10;
  a.face = 2;
  a.flash = 0.6f;
  a.weapon += 20;
  HumanPose b = stance;
  b.lean = stance.lean - 7;
  b.headTilt = stance.headTilt + 5;
  b.offset.x -= 0.03f;
  b.shoulderB += 15;
  b.face = 2;
  b.flash = 0.12f;
  b.weapon += 8;
  return {a, b};
}

std::vector<HumanPose> DeathPoses(const HumanPose& stance, const HumanBody& body) {
  std::vector<HumanPose> out;
  const float rot[5] = {10, 34, 62, 86, 90};
  const float lift[5] = {0, 0, 0.02f, 0.05f, 0};
  for (int i = 0; i < 5; ++i) {
    HumanPose q = stance;
    float t = static_cast<float>(i) / 4.0f;
    // The pivot lies on the ground just behind the figure, at x = -0.121 for the default waist.
    // Positive turns are counter-clockwise, so the figure topples onto its back and ends flat at
    // 90 degrees.
    q.rootPivot = {-body.waistRadius * 1.1f, 0.0f};
    q.rootRot = rot[i];
    q.offset.y += lift[i];
    q.lean = stance.lean * (1 - t) - 10 * (1 - t);
    q.headTilt = 14 * (1 - t) - 6 * t;
    q.thighF = 20 + 15 * t;
    q.kneeF = 30 * (1 - t) + 12;
    q.thighB = 5;
    q.kneeB = 20 * (1 - t) + 8;
    // The sine lifts the arm in mid-fall and is zero at both ends: 50, then 140 halfway, then 90,
    // which points straight up once the body lies flat.
    q.shoulderF = 50 + 70 * std::sin(t * kPi) + 40 * t;
    q.elbowF = 20;
    q.shoulderB = 70 + 60 * std::sin(t * kPi);
    q.elbowB = 15;
    q.weapon = stance.weapon + 40 * t;
    q.face = i < 2 ? 2 : 3;
    q.flash = i == 0 ? 0.35f : 0.0f;
    out.push_back(q);
  }
  return out;
}

std::vector<HumanPose> SwingPoses(const HumanPose& s) {
  HumanPose f[5] = {s, s, s, s, s};
  // Frames 0 and 1 wind up, 2 strikes, 3 follows through and 4 recovers. A shoulder angle of 180
  // is straight up, so 195 carries the arm behind the head.
  const float shoulder[5] = {150, 195, 100, 60, 40};
  const float elbow[5] = {40, 30, 5, 5, 20};
  const float weapon[5] = {120, 165, 10, -40, 40};
  const float lean[5] = {-5, -10, 14, 18, 6};
  for (int i = 0; i < 5; ++i) {
    f[i].shoulderF = shoulder[i];
    f[i].elbowF = elbow[i];
    f[i].weapon = weapon[i];
    f[i].lean = lean[i];
    f[i].face = 1;
  }
  f[0].shoulderB = -20;
  f[1].shoulderB = -35;
  f[1].thighF = 18;
  f[1].kneeF = 14;
  f[2].thighF = 28;
  f[2].kneeF = 16;
  f[2].thighB = -22;
  f[2].shoulderB = 20;
  f[2].action = 1.0f;
  f[3].thighF = 26;
  f[3].kneeF = 18;
  f[3].thighB = -20;
  f[3].shoulderB = 30;
  f[3].action = 0.4f;
  f[4].thighF = 14;
  // A pair of pointers selects the vector's range constructor, so the number added must match the
  // array's size.
  return {f, f + 5};
}

std::vector<HumanPose> ThrustPoses(const HumanPose& s) {
  HumanPose f[5] = {s, s, s, s, s};
  const float shF[5] = {40, 55, 88, 82, 60};
  const float elF[5] = {65, 45, 4, 10, 35};
  const float shB[5] = {15, 30, 72, 66, 40};
  const float elB[5] = {85, 70, 25, 30, 60};
  const float lean[5] = {-6, 0, 16, 12, 4};
  // The body rocks back 0.04 before lunging 0.08 forward on the strike, where the weapon comes
  // level.
  const float dx[5] = {-0.04f, 0, 0.08f, 0.06f, 0.01f};
  for (int i = 0; i < 5; ++i) {
    f[i].shoulderF = shF[i];
    f[i].elbowF = elF[i];
    f[i].shoulderB = shB[i];
    f[i].elbowB = elB[i];
    f[i].lean = lean[i];
    f[i].offset.x += dx[i];
    f[i].weapon = i == 2 ? 0.0f : 6.0f;
    f[i].face = 1;
  }
  f[2].thighF = 32;
  f[2].kneeF = 12;
  f[2].thighB = -24;
  f[2].action = 1.0f;
  f[3].thighF = 28;
  f[3].thighB = -20;
  f[3].action = 0.3f;
  return {f, f + 5};
}

std::vector<HumanPose> BowPoses(const HumanPose& s) {
  HumanPose f[5] = {s, s, s, s, s};
  const float shB[5] = {75, 88, 90, 90, 80};
  const float elB[5] = {10, 2, 0, 0, 10};
  // The far arm holds the bow out straight while the near one draws. At full draw the near forearm
  // points at 94 + 165 = 259 degrees, almost straight back, which brings the hand close to the
  // shoulder.
  const float shF[5] = {70, 90, 94, 72, 60};
  const float elF[5] = {40, 90, 165, 125, 60};
  const float draw[5] = {0.15f, 0.5f, 1.0f, -1.0f, 0.0f};
  for (int i = 0; i < 5; ++i) {
    f[i].shoulderB = shB[i];
    f[i].elbowB = elB[i];
    f[i].shoulderF = shF[i];
    f[i].elbowF = elF[i];
    f[i].action = draw[i];
    f[i].weapon = 90.0f;
    f[i].lean = i == 3 ? -3.0f : 0.0f;
  }
  f[2].face = 1;
  f[2].headTilt = 2;
  return {f, f + 5};
}

std::vector<HumanPose> GunPoses(const HumanPose& s) {
  HumanPose f[4] = {s, s, s, s};
  // The flash peaks in frame 1 and the recoil one frame later, when the muzzle, lean and backward
  // shift reach their extremes.
  const float weapon[4] = {2, 6, 14, 5};
  const float lean[4] = {4, 2, -6, 0};
  const float dx[4] = {0, -0.02f, -0.05f, -0.01f};
  const float flashAmount[4] = {0, 1, 0.45f, 0.15f};
  for (int i = 0; i < 4; ++i) {
    f[i].weapon = weapon[i];
    f[i].lean = lean[i];
    f[i].offset.x += dx[i];
    f[i].action = flashAmount[i];
    f[i].face = 1;
    // Raising the muzzle lifts the supporting arm with it.
    f[i].shoulderB = s.shoulderB + weapon[i] * 0.8f;
    f[i].shoulderF = s.shoulderF + weapon[i] * 0.5f;
  }
  f[2].headTilt = 6;
  return {f, f + 4};
}

std::vector<HumanPose> ThrowPoses(const HumanPose& s) {
  HumanPose f[5] = {s, s, s, s, s};
  const float shF[5] = {30, 200, 130, 80, 40};
  const float elF[5] = {60, 35, 10, 5, 30};
  const float lean[5] = {0, -12, 10, 16, 6};
  const float shB[5] = {-10, 40, 10, -20, -10};
  for (int i = 0; i < 5; ++i) {
    f[i].shoulderF = shF[i];
    f[i].elbowF = elF[i];
    f[i].lean = lean[i];
    f[i].shoulderB = shB[i];
    // The hand is empty from frame 3 on, as the arm comes down from 130 to 80 degrees.
    f[i].holding = i < 3;
    f[i].face = 1;
  }
  f[1].thighF = 20;
  f[1].kneeF = 12;
  f[2].thighF = 26;
  f[2].thighB = -18;
  f[3].thighF = 24;
  f[3].thighB = -18;
  return {f, f + 5};
}

std::vector<HumanPose> CastPoses(const HumanPose& s) {
  HumanPose f[5] = {s, s, s, s, s};
  const float shF[5] = {30, 100, 150, 160, 60};
  const float elF[5] = {40, 30, 20, 12, 30};
  const float shB[5] = {-10, 40, 120, 130, 20};
  const float glow[5] = {0.0f, 0.3f, 0.8f, 1.0f, 0.4f};
  // The staff stays within 10 degrees of upright while the arms rise, and the glow peaks in frame
  // 3.
  const float weapon[5] = {95, 100, 95, 90, 92};
  for (int i = 0; i < 5; ++i) {
    f[i].shoulderF = shF[i];
    f[i].elbowF = elF[i];
    f[i].shoulderB = shB[i];
    f[i].action = glow[i];
    f[i].weapon = weapon[i];
    f[i].headTilt = i >= 1 && i <= 3 ? 8.0f : 0.0f;
    f[i].face = i >= 2 ? 1 : 0;
  }
  return {f, f + 5};
}

std::vector<HumanPose> SmashPoses(const HumanPose& s) {
  HumanPose f[6] = {s, s, s, s, s, s};
  const float shF[6] = {40, 140, 190, 95, 85, 50};
  const float elF[6] = {50, 40, 30, 0, 0, 30};
  const float weapon[6] = {60, 130, 170, -20, -30, 40};
  const float lean[6] = {0, -6, -12, 20, 22, 8};
  for (int i = 0; i < 6; ++i) {
    f[i].shoulderF = shF[i];
    f[i].elbowF = elF[i];
    // The far arm trails the near one by 12 degrees at the shoulder and bends 5 more at the elbow,
    // keeping the two hands close together on the weapon. With a backGrip set, Solve overrides
    // these two angles.
    f[i].shoulderB = shF[i] - 12;
    f[i].elbowB = elF[i] + 5;
    f[i].weapon = weapon[i];
    f[i].lean = lean[i];
    f[i].face = 1;
  }
  f[3].thighF = 26;
  f[3].kneeF = 20;
  f[3].thighB = -18;
  f[3].kneeB = 14;
  f[3].action = 1.0f;
  f[4].thighF = 26;
  f[4].kneeF = 22;
  f[4].thighB = -18;
  f[4].action = 0.6f;
  return {f, f + 6};
}

}  // namespace rampart::art
