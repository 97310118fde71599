/*
 * Turns a HumanKind description into finished animation sequences, and hands the wolf to its own
 * painter. PaintUnitKind looks the kind up by name; PaintHuman then builds the figure, works out
 * one set of anchors and paints idle, walk, attack, hit and death in turn, plus spawn for kinds
 * that burrow. The same attack poses feed both the painted frames and the fire or melee anchor, so
 * a change to a pose moves both.
 */
#include "content/art/unit_art.h"

#include <cmath>

#include "content/art/beast_art.h"
#include "content/art/palette.h"
#include "content/art/unit_looks.h"

namespace rampart::art {

namespace {

constexpr Color kDirt = Color::Hex(0x7a5434);

std::vector<HumanPose> AttackPoses(const HumanKind& k) {
  std::vector<HumanPose> poses;
  const HumanPose& s = k.attackStance;
  switch (k.attack) {
    case AttackStyle::Swing:
      poses = SwingPoses(s);
      break;
    case AttackStyle::Thrust:
      poses = ThrustPoses(s);
      break;
    case AttackStyle::Bow:
      poses = BowPoses(s);
      break;
    case AttackStyle::Gun:
      poses = GunPoses(s);
      break;
    case AttackStyle::Throw:
      poses = ThrowPoses(s);
      break;
    case AttackStyle::Cast:
      poses = CastPoses(s);
      break;
    case AttackStyle::Smash:
      poses = SmashPoses(s);
      break;
  }
  // Zero keeps the full set, and a count above its size changes nothing. Only a smaller positive
  // count cuts frames, and it cuts them from the end.
  if (k.attackFrames > 0 && static_cast<size_t>(k.attackFrames) < poses.size()) {
    poses.resize(static_cast<size_t>(k.attackFrames));
  }
  return poses;
}

std::vector<ArtAnchor> HumanAnchors(const HumanKind& k, const Humanoid& fig) {
  float height = fig.Height();
  std::vector<ArtAnchor> anchors = {{"head", {0.0f, height + 0.12f}},
                                    {"center", {0.0f, height * 0.55f}}};
  std::vector<HumanPose> attack = AttackPoses(k);
  auto jointsAt = [&](size_t frame) {
    // Clamping lets a shortened attack still yield a point. The set must not be empty, because
    // size() - 1 would wrap round.
    return fig.Solve(attack[std::min(frame, attack.size() - 1)]);
  };
  switch (k.fire) {
    case FirePoint::BowGrip:
      anchors.push_back({"fire", jointsAt(2).handB + Vec2{0.06f, 0.0f}});
      break;
    case FirePoint::Muzzle: {
      // The muzzle lies weaponReach along the barrel from the front hand and 0.035 to its side.
      // Frame 1 is read without clamping, so a gun attack needs at least two poses.
      HumanPose p = attack[1];
      anchors.push_back({"fire", jointsAt(1).handF + AngleDir(p.weapon) * k.weaponReach +
                                     AngleDir(p.weapon + 90.0f) * 0.035f});
      break;
    }
    case FirePoint::ThrowHand:
      anchors.push_back({"fire", jointsAt(2).handF + Vec2{0.01f, 0.05f}});
      break;
    case FirePoint::StaffGem: {
      HumanPose p = attack[3];
      // 0.7 is the distance from hand to gem: DrawCrystalStaff puts its crystal 0.15 past an upper
      // length of 0.55. At least four poses are needed here.
      anchors.push_back({"fire", jointsAt(3).handF + AngleDir(p.weapon) * 0.7f});
      break;
    }
    case FirePoint::WeaponTip: {
      size_t strike = k.attack == AttackStyle::Smash ? 3 : 2;
      HumanPose p = attack[std::min(strike, attack.size() - 1)];
      anchors.push_back({"melee", jointsAt(strike).handF + AngleDir(p.weapon) * k.weaponReach});
      break;
    }
    case FirePoint::None:
      break;
  }
  return anchors;
}

// The figure sunk into the ground up to (1 - t) of its height, earth heaped and thrown around.
void PaintBurrowFrame(Canvas& c, float width, float t, int frame,
                      const std::function<void(Canvas&)>& figure) {
  c.Ellipse({0.0f, 0.0f}, {width * 0.75f, 0.06f}, 0.0f, Flat(Color::Hex(0x2a1c14)));
  figure(c);
  // Erases all that lies below y = 0, which hides the buried part of the figure. It must follow
  // the figure and precede the mound, whose lower half would otherwise be lost.
  c.FillRect({-20.0f, -20.0f, 40.0f, 20.0f}, Paint::Solid(Color::White()).WithBlend(Blend::Erase));
  float heap = 0.09f + 0.07f * std::sin(t * kPi);
  BlobPart mound[] = {{{-width * 0.45f, 0.0f}, {width * 0.4f, heap}, 0},
                      {{width * 0.45f, 0.0f}, {width * 0.42f, heap * 0.9f}, 0},
                      {{0.0f, -0.02f}, {width * 0.5f, heap * 0.7f}, 0}};
  c.Blob(mound, 0.05f, Toon(kDirt, kLineWidth, 0.6f, kCel));
  for (int i = 0; i < 3; ++i) {
    c.Circle({-width * 0.5f + width * 0.45f * i, heap * 0.7f}, 0.018f, Flat(Shade(kDirt, 0.7f)));
  }
  if (t < 0.99f) {
    // Clods of earth flung up and out, a little further each frame.
    for (int i = 0; i < 5; ++i) {
      // The sides alternate and widen: -0.3, 0.45, -0.6, 0.75, -0.9. The modulo below scatters the
      // heights by clod and frame without random numbers, so each run paints the same picture.
      float side = (i % 2 == 0 ? -1.0f : 1.0f) * (0.3f + 0.15f * i);
      float rise = (0.15f + 0.08f * ((i * 7 + frame * 3) % 5)) * (0.6f + t);
      Vec2 at{side * width * (0.5f + 0.5f * t), rise};
      c.Circle(at, 0.025f + 0.008f * (i % 3), Toon(kDirt, kThinLine, 0.5f, 0.0f));
    }
  }
}

std::vector<ArtSequence> PaintHuman(const HumanKind& k) {
  Humanoid fig(k.look);
  float h = fig.Height();
  int width = static_cast<int>(std::ceil(kUnitPpu * (3.6f * h + 0.8f)));
  int height = static_cast<int>(std::ceil(kUnitPpu * (2.0f * h + 0.5f)));
  // The pivot leaves 1.9h + 0.4 units behind the figure and 1.7h + 0.4 in front of it.
  Vec2 origin{kUnitPpu * (1.9f * h + 0.4f), kUnitPpu * (1.8f * h + 0.25f)};
  FrameCollector frames(width, height, origin);
  std::vector<ArtAnchor> anchors = HumanAnchors(k, fig);
  std::vector<ArtSequence> out;
  auto paintSet = [&](const std::string& anim, const std::vector<HumanPose>& poses) {
    for (const HumanPose& pose : poses) {
      Canvas& c = frames.Begin();
      fig.Paint(c, pose);
      if (pose.flash > 0.0f) c.FlashTowards(Color::White(), pose.flash);
      frames.End();
    }
    out.push_back(frames.Finish(k.name, anim, anchors));
  };
  paintSet("idle", IdlePoses(k.stance));
  paintSet("walk", WalkPoses(k.stance, k.stride, k.armSwing, k.swingFrontArm));
  paintSet(k.attackAnim, AttackPoses(k));
  paintSet("hit", HitPoses(k.stance));
  paintSet("death", DeathPoses(k.stance, fig.Body()));
  if (k.burrows) {
    const float rise[5] = {0.15f, 0.38f, 0.62f, 0.85f, 1.0f};
    for (int i = 0; i < 5; ++i) {
      HumanPose pose = k.stance;
      // The first frame sinks the figure by 0.85 of its height plus a little; the last has rise 1,
      // which leaves the plain stance.
      pose.offset.y -= (1.0f - rise[i]) * (h + 0.05f);
      pose.shoulderF += 60.0f * (1.0f - rise[i]);
      pose.shoulderB += 80.0f * (1.0f - rise[i]);
      Canvas& c = frames.Begin();
      PaintBurrowFrame(c, fig.Body().chestRadius * 2.0f + 0.25f, rise[i], i,
                       [&](Canvas& cc) { fig.Paint(cc, pose); });
      frames.End();
    }
    out.push_back(frames.Finish(k.name, "spawn", anchors));
  }
  return out;
}

}  // namespace

std::vector<std::string> UnitKindNames() {
  return {"Goblin", "Orc",       "Skeleton", "Archer",      "Gunner", "Bomber",
          "Shaman", "Troll",     "Imp",      "Wolf",        "Knight", "Spearman",
          "Ranger", "FrostMage", "Guardian", "PlayerArcher"};
}

std::vector<ArtSequence> PaintUnitKind(std::string_view kind) {
  // The wolf is not in HumanKinds, so it has to be caught before the search.
  if (kind == "Wolf") return PaintWolf();
  for (const HumanKind& k : HumanKinds()) {
    if (k.name == kind) return PaintHuman(k);
  }
  return {};
}

}  // namespace rampart::art
