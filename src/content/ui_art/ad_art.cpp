/*
 * Paints the pictures of the advertisement screens on small canvases and uploads them as textures.
 * The painters work in canvas pixels with y pointing up and lay shapes down back to front, so the
 * order of the drawing calls decides what covers what. PaintAll gathers the results, and GetAdArt
 * keeps them in a function-local PaintedSet and hands them out by reference.
 */
#include "content/ui_art/ad_art.h"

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
using art::Toon;
using ui_paint::Glyph;
using ui_paint::kOutline;
using ui_paint::MakeCanvas;
using ui_paint::Upload;

constexpr Color kGlyph = Color::Hex(0xfffdf4);

SlicedSprite PaintScreen() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 48}, {46, 46}, 18, 0,
              Paint::Solid(Color::Hex(0x15202e))
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 94}, {0, 2}, Color::Hex(0x26384f), Color::Hex(0x0d141d)));
  // A faint lit rim just inside the edge, like the glass of a screen.
  c.RoundRect({48, 48}, {38, 38}, 12, 0,
              Paint::Solid(Color::Clear()).WithOutline(Color::Hex(0x6fa8dc, 0.35f), 2.0f));
  // The outer corners end 2 + 18 = 20 pixels in and the rim's corners 10 + 12 = 22, so 30-pixel
  // borders keep both unstretched and leave the middle 36 of 96 pixels to stretch.
  return {Upload(c), {30, 30, 30, 30}};
}

Sprite PaintCloseButton() {
  return Upload(ui_paint::RoundFace(Color::Hex(0xd8423a)));
}

Sprite PaintClose() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 48}, {38, 9}, 6, 45, Glyph());
  c.RoundRect({48, 48}, {38, 9}, 6, -45, Glyph());
  return Upload(c);
}

Sprite PaintVideo() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 50}, {42, 32}, 10, 0, Toon(Color::Hex(0x26384f), kOutline, 0.3f, 0.0f));
  c.RoundRect({48, 50}, {32, 22}, 5, 0, Flat(Color::Hex(0x3a86d8)));
  std::array<Vec2, 3> play = {Vec2{38, 34}, Vec2{38, 66}, Vec2{64, 50}};
  c.Polygon(play, Paint::Solid(kGlyph).WithOutline(kInk, 2.5f), 2.0f);
  c.RoundRect({48, 12}, {16, 5}, 3, 0, Toon(Color::Hex(0x26384f), 3.0f, 0.3f, 0.0f));
  return Upload(c);
}

// The darker ellipse has the size of the face but sits 0.18 of the radius lower, about 6 pixels at
// radius 34, and shows below it as the coin's edge.
void PaintCoin(Canvas& c, Vec2 at, float radius) {
  c.Ellipse(at + Vec2{0, -radius * 0.18f}, {radius, radius * 0.42f}, 0,
            Paint::Solid(Color::Hex(0xa86a10)).WithOutline(kInk, kOutline));
  c.Ellipse(at, {radius, radius * 0.42f}, 0, Toon(Color::Hex(0xffc52e), kOutline, 0.5f, 3.0f));
  c.Ellipse(at, {radius * 0.62f, radius * 0.24f}, 0,
            Paint::Solid(Color::Hex(0xf0a91c)).WithOutline(Color::Hex(0xb87a12), 2.5f));
}

Sprite PaintCoinStack() {
  Canvas c = MakeCanvas(160, 128);
  // A short pile on the left, a taller one on the right, one coin leaning in front.
  for (int i = 0; i < 3; ++i)
    PaintCoin(c, {52, 30.0f + 14.0f * static_cast<float>(i)}, 34);
  // Piles grow from the bottom up, so each coin covers part of the one below; the fifth is centred
  // at 30 + 4 * 14 = 86.
  for (int i = 0; i < 5; ++i)
    PaintCoin(c, {106, 30.0f + 14.0f * static_cast<float>(i)}, 34);
  c.Circle({80, 40}, 30, Toon(Color::Hex(0xffc52e), kOutline, 0.5f, 4.0f));
  c.Circle({80, 40}, 20, Paint::Solid(Color::Hex(0xf0a91c)).WithOutline(Color::Hex(0xb87a12), 3));
  c.Star({80, 40}, 5, 12, 5, 0, Flat(Color::Hex(0xffe27a)));
  c.Ellipse({70, 58}, {7, 3.5f}, 30, Flat(Color::White(), 0.7f));
  return Upload(c);
}

AdArt PaintAll() {
  AdArt a;
  a.screen = PaintScreen();
  a.closeButton = PaintCloseButton();
  a.iconClose = PaintClose();
  a.iconVideo = PaintVideo();
  a.coinStack = PaintCoinStack();
  return a;
}

}  // namespace

const AdArt& GetAdArt() {
  static PaintedSet<AdArt> art;
  // The accessors name the first and the last picture PaintAll uploads; one added after coinStack
  // would become the last.
  return art.Get(
      PaintAll, [](const AdArt& a) { return a.screen.sprite.texture; },
      [](const AdArt& a) { return a.coinStack.texture; });
}

}  // namespace rampart
