/*
 * Describes the human-shaped kinds as data plus drawing hooks: body measures, colours, stance,
 * attack style and the small functions that paint clothes, heads and weapons. A builder fills one
 * HumanKind through references into it and returns it by value, and HumanKinds gathers them all.
 * The hooks run later, when the figure is painted, and receive the solved joints and the pose, so
 * they read sizes and skin from the Humanoid instead of the builder's locals. Trunk pieces are
 * drawn in a frame at the hip, head pieces in a frame at the head. Within a hook, later shapes
 * cover earlier ones, so the order of the calls is the layering.
 */
#include "content/art/unit_looks.h"

#include <cmath>

#include "content/art/gear_art.h"
#include "content/art/palette.h"

namespace rampart::art {

namespace {

// --- Pieces several kinds share --------------------------------------------------------

// A belt across the hips, in the torso's frame.
void DrawBelt(Canvas& c, const Humanoid& h, const HumanJoints& j, Color leather, Color buckle) {
  // This helper opens its own hip frame, so it expects to be called in figure coordinates, not
  // from inside another hip frame. The same holds for DrawTunicHem, DrawRobe and DrawTabard.
  ScopedFrame f(c, j.hip, j.torsoAngle);
  float w = h.Body().waistRadius;
  // Everything scales with the waist radius, so one belt fits thin and stout bodies. For a waist
  // of 0.1 the strap sits 0.035 above the hip, and the buckle is moved 0.055 to the front, the
  // side the figure faces.
  c.RoundRect({0.0f, w * 0.35f}, {w * 1.02f, w * 0.22f}, w * 0.1f, 0.0f,
              Toon(leather, kThinLine + 0.3f, 0.4f, 0.0f));
  c.RoundRect({w * 0.55f, w * 0.35f}, {w * 0.2f, w * 0.2f}, w * 0.05f, 0.0f,
              Toon(buckle, kThinLine, 0.5f, 0.0f));
}

// A tunic skirt hanging from the waist over the top of the thighs.
void DrawTunicHem(Canvas& c, const Humanoid& h, const HumanJoints& j, Color cloth, float length) {
  ScopedFrame f(c, j.hip, j.torsoAngle);
  float w = h.Body().waistRadius;
  // The top edge is tucked half a waist radius above the hip, where a belt drawn afterwards hides
  // it. The bottom points hang at 1, 1.08, 0.95 and 1 times the length, which gives the cloth an
  // uneven edge; a length of 0.08 reaches down to 0.086.
  Vec2 hem[] = {{-w * 1.05f, w * 0.5f},      {w * 1.05f, w * 0.5f},        {w * 1.25f, -length},
                {w * 0.3f, -length * 1.08f}, {-w * 0.4f, -length * 0.95f}, {-w * 1.2f, -length}};
  c.Polygon(hem, Toon(cloth, kLineWidth, 0.5f, kCel), w * 0.08f);
}

// Runs the drawing in a frame whose origin is the head joint and which turns with the head, then
// drops the frame. The callback is run before this returns, so callers can capture their locals by
// reference. Head shapes are written in multiples of the head radius, with positive x towards the
// face, and grow with the head.
void InHead(Canvas& c, const HumanJoints& j, const std::function<void()>& draw) {
  ScopedFrame f(c, j.head, j.headAngle);
  draw();
}

// --- Goblin ----------------------------------------------------------------------------

HumanKind Goblin() {
  HumanKind k;
  k.name = "Goblin";
  // These references point into k, so filling l, b and s below fills the kind that is returned.
  // Measures not set here keep the defaults of HumanBody and HumanLook.
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.16f, b.shin = 0.15f, b.foot = 0.1f, b.legRadius = 0.042f;
  b.torso = 0.25f, b.waistRadius = 0.085f, b.chestRadius = 0.1f;
  b.headRadius = 0.17f, b.headOffset = {0.05f, 0.13f};
  b.upperArm = 0.15f, b.foreArm = 0.14f, b.armRadius = 0.033f, b.handRadius = 0.042f;
  b.shoulderDrop = 0.05f;
  l.skin = Color::Hex(0x86c04a);
  l.top = Color::Hex(0x8d5a2b);
  l.bottom = Color::Hex(0x5d4037);
  l.shoes = Color::Hex(0x4a3226);
  l.sleeves = false;
  l.torsoDetail = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    DrawTunicHem(c, h, j, Color::Hex(0x7a4b22), 0.08f);
    DrawBelt(c, h, j, Color::Hex(0x3e2a1c), Color::Hex(0xb0a080));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      // The ears come before the head so that the head covers their roots. With a radius of 0.17
      // the tip lies at x = -0.289 while the skull ends at -0.17, so about 0.12 of the ear shows
      // behind it.
      Vec2 ear[] = {{-0.1f * r, 0.3f * r}, {-1.7f * r, 0.75f * r}, {-0.45f * r, -0.3f * r}};
      c.Polygon(ear, Toon(skin, kLineWidth, 0.4f, 2.0f), 0.01f);
      Vec2 inner[] = {{-0.35f * r, 0.2f * r}, {-1.35f * r, 0.6f * r}, {-0.5f * r, -0.1f * r}};
      c.Polygon(inner, Flat(Color::Hex(0xc07a6a), 0.8f));
      BlobPart head[] = {{{0, 0.05f * r}, {r, 0.92f * r}, 0},
                         {{0.3f * r, -0.42f * r}, {0.72f * r, 0.5f * r}, 0}};
      c.Blob(head, 0.08f, Toon(skin, kLineWidth, 0.6f, kCel));
      c.Ellipse({1.0f * r, -0.08f * r}, {0.34f * r, 0.22f * r}, -25.0f,
                Toon(Shade(skin, 0.92f), kLineWidth, 0.5f, 2.0f));
      c.Circle({-0.2f * r, 0.55f * r}, 0.07f * r, Flat(Shade(skin, 0.75f)));
      DrawEye(c, {0.42f * r, 0.22f * r}, 0.3f * r, p.face, Color::Hex(0xf2c21c));
      // A calm face is drawn with the fierce mouth, so the goblin sneers even at rest. Other
      // expressions, such as hurt or dead, pass through unchanged.
      DrawMouth(c, {0.6f * r, -0.55f * r}, 0.55f * r, p.face == kFaceCalm ? kFaceFierce : p.face,
                true);
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // The blade length 0.3 is repeated as weaponReach below, which places the melee anchor. Change
    // both, or the blow will land away from the point of the sword.
    DrawSword(c, j.handF, p.weapon, 0.3f, 0.075f, Color::Hex(0xb5b2a8));
  };
  HumanPose& s = k.stance;
  s.lean = 10, s.headTilt = -4;
  s.shoulderF = 30, s.elbowF = 45, s.weapon = 70;
  s.shoulderB = -15, s.elbowB = 30;
  s.thighF = 10, s.kneeF = 12, s.thighB = -8, s.kneeB = 14;
  // This copies the stance as it is now. Edits made to s after this line would change idle and
  // walk but not the attack.
  k.attackStance = s;
  k.attack = AttackStyle::Swing;
  k.stride = 30;
  k.armSwing = 26;
  k.weaponReach = 0.3f;
  return k;
}

// --- Orc -------------------------------------------------------------------------------

HumanKind Orc() {
  HumanKind k;
  k.name = "Orc";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.27f, b.shin = 0.26f, b.foot = 0.16f, b.legRadius = 0.078f;
  b.torso = 0.46f, b.waistRadius = 0.15f, b.chestRadius = 0.2f;
  b.headRadius = 0.16f, b.headOffset = {0.1f, 0.12f};
  b.upperArm = 0.26f, b.foreArm = 0.24f, b.armRadius = 0.072f, b.handRadius = 0.072f;
  b.shoulderDrop = 0.09f;
  l.skin = Color::Hex(0x74944e);
  l.top = Color::Hex(0x5b3b2a);
  l.bottom = Color::Hex(0x4a3a30);
  l.shoes = Color::Hex(0x2e2420);
  l.sleeves = false;
  l.bootsHigh = true;
  l.torsoDetail = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    // The hem helper has closed its own frame when it returns, so the hip frame opened next starts
    // from figure coordinates and not from a frame already turned.
    DrawTunicHem(c, h, j, Color::Hex(0x4e3222), 0.14f);
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float w = h.Body().chestRadius;
    // Bare chest showing above a laced leather jerkin.
    c.Ellipse({w * 0.35f, h.Body().torso * 0.82f}, {w * 0.55f, w * 0.35f}, 0.0f,
              Toon(h.Look().skin, kThinLine, 0.5f, 2.0f));
    c.Line({w * 0.55f, h.Body().torso * 0.55f}, {w * 0.3f, h.Body().torso * 0.2f}, 0.012f,
           Flat(Color::Hex(0x2a1a12)));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      // The topknot hangs behind the head, so it is drawn first and the skull covers its root. The
      // dark oval drawn after the head then forms the hair on the crown.
      c.Bezier({-0.3f * r, 0.95f * r}, {-0.9f * r, 1.4f * r}, {-1.4f * r, 0.6f * r},
               {-1.5f * r, 0.0f}, 0.09f, Toon(Color::Hex(0x1e1a1c), kThinLine, 0.3f, 0.0f));
      Vec2 ear[] = {{-0.3f * r, 0.25f * r}, {-1.05f * r, 0.45f * r}, {-0.5f * r, -0.2f * r}};
      c.Polygon(ear, Toon(skin, kLineWidth, 0.4f, 0.0f));
      BlobPart head[] = {{{0, 0.1f * r}, {0.95f * r, 0.95f * r}, 0},
                         {{0.35f * r, -0.5f * r}, {0.9f * r, 0.62f * r}, -5}};
      c.Blob(head, 0.06f, Toon(skin, kLineWidth, 0.6f, kCel));
      c.Ellipse({-0.1f * r, 0.92f * r}, {0.35f * r, 0.25f * r}, 10.0f,
                Toon(Color::Hex(0x1e1a1c), kThinLine, 0.3f, 0.0f));
      DrawMouth(c, {0.75f * r, -0.62f * r}, 0.55f * r, p.face, false);
      // Two tusks, at 0.5 and 0.95 of the head radius, stand on the lower lip and point upwards.
      // They follow the mouth so that they cross it. For a radius of 0.16 the first is 0.024 wide
      // at the base and rises 0.072.
      for (float x : {0.5f, 0.95f}) {
        Vec2 tusk[] = {{x * r - 0.07f * r, -0.55f * r},
                       {x * r + 0.08f * r, -0.55f * r},
                       {x * r + 0.02f * r, -0.1f * r}};
        c.Polygon(tusk, Toon(Color::Hex(0xf3ead0), 1.2f, 0.3f, 0.0f));
      }
      c.Ellipse({1.0f * r, -0.05f * r}, {0.2f * r, 0.17f * r}, 0.0f,
                Toon(Shade(skin, 0.9f), kThinLine, 0.5f, 0.0f));
      // Only the calm face is swapped, as with the goblin's mouth, but here it is the eye that
      // stays fierce while the mouth keeps the pose's own expression.
      DrawEye(c, {0.55f * r, 0.22f * r}, 0.2f * r, p.face == kFaceCalm ? kFaceFierce : p.face,
              Color::Hex(0xd02a18), true, Shade(skin, 0.45f));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    DrawAxe(c, j.handF, p.weapon, 0.6f, 0.22f);
  };
  l.overlay = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    // Iron pauldron over the near shoulder.
    ScopedFrame f(c, j.shoulder + Vec2{0.0f, 0.02f}, j.torsoAngle);
    // Sizes follow the chest radius: with 0.2 the plate's radii are 0.124 and 0.09, and the three
    // rivets sit at x = -0.07, 0 and 0.07. The frame turns with the torso, so the plate leans with
    // the body.
    float w = h.Body().chestRadius;
    c.Ellipse({0, 0}, {w * 0.62f, w * 0.45f}, 0.0f,
              Toon(Color::Hex(0x8e979f), kLineWidth, 0.7f, kCel));
    c.Ellipse({0, -w * 0.2f}, {w * 0.6f, w * 0.16f}, 0.0f,
              Toon(Color::Hex(0x727b84), kThinLine, 0.4f, 0.0f));
    for (float x : {-0.35f, 0.0f, 0.35f})
      c.Circle({x * w, w * 0.12f}, w * 0.06f, Flat(kInk));
  };
  HumanPose& s = k.stance;
  s.lean = 6;
  s.shoulderF = 20, s.elbowF = 55, s.weapon = 80;
  s.shoulderB = -12, s.elbowB = 25;
  s.thighF = 12, s.kneeF = 10, s.thighB = -10, s.kneeB = 10;
  k.attackStance = s;
  k.attack = AttackStyle::Swing;
  k.stride = 24;
  k.armSwing = 16;
  // The melee anchor sits 0.5 from the hand, short of the 0.6 passed to DrawAxe.
  k.weaponReach = 0.5f;
  return k;
}

