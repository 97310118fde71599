/*
 * Supplies the canvas, the upload and the shared faces from which sets of interface pictures are
 * painted. A painter makes a canvas, draws on it from back to front and uploads it last; RoundFace
 * stops before the upload so that more can be drawn on top.
 */
#include "content/ui_art/ui_painting.h"

#include "content/art/palette.h"

namespace rampart::ui_paint {

using art::Canvas;
using art::Flat;
using art::kInk;
using art::Paint;
using art::Shade;
using art::Toon;

Canvas MakeCanvas(int width, int height, float scale) {
  Canvas c(static_cast<int>(static_cast<float>(width) * scale),
           static_cast<int>(static_cast<float>(height) * scale));
  // The origin is given in pixels, so it uses the scaled height: 96 units at scale 0.5 give 48.
  c.SetWorldSpace({0.0f, static_cast<float>(c.Height())}, scale);
  return c;
}

Sprite Upload(const Canvas& canvas) {
  return canvas.Pixels().MakeSprite({0.5f, 0.5f}, 100.0f);
}

Paint Glyph() {
  return Toon(Color::Hex(0xfffdf4), kOutline, 0.25f, 0.0f);
}

Canvas RoundFace(Color face) {
  Canvas c = MakeCanvas(128, 128);
  c.Circle({64, 58}, 60, Paint::Solid(Shade(face, 0.5f)).WithOutline(kInk, kOutline));
  c.Circle({64, 66}, 60,
           Paint::Solid(face)
               .WithOutline(kInk, kOutline)
               .WithGradient({0, 124}, {0, 8}, Shade(face, 1.35f), Shade(face, 0.85f)));
  c.Ellipse({64, 100}, {36, 14}, 0, Flat(Color::White(), 0.35f));
  return c;
}

SlicedSprite ButtonFace(Color face) {
  Canvas c = MakeCanvas(96, 96);
  c.RoundRect({48, 42}, {45, 40}, 22, 0,
              Paint::Solid(Shade(face, 0.55f)).WithOutline(kInk, kOutline));
  c.RoundRect({48, 50}, {45, 40}, 22, 0,
              Paint::Solid(face)
                  .WithOutline(kInk, kOutline)
                  .WithGradient({0, 90}, {0, 12}, Shade(face, 1.3f), Shade(face, 0.9f)));
  // Gloss along the top.
  c.RoundRect({48, 72}, {34, 9}, 9, 0, Flat(Color::White(), 0.35f));
  // The border must clear all curves: the face's lower corners end at y = 10 + 22 = 32, and the
  // gloss starts at 63, above the stretched middle's end at 62.
  return {Upload(c), {34, 34, 34, 34}};
}

}  // namespace rampart::ui_paint
