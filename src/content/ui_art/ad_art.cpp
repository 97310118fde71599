#include "content/ui_art/ad_art.h"

#include <array>
#include <cstdint>
#include <vector>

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

// Pictures are painted in pixel units with y up and the origin at the lower-left corner.
Canvas MakeCanvas(int width, int height) {
  Canvas c(width, height);
  c.SetWorldSpace({0.0f, static_cast<float>(height)}, 1.0f);
  return c;
}

Sprite Upload(const Canvas& c) {
  std::vector<uint32_t> rgba = c.ToRgba();
  TextureId id = TextureRegistry::Global().Create(c.Width(), c.Height(), rgba.data());
  return Sprite::WholeTexture(id, {0.5f, 0.5f}, 100.0f);
}

SlicedSprite PaintScreen() {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 48}, {46, 46}, 18, 0,
              Paint::Solid(Color::Hex(0x15202e))
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 94}, {0, 2}, Color::Hex(0x26384f), Color::Hex(0x0d141d)));
  // A faint lit rim just inside the edge, like the glass of a screen.
  c.RoundRect({48, 48}, {38, 38}, 12, 0,
              Paint::Solid(Color::Clear()).WithOutline(Color::Hex(0x6fa8dc, 0.35f), 2.0f));
  return {Upload(c), {30, 30, 30, 30}};
}

Sprite PaintCloseButton() {
  const Color face = Color::Hex(0xd8423a);
  Canvas c = MakeCanvas(128, 128);
  c.Circle({64, 58}, 60, Paint::Solid(Shade(face, 0.5f)).WithOutline(kInk, kOutline));
  c.Circle({64, 66}, 60,
           Paint::Solid(face)
               .WithOutline(kInk, kOutline)
               .WithGradient({0, 124}, {0, 8}, Shade(face, 1.35f), Shade(face, 0.85f)));
  c.Ellipse({64, 100}, {36, 14}, 0, Flat(Color::White(), 0.35f));
  return Upload(c);
}

Sprite PaintClose() {
  Canvas c = MakeCanvas(96, 96);
  const Paint glyph = Toon(kGlyph, kOutline, 0.25f, 0.0f);
  c.RoundRect({48, 48}, {38, 9}, 6, 45, glyph);
  c.RoundRect({48, 48}, {38, 9}, 6, -45, glyph);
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
  static AdArt art;
  static uint64_t revision = 0;
  // Revisions only grow, so a cleared and refilled registry never passes for the old one.
  const TextureRegistry& registry = TextureRegistry::Global();
  if (revision == 0 || registry.Get(art.screen.sprite.texture).revision != revision ||
      registry.Get(art.coinStack.texture).revision == 0) {
    art = PaintAll();
    revision = registry.Get(art.screen.sprite.texture).revision;
  }
  return art;
}

}  // namespace rampart