// --- Skeleton --------------------------------------------------------------------------

HumanKind Skeleton() {
  HumanKind k;
  k.name = "Skeleton";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.25f, b.shin = 0.25f, b.foot = 0.11f, b.legRadius = 0.03f;
  b.torso = 0.36f, b.waistRadius = 0.05f, b.chestRadius = 0.06f;
  b.headRadius = 0.15f, b.headOffset = {0.05f, 0.14f};
  b.upperArm = 0.21f, b.foreArm = 0.2f, b.armRadius = 0.022f, b.handRadius = 0.036f;
  Color bone = Color::Hex(0xe9e2cc);
  l.skin = bone;
  // Body, legs and skin share one bone colour, so the limbs read as bare bone. The hooks fetch it
  // again through h.Look().skin, which spares them a capture and keeps them in step with l.skin.
  l.top = bone;
  l.bottom = bone;
  l.shoes = Shade(bone, 0.9f);
  l.sleeves = false;
  l.torso = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    ScopedFrame f(c, j.hip, j.torsoAngle);
    Color bone = h.Look().skin;
    float t = h.Body().torso;
    Paint bonePaint = Toon(bone, kThinLine + 0.4f, 0.5f, 2.0f);
    // Drawn from back to front: pelvis, spine, ribs, breastbone and last the cloth. The breastbone
    // has to follow the ribs to cover their front ends, and the cloth hides most of the pelvis.
    c.Ellipse({0.0f, 0.0f}, {0.1f, 0.06f}, -10.0f, bonePaint);
    c.Line({-0.02f, 0.02f}, {-0.03f, t}, 0.035f, bonePaint);
    // Ribs curve forward and down from the spine to the breastbone.
    for (int i = 0; i < 4; ++i) {
      // The ribs go from the top down, each lower and shorter. With a torso of 0.36 the first
      // leaves the spine at y = 0.317 with a reach of 0.13, the fourth at 0.166 with a reach of
      // 0.085, so the cage narrows towards the waist.
      float y = t * (0.88f - 0.14f * i);
      float reach = 0.13f - 0.015f * i;
      c.Bezier({-0.03f, y}, {reach * 0.6f, y + 0.04f}, {reach, y - 0.01f},
               {reach * 0.9f, y - 0.06f}, 0.026f, bonePaint);
    }
    c.Line({0.11f, t * 0.86f}, {0.09f, t * 0.42f}, 0.028f, bonePaint);
    // Tattered loincloth.
    Vec2 cloth[] = {{-0.09f, 0.04f}, {0.1f, 0.04f},   {0.12f, -0.13f}, {0.06f, -0.09f},
                    {0.02f, -0.16f}, {-0.04f, -0.1f}, {-0.1f, -0.14f}};
    c.Polygon(cloth, Toon(Color::Hex(0x5b4a6a), kThinLine + 0.3f, 0.5f, 2.0f));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color bone = h.Look().skin;
      // The jaw drops 0.18 of the head radius when hurt, 0.12 when dead and otherwise not at all;
      // for a radius of 0.15 that is 0.027 and 0.018. The jaw is drawn before the skull, so the
      // skull covers the joint however far it opens.
      float jawDrop = p.face == kFaceHurt ? 0.18f * r : (p.face == kFaceDead ? 0.12f * r : 0.0f);
      Paint bonePaint = Toon(bone, kLineWidth, 0.6f, kCel);
      c.RoundRect({0.35f * r, -0.78f * r - jawDrop}, {0.5f * r, 0.2f * r}, 0.1f * r, -8.0f,
                  bonePaint);
      BlobPart skull[] = {{{0, 0.12f * r}, {0.98f * r, 0.92f * r}, 0},
                          {{0.42f * r, -0.35f * r}, {0.6f * r, 0.42f * r}, 0}};
      c.Blob(skull, 0.05f, bonePaint);
      c.RoundRect({0.45f * r, -0.6f * r}, {0.45f * r, 0.13f * r}, 0.05f * r, -4.0f,
                  Toon(Color::Hex(0xf8f4e6), kThinLine, 0.2f, 0.0f));
      // Four strokes at 0.12, 0.32, 0.52 and 0.72 of the radius divide the pale strip into teeth.
      // They belong to the upper strip and do not move with the jaw.
      for (int i = 0; i < 4; ++i) {
        float x = 0.12f * r + 0.2f * r * i;
        c.Line({x, -0.5f * r}, {x - 0.02f * r, -0.72f * r}, 1.4f / 100.0f, Flat(kInk));
      }
      c.Ellipse({0.42f * r, 0.1f * r}, {0.34f * r, 0.38f * r}, 0.0f, Flat(Color::Hex(0x2a1f26)));
      Vec2 nose[] = {{0.9f * r, -0.12f * r}, {0.98f * r, -0.36f * r}, {0.78f * r, -0.32f * r}};
      c.Polygon(nose, Flat(Color::Hex(0x2a1f26)));
      // The dark socket is painted for every expression, but the light in it goes out on death,
      // which leaves an empty hole.
      if (p.face != kFaceDead) {
        DrawGlowEye(c, {0.47f * r, 0.08f * r}, 0.1f * r, Color::Hex(0xff6a2a));
      }
      c.Polyline(
          std::initializer_list<Vec2>{
              {-0.4f * r, 0.75f * r}, {-0.2f * r, 0.5f * r}, {-0.3f * r, 0.3f * r}},
          1.6f / 100.0f, Flat(Shade(bone, 0.55f)));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    DrawSword(c, j.handF, p.weapon, 0.46f, 0.075f, Color::Hex(0x9f978a));
  };
  HumanPose& s = k.stance;
  s.lean = 4;
  s.shoulderF = 25, s.elbowF = 45, s.weapon = 70;
  s.thighF = 8, s.kneeF = 8, s.thighB = -8, s.kneeB = 10;
  k.attackStance = s;
  k.attack = AttackStyle::Swing;
  // Makes PaintHuman add the five spawn frames in which the figure climbs out of the earth. Kinds
  // that leave this unset here get no such sequence, apart from the imp, which sets it too.
  k.burrows = true;
  k.weaponReach = 0.46f;
  return k;
}

