#include "content/ui_art/shop_ui_art.h"

#include <array>

#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/ui_art/ui_icons.h"
#include "content/ui_art/ui_painting.h"
#include "platform/render/art_kit.h"
#include "platform/render/painted_set.h"
#include "platform/render/pixel.h"
#include "platform/render/pixel_canvas.h"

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

// A tab: a raised face with rounded top corners whose bottom runs off the picture, so it sits
// flush on the page below it.
SlicedSprite PaintTab(Color face) {
  Canvas c = MakeCanvas(128, 88);
  c.RoundRect({64, 34}, {62, 52}, 24, 0,
              Paint::Solid(face)
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 86}, {0, 0}, Shade(face, 1.3f), Shade(face, 0.85f)));
  c.RoundRect({64, 70}, {46, 6}, 6, 0, Flat(Color::White(), 0.3f));
  return {Upload(c), {34, 12, 34, 34}};
}

Sprite PaintCloseButton() {
  Canvas c = ui_paint::RoundFace(Color::Hex(0xd2402f));
  c.Line({40, 42}, {88, 90}, 18, ui_paint::Glyph());
  c.Line({40, 90}, {88, 42}, 18, ui_paint::Glyph());
  return Upload(c);
}

// A stretch of stone wall with three battlements, a brick pattern and a wooden gate.
Sprite PaintWall() {
  Canvas c = MakeCanvas(192, 192);
  const Color stone = Color::Hex(0xa7a59c);
  const Paint wall = Toon(stone, kOutline, 0.45f, 5.0f);
  c.RoundRect({96, 72}, {80, 56}, 6, 0, wall);
  for (float x : {36.0f, 96.0f, 156.0f}) {
    c.RoundRect({x, 138}, {20, 18}, 4, 0, wall);
  }
  const Paint joint = Flat(Shade(stone, 0.6f), 0.9f);
  for (int row = 0; row < 4; ++row) {
    const float y = 38.0f + 24.0f * static_cast<float>(row);
    c.Line({22, y}, {170, y}, 3, joint);
    const float offset = row % 2 == 0 ? 0.0f : 22.0f;
    for (float x = 40.0f + offset; x < 170.0f; x += 44.0f) {
      c.Line({x, y}, {x, y + 24.0f}, 3, joint);
    }
  }
  // The gate: an arch of dark wood with iron bands.
  c.RoundRect({96, 48}, {26, 34}, 24, 0, Toon(Color::Hex(0x7a4a24), kOutline, 0.4f, 3.0f));
  c.FillRect({70, 14, 52, 22}, Toon(Color::Hex(0x7a4a24), 0.0f, 0.4f, 0.0f));
  for (float y : {34.0f, 58.0f}) {
    c.Line({74, y}, {118, y}, 5, Flat(Color::Hex(0x3a3a40)));
  }
  c.Line({16, 16}, {176, 16}, 6, Flat(kInk));
  return Upload(c);
}

// `top` laid over `below` with its top-left corner at pixel (x, y).
void LayOver(PixelCanvas& below, const PixelCanvas& top, int x, int y) {
  for (int cy = 0; cy < top.Height(); ++cy) {
    for (int cx = 0; cx < top.Width(); ++cx) {
      below.Blend(x + cx, y + cy, UnpackRgba(top.Get(cx, cy)));
    }
  }
}

// The sky over rolling hills, small: it is stretched over the whole screen and is soft anyway.
Sprite PaintBackdrop() {
  PixelCanvas sky = artkit::SkyGradient(320, 180, Color::Hex(0x6fb6e8), Color::Hex(0xbfe3f2),
                                        Color::Hex(0xe9f2d8), 0.7f);
  const PixelCanvas far = artkit::Hills(320, 180, Color::Hex(0x8fbf7a), 11u, 0.42f, 0.12f);
  const PixelCanvas near = artkit::Hills(320, 180, Color::Hex(0x5f9a4e), 23u, 0.28f, 0.1f);
  LayOver(sky, far, 0, 0);
  LayOver(sky, near, 0, 0);
  return sky.MakeSprite();
}

ShopUiArt PaintAll() {
  ShopUiArt a;
  a.tabActive = PaintTab(Color::Hex(0xe8a81c));
  a.tabInactive = PaintTab(Color::Hex(0x8c6a4a));
  a.closeButton = PaintCloseButton();
  a.wallIcon = PaintWall();
  a.wallCard =
      artkit::RoundedPanel(static_cast<int>(kShopCardSize.x), static_cast<int>(kShopCardSize.y))
          .MakeSprite();
  PixelCanvas face =
      artkit::ButtonFace(static_cast<int>(kShopBuyButtonSize.x),
                         static_cast<int>(kShopBuyButtonSize.y), Color::Hex(0x3FA34D));
  LayOver(face, ui_icons::IconImage(ui_icons::Icon::Coin, 28), 16, 8);
  a.buyFace = face.MakeSprite();
  a.dotOn = ui_icons::Star(24, true).MakeSprite();
  a.dotOff = ui_icons::Star(24, false).MakeSprite();
  a.backdrop = PaintBackdrop();
  return a;
}

}  // namespace

const ShopUiArt& GetShopUiArt() {
  static PaintedSet<ShopUiArt> art;
  return art.Get(
      PaintAll, [](const ShopUiArt& a) { return a.tabActive.sprite.texture; },
      [](const ShopUiArt& a) { return a.backdrop.texture; });
}

}  // namespace rampart
