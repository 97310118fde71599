#include "content/ui_art/hint_art.h"

#include <array>

#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/ui_art/ui_painting.h"
#include "platform/render/painted_set.h"

namespace rampart {
namespace {

using art::Canvas;
using art::Flat;
using art::kInk;
using art::Paint;
using art::Shade;
using art::Toon;
using ui_paint::kOutline;
using ui_paint::MakeCanvas;
using ui_paint::Upload;

constexpr Color kGlyph = Color::Hex(0xfffdf4);
constexpr Color kSkin = Color::Hex(0xffd2a6);
constexpr Color kSleeve = Color::Hex(0x3a86d8);
constexpr Color kHintGold = Color::Hex(0xffc21a);

SlicedSprite PaintSpeedFace() {
  // A violet face, set apart from the blue menu buttons.
  return ui_paint::ButtonFace(Color::Hex(0x8a5ad8));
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
  static PaintedSet<HintArt> art;
  return art.Get(
      PaintAll, [](const HintArt& a) { return a.speedFace.sprite.texture; },
      [](const HintArt& a) { return a.swipeArrows.texture; });
}

}  // namespace rampart