// --- Archers ---------------------------------------------------------------------------

HumanKind Bowman(const std::string& name, Color hood, Color tunic, bool masked) {
  // Shared by the enemy archer, the ranger and the player's archer, which differ in name, hood,
  // tunic and mask. Any change to the body or stance here shows in all three.
  HumanKind k;
  k.name = name;
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.25f, b.shin = 0.24f, b.foot = 0.13f;
  b.torso = 0.36f, b.headRadius = 0.14f, b.headOffset = {0.03f, 0.15f};
  l.skin = Color::Hex(0xefbd92);
  l.top = tunic;
  l.bottom = Color::Hex(0x5a4636);
  l.shoes = Color::Hex(0x3d2b1f);
  l.bootsHigh = true;
  l.back = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float t = h.Body().torso;
    DrawQuiver(c, {-0.16f, t + 0.08f}, {-0.1f, t * 0.25f}, Color::Hex(0x7a4a26));
  };
  l.backHand = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // The pose's action carries two meanings. From 0 upwards it is how far the string is drawn;
    // below 0 it says that the shot has gone. An action of 0.6 gives a draw of 0.6 with the flag
    // set, 0.05 a slight draw without it, and -1 a relaxed string without it.
    bool released = p.action < 0.0f;
    float draw = released ? 0.0f : p.action;
    DrawBow(c, j.handB, 0.36f, draw, j.handF, !released && p.action >= 0.1f, Color::Hex(0x8a5a2e));
  };
  // The tunic colour is captured by value because the hook lives on inside the returned kind, long
  // after this function's parameters are gone. The head hook copies hood and masked for the same
  // reason.
  l.torsoDetail = [tunic](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    DrawTunicHem(c, h, j, Shade(tunic, 0.9f), 0.12f);
    DrawBelt(c, h, j, Color::Hex(0x4a2e1c), Color::Hex(0xd8b050));
    ScopedFrame f(c, j.hip, j.torsoAngle);
    // The quiver strap runs from behind the shoulder to the front of the hip, from y = 0.342 to
    // 0.072 on this torso of 0.36. It comes after the belt and tunic so that it lies on top of
    // them.
    c.Line({-0.1f, h.Body().torso * 0.95f}, {0.1f, h.Body().torso * 0.2f}, 0.028f,
           Toon(Color::Hex(0x5a3620), kThinLine, 0.3f, 0.0f));
  };
  l.head = [hood, masked](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      // Hood: a rounded cowl with a point trailing down the back.
      BlobPart cowl[] = {{{-0.12f * r, 0.1f * r}, {1.2f * r, 1.18f * r}, 0},
                         {{-0.95f * r, -0.55f * r}, {0.45f * r, 0.3f * r}, -40}};
      c.Blob(cowl, 0.06f, Toon(hood, kLineWidth, 0.6f, kCel));
      c.Ellipse({0.3f * r, -0.08f * r}, {0.72f * r, 0.82f * r}, 0.0f,
                Toon(h.Look().skin, kLineWidth, 0.5f, 2.0f));
      c.Ellipse({0.98f * r, -0.1f * r}, {0.17f * r, 0.15f * r}, 0.0f,
                Toon(Shade(h.Look().skin, 0.93f), kThinLine, 0.4f, 0.0f));
      DrawEye(c, {0.55f * r, 0.18f * r}, 0.22f * r, p.face,
              masked ? Color::Hex(0x6a4a2a) : Color::Hex(0x3a78c0), true, Color::Hex(0x4a2e1c));
      // The mask spans the lower face from 0.15 to 0.9 of the radius below the centre, where the
      // mouth would be, so a masked archer needs no mouth. The unmasked ones get a mouth and a
      // lock of hair under the hood instead.
      if (masked) {
        Vec2 mask[] = {{-0.1f * r, -0.15f * r},
                       {1.12f * r, -0.15f * r},
                       {0.95f * r, -0.85f * r},
                       {0.2f * r, -0.9f * r}};
        c.Polygon(mask, Toon(Color::Hex(0x2e2a30), kLineWidth, 0.4f, 2.0f), 0.01f);
      } else {
        DrawMouth(c, {0.68f * r, -0.5f * r}, 0.4f * r, p.face, false);
        c.Polygon(std::initializer_list<Vec2>{{0.05f * r, 0.75f * r},
                                              {0.95f * r, 0.62f * r},
                                              {0.55f * r, 0.38f * r},
                                              {0.2f * r, 0.5f * r}},
                  Flat(Color::Hex(0x6a3a1c)));
      }
      // Rim of the hood over the brow.
      c.Arc({0.3f * r, -0.08f * r}, 0.8f * r, 20.0f, 140.0f, 0.11f * r,
            Toon(Shade(hood, 0.85f), kThinLine, 0.3f, 0.0f));
    });
  };
  HumanPose& s = k.stance;
  s.shoulderB = 40, s.elbowB = 20, s.shoulderF = 10, s.elbowF = 30;
  s.weapon = 90;
  k.attackStance = s;
  k.attack = AttackStyle::Bow;
  // The shot leaves from the back hand, because that hand holds the bow while the front hand draws
  // the string. HumanAnchors reads it from attack frame 2.
  k.fire = FirePoint::BowGrip;
  k.stride = 24;
  k.armSwing = 14;
  return k;
}

// --- Gunner ----------------------------------------------------------------------------

HumanKind Gunner() {
  HumanKind k;
  k.name = "Gunner";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.22f, b.shin = 0.22f, b.foot = 0.14f, b.legRadius = 0.065f;
  b.torso = 0.38f, b.waistRadius = 0.14f, b.chestRadius = 0.15f;
  b.headRadius = 0.15f, b.headOffset = {0.05f, 0.14f};
  b.upperArm = 0.2f, b.foreArm = 0.19f, b.armRadius = 0.05f;
  l.skin = Color::Hex(0xdca577);
  l.top = Color::Hex(0xa8322d);
  l.bottom = Color::Hex(0x2f3a4a);
  l.shoes = Color::Hex(0x1f1a1c);
  l.longSleeves = true;
  l.bootsHigh = true;
  l.backGrip = 0.3f;
  l.torsoDetail = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    DrawTunicHem(c, h, j, Color::Hex(0x922a26), 0.2f);
    DrawBelt(c, h, j, Color::Hex(0x2a1c16), Color::Hex(0xe0b040));
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float t = h.Body().torso;
    // Three buttons at 0.45, 0.6 and 0.75 of the torso, which is 0.171, 0.228 and 0.285 here. The
    // strap is drawn after them and crosses the coat.
    for (int i = 0; i < 3; ++i) {
      c.Circle({0.12f, t * (0.45f + 0.15f * i)}, 0.016f, Toon(Color::Hex(0xf0c040), 1.0f, 0.4f));
    }
    c.Line({-0.12f, t * 0.95f}, {0.13f, t * 0.15f}, 0.03f,
           Toon(Color::Hex(0x3a2a1e), kThinLine, 0.3f, 0.0f));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      c.Circle({0.05f * r, 0.0f}, r, Toon(skin, kLineWidth, 0.6f, kCel));
      BlobPart beard[] = {{{0.35f * r, -0.55f * r}, {0.75f * r, 0.5f * r}, -10},
                          {{-0.2f * r, -0.3f * r}, {0.4f * r, 0.45f * r}, 0},
                          {{0.55f * r, -0.95f * r}, {0.35f * r, 0.3f * r}, 0}};
      c.Blob(beard, 0.08f, Toon(Color::Hex(0x6a3a1e), kLineWidth, 0.5f, 2.0f));
      c.Ellipse({0.78f * r, -0.3f * r}, {0.28f * r, 0.1f * r}, 5.0f,
                Toon(Color::Hex(0x5a2e16), kThinLine, 0.3f, 0.0f));
      c.Ellipse({1.02f * r, -0.05f * r}, {0.2f * r, 0.18f * r}, 0.0f,
                Toon(Color::Hex(0xe08a70), kThinLine, 0.5f, 0.0f));
      DrawEye(c, {0.55f * r, 0.2f * r}, 0.2f * r, p.face, Color::Hex(0x5a3a1a));
      // The beard and moustache hide a closed mouth, so one is painted only for the hurt and dead
      // faces, on top of the beard.
      if (p.face == kFaceHurt || p.face == kFaceDead) {
        DrawMouth(c, {0.7f * r, -0.55f * r}, 0.35f * r, p.face, false);
      }
      // Tricorn hat with gold braid.
      Vec2 hat[] = {{-1.25f * r, 0.45f * r}, {-0.6f * r, 0.7f * r}, {-0.3f * r, 1.45f * r},
                    {0.35f * r, 1.5f * r},   {0.7f * r, 0.8f * r},  {1.3f * r, 0.7f * r},
                    {1.05f * r, 0.42f * r},  {0.1f * r, 0.55f * r}};
      c.Polygon(hat, Toon(Color::Hex(0x23232b), kLineWidth, 0.5f, 2.5f), 0.02f);
      c.Polyline(
          std::initializer_list<Vec2>{
              {-1.15f * r, 0.5f * r}, {0.1f * r, 0.62f * r}, {1.2f * r, 0.5f * r}},
          0.1f * r, Flat(Color::Hex(0xe0b040)));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // The barrel length 0.62 is also weaponReach, from which HumanAnchors finds the muzzle. If
    // they differ, the shots start away from the end of the gun.
    DrawMusket(c, j.handF, p.weapon, 0.62f, p.action);
  };
  HumanPose& s = k.stance;
  s.shoulderF = 25, s.elbowF = 75, s.weapon = 32;
  s.thighF = 8, s.thighB = -8;
  HumanPose& a = k.attackStance;
  // The copy must come before the changes on the next line, or it would undo them. Aiming then
  // raises the upper arm from 25 to 55 and turns the gun from 32 degrees almost level at 2, while
  // the legs keep the stance.
  a = s;
  a.shoulderF = 55, a.elbowF = 80, a.weapon = 2, a.lean = 4;
  k.attack = AttackStyle::Gun;
  k.fire = FirePoint::Muzzle;
  // Passed to WalkPoses, so that the arm holding the gun does not swing with the stride. The
  // shaman and the frost mage do the same for their staffs.
  k.swingFrontArm = false;
  k.stride = 22;
  k.armSwing = 12;
  k.weaponReach = 0.62f;
  return k;
}

