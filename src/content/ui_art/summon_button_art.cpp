/*
 * Paints the summon buttons' shared pictures and cuts unit portraits out of art that is already
 * painted. The first half builds each picture on its own canvas from back to front, uploads it and
 * gathers the results in one set that GetSummonButtonArt holds for the run. AllyPortrait paints
 * nothing: it narrows a copy of the unit's idle sprite to the head and chest, and hands back the
 * caller's fallback when the catalogue, the frame or the head anchor is absent.
 */
#include "content/ui_art/summon_button_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "content/art/art_catalog.h"
#include "content/art/painter.h"
#include "content/art/palette.h"
#include "content/game_art.h"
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

// Width over height of the portrait cut from a unit's frame.
constexpr float kPortraitAspect = 1.2f;

// A card with a rim of `rim` around a face of `face`, lighter at the top.
SlicedSprite PaintCard(Color face, Color rim) {
  Canvas c = MakeCanvas(96, 104);
  // This darker slab spans y 2 to 98 and the rim above it y 6 to 102, so 4 pixels stay visible
  // underneath as the card's thickness. It has to be painted first.
  c.RoundRect({48, 50}, {46, 48}, 18, 0,
              Paint::Solid(Shade(rim, 0.55f)).WithOutline(kInk, kOutline));
  c.RoundRect({48, 54}, {46, 48}, 18, 0,
              Paint::Solid(rim)
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 100}, {0, 8}, Shade(rim, 1.25f), Shade(rim, 0.85f)));
  c.RoundRect({48, 54}, {38, 40}, 12, 0,
              Paint::Solid(face)
                  .WithOutline(Shade(rim, 0.5f), 2.5f)
                  .WithGradient({0, 92}, {0, 16}, Shade(face, 1.3f), Shade(face, 0.8f)));
  c.RoundRect({48, 86}, {28, 5}, 5, 0, Flat(Color::White(), 0.3f));
  // The rim's corners end 20 pixels in (a margin of 2 plus a radius of 18) and the inner face's 22
  // pixels in, so borders of 30 keep both out of the stretched middle.
  return {Upload(c), {30, 30, 30, 30}};
}

SlicedSprite PaintPriceBand() {
  Canvas c = MakeCanvas(64, 40);
  c.RoundRect({32, 20}, {31, 19}, 14, 0,
              Paint::Solid(Color::Hex(0x1a1220, 0.85f)).WithOutline(Color::Hex(0x000000, 0.6f), 2));
  // The corners end 15 pixels in, inside the borders of 18.
  return {Upload(c), {18, 18, 18, 18}};
}

Sprite PaintPadlock() {
  Canvas c = MakeCanvas(96, 96);
  // Shackle, then the body (the unlock level is written on it).
  c.Arc({48, 56}, 20, 0, 180, 10, Toon(Color::Hex(0xb8c0c8), kOutline, 0.5f, 0.0f));
  // The body's top edge at y 58 covers the shackle's open ends at y 56, which is why it comes
  // second.
  c.RoundRect({48, 34}, {30, 24}, 6, 0, Toon(Color::Hex(0xe8b030), kOutline, 0.55f, 3.0f));
  c.RoundRect({34, 50}, {8, 3}, 2, 0, Flat(Color::White(), 0.45f));
  return Upload(c);
}

Sprite PaintPoisonBadge() {
  Canvas c = MakeCanvas(64, 64);
  c.Circle({32, 32}, 29, Paint::Solid(Color::Hex(0x1f2a16)).WithOutline(kInk, 3.0f));
  // A drop: a round belly under a point.
  std::array<Vec2, 3> tip = {Vec2{32, 54}, Vec2{20, 30}, Vec2{44, 30}};
  c.Polygon(tip, Toon(Color::Hex(0x7bd640), 2.5f, 0.5f, 0.0f), 2.0f);
  // At y 30 the belly is about 25.2 pixels wide and the tip's base 24, so painting the belly later
  // covers the base line.
  c.Circle({32, 27}, 13, Toon(Color::Hex(0x7bd640), 2.5f, 0.5f, 2.0f));
  c.Ellipse({27, 30}, {3, 5}, -20, Flat(Color::White(), 0.75f));
  return Upload(c);
}

