#include "content/ui_art/game_icon.h"

#include <algorithm>
#include <array>

#include "platform/render/art_kit.h"

namespace rampart {
namespace {

// The shapes are laid out on a 64-unit square; `k` turns units into pixels.
struct IconScale {
  float k;
  Rect R(float x, float y, float w, float h) const { return {x * k, y * k, w * k, h * k}; }
  Vec2 P(float x, float y) const { return {x * k, y * k}; }
};

// Clips a shape's distance to the icon's rounded square, so nothing spills past its corners.
template <class Distance>
auto Inside(const IconScale& s, Distance distance) {
  const Rect square = s.R(1.0f, 1.0f, 62.0f, 62.0f);
  const float radius = 12.0f * s.k;
  return [=](Vec2 p) { return std::max(distance(p), artkit::BoxDistance(p, square, radius)); };
}

void PaintSkyAndHill(PixelCanvas& canvas, const IconScale& s) {
  const Color top = Color::Hex(0x24386E);
  const Color bottom = Color::Hex(0xF2A65A);
  const float height = 64.0f * s.k;
  auto square = Inside(s, [](Vec2) { return -1e6f; });
  artkit::PaintShape(canvas, square,
                     [=](Vec2 p) { return Color::Lerp(top, bottom, math::Clamp01(p.y / height)); });
  artkit::PaintShape(
      canvas,
      Inside(s, [=](Vec2 p) { return artkit::EllipseDistance(p, s.P(32, 74), s.P(52, 24)); }),
      artkit::VerticalShade(Color::Hex(0x4F8E3A), 50.0f * s.k, 14.0f * s.k, 0.15f));
  // The rim last, over the hill too.
  const float rim = std::max(1.0f, 1.5f * s.k);
  artkit::PaintFlat(
      canvas, [=](Vec2 p) { return std::max(square(p), -(square(p) + rim)); },
      Color::Hex(0x141A2A));
}

void PaintKeep(PixelCanvas& canvas, const IconScale& s) {
  const Color stone = Color::Hex(0xA4ACB8);
  const Color mortar = Color::Hex(0x3A3F4C);
  const float edge = std::max(1.0f, 1.5f * s.k);
  auto box = [&](const Rect& r, float radius, Color fill) {
    artkit::PaintShape(
        canvas, [=](Vec2 p) { return artkit::BoxDistance(p, r, radius); },
        artkit::VerticalShade(fill, r.y, r.height, 0.12f), mortar, edge);
  };
  // Battlements first, so the wall's top edge runs across their feet.
  for (const float x : {18.0f, 28.5f, 39.0f})
    box(s.R(x, 18.0f, 7.0f, 8.0f), 0.8f * s.k, stone);
  box(s.R(18.0f, 24.0f, 28.0f, 30.0f), 1.0f * s.k, stone);
  // The gate: an arch of dark wood.
  const Rect gate = s.R(27.5f, 39.0f, 9.0f, 15.0f);
  artkit::PaintShape(
      canvas, [=](Vec2 p) { return artkit::BoxDistance(p, gate, 4.5f * s.k); },
      [](Vec2) { return Color::Hex(0x4A2F1C); }, mortar, edge);
  // The pennant on its pole above the middle battlement.
  artkit::PaintFlat(
      canvas,
      [=](Vec2 p) { return artkit::SegmentDistance(p, s.P(32, 19), s.P(32, 6), 1.6f * s.k); },
      Color::Hex(0x2B2118));
  const std::array<Vec2, 3> flag = {s.P(32.5f, 6.0f), s.P(45.0f, 9.5f), s.P(32.5f, 13.0f)};
  artkit::PaintFlat(
      canvas, [&](Vec2 p) { return artkit::PolygonDistance(p, flag); }, Color::Hex(0xD9412E));
}

}  // namespace

PixelCanvas PaintGameIcon(int size) {
  const int side = std::clamp(size, 8, 1024);
  PixelCanvas canvas(side, side);
  const IconScale scale{static_cast<float>(side) / 64.0f};
  PaintSkyAndHill(canvas, scale);
  PaintKeep(canvas, scale);
  return canvas;
}

}  // namespace rampart