// --- Bomber ----------------------------------------------------------------------------

HumanKind Bomber() {
  // Starts from a complete goblin and overrides parts of it. Whatever is not set again, such as
  // the arms, feet, shoes, bare sleeves and arm swing, still comes from Goblin, so edits there
  // reach the bomber too.
  HumanKind k = Goblin();
  k.name = "Bomber";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.18f, b.shin = 0.17f, b.torso = 0.28f, b.headRadius = 0.16f;
  b.waistRadius = 0.1f, b.chestRadius = 0.11f;
  l.skin = Color::Hex(0xa3b25a);
  l.top = Color::Hex(0x6e5a3e);
  l.bottom = Color::Hex(0x4b4038);
  l.back = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float t = h.Body().torso;
    // The spare bomb is drawn before the sack, which then covers its lower part, so the bomb seems
    // to stick out of the opening.
    DrawBomb(c, {-0.2f, t * 0.95f}, 0.07f, 100.0f, 0.0f, false);
    BlobPart sack[] = {{{-0.16f, t * 0.55f}, {0.13f, 0.17f}, 10},
                       {{-0.12f, t * 0.85f}, {0.08f, 0.06f}, 0}};
    c.Blob(sack, 0.04f, Toon(Color::Hex(0xb08a5a), kLineWidth, 0.6f, kCel));
  };
  l.torsoDetail = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    DrawTunicHem(c, h, j, Color::Hex(0x5e4a32), 0.08f);
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float t = h.Body().torso;
    c.Line({-0.1f, t * 0.95f}, {0.11f, t * 0.12f}, 0.035f,
           Toon(Color::Hex(0x3e2a1c), kThinLine, 0.3f, 0.0f));
    c.Circle({0.02f, t * 0.55f}, 0.035f, Toon(Color::Hex(0x33343d), kThinLine, 0.6f));
    c.Circle({0.07f, t * 0.35f}, 0.035f, Toon(Color::Hex(0x33343d), kThinLine, 0.6f));
  };
  // The goblin's hook has to be saved before l.head is replaced, and the new hook keeps its own
  // copy of it. The old head takes its skin and radius from the Humanoid it is given, so it comes
  // out in the bomber's colour and size.
  HumanHook goblinHead = l.head;
  l.head = [goblinHead](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    goblinHead(c, h, j, p);
    // The goblin head has closed its head frame by now, so the cap opens a fresh one. The cap
    // follows the face to sit over the skull, and the goggles follow the cap.
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      // Leather cap with goggles pushed up on the brow.
      BlobPart cap[] = {{{-0.05f * r, 0.55f * r}, {0.95f * r, 0.55f * r}, 5}};
      c.Blob(cap, 0.02f, Toon(Color::Hex(0x7a4e2c), kLineWidth, 0.6f, 2.0f));
      c.Line({-0.8f * r, 0.5f * r}, {0.8f * r, 0.62f * r}, 0.1f * r, Flat(Color::Hex(0x3a2a20)));
      c.Circle({0.5f * r, 0.72f * r}, 0.24f * r, Toon(Color::Hex(0xb8a070), kThinLine, 0.4f));
      c.Circle({0.5f * r, 0.72f * r}, 0.16f * r,
               Paint::Solid(Color::Hex(0x80d8f0)).WithShade(0.8f, 1.5f));
      c.Circle({0.45f * r, 0.78f * r}, 0.05f * r, Flat(Color::White(), 0.9f));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // Once the pose stops holding, the hand is empty and the thrown bomb is a separate projectile.
    // The offset of 0.01 and 0.05 equals the one HumanAnchors adds for ThrowHand, so the
    // projectile appears where the bomb was held.
    if (p.holding) DrawBomb(c, j.handF + Vec2{0.01f, 0.05f}, 0.075f, 40.0f, p.action);
  };
  HumanPose& s = k.stance;
  s.lean = 6;
  s.shoulderF = 25, s.elbowF = 60;
  // Needed although Goblin already set an attack stance: that copy was taken before lean, shoulder
  // and elbow changed here.
  k.attackStance = s;
  k.attack = AttackStyle::Throw;
  k.fire = FirePoint::ThrowHand;
  k.stride = 28;
  return k;
}

// A robe in the top colour: a skirt to the ankles that sways with the stride, and the body.
void DrawRobe(Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
  Color robe = h.Look().top;
  {
    // The hem follows the thighs. With the front thigh at 30 degrees and the back one at -30 the
    // sway is 0.09 + 0.05 = 0.14; the front corner moves by all of it, the middle by half and the
    // back corner by 0.3 of it, so the skirt opens forward.
    float sway = 0.18f * std::sin(p.thighF * kDeg2Rad) - 0.1f * std::sin(p.thighB * kDeg2Rad);
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float w = h.Body().waistRadius;
    Vec2 skirt[] = {{-w * 1.1f, w},
                    {w * 1.1f, w},
                    {w * 1.9f + sway, -0.42f},
                    {w * 0.5f + sway * 0.5f, -0.46f},
                    {-w * 1.7f + sway * 0.3f, -0.42f}};
    c.Polygon(skirt, Toon(robe, kLineWidth, 0.6f, kCel), 0.01f);
    c.Line({w * 0.2f, w}, {w * 0.9f + sway * 0.8f, -0.42f}, 0.012f, Flat(Shade(robe, 0.7f)));
  }
  // The hip and neck joints are in figure coordinates, so the body is drawn after the block above
  // has closed the hip frame. Coming later, it also covers the top edge of the skirt.
  c.Capsule(j.hip, j.neck, h.Body().waistRadius, h.Body().chestRadius,
            Toon(robe, kLineWidth, 0.6f));
}

// Robed figures draw the far leg first and the near one over it, both under the robe.
void DrawRobedLegs(Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
  // Both legs are drawn here because the robe must cover them. The last argument is true for the
  // far leg and false for the near one.
  h.DrawLeg(c, j.hip, j.kneeB, j.ankleB, j.toeB, true);
  h.DrawLeg(c, j.hip, j.kneeF, j.ankleF, j.toeF, false);
}

// --- Shaman ----------------------------------------------------------------------------

