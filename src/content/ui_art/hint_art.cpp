#include "content/ui_art/hint_art.h"

#include <array>
#include <cstdint>

#include "content/art/painter.h"
#include "content/art/palette.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

using art::Canvas;
using art::Flat;
using art::kInk;
using art::Paint;
using art::Shade;
using art::Toon;

constexpr float kOutline = 4.0f;
constexpr Color kGlyph = Color::Hex(0xfffdf4);
constexpr Color kSkin = Color::Hex(0xffd2a6);
constexpr Color kSleeve = Color::Hex(0x3a86d8);
constexpr Color kHintGold = Color::Hex(0xffc21a);

// Pictures are drawn in units of `width` × `height` with y up and the origin at the lower-left
// corner, painted at `scale` pixels per unit.
Canvas MakeCanvas(int width, int height, float scale = 1.0f) {
  Canvas c(static_cast<int>(static_cast<float>(width) * scale),
           static_cast<int>(static_cast<float>(height) * scale));
  c.SetWorldSpace({0.0f, static_cast<float>(c.Height())}, scale);
  return c;
}

Sprite Upload(const Canvas& c) {
  return c.Pixels().MakeSprite({0.5f, 0.5f}, 100.0f);
}

SlicedSprite PaintSpeedFace() {
  // A violet face over a darker lip, set apart from the blue menu buttons.
  const Color face = Color::Hex(0x8a5ad8);
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 42}, {45, 40}, 22, 0,
              Paint::Solid(Shade(face, 0.55f)).WithOutline(kInk, kOutline));
  c.RoundRect({48, 50}, {45, 40}, 22, 0,
              Paint::Solid(face)
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 90}, {0, 12}, Shade(face, 1.3f), Shade(face, 0.9f)));
  c.RoundRect({48, 72}, {34, 9}, 9, 0, Flat(Color::White(), 0.35f));
  return {Upload(c), {34, 34, 34, 34}};
}

Sprite PaintFastForward() {
  Canvas c = MakeCanvas(96, 96);
  const Paint glyph = Toon(kHintGold, kOutline, 0.35f, 0.0f);
  for (float x : {14.0f, 46.0f}) {
    std::array<Vec2, 3> chevron = {Vec2{x, 18}, Vec2{x, 78}, Vec2{x + 36, 48}};
    c.Polygon(chevron, glyph, 3.0f);
  }
  return Upload(c);
}

Sprite PaintHandUp() {
  // Shown up to 64 × 85 canvas units, painted at twice that.
  Canvas c = MakeCanvas(96, 128, 4.0f / 3.0f);
  // Skin first as one silhouette (forefinger up, three curled fingers, thumb), outlined
  // together so the fingers share one line; the sleeve goes on afterwards.
  const Paint skin = Flat(kSkin);
  c.Capsule({44, 64}, {44, 114}, 10, 9, skin);
  for (int i = 0; i < 3; ++i) {
    float x = 60.0f + 11.0f * static_cast<float>(i);
    c.Capsule({x - 4, 58}, {x, 72 - 3.0f * static_cast<float>(i)}, 8, 8, skin);
  }
  c.RoundRect({58, 52}, {24, 20}, 12, 0, skin);
  c.Capsule({36, 44}, {24, 66}, 9, 8, skin);
  c.SilhouetteOutline(kInk, kOutline * 4.0f / 3.0f);
  // Knuckle creases and a nail on the pointing finger.
  c.Line({58, 62}, {58, 70}, 2.5f, Flat(Shade(kSkin, 0.6f)));
  c.Line({69, 60}, {69, 67}, 2.5f, Flat(Shade(kSkin, 0.6f)));
  c.RoundRect({44, 110}, {5, 5}, 3, 0, Flat(Color::White(), 0.55f));
  c.RoundRect({58, 22}, {26, 14}, 5, 0, Toon(kSleeve, kOutline, 0.45f, 3.0f));
  c.RoundRect({58, 36}, {28, 5}, 3, 0, Toon(Color::White(), 3.0f, 0.3f, 0.0f));
  return Upload(c);
}

Sprite PaintArrowDown() {
  Canvas c = MakeCanvas(96, 96);
  std::array<Vec2, 7> arrow = {Vec2{36, 88}, Vec2{60, 88}, Vec2{60, 46}, Vec2{82, 46},
                               Vec2{48, 10}, Vec2{14, 46}, Vec2{36, 46}};
  c.Polygon(arrow, Toon(kHintGold, kOutline, 0.4f, 0.0f), 3.0f);
  return Upload(c);
}

Sprite PaintSwipeArrows() {
  // Shown 192 × 64 canvas units, painted at twice that.
  Canvas c = MakeCanvas(192, 64, 2.0f);
  std::array<Vec2, 10> arrow = {Vec2{6, 32},   Vec2{40, 58},  Vec2{40, 42}, Vec2{152, 42},
                                Vec2{152, 58}, Vec2{186, 32}, Vec2{152, 6}, Vec2{152, 22},
                                Vec2{40, 22},  Vec2{40, 6}};
  c.Polygon(arrow, Paint::Solid(kGlyph).WithOutline(kInk, kOutline), 2.0f);
  return Upload(c);
}

HintArt PaintAll() {
  HintArt a;
  a.speedFace = PaintSpeedFace();
  a.fastForward = PaintFastForward();
  a.handUp = PaintHandUp();
  a.arrowDown = PaintArrowDown();
  a.swipeArrows = PaintSwipeArrows();
  return a;
}

}  // namespace

const HintArt& GetHintArt() {
  static HintArt art;
  static uint64_t revision = 0;
  // Revisions only grow, so a cleared and refilled registry never passes for the old one.
  const TextureRegistry& registry = TextureRegistry::Global();
  if (revision == 0 || registry.Get(art.speedFace.sprite.texture).revision != revision ||
      registry.Get(art.swipeArrows.texture).revision == 0) {
    art = PaintAll();
    revision = registry.Get(art.speedFace.sprite.texture).revision;
  }
  return art;
}

}  // namespace rampart