Sprite PaintFreezeBadge() {
  Canvas c = MakeCanvas(64, 64);
  c.Circle({32, 32}, 29, Paint::Solid(Color::Hex(0x1c4f8a)).WithOutline(kInk, 3.0f));
  Paint ice = Toon(Color::Hex(0xdff6ff), 2.0f, 0.3f, 0.0f);
  // Three full diameters at 0, 60 and 120 degrees give the six arms.
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(i) * 60.0f * kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    c.Line(Vec2{32, 32} - d * 19.0f, Vec2{32, 32} + d * 19.0f, 5, ice);
  }
  for (int i = 0; i < 6; ++i) {
    // Little barbs near each arm's end.
    const float a = static_cast<float>(i) * 60.0f * kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    const Vec2 n{-d.y, d.x};
    // Barbs leave the arm 12 pixels from the centre and end 17 along and 5 to the side, short of
    // the arm's end at 19.
    const Vec2 at = Vec2{32, 32} + d * 12.0f;
    c.Line(at, at + (d + n) * 5.0f, 3, ice);
    c.Line(at, at + (d - n) * 5.0f, 3, ice);
  }
  return Upload(c);
}

Sprite PaintHelmet() {
  Canvas c = MakeCanvas(96, 96);
  std::array<Vec2, 7> helm = {Vec2{20, 80}, Vec2{48, 90}, Vec2{76, 80}, Vec2{80, 30},
                              Vec2{62, 10}, Vec2{34, 10}, Vec2{16, 30}};
  c.Polygon(helm, Toon(Color::Hex(0xc3ccd4), kOutline, 0.6f, 3.0f), 3.0f);
  c.RoundRect({48, 50}, {26, 5}, 2, 0, Flat(Color::Hex(0x181820)));
  // Painted after the eye slit, so the ridge divides it in two.
  c.Line({48, 88}, {48, 14}, 4, Flat(Color::Hex(0x8f9aa4)));
  return Upload(c);
}

SummonButtonArt PaintAll() {
  SummonButtonArt a;
  a.cardReady = PaintCard(Color::Hex(0x3a78d0), Color::Hex(0xe2b23a));
  a.cardCooling = PaintCard(Color::Hex(0x4a5360), Color::Hex(0x7c7f86));
  a.priceBand = PaintPriceBand();
  a.padlock = PaintPadlock();
  a.poisonBadge = PaintPoisonBadge();
  a.freezeBadge = PaintFreezeBadge();
  a.allyIcon = PaintHelmet();
  return a;
}

}  // namespace

// The two getters name the first and last pictures PaintAll makes; they are the textures
// PaintedSet is given to look at.
const SummonButtonArt& GetSummonButtonArt() {
  static PaintedSet<SummonButtonArt> art;
  return art.Get(
      PaintAll, [](const SummonButtonArt& a) { return a.cardReady.sprite.texture; },
      [](const SummonButtonArt& a) { return a.allyIcon.texture; });
}

Sprite AllyPortrait(std::string_view kind, const Sprite& fallback) {
  const ArtCatalog* catalog = GameArt();
  if (!catalog) return fallback;
  std::span<const Sprite> frames = catalog->Frames(kind, "idle");
  const std::optional<Vec2> head = catalog->Anchor(std::string(kind) + "/idle", "head");
  // The empty test must come before frames[0] is read.
  if (frames.empty() || !head || !frames[0].IsValid()) return fallback;
  const Sprite& frame = frames[0];
  const float ppu = frame.pixelsPerUnit;
  // Frames are trimmed to the figure: find the feet's pixel (rows run down), then take from
  // just over the head down to the chest, as wide as the portrait's frame allows, centred a
  // little forward of the feet (the figure faces right).
  const float feetX = frame.rect.x + frame.pivot.x * frame.rect.width;
  // The pivot is measured from the bottom but rows run down, hence 1 - pivot.y; a pivot of 0 puts
  // the feet on the frame's bottom edge.
  const float feetY = frame.rect.y + (1.0f - frame.pivot.y) * frame.rect.height;
  // With the head at 1.6 units and 100 pixels per unit, the crop is 90 pixels high and 108 wide,
  // and its top lies 170 pixels above the feet.
  const float height = std::min((head->y * 0.5f + 0.1f) * ppu, frame.rect.height);
  const float width = std::min(height * kPortraitAspect, frame.rect.width);
  // Written as negated comparisons so that NaN also ends in the fallback.
  if (!(height > 1.0f) || !(width > 1.0f)) return fallback;
  Rect crop{feetX + 0.05f * ppu - width * 0.5f, feetY - (head->y + 0.1f) * ppu, width, height};
  // Width and height were capped to the frame above, which keeps each upper bound from falling
  // below its lower one, as std::clamp requires.
  crop.x = std::clamp(crop.x, frame.rect.x, frame.rect.x + frame.rect.width - width);
  crop.y = std::clamp(crop.y, frame.rect.y, frame.rect.y + frame.rect.height - height);
  Sprite portrait = frame;
  portrait.rect = crop;
  // The frame's pivot marks the feet, which the crop may not contain, so the portrait is centred
  // instead.
  portrait.pivot = {0.5f, 0.5f};
  return portrait;
}

}  // namespace rampart
