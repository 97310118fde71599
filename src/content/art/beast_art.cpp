/*
 * Paints the wolf's animations by turning lists of poses into finished frames. The pose builders
 * fill WolfPose values, Solve turns one pose into joint positions with the ground at height zero,
 * and PaintWolfFigure draws those joints from the far side to the near side. PaintWolf runs this
 * chain pose by pose on a shared frame collector and closes a sequence after its last pose.
 * Nothing is carried from one pose to the next.
 */
#include "content/art/beast_art.h"

#include <algorithm>
#include <cmath>

#include "content/art/gear_art.h"
#include "content/art/humanoid_rig.h"
#include "content/art/palette.h"

namespace rampart::art {

namespace {

constexpr Color kFur = Color::Hex(0x7f8894);
constexpr Color kFurDark = Color::Hex(0x525a66);
constexpr Color kFurLight = Color::Hex(0xcfd3d8);
constexpr float kUpperLeg = 0.2f;
constexpr float kLowerLeg = 0.2f;
constexpr float kPaw = 0.045f;

// Angles as for the two-legged rig: 0 hangs down, positive swings forward.
struct Leg {
  // Both angles are measured from straight down, not from each other: turning upper moves the knee
  // but leaves the direction of the lower part alone. Body pitch does not turn them either.
  float upper = 0;
  float lower = 0;
};

struct WolfPose {
  // Added after the paws have been placed, so a positive y lifts the whole wolf, paws included,
  // and x slides it away from the pivot.
  Vec2 offset;
  float bodyHeight = 0;  // 0: stand on the lowest paw
  float pitch = 0;       // body tilt, positive nose up
  Leg frontNear{4, -6}, frontFar{-4, -10}, backNear{22, -22}, backFar{16, -26};
  float neck = 25;   // neck direction above the horizontal
  float jaw = 0;     // 0 shut … 1 wide open
  float tail = 200;  // direction of the tail from its root
  float ears = 0;    // 0 up, 1 laid back
  int face = kFaceFierce;
  float flash = 0;
};

Vec2 Rot(Vec2 v, float degrees) {
  float r = degrees * kDeg2Rad;
  return {std::cos(r) * v.x - std::sin(r) * v.y, std::sin(r) * v.x + std::cos(r) * v.y};
}

struct WolfJoints {
  Vec2 center, shoulder, hip;
  Vec2 kneeFN, pawFN, kneeFF, pawFF, kneeBN, pawBN, kneeBF, pawBF;
  Vec2 neckBase, head;
  float headAngle = 0;
};

// Works around a body centre at the origin first, then moves everything up so the lowest paw rests
// at kPaw. With a level body and a front leg hanging straight, that paw is at -0.4 and the lift
// becomes 0.045 + 0.4 = 0.445. Folding the legs therefore lowers the body by itself; a positive
// bodyHeight replaces this rule.
WolfJoints Solve(const WolfPose& p) {
  WolfJoints j;
  j.shoulder = Rot({0.27f, 0.0f}, p.pitch);
  j.hip = Rot({-0.28f, 0.02f}, p.pitch);
  auto leg = [](Vec2 root, Leg l, Vec2& knee, Vec2& paw) {
    knee = root + LimbDir(l.upper) * kUpperLeg;
    paw = knee + LimbDir(l.lower) * kLowerLeg;
  };
  leg(j.shoulder, p.frontNear, j.kneeFN, j.pawFN);
  leg(j.shoulder, p.frontFar, j.kneeFF, j.pawFF);
  leg(j.hip, p.backNear, j.kneeBN, j.pawBN);
  leg(j.hip, p.backFar, j.kneeBF, j.pawBF);
  float lowest = std::min({j.pawFN.y, j.pawFF.y, j.pawBN.y, j.pawBF.y});
  float lift = p.bodyHeight > 0.0f ? p.bodyHeight : kPaw - lowest;
  Vec2 shift = Vec2{0.0f, lift} + p.offset;
  for (Vec2* v : {&j.shoulder, &j.hip, &j.kneeFN, &j.pawFN, &j.kneeFF, &j.pawFF, &j.kneeBN,
                  &j.pawBN, &j.kneeBF, &j.pawBF}) {
    *v += shift;
  }
  // The centre was the origin, so after the move it equals the shift. Neck and head are built from
  // it and must not be shifted again.
  j.center = shift;
  j.neckBase = j.center + Rot({0.3f, 0.12f}, p.pitch);
  j.headAngle = p.neck * 0.35f - 8.0f + p.pitch;
  j.head =
      j.neckBase + Rot({std::cos(p.neck * kDeg2Rad), std::sin(p.neck * kDeg2Rad)}, p.pitch) * 0.2f;
  return j;
}

void DrawLeg(Canvas& c, Vec2 root, Vec2 knee, Vec2 paw, bool far, bool hind) {
  Color fur = far ? Shade(kFur, 0.72f) : kFur;
  float r0 = hind ? 0.085f : 0.06f;
  c.Limb(root, knee, paw, r0, 0.04f, 0.032f, Toon(fur, kLineWidth, 0.5f, 2.5f));
  c.Ellipse(paw + Vec2{0.025f, -0.005f}, {0.05f, 0.032f}, 0.0f,
            Toon(far ? Shade(kFurDark, 0.8f) : kFurDark, kLineWidth, 0.4f, 0.0f));
}

void DrawHead(Canvas& c, const WolfJoints& j, const WolfPose& p) {
  ScopedFrame f(c, j.head, j.headAngle);
  // Ears, laid back when hurt.
  for (float x : {-0.06f, 0.01f}) {
    float back = p.ears * 40.0f;
    Vec2 base{x, 0.07f};
    Vec2 tip = base + Rot({0.02f, 0.13f}, back + (x < 0 ? 12.0f : 0.0f));
    Vec2 ear[] = {base + Vec2{-0.04f, 0}, base + Vec2{0.04f, 0}, tip};
    c.Polygon(ear, Toon(x < 0 ? Shade(kFurDark, 0.8f) : kFurDark, kLineWidth, 0.4f, 0.0f), 0.005f);
  }
  // Lower jaw swings open about its hinge under the eye.
  float open = p.jaw * 32.0f;
  {
    // The frame turns clockwise, so the front of the jaw drops: jaw 1 opens it 32 degrees. What is
    // drawn inside swings with it, and the skull drawn later covers the hinge.
    ScopedFrame jawFrame(c, {0.02f, -0.03f}, -open);
    if (p.jaw > 0.05f) {
      Vec2 mouth[] = {{0.0f, 0.0f}, {0.22f, -0.01f}, {0.2f, -0.045f}, {0.0f, -0.05f}};
      c.Polygon(mouth, Flat(Color::Hex(0x5a1520)));
      for (int i = 0; i < 3; ++i) {
        float x = 0.08f + 0.05f * i;
        Vec2 tooth[] = {{x - 0.012f, -0.005f}, {x + 0.012f, -0.005f}, {x, 0.025f}};
        c.Polygon(tooth, Flat(Color::Hex(0xf6f1e0)));
      }
    }
    c.RoundRect({0.11f, -0.04f}, {0.11f, 0.022f}, 0.02f, 0.0f,
                Toon(kFurLight, kLineWidth, 0.4f, 0.0f));
    if (p.face == kFaceDead) {
      c.Ellipse({0.16f, -0.075f}, {0.03f, 0.035f}, 0.0f, Toon(Color::Hex(0xe07080), kThinLine));
    }
  }
  if (p.jaw > 0.05f) {
    for (int i = 0; i < 3; ++i) {
      float x = 0.1f + 0.05f * i;
      Vec2 tooth[] = {{x - 0.012f, -0.03f}, {x + 0.012f, -0.03f}, {x, -0.06f}};
      c.Polygon(tooth, Toon(Color::Hex(0xf6f1e0), 1.0f, 0.2f, 0.0f));
    }
  }
  BlobPart head[] = {{{-0.01f, 0.01f}, {0.12f, 0.095f}, 0},
                     {{0.14f, -0.015f}, {0.12f, 0.05f}, -4},
                     {{-0.07f, -0.05f}, {0.07f, 0.06f}, 0}};
  c.Blob(head, 0.04f, Toon(kFur, kLineWidth, 0.6f, kCel));
  c.Ellipse({0.09f, -0.045f}, {0.12f, 0.025f}, -3.0f, Flat(kFurLight, 0.9f));
  c.Ellipse({0.255f, -0.005f}, {0.032f, 0.026f}, 0.0f,
            Toon(Color::Hex(0x1c1a20), kThinLine, 0.6f, 0.0f));
  DrawEye(c, {0.05f, 0.035f}, 0.032f, p.face, Color::Hex(0xf0b020), true, kFurDark);
}

void PaintWolfFigure(Canvas& c, const WolfPose& p) {
  WolfJoints j = Solve(p);
  // Later shapes cover earlier ones, so the far legs come first and the near legs and head last.
  // The joints from Solve are already in their final positions, so the legs stay outside the
  // pitched frame used for the body.
  DrawLeg(c, j.hip, j.kneeBF, j.pawBF, true, true);
  DrawLeg(c, j.shoulder, j.kneeFF, j.pawFF, true, false);
  // Bushy tail from the rump.
  Vec2 root = j.center + Rot({-0.4f, 0.08f}, p.pitch);
  Vec2 dir{std::cos(p.tail * kDeg2Rad), std::sin(p.tail * kDeg2Rad)};
  BlobPart tail[] = {{root + dir * 0.12f, {0.13f, 0.055f}, p.tail},
                     {root + dir * 0.26f, {0.1f, 0.06f}, p.tail + 8.0f}};
  c.Blob(tail, 0.05f, Toon(kFur, kLineWidth, 0.5f, 2.5f));
  c.Ellipse(root + dir * 0.33f, {0.05f, 0.04f}, p.tail, Flat(kFurLight, 0.9f));
  {
    ScopedFrame f(c, j.center, p.pitch);
    BlobPart body[] = {{{0.2f, 0.02f}, {0.22f, 0.17f}, 10},
                       {{-0.2f, 0.0f}, {0.24f, 0.14f}, -5},
                       {{0.34f, 0.1f}, {0.12f, 0.12f}, 30}};
    c.Blob(body, 0.1f, Toon(kFur, kLineWidth, 0.6f, kCel));
    c.Ellipse({0.0f, -0.09f}, {0.3f, 0.05f}, 0.0f, Flat(kFurLight, 0.55f));
    BlobPart saddle[] = {{{-0.05f, 0.11f}, {0.28f, 0.045f}, 0}};
    c.Blob(saddle, 0.02f, Paint::Solid(kFurDark).WithBlend(Blend::Atop).WithOpacity(0.8f));
    // Chest ruff.
    Vec2 ruff[] = {{0.3f, 0.1f},  {0.44f, -0.02f}, {0.38f, -0.04f}, {0.4f, -0.12f},
                   {0.3f, -0.1f}, {0.28f, -0.16f}, {0.2f, -0.08f}};
    c.Polygon(ruff, Toon(kFurLight, kThinLine + 0.4f, 0.4f, 0.0f));
  }
  DrawLeg(c, j.hip, j.kneeBN, j.pawBN, false, true);
  DrawLeg(c, j.shoulder, j.kneeFN, j.pawFN, false, false);
  DrawHead(c, j, p);
}

std::vector<WolfPose> Idle() {
  WolfPose a;
  WolfPose b = a;
  b.offset.y = -0.01f;
  b.tail = 210;
  b.neck = 22;
  return {a, b};
}

std::vector<WolfPose> Trot() {
  std::vector<WolfPose> out;
  for (int i = 0; i < 6; ++i) {
    // Dividing by 6 rather than 5 keeps the last frame from repeating the first when the trot
    // loops.
    float ph = 2.0f * kPi * i / 6.0f;
    // A leg folds while it swings forward. Frame 0 has s = 0 and co = 1: front near is {0, -50}
    // and back far {18, 18}, both lifted, while the other pair stays at {0, 0} and {18, -22}.
    // Frame 3 swaps the pairs.
    float s = std::sin(ph), co = std::cos(ph);
    WolfPose p;
    // Diagonal pairs move together; a swinging leg folds its lower part.
    p.frontNear = {30 * s, 30 * s - 50 * std::max(0.0f, co)};
    p.backFar = {18 + 28 * s, -22 + 28 * s + 40 * std::max(0.0f, co)};
    p.frontFar = {-30 * s, -30 * s - 50 * std::max(0.0f, -co)};
    p.backNear = {18 - 28 * s, -22 - 28 * s + 40 * std::max(0.0f, -co)};
    p.offset.y = 0.025f * std::fabs(std::cos(ph));
    p.pitch = 3.0f * std::sin(2 * ph);
    p.neck = 18;
    p.tail = 190 + 8 * s;
    p.jaw = 0.25f;
    out.push_back(p);
  }
  return out;
}

std::vector<WolfPose> Lunge() {
  WolfPose f[5];
  // Key poses: crouch, leap, bite at full reach, jaws shut, recovery. The crouch needs no offset,
  // because the folded legs make Solve set the body lower. Fields left unset keep the standing
  // values, which is how the last two frames get their hind legs back under the body.
  f[0].pitch = -6, f[0].frontNear = {-10, -40}, f[0].frontFar = {-14, -44};
  f[0].backNear = {40, -50}, f[0].backFar = {36, -54}, f[0].neck = 5, f[0].jaw = 0.2f;
  f[1].pitch = 10, f[1].offset = {0.08f, 0.12f}, f[1].frontNear = {70, 20};
  f[1].frontFar = {60, 10}, f[1].backNear = {-30, -60}, f[1].backFar = {-36, -64};
  f[1].neck = 15, f[1].jaw = 0.8f, f[1].tail = 175;
  f[2].pitch = 2, f[2].offset = {0.22f, 0.04f}, f[2].frontNear = {55, 30};
  f[2].frontFar = {45, 20}, f[2].backNear = {-20, -40}, f[2].backFar = {-26, -44};
  f[2].neck = 0, f[2].jaw = 1.0f, f[2].tail = 180;
  f[3].pitch = -4, f[3].offset = {0.2f, 0.0f}, f[3].frontNear = {20, -10};
  f[3].frontFar = {12, -16}, f[3].neck = -10, f[3].jaw = 0.0f;
  f[4].offset = {0.06f, 0.0f}, f[4].neck = 15, f[4].jaw = 0.3f;
  return {f, f + 5};
}

std::vector<WolfPose> Hurt() {
  WolfPose a;
  a.offset.x = -0.06f, a.pitch = 8, a.neck = 45, a.jaw = 0.6f, a.ears = 1, a.face = kFaceHurt;
  a.frontNear = {30, 10}, a.tail = 230, a.flash = 0.6f;
  WolfPose b;
  b.offset.x = -0.03f, b.pitch = 3, b.neck = 32, b.ears = 0.6f, b.face = kFaceHurt;
  b.flash = 0.12f;
  return {a, b};
}

std::vector<WolfPose> Die() {
  std::vector<WolfPose> out;
  // Zero in frame 0 leaves the wolf standing on its paws. From frame 1 on, fixed heights bring the
  // body down, since the legs no longer carry it; 0.14 matches the half thickness of the rear body
  // blob.
  const float height[5] = {0.0f, 0.36f, 0.26f, 0.16f, 0.14f};
  for (int i = 0; i < 5; ++i) {
    float t = i / 4.0f;
    WolfPose p;
    p.bodyHeight = height[i];
    p.pitch = i == 0 ? 10.0f : -4.0f * t;
    p.neck = 40.0f * (1 - t) - 25.0f * t;
    p.jaw = i == 0 ? 0.7f : 0.3f;
    p.ears = 1;
    // The dead face also makes DrawHead hang out the tongue.
    p.face = i < 2 ? kFaceHurt : kFaceDead;
    p.tail = 200 - 20 * t;
    // Legs buckle, then stretch out stiff on the ground.
    float splay = 85.0f * t;
    p.frontNear = {10 + splay, 10 + splay};
    p.frontFar = {5 + splay * 0.9f, 5 + splay * 0.9f};
    p.backNear = {-10 - splay, -10 - splay};
    p.backFar = {-5 - splay * 0.9f, -5 - splay * 0.9f};
    if (i == 0) {
      p.frontNear = {20, 0};
      p.flash = 0.35f;
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace

std::vector<ArtSequence> PaintWolf() {
  // The pivot lies 1.3 units from the left and 1.4 from the top, which leaves 1.5 ahead for the
  // lunge and 0.3 below the ground. The sequences share this size, so switching between them does
  // not make the wolf jump.
  int w = static_cast<int>(kUnitPpu * 2.8f), h = static_cast<int>(kUnitPpu * 1.7f);
  FrameCollector frames(w, h, {kUnitPpu * 1.3f, kUnitPpu * 1.4f});
  std::vector<ArtAnchor> anchors = {
      {"head", {0.15f, 1.0f}}, {"center", {0.0f, 0.45f}}, {"melee", {0.75f, 0.5f}}};
  std::vector<ArtSequence> out;
  auto paintSet = [&](const char* anim, const std::vector<WolfPose>& poses) {
    for (const WolfPose& p : poses) {
      Canvas& c = frames.Begin();
      PaintWolfFigure(c, p);
      if (p.flash > 0.0f) c.FlashTowards(Color::White(), p.flash);
      frames.End();
    }
    out.push_back(frames.Finish("Wolf", anim, anchors));
  };
  paintSet("idle", Idle());
  paintSet("walk", Trot());
  paintSet("attack", Lunge());
  paintSet("hit", Hurt());
  paintSet("death", Die());
  return out;
}

}  // namespace rampart::art