HumanKind Shaman() {
  HumanKind k;
  k.name = "Shaman";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.25f, b.shin = 0.24f, b.foot = 0.13f, b.legRadius = 0.055f;
  b.torso = 0.4f, b.waistRadius = 0.12f, b.chestRadius = 0.14f;
  b.headRadius = 0.15f, b.headOffset = {0.06f, 0.13f};
  l.skin = Color::Hex(0x8aa35e);
  l.top = Color::Hex(0x5e3a85);
  l.bottom = Color::Hex(0x3e2a52);
  l.shoes = Color::Hex(0x3a2a22);
  l.longSleeves = true;
  l.legs = DrawRobedLegs;
  l.torso = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    DrawRobe(c, h, j, p);
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float t = h.Body().torso;
    c.RoundRect({0.0f, 0.06f}, {0.13f, 0.03f}, 0.01f, 0.0f,
                Toon(Color::Hex(0xd0a040), kThinLine, 0.4f, 0.0f));
    // Necklace of teeth.
    for (int i = 0; i < 5; ++i) {
      // The teeth hang on an arc of radius 0.1 below the neck, at 200, 230, 260, 290 and 320
      // degrees. The middle one is the lowest: its root lies 0.098 under the arc's centre and its
      // point 0.04 further down.
      float a = (200.0f + 30.0f * i) * kDeg2Rad;
      Vec2 at = Vec2{0.02f, t * 0.95f} + Vec2{std::cos(a), std::sin(a)} * 0.1f;
      c.Polygon(std::initializer_list<Vec2>{at + Vec2{-0.012f, 0}, at + Vec2{0.012f, 0},
                                            at + Vec2{0, -0.04f}},
                Toon(Color::Hex(0xf2ead4), 1.0f, 0.2f, 0.0f));
    }
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      // Feather headdress fanned out behind.
      Color feathers[3] = {Color::Hex(0xd84a30), Color::Hex(0xf0c040), Color::Hex(0x3aa0a0)};
      for (int i = 0; i < 3; ++i) {
        // The feathers point 100, 128 and 156 degrees from the front, so they fan from upright to
        // the back of the head. Each ellipse is turned by the same angle, which makes its long
        // axis point outwards. The head drawn afterwards hides the quills.
        float a = 100.0f + 28.0f * i;
        Vec2 dir{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)};
        c.Ellipse(dir * (1.25f * r) + Vec2{-0.1f * r, 0.2f * r}, {0.62f * r, 0.17f * r}, a,
                  Toon(feathers[i], kThinLine + 0.3f, 0.5f, 2.0f));
      }
      BlobPart head[] = {{{0, 0.05f * r}, {0.95f * r, 0.95f * r}, 0},
                         {{0.35f * r, -0.45f * r}, {0.75f * r, 0.55f * r}, 0}};
      c.Blob(head, 0.06f, Toon(skin, kLineWidth, 0.6f, kCel));
      c.Ellipse({1.0f * r, -0.08f * r}, {0.28f * r, 0.2f * r}, -20.0f,
                Toon(Shade(skin, 0.9f), kThinLine, 0.5f, 0.0f));
      // White war paint stripes and a bone band over the brow.
      c.Line({0.2f * r, -0.1f * r}, {0.65f * r, -0.25f * r}, 0.07f * r,
             Flat(Color::Hex(0xf4f0e0), 0.9f));
      DrawEye(c, {0.5f * r, 0.2f * r}, 0.22f * r, p.face, Color::Hex(0xf0d020), true,
              Shade(skin, 0.45f));
      DrawMouth(c, {0.7f * r, -0.58f * r}, 0.45f * r, p.face, true);
      c.Arc({0.0f, 0.05f * r}, 0.95f * r, 25.0f, 160.0f, 0.22f * r,
            Toon(Color::Hex(0xe8dcc0), kThinLine, 0.4f, 0.0f));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // The upper length 0.55 is the same as the frost mage's. The StaffGem anchor assumes a gem 0.7
    // from the hand, so this length and that figure belong together.
    DrawStaff(c, j.handF, p.weapon, 0.55f, 0.45f, p.action, Color::Hex(0x70f0a0));
  };
  HumanPose& s = k.stance;
  s.lean = 4;
  s.shoulderF = 35, s.elbowF = 40, s.weapon = 95;
  s.shoulderB = -5, s.elbowB = 25;
  k.attackStance = s;
  k.attack = AttackStyle::Cast;
  k.fire = FirePoint::StaffGem;
  k.stride = 20;
  k.armSwing = 10;
  k.swingFrontArm = false;
  return k;
}

// --- Frost mage (ally) -------------------------------------------------------------------

// A staff of pale wood crowned with an ice crystal; the crystal sits 0.15 past `up` along the
// staff, where the caster's "fire" anchor is (see unit_art).
void DrawCrystalStaff(Canvas& c, Vec2 hand, float angle, float up, float down, float glow) {
  const Color ice = Color::Hex(0x9fe6ff);
  {
    // Inside this frame x runs along the staff and the hand is at 0, so the shaft goes from -down
    // to up. The block ends the frame before the crystal is drawn, as the points below are already
    // in figure coordinates.
    ScopedFrame f(c, hand, angle);
    c.Capsule({-down, 0}, {up, 0}, 0.02f, 0.025f, Toon(Color::Hex(0xcfb28a), kThinLine + 0.3f));
    c.RoundRect({up * 0.5f, 0}, {0.018f, 0.03f}, 0.008f, 0.0f,
                Toon(Color::Hex(0xd8e2ea), kThinLine));
    // Silver prongs holding the crystal.
    for (float side : {-1.0f, 1.0f}) {
      c.Line({up - 0.02f, 0.0f}, {up + 0.1f, side * 0.05f}, 0.012f,
             Toon(Color::Hex(0xd8e2ea), 1.0f, 0.3f, 0.0f));
    }
  }
  // With up at 0.55 the gem lies 0.7 from the hand. The crystal reaches from 0.62 to 0.81 along
  // the staff, so it covers the ends of the prongs at 0.65 and looks gripped by them.
  const Vec2 gem = hand + AngleDir(angle) * (up + 0.15f);
  // The light goes under the crystal, so the crystal's outline stays sharp. At a glow of 1 the
  // blue halo has radius 0.32 and opacity 0.55, the white one 0.16 and 0.7; at 0 or below there is
  // no halo at all.
  if (glow > 0.0f) {
    c.Circle(gem, 0.1f + 0.22f * glow, Glow(ice, 0.2f + 0.35f * glow));
    c.Circle(gem, 0.06f + 0.1f * glow, Glow(Color::White(), 0.3f + 0.4f * glow));
  }
  Vec2 along = AngleDir(angle);
  Vec2 across = AngleDir(angle + 90.0f);
  Vec2 crystal[] = {gem + along * 0.11f, gem + across * 0.05f, gem - along * 0.08f,
                    gem - across * 0.05f};
  c.Polygon(crystal, Toon(ice, kThinLine, 0.6f, 2.0f), 0.005f);
  c.Line(gem + along * 0.09f, gem - along * 0.06f, 0.01f, Flat(Color::White(), 0.8f));
}

HumanKind FrostMage() {
  HumanKind k;
  k.name = "FrostMage";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.25f, b.shin = 0.24f, b.foot = 0.13f, b.legRadius = 0.052f;
  b.torso = 0.38f, b.waistRadius = 0.11f, b.chestRadius = 0.13f;
  b.headRadius = 0.145f, b.headOffset = {0.04f, 0.14f};
  l.skin = Color::Hex(0xf3d2b4);
  l.top = Color::Hex(0x2f6cc4);
  l.bottom = Color::Hex(0x234a86);
  l.shoes = Color::Hex(0x2a2a3a);
  l.longSleeves = true;
  l.legs = DrawRobedLegs;
  l.torso = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    // DrawRobe paints the skirt and body first, and the trim, sash and clasp go on top. Its frame
    // is closed on return, so a new hip frame is needed for them.
    DrawRobe(c, h, j, p);
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float t = h.Body().torso;
    // White trim down the front and a silver sash with a snowflake clasp.
    c.Line({h.Body().chestRadius * 0.75f, t * 0.95f}, {h.Body().waistRadius * 0.9f, 0.0f}, 0.02f,
           Flat(Color::Hex(0xeef6ff)));
    c.RoundRect({0.0f, 0.06f}, {0.12f, 0.028f}, 0.01f, 0.0f,
                Toon(Color::Hex(0xc8d6e2), kThinLine, 0.4f, 0.0f));
    c.Star({0.05f, 0.06f}, 6, 0.035f, 0.012f, 0.0f, Toon(Color::Hex(0x9fe6ff), 1.0f, 0.3f, 0.0f));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      c.Circle({0.05f * r, -0.05f * r}, 0.95f * r, Toon(skin, kLineWidth, 0.6f, kCel));
      c.Ellipse({0.98f * r, -0.1f * r}, {0.18f * r, 0.16f * r}, 0.0f,
                Toon(Shade(skin, 0.93f), kThinLine, 0.4f, 0.0f));
      DrawEye(c, {0.52f * r, 0.12f * r}, 0.2f * r, p.face, Color::Hex(0x3a9ad8), true,
              Color::Hex(0xe8eef4));
      // A long white beard over the chin.
      Vec2 beard[] = {{0.05f * r, -0.3f * r},
                      {1.0f * r, -0.4f * r},
                      {0.75f * r, -1.25f * r},
                      {0.45f * r, -1.6f * r},
                      {0.15f * r, -1.1f * r}};
      c.Polygon(beard, Toon(Color::Hex(0xf2f4f8), kThinLine + 0.4f, 0.4f, 2.0f), 0.02f);
      DrawMouth(c, {0.7f * r, -0.5f * r}, 0.3f * r, p.face, false);
      // A tall pointed hat with a wide brim, its tip bent back.
      Paint hat = Toon(Color::Hex(0x24539c), kLineWidth, 0.6f, kCel);
      Vec2 cone[] = {{-0.8f * r, 0.45f * r},
                     {0.85f * r, 0.45f * r},
                     {-0.2f * r, 1.7f * r},
                     {-0.9f * r, 2.0f * r},
                     {-0.45f * r, 1.5f * r}};
      c.Polygon(cone, hat, 0.02f);
      c.Ellipse({0.0f, 0.45f * r}, {1.35f * r, 0.2f * r}, -4.0f, hat);
      c.Line({-0.75f * r, 0.62f * r}, {0.8f * r, 0.62f * r}, 0.08f * r, Flat(Color::Hex(0xc8d6e2)));
      c.Star({-0.2f * r, 1.05f * r}, 6, 0.22f * r, 0.08f * r, 0.0f,
             Flat(Color::Hex(0x9fe6ff), 0.9f));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // The pose's action drives the glow, so the crystal lights up as the spell is cast and stays
    // plain in poses whose action is 0.
    DrawCrystalStaff(c, j.handF, p.weapon, 0.55f, 0.45f, p.action);
  };
  HumanPose& s = k.stance;
  s.lean = 2;
  s.shoulderF = 35, s.elbowF = 40, s.weapon = 95;
  s.shoulderB = -5, s.elbowB = 25;
  k.attackStance = s;
  k.attack = AttackStyle::Cast;
  k.fire = FirePoint::StaffGem;
  k.stride = 20;
  k.armSwing = 10;
  k.swingFrontArm = false;
  return k;
}

