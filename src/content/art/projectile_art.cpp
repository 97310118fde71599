/*
 * Paints the sprites that are not part of a figure: arrows, a bullet, bolts, a bomb, a stone and a
 * bow. PaintProjectiles takes them one after another: it sizes a FrameCollector with Centered,
 * draws between Begin and End, and calls Finish to turn the gathered frames into a named sequence.
 * The arrow and bow loops use one collector for two pictures and call Finish after each, so each
 * becomes its own one-frame sequence. Anchors use the same units as the drawing, measured from the
 * pivot.
 */
#include "content/art/projectile_art.h"

#include <cmath>
#include <utility>

#include "content/art/gear_art.h"
#include "content/art/palette.h"

namespace rampart::art {

namespace {

constexpr float kArrowHalf = 0.36f;  // half the arrow's length, pivot at the middle
constexpr Color kBlood = Color::Hex(0xb01825);

// A small canvas centred on the pivot.
FrameCollector Centered(float halfWidth, float halfHeight) {
  // The size is rounded up to whole pixels and 8 are added, 4 on each side of the pivot, which
  // leaves room for outlines and soft edges beyond the given half sizes.
  int w = static_cast<int>(std::ceil(halfWidth * 2.0f * kUnitPpu)) + 8;
  int h = static_cast<int>(std::ceil(halfHeight * 2.0f * kUnitPpu)) + 8;
  return FrameCollector(w, h, {w * 0.5f, h * 0.5f});
}

void PaintArrow(Canvas& c, bool bloody) {
  DrawArrow(c, {-kArrowHalf, 0.0f}, {kArrowHalf, 0.0f}, 1.1f, Color::Hex(0x3f80d2));
  if (!bloody) return;
  // Blood over the front third and a few drops hanging from the shaft.
  c.Capsule({kArrowHalf * 0.15f, 0.0f}, {kArrowHalf - 0.02f, 0.0f}, 0.016f, 0.03f,
            Paint::Solid(kBlood).WithBlend(Blend::Atop).WithOpacity(0.85f));
  c.Polygon(std::initializer_list<Vec2>{{kArrowHalf, 0.0f},
                                        {kArrowHalf - 0.11f, 0.05f},
                                        {kArrowHalf - 0.08f, 0.0f},
                                        {kArrowHalf - 0.11f, -0.05f}},
            Toon(kBlood, kThinLine, 0.6f, 1.5f));
  // The drops lengthen towards the tip: the one at x = 0.05 ends at y = -0.035, the one at 0.26 at
  // y = -0.056.
  for (float x : {0.05f, 0.16f, 0.26f}) {
    c.Capsule({x, -0.005f}, {x + 0.005f, -0.03f - x * 0.1f}, 0.012f, 0.016f,
              Toon(kBlood, 1.0f, 0.5f, 0.0f));
  }
  c.Circle({0.2f, 0.008f}, 0.006f, Flat(Color::Hex(0xff8080), 0.9f));
}

void PaintBullet(Canvas& c) {
  // A dark lead ball with a short hot streak behind it.
  c.Capsule({-0.16f, 0.0f}, {0.0f, 0.0f}, 0.006f, 0.03f,
            Paint::Solid(Color::Hex(0xffc060)).WithBlend(Blend::Add).WithOpacity(0.7f));
  c.Circle({0.02f, 0.0f}, 0.04f, Toon(Color::Hex(0x4a4c56), kThinLine + 0.4f, 0.8f, 1.5f));
  c.Circle({0.01f, 0.012f}, 0.012f, Flat(Color::Hex(0xe0e4f0), 0.9f));
}

// The colours of a bolt of magic: its glow, its core and the sparks circling it.
struct BoltColours {
  Color glow;
  Color core;
  Color spark;
};

constexpr BoltColours kMagicBolt{Color::Hex(0x9a5cff), Color::Hex(0xc8a0ff), Color::Hex(0xf0e0ff)};
constexpr BoltColours kFrostBolt{Color::Hex(0x4cc4ff), Color::Hex(0xb8ecff), Color::Hex(0xf4fcff)};

void PaintBolt(Canvas& c, int frame, const BoltColours& colours) {
  // Over four frames the sine gives 0, 1, 0 and -1, so the bolt swells through 1, 1.12, 1 and 0.88
  // and the loop closes without a jump.
  float pulse = 1.0f + 0.12f * std::sin(frame * kPi * 0.5f);
  c.Capsule({-0.3f, 0.0f}, {0.0f, 0.0f}, 0.01f, 0.07f * pulse, Glow(colours.glow, 0.45f));
  c.Circle({0.02f, 0.0f}, 0.13f * pulse, Glow(colours.glow, 0.35f));
  c.Circle({0.02f, 0.0f}, 0.075f * pulse, Toon(colours.core, 1.0f, 0.6f, 1.5f));
  c.Circle({0.02f, 0.0f}, 0.04f, Glow(Color::White(), 0.95f));
  // Sparks circling the bolt, a quarter turn further each frame.
  for (int i = 0; i < 3; ++i) {
    // The ring turns 30 degrees a frame and its sparks sit 120 apart, so after four frames each
    // has reached the place where its neighbour began. Another frame count needs another step to
    // keep the loop smooth.
    float a = (frame * 30.0f + i * 120.0f) * kDeg2Rad;
    Vec2 at{0.02f + std::cos(a) * 0.12f, std::sin(a) * 0.1f};
    c.Star(at, 4, 0.035f, 0.01f, frame * 20.0f, Glow(colours.spark));
  }
}

void PaintStone(Canvas& c) {
  BlobPart rock[] = {{{0.0f, 0.0f}, {0.09f, 0.075f}, 15},
                     {{0.04f, 0.03f}, {0.05f, 0.05f}, 0},
                     {{-0.04f, -0.02f}, {0.05f, 0.045f}, 0}};
  c.Blob(rock, 0.03f, Toon(Color::Hex(0x8c8a86), kLineWidth, 0.7f, 2.5f));
  c.Circle({-0.02f, 0.03f}, 0.012f, Flat(Color::Hex(0x6a6864)));
  c.Line({0.01f, -0.03f}, {0.05f, -0.01f}, 0.008f, Flat(Color::Hex(0x6a6864)));
}

void PaintBow(Canvas& c, bool drawn) {
  // The size 0.36 and the wood colour are the ones Bowman uses in unit_looks, so the loose bow
  // matches the one in the hand. Change them together.
  Vec2 pull = drawn ? Vec2{-0.42f, 0.0f} : Vec2{-0.2f, 0.0f};
  DrawBow(c, {0.0f, 0.0f}, 0.36f, drawn ? 1.0f : 0.0f, pull, false, Color::Hex(0x8a5a2e));
}

}  // namespace

std::vector<ArtSequence> PaintProjectiles() {
  std::vector<ArtSequence> out;
  {
    auto frames = Centered(kArrowHalf + 0.04f, 0.08f);
    for (bool bloody : {false, true}) {
      PaintArrow(frames.Begin(), bloody);
      frames.End();
      out.push_back(frames.Finish("Projectile", bloody ? "ArrowBlood" : "Arrow",
                                  {{"head", {kArrowHalf, 0.0f}}, {"tail", {-kArrowHalf, 0.0f}}}));
    }
  }
  {
    auto frames = Centered(0.2f, 0.08f);
    PaintBullet(frames.Begin());
    frames.End();
    // The anchor is the front of the ball: centre 0.02 plus radius 0.04.
    out.push_back(frames.Finish("Projectile", "Bullet", {{"head", {0.06f, 0.0f}}}));
  }
  {
    for (const auto& [name, colours] :
         {std::pair{"MagicBolt", kMagicBolt}, std::pair{"FrostBolt", kFrostBolt}}) {
      auto frames = Centered(0.34f, 0.18f);
      for (int i = 0; i < 4; ++i) {
        PaintBolt(frames.Begin(), i, colours);
        frames.End();
      }
      // The anchor is the front of the halo at rest: centre 0.02 plus radius 0.13.
      out.push_back(frames.Finish("Projectile", name, {{"head", {0.15f, 0.0f}}}));
    }
  }
  {
    auto frames = Centered(0.16f, 0.18f);
    for (int i = 0; i < 2; ++i) {
      DrawBomb(frames.Begin(), {0.0f, -0.01f}, 0.1f, 70.0f, i * 0.5f);
      frames.End();
    }
    out.push_back(frames.Finish("Projectile", "Grenade"));
  }
  {
    auto frames = Centered(0.12f, 0.1f);
    PaintStone(frames.Begin());
    frames.End();
    out.push_back(frames.Finish("Projectile", "Stone"));
  }
  {
    auto frames = Centered(0.5f, 0.42f);
    for (bool drawn : {false, true}) {
      PaintBow(frames.Begin(), drawn);
      frames.End();
      out.push_back(frames.Finish("Weapon", drawn ? "BowDrawn" : "Bow"));
    }
  }
  return out;
}

}  // namespace rampart::art