// --- Troll -----------------------------------------------------------------------------

HumanKind Troll() {
  HumanKind k;
  k.name = "Troll";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.45f, b.shin = 0.42f, b.foot = 0.24f, b.legRadius = 0.13f;
  b.torso = 0.7f, b.waistRadius = 0.32f, b.chestRadius = 0.3f;
  // The head is set 0.22 forward and only 0.04 up, where the other kinds here carry it mostly
  // above the neck. Together with a lean of 14 this gives the hunched shape.
  b.headRadius = 0.2f, b.headOffset = {0.22f, 0.04f};
  b.upperArm = 0.46f, b.foreArm = 0.44f, b.armRadius = 0.12f, b.handRadius = 0.13f;
  b.shoulderDrop = 0.16f;
  Color skin = Color::Hex(0x8fa7b5);
  l.skin = skin;
  l.top = skin;
  l.bottom = skin;
  l.shoes = Shade(skin, 0.85f);
  l.sleeves = false;
  l.backGrip = -0.16f;
  l.torso = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    ScopedFrame f(c, j.hip, j.torsoAngle);
    float t = h.Body().torso;
    Color skin = h.Look().skin;
    // Three overlapping parts, chest, belly and hips, are merged into one outline, which a plain
    // capsule body could not give. The outline and rims are thicker than usual, 2.8 and 4.5
    // pixels, to suit the large figure.
    BlobPart body[] = {{{0.0f, t * 0.72f}, {0.3f, 0.32f}, 0},
                       {{0.08f, t * 0.3f}, {0.36f, 0.33f}, 0},
                       {{-0.02f, 0.02f}, {0.3f, 0.18f}, 0}};
    c.Blob(body, 0.12f, Toon(skin, kLineWidth + 0.6f, 0.7f, kCel + 1.5f));
    // A factor above 1 moves the colour towards white: 1.12 takes each channel 0.12 of the way, so
    // a red of 0.56 becomes about 0.61. The spots below use 0.8, which multiplies it down to 0.45.
    c.Ellipse({0.22f, t * 0.3f}, {0.14f, 0.2f}, -10.0f, Flat(Shade(skin, 1.12f), 0.6f));
    for (Vec2 spot : {Vec2{-0.15f, t * 0.8f}, Vec2{-0.2f, t * 0.55f}, Vec2{0.05f, t * 0.95f}}) {
      c.Circle(spot, 0.035f, Flat(Shade(skin, 0.8f)));
    }
    // Loincloth.
    Vec2 cloth[] = {{-0.32f, 0.05f}, {0.34f, 0.08f}, {0.3f, -0.22f},
                    {0.1f, -0.3f},   {-0.1f, -0.2f}, {-0.3f, -0.26f}};
    c.Polygon(cloth, Toon(Color::Hex(0x7a5a3a), kLineWidth, 0.5f, kCel), 0.01f);
    c.RoundRect({0.0f, 0.06f}, {0.34f, 0.045f}, 0.02f, 3.0f,
                Toon(Color::Hex(0x4e3624), kThinLine, 0.3f, 0.0f));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      Vec2 ear[] = {{-0.4f * r, 0.2f * r}, {-1.2f * r, -0.1f * r}, {-0.5f * r, -0.35f * r}};
      c.Polygon(ear, Toon(skin, kLineWidth, 0.4f, 0.0f));
      BlobPart head[] = {{{0, 0.1f * r}, {0.9f * r, 0.85f * r}, 0},
                         {{0.4f * r, -0.55f * r}, {0.95f * r, 0.6f * r}, 5}};
      c.Blob(head, 0.08f, Toon(skin, kLineWidth + 0.4f, 0.6f, kCel));
      // Underbite with tusks, a long drooping nose, a heavy brow.
      DrawMouth(c, {0.85f * r, -0.68f * r}, 0.6f * r, p.face, false);
      for (float x : {0.55f, 1.05f}) {
        Vec2 tusk[] = {{x * r - 0.08f * r, -0.65f * r},
                       {x * r + 0.08f * r, -0.65f * r},
                       {x * r + 0.03f * r, -0.2f * r}};
        c.Polygon(tusk, Toon(Color::Hex(0xf3ead0), 1.3f, 0.3f, 0.0f));
      }
      c.Ellipse({1.05f * r, -0.15f * r}, {0.35f * r, 0.2f * r}, -35.0f,
                Toon(Shade(skin, 0.92f), kLineWidth, 0.5f, 2.0f));
      DrawEye(c, {0.55f * r, 0.18f * r}, 0.18f * r, p.face, Color::Hex(0xe08a20), true,
              Shade(skin, 0.4f));
      c.Ellipse({0.45f * r, 0.42f * r}, {0.5f * r, 0.14f * r}, -8.0f,
                Toon(Shade(skin, 0.8f), kThinLine, 0.3f, 0.0f));
      c.Bezier({-0.3f * r, 0.9f * r}, {0.0f, 1.3f * r}, {0.3f * r, 1.1f * r},
               {0.25f * r, 0.85f * r}, 0.05f, Toon(Color::Hex(0x5c7a3a), kThinLine, 0.3f, 0.0f));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    DrawClub(c, j.handF, p.weapon, 0.95f, 0.17f);
  };
  HumanPose& s = k.stance;
  s.lean = 14;
  s.shoulderF = 30, s.elbowF = 40, s.weapon = 50;
  s.thighF = 12, s.kneeF = 18, s.thighB = -10, s.kneeB = 18;
  k.attackStance = s;
  // A smash lands a frame later than a swing or thrust: HumanAnchors takes the melee point from
  // frame 3 here and from frame 2 for those.
  k.attack = AttackStyle::Smash;
  k.stride = 20;
  k.armSwing = 8;
  k.weaponReach = 0.95f;
  return k;
}

// --- Imp -------------------------------------------------------------------------------

HumanKind Imp() {
  HumanKind k;
  k.name = "Imp";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.1f, b.shin = 0.1f, b.foot = 0.07f, b.legRadius = 0.03f;
  b.torso = 0.15f, b.waistRadius = 0.055f, b.chestRadius = 0.065f;
  b.headRadius = 0.115f, b.headOffset = {0.03f, 0.1f};
  b.upperArm = 0.09f, b.foreArm = 0.09f, b.armRadius = 0.022f, b.handRadius = 0.028f;
  b.shoulderDrop = 0.03f;
  l.skin = Color::Hex(0xdd4a3a);
  l.top = l.skin;
  l.bottom = Color::Hex(0xb8382c);
  l.shoes = Color::Hex(0x6a1a18);
  l.sleeves = false;
  l.back = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // The wing turns by 15 degrees about the shoulder while the pose's action is above 0 and rests
    // otherwise, so it snaps between two positions.
    float flap = p.action > 0.0f ? 15.0f : 0.0f;
    ScopedFrame f(c, j.shoulder, j.torsoAngle + flap);
    Color wing = Color::Hex(0x7a2030);
    Vec2 membrane[] = {{0.0f, 0.0f},   {-0.12f, 0.2f},   {-0.3f, 0.24f}, {-0.26f, 0.12f},
                       {-0.3f, 0.04f}, {-0.22f, -0.02f}, {-0.2f, -0.1f}};
    c.Polygon(membrane, Toon(wing, kThinLine + 0.4f, 0.6f, 2.0f));
    c.Line({0.0f, 0.0f}, {-0.3f, 0.24f}, 0.012f, Flat(Shade(wing, 0.6f)));
    c.Line({-0.12f, 0.2f}, {-0.26f, 0.12f}, 0.008f, Flat(Shade(wing, 0.6f)));
  };
  l.torsoDetail = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    ScopedFrame f(c, j.hip, j.torsoAngle);
    Color skin = h.Look().skin;
    // The tail curves from the hip to x = -0.3, y = 0.12, and the barb is placed around that end.
    // Move both together.
    c.Bezier({-0.04f, 0.0f}, {-0.2f, -0.02f}, {-0.22f, 0.14f}, {-0.3f, 0.12f}, 0.018f,
             Toon(skin, kThinLine, 0.3f, 0.0f));
    c.Polygon(std::initializer_list<Vec2>{{-0.3f, 0.16f}, {-0.36f, 0.1f}, {-0.27f, 0.08f}},
              Toon(skin, kThinLine, 0.3f, 0.0f));
    c.Ellipse({0.03f, 0.08f}, {0.045f, 0.06f}, 0.0f, Flat(Shade(skin, 1.2f), 0.7f));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      Color horn = Color::Hex(0xf0e2c0);
      // The horn with negative x is the far one and is darkened by 0.8 to set it back. Both are
      // drawn before the head, which covers their bases; their tips reach 1.45 radii up.
      for (float x : {-0.45f, 0.25f}) {
        Vec2 hornPts[] = {{x * r - 0.22f * r, 0.7f * r},
                          {x * r + 0.2f * r, 0.75f * r},
                          {x * r - 0.15f * r, 1.45f * r}};
        c.Polygon(hornPts, Toon(x < 0 ? Shade(horn, 0.8f) : horn, kThinLine, 0.4f, 0.0f));
      }
      Vec2 ear[] = {{-0.5f * r, 0.2f * r}, {-1.3f * r, 0.45f * r}, {-0.6f * r, -0.2f * r}};
      c.Polygon(ear, Toon(skin, kThinLine + 0.4f, 0.4f, 0.0f));
      c.Circle({0, 0}, r, Toon(skin, kLineWidth, 0.6f, 2.5f));
      DrawEye(c, {0.4f * r, 0.15f * r}, 0.34f * r, p.face, Color::Hex(0xffd21c), true,
              Color::Hex(0x4a0c0c));
      DrawMouth(c, {0.55f * r, -0.5f * r}, 0.6f * r, p.face == kFaceCalm ? kFaceCalm : p.face,
                true);
      c.Circle({0.95f * r, -0.1f * r}, 0.14f * r, Toon(Shade(skin, 0.9f), 1.0f, 0.3f, 0.0f));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    DrawPitchfork(c, j.handF, p.weapon, 0.15f, 0.28f);
  };
  HumanPose& s = k.stance;
  s.lean = 8;
  s.shoulderF = 50, s.elbowF = 40, s.weapon = 25;
  s.shoulderB = -10, s.elbowB = 30;
  k.attackStance = s;
  k.attack = AttackStyle::Thrust;
  // Like the skeleton, the imp gets spawn frames and rises out of the ground.
  k.burrows = true;
  k.stride = 32;
  k.weaponReach = 0.42f;
  return k;
}

// --- Knights (allies) ------------------------------------------------------------------

// The colours of a knight's harness: helm and plume, tabard and the charge on it.
struct Heraldry {
  // All six fields have the same type and are filled by position, so a change of order here would
  // swap colours in Knight and Guardian without an error from the compiler.
  Color helm;
  Color plume;
  Color tabard;
  Color charge;
  Color visorGlow;
  Color ridge;  // the helm's crest line
};

// A tabard over the breastplate with a cross on the chest and a belt, in the torso's frame.
void DrawTabard(Canvas& c, const Humanoid& h, const HumanJoints& j, const Heraldry& arms) {
  ScopedFrame f(c, j.hip, j.torsoAngle);
  float t = h.Body().torso;
  float w = h.Body().chestRadius;
  // The width follows the chest radius, but the hem hangs at fixed depths between 0.15 and 0.19
  // below the hip, so it is equally long on the knight and on the larger guardian.
  Vec2 tabard[] = {{-w * 0.95f, t * 0.92f},
                   {w * 0.95f, t * 0.92f},
                   {w * 1.0f, -0.16f},
                   {w * 0.1f, -0.19f},
                   {-w * 0.9f, -0.15f}};
  c.Polygon(tabard, Toon(arms.tabard, kLineWidth, 0.6f, kCel), 0.01f);
  Paint gold = Toon(arms.charge, kThinLine, 0.3f, 0.0f);
  // The upright is centred at 0.45 of the torso and the bar at 0.55, which puts the bar above the
  // middle. Both are moved slightly forward, because the figure is seen turned to the right.
  c.RoundRect({w * 0.15f, t * 0.45f}, {0.022f, 0.13f}, 0.005f, 0.0f, gold);
  c.RoundRect({w * 0.15f, t * 0.55f}, {0.08f, 0.022f}, 0.005f, 0.0f, gold);
  c.RoundRect({0.0f, 0.04f}, {w * 1.02f, 0.028f}, 0.01f, 0.0f,
              Toon(Color::Hex(0x5a3a22), kThinLine, 0.3f, 0.0f));
}

// A great helm with a slit visor, breathing holes and a plume streaming back from the crest.
void DrawGreatHelm(Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p,
                   const Heraldry& arms) {
  InHead(c, j, [&] {
    float r = h.Body().headRadius;
    // The plume is drawn first, so the helm covers its root and the rest streams out behind, each
    // part lower and smaller than the one before.
    BlobPart plume[] = {{{-0.2f * r, 1.3f * r}, {0.5f * r, 0.22f * r}, 15},
                        {{-0.8f * r, 1.15f * r}, {0.45f * r, 0.17f * r}, -15},
                        {{-1.2f * r, 0.8f * r}, {0.32f * r, 0.13f * r}, -50}};
    c.Blob(plume, 0.05f, Toon(arms.plume, kLineWidth, 0.6f, 2.0f));
    Vec2 helm[] = {{-0.9f * r, 0.75f * r}, {-0.55f * r, 1.0f * r}, {0.55f * r, 1.0f * r},
                   {0.95f * r, 0.7f * r},  {1.0f * r, -0.55f * r}, {0.7f * r, -0.95f * r},
                   {-0.85f * r, -0.9f * r}};
    c.Polygon(helm, Toon(arms.helm, kLineWidth, 0.7f, kCel), 0.03f);
    c.RoundRect({0.55f * r, 0.12f * r}, {0.42f * r, 0.06f * r}, 0.02f * r, 0.0f,
                Flat(Color::Hex(0x181820)));
    // The helm hides the face, so the expression shows only here: a fierce face lights a point in
    // the visor, and the other expressions leave the slit dark.
    if (p.face == kFaceFierce) {
      c.Circle({0.75f * r, 0.12f * r}, 0.05f * r, Glow(arms.visorGlow));
    }
    for (int i = 0; i < 3; ++i) {
      // The holes go down the front of the helm at 0.3, 0.45 and 0.6 radii below its centre.
      c.Circle({0.75f * r, (-0.3f - 0.15f * i) * r}, 0.045f * r, Flat(Color::Hex(0x282830)));
    }
    c.Line({0.1f * r, 0.98f * r}, {0.1f * r, -0.85f * r}, 0.06f * r, Flat(arms.ridge, 0.8f));
    c.Circle({-0.1f * r, 0.45f * r}, 0.14f * r, Flat(Color::White(), 0.35f));
  });
}

HumanKind Knight() {
  HumanKind k;
  k.name = "Knight";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.26f, b.shin = 0.26f, b.foot = 0.14f, b.legRadius = 0.062f;
  b.torso = 0.4f, b.waistRadius = 0.12f, b.chestRadius = 0.145f;
  b.headRadius = 0.15f, b.headOffset = {0.03f, 0.15f};
  b.upperArm = 0.22f, b.foreArm = 0.21f, b.armRadius = 0.055f, b.handRadius = 0.056f;
  Color steel = Color::Hex(0xbac5ce);
  l.skin = Color::Hex(0x9aa6b0);  // gauntlets
  l.top = steel;
  l.bottom = steel;
  l.shoes = Color::Hex(0x7d8893);
  l.longSleeves = true;
  l.bootsHigh = true;
  // Given in the order helm, plume, tabard, charge, visor glow, ridge. The hooks below copy the
  // whole set, since it goes out of scope when this function returns.
  const Heraldry arms{Color::Hex(0xc3ccd4), Color::Hex(0x3b74d8), Color::Hex(0x2f60b8),
                      Color::Hex(0xf2c53a), Color::Hex(0x90c0ff), Color::Hex(0x8f9aa4)};
  l.torsoDetail = [arms](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    DrawTabard(c, h, j, arms);
  };
  l.head = [arms](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    DrawGreatHelm(c, h, j, p, arms);
  };
  l.backHand = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    // The shield repeats the blue of the tabard and the gold of the charge as plain numbers, so a
    // change of livery has to be made here as well. It tilts against the lean by 0.3 of it: a lean
    // of 4 turns it by -1.2 degrees.
    DrawKiteShield(c, j.handB + Vec2{0.04f, 0.02f}, 0.5f, -p.lean * 0.3f, Color::Hex(0x2f60b8),
                   Color::Hex(0xf2c53a));
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    DrawSword(c, j.handF, p.weapon, 0.58f, 0.085f, Color::Hex(0xd6dee5));
  };
  HumanPose& s = k.stance;
  s.lean = 4;
  s.shoulderF = 20, s.elbowF = 60, s.weapon = 75;
  s.shoulderB = 45, s.elbowB = 50;
  k.attackStance = s;
  k.attack = AttackStyle::Swing;
  k.stride = 24;
  k.armSwing = 14;
  k.weaponReach = 0.58f;
  return k;
}

// The guardian: a knight a head taller in dark steel and crimson, with a great axe in both
// hands that it brings down on everything in front of it.
HumanKind Guardian() {
  HumanKind k;
  k.name = "Guardian";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  b.thigh = 0.33f, b.shin = 0.32f, b.foot = 0.17f, b.legRadius = 0.085f;
  b.torso = 0.52f, b.waistRadius = 0.17f, b.chestRadius = 0.2f;
  b.headRadius = 0.17f, b.headOffset = {0.04f, 0.17f};
  b.upperArm = 0.28f, b.foreArm = 0.27f, b.armRadius = 0.075f, b.handRadius = 0.072f;
  b.shoulderDrop = 0.08f;
  Color steel = Color::Hex(0x7f8c98);
  l.skin = Color::Hex(0x66717c);  // gauntlets
  l.top = steel;
  l.bottom = steel;
  l.shoes = Color::Hex(0x545e68);
  l.longSleeves = true;
  l.bootsHigh = true;
  l.backGrip = -0.2f;
  const Heraldry arms{Color::Hex(0x8f9ba6), Color::Hex(0xc8302c), Color::Hex(0x9a2630),
                      Color::Hex(0xf2c53a), Color::Hex(0xffb070), Color::Hex(0x5e6872)};
  l.torsoDetail = [arms](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    // The tabard's frame is closed on return, so the pauldron is placed straight from the shoulder
    // joint in figure coordinates. It follows the shoulder but, unlike the orc's, does not turn
    // with the torso.
    DrawTabard(c, h, j, arms);
    // Round pauldron over the near shoulder.
    c.Ellipse(j.shoulder + Vec2{0.0f, 0.02f}, {0.11f, 0.085f}, 0.0f,
              Toon(Color::Hex(0x96a2ad), kLineWidth, 0.7f, kCel));
  };
  l.head = [arms](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    DrawGreatHelm(c, h, j, p, arms);
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    DrawAxe(c, j.handF, p.weapon, 0.78f, 0.26f);
  };
  HumanPose& s = k.stance;
  s.lean = 8;
  s.shoulderF = 30, s.elbowF = 45, s.weapon = 60;
  s.thighF = 10, s.kneeF = 14, s.thighB = -10, s.kneeB = 14;
  k.attackStance = s;
  k.attack = AttackStyle::Smash;
  k.stride = 20;
  k.armSwing = 8;
  k.weaponReach = 0.75f;
  return k;
}

// --- Spearman (ally) -------------------------------------------------------------------

HumanKind Spearman() {
  HumanKind k;
  k.name = "Spearman";
  HumanLook& l = k.look;
  HumanBody& b = l.body;
  // Only the head is resized; the rest of the body keeps the HumanBody defaults, so a change to
  // those shows directly in the spearman.
  b.headRadius = 0.145f;
  l.skin = Color::Hex(0xf0c090);
  l.top = Color::Hex(0x3a6bc0);
  l.bottom = Color::Hex(0x6d5138);
  l.shoes = Color::Hex(0x3b2a1d);
  l.bootsHigh = true;
  l.backGrip = -0.3f;
  l.back = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    ScopedFrame f(c, j.hip, j.torsoAngle);
    DrawRoundShield(c, {-0.14f, h.Body().torso * 0.6f}, 0.2f, Color::Hex(0x2f60b8),
                    Color::Hex(0x9aa4ad));
  };
  l.torsoDetail = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose&) {
    DrawTunicHem(c, h, j, Color::Hex(0x335fae), 0.13f);
    {
      ScopedFrame f(c, j.hip, j.torsoAngle);
      float t = h.Body().torso;
      // Quilting seams at 0.22, 0.44 and 0.66 of the torso. Atop blending keeps them on what is
      // already painted, so they cannot stick out past the tunic. The inner block then closes the
      // frame, because DrawBelt opens its own.
      for (int i = 1; i < 4; ++i) {
        c.Line({-0.12f, t * 0.22f * i}, {0.13f, t * 0.22f * i + 0.02f}, 0.008f,
               Paint::Solid(Color::Hex(0x244a8c)).WithBlend(Blend::Atop));
      }
    }
    DrawBelt(c, h, j, Color::Hex(0x5a3a22), Color::Hex(0xd8b050));
  };
  l.head = [](Canvas& c, const Humanoid& h, const HumanJoints& j, const HumanPose& p) {
    InHead(c, j, [&] {
      float r = h.Body().headRadius;
      Color skin = h.Look().skin;
      c.Circle({0.05f * r, -0.05f * r}, 0.95f * r, Toon(skin, kLineWidth, 0.6f, kCel));
      c.Ellipse({0.98f * r, -0.1f * r}, {0.18f * r, 0.16f * r}, 0.0f,
                Toon(Shade(skin, 0.93f), kThinLine, 0.4f, 0.0f));
      DrawEye(c, {0.52f * r, 0.12f * r}, 0.2f * r, p.face, Color::Hex(0x4a6a30));
      DrawMouth(c, {0.65f * r, -0.5f * r}, 0.38f * r, p.face, false);
      c.Line({-0.2f * r, 0.2f * r}, {0.2f * r, -0.8f * r}, 0.06f * r, Flat(Color::Hex(0x5a3a22)));
      // Kettle helmet: dome and a wide brim.
      Paint steel = Toon(Color::Hex(0xb5c0c9), kLineWidth, 0.7f, kCel);
      // The dome and brim follow the face and hair, to sit on top of them, and the brim follows
      // the dome to hide its lower half.
      c.Ellipse({0.0f, 0.45f * r}, {0.85f * r, 0.72f * r}, 0.0f, steel);
      c.Ellipse({0.0f, 0.35f * r}, {1.35f * r, 0.2f * r}, -4.0f, steel);
      c.Line({-0.6f * r, 0.7f * r}, {0.6f * r, 0.72f * r}, 0.05f * r,
             Flat(Color::Hex(0x8a949d), 0.8f));
    });
  };
  l.frontItem = [](Canvas& c, const Humanoid&, const HumanJoints& j, const HumanPose& p) {
    DrawSpear(c, j.handF, p.weapon, 0.6f, 0.72f, Color::Hex(0x3b74d8));
  };
  HumanPose& s = k.stance;
  s.lean = 2;
  s.shoulderF = 45, s.elbowF = 50, s.weapon = 35;
  k.attackStance = s;
  k.attack = AttackStyle::Thrust;
  k.stride = 24;
  k.armSwing = 8;
  k.weaponReach = 0.94f;
  return k;
}

}  // namespace

// Builds the whole list anew on each call, hooks included, so the caller owns its copy. The names
// must match those of UnitKindNames, because PaintUnitKind finds a kind by comparing them, and a
// kind missing here is painted as nothing. The wolf is absent because it is not a HumanKind.
std::vector<HumanKind> HumanKinds() {
  std::vector<HumanKind> kinds;
  kinds.push_back(Goblin());
  kinds.push_back(Orc());
  kinds.push_back(Skeleton());
  kinds.push_back(Bowman("Archer", Color::Hex(0x8a2a26), Color::Hex(0x6e3a2a), true));
  kinds.push_back(Gunner());
  kinds.push_back(Bomber());
  kinds.push_back(Shaman());
  kinds.push_back(Troll());
  kinds.push_back(Imp());
  kinds.push_back(Knight());
  kinds.push_back(Spearman());
  kinds.push_back(Bowman("Ranger", Color::Hex(0x3d7a34), Color::Hex(0x5b8c3e), false));
  kinds.push_back(FrostMage());
  kinds.push_back(Guardian());
  HumanKind player = Bowman("PlayerArcher", Color::Hex(0x2b56a0), Color::Hex(0x3f80d2), false);
  // The player's archer is an ordinary bowman with a differently named attack that is cut to its
  // first 4 poses. Four still include frame 2, from which the bow's fire anchor is taken.
  player.attackAnim = "shoot";
  player.attackFrames = 4;
  kinds.push_back(std::move(player));
  return kinds;
}

}  // namespace rampart::art
