/*
 * Supplies the battlefield's pictures: fortresses, walkers, ground, the earth under it and the
 * backdrop. Fortress, walker and ground requests prefer catalogued art and otherwise paint a
 * picture in code. Painted pictures are kept in one cache by name and reused while the texture
 * registry still reports the revision they were stored with, so a dropped texture leads to a
 * repaint on the next request. Painting uses fixed arithmetic rather than random numbers, which
 * makes a repaint match the picture it replaces.
 */
#include "content/battlefield_art.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "content/world_art.h"
#include "platform/base/log.h"
#include "platform/render/pixel_canvas.h"
#include "platform/render/texture_registry.h"

namespace rampart {
namespace {

// Fortress pictures: 260 × 320 pixels at 90 pixels per unit (about 2.9 × 3.6 units).
constexpr int kFortressW = 260;
constexpr int kFortressH = 320;
constexpr float kFortressPpu = 90.0f;
// Makes the 2400 pixel ground and hills 24 units wide, and the 80 by 110 walker 0.8 by 1.1 units.
constexpr float kGroundPpu = 100.0f;

struct StonePalette {
  Color stone;
  Color mortar;
  Color flag;
};

constexpr StonePalette kPlayerStone{Color::Hex(0x9aa5b1), Color::Hex(0x5f6976),
                                    Color::Hex(0x2f6fd6)};
constexpr StonePalette kEnemyStone{Color::Hex(0xa88b72), Color::Hex(0x6b5242),
                                   Color::Hex(0xc8322d)};
constexpr Color kWood = Color::Hex(0x6b4424);
constexpr Color kDark = Color::Hex(0x2a2226);
constexpr Color kIron = Color::Hex(0x4a4f57);

// A painted sprite with the revision its texture had when stored. A different revision now means
// the pixels are no longer the painted ones.
struct Cached {
  Sprite sprite;
  uint64_t revision = 0;
};

// Created on first use. The map keeps its elements in place when it grows, so a pointer from
// CachedPicture survives later insertions, but Remember overwrites the sprite it points to when it
// stores the same name.
std::unordered_map<std::string, Cached>& Cache() {
  static std::unordered_map<std::string, Cached> cache;
  return cache;
}

// The cached picture, unless its texture has been dropped (or replaced) since it was painted.
const Sprite* CachedPicture(const std::string& name) {
  auto it = Cache().find(name);
  if (it == Cache().end()) return nullptr;
  const TextureView view = TextureRegistry::Global().Get(it->second.sprite.texture);
  // A stale entry is reported as absent but left in the map. The caller then repaints, and
  // Remember replaces it under the same key.
  return view.revision == it->second.revision ? &it->second.sprite : nullptr;
}

Sprite Remember(const std::string& name, const PixelCanvas& canvas, Vec2 pivot, float ppu) {
  Sprite sprite = canvas.MakeSprite(pivot, ppu);
  // The revision can be read only after MakeSprite, since the sprite names the texture to ask
  // about.
  Cache()[name] = {sprite, TextureRegistry::Global().Get(sprite.texture).revision};
  return sprite;
}

// A block of stone with mortar lines in a running bond.
void StoneBlock(PixelCanvas& c, Rect r, const StonePalette& p) {
  c.FillRect(r, p.stone);
  const float course = 20.0f;
  int row = 0;
  for (float y = r.y + course; y < r.y + r.height; y += course, ++row) {
    c.FillRect({r.x, y - 1.0f, r.width, 2.0f}, p.mortar);
  }
  row = 0;
  for (float y = r.y; y < r.y + r.height; y += course, ++row) {
    // Odd courses move their upright joints by 17, half the 34 pixel stone length, so joints do
    // not line up from one course to the next.
    const float shift = (row % 2) ? 17.0f : 0.0f;
    for (float x = r.x + 34.0f - shift; x < r.x + r.width - 4.0f; x += 34.0f) {
      // The minimum shortens the joints of a cut-off last course. In the 250 pixel tower the last
      // course starts at 240, so its joints are 9 high instead of 18 and stay inside the block.
      c.FillRect({x, y + 1.0f, 2.0f, std::min(course - 2.0f, r.y + r.height - y - 1.0f)}, p.mortar);
    }
  }
}

// Sets 18 pixel merlons every 30 pixels from `x0`, as long as a whole one fits before `x1`, with
// half a pixel of tolerance.
void Merlons(PixelCanvas& c, float x0, float x1, float top, const StonePalette& p, int missEvery,
             int missOffset) {
  int i = 0;
  for (float x = x0; x + 18.0f <= x1 + 0.5f; x += 30.0f, ++i) {
    // Zero means an intact row, and testing it first also avoids a remainder by zero. On the
    // tower, with every second missing and offset 1, merlons 0 and 2 stay and the middle one goes.
    if (missEvery > 0 && (i + missOffset) % missEvery == 0) continue;
    StoneBlock(c, {x, top, 18.0f, 20.0f}, p);
  }
}

// A zigzag of four equal drops that ends straight below its start. From (120, 170) with length 50
// and lean 6, x runs 126, 120, 126, 120 while y grows by 12.5 each time.
void Crack(PixelCanvas& c, Vec2 from, float length, float lean) {
  Vec2 a = from;
  for (int i = 0; i < 4; ++i) {
    Vec2 b{a.x + ((i % 2) ? -lean : lean), a.y + length / 4.0f};
    c.DrawLine(a, b, 2.0f, kDark);
    a = b;
  }
}

// Everything above the jagged line through the given heights is knocked away.
void Break(PixelCanvas& c, float baseY, float jag) {
  for (int x = 0; x < c.Width(); ++x) {
    const float fx = static_cast<float>(x);
    // The two sines together stay within 1.6 times `jag`. A base of 190 with a jag of 14 keeps the
    // edge between about 168 and 212, above the gate's arch at 232, so the gate survives the
    // collapse.
    const float edge = baseY + jag * (std::sin(fx * 0.11f) + 0.6f * std::sin(fx * 0.37f + 1.3f));
    for (int y = 0; y < c.Height() && static_cast<float>(y) < edge; ++y)
      c.Set(x, y, Color::Clear());
  }
}

// Spreads stones by remainders: x falls in 24 to 243 and the radius in 7 to 12. Centres lie 0.6 of
// a radius above the bottom edge, so each stone is cut off below and looks partly sunk.
void Rubble(PixelCanvas& c, const StonePalette& p, int count) {
  for (int i = 0; i < count; ++i) {
    const float x = 24.0f + static_cast<float>((i * 53) % 220);
    const float r = 7.0f + static_cast<float>((i * 7) % 6);
    c.FillCircle({x, kFortressH - r * 0.6f}, r, (i % 2) ? p.stone : p.mortar);
  }
}

// Paints back to front, so later shapes cover earlier ones. Damage adds up with `stage`: cracks
// and lost merlons from 1, a hole, rubble and no flag from 2, the top broken off from 3.
PixelCanvas PaintFortress(const StonePalette& p, int stage) {
  PixelCanvas c(kFortressW, kFortressH);
  const float h = static_cast<float>(kFortressH);
  // Tower at the back (left), wall towards the enemy (right), gate in the wall.
  StoneBlock(c, {30.0f, 70.0f, 80.0f, h - 70.0f}, p);
  Merlons(c, 30.0f, 110.0f, 50.0f, p, stage >= 2 ? 2 : 0, 1);
  StoneBlock(c, {100.0f, 150.0f, 140.0f, h - 150.0f}, p);
  // Stage 1 drops merlons 0 and 4, at x 100 and 220, and later stages drop 0, 2 and 4. The one at
  // 220 is covered by the block painted next in any case.
  Merlons(c, 100.0f, 240.0f, 130.0f, p, stage >= 1 ? (stage >= 2 ? 2 : 4) : 0, 0);
  StoneBlock(c, {204.0f, 112.0f, 46.0f, h - 112.0f}, p);
  Merlons(c, 204.0f, 250.0f, 92.0f, p, stage >= 2 ? 2 : 0, 0);
  // Gate: dark arch with a wooden door.
  c.FillRoundedRect({150.0f, 232.0f, 56.0f, h - 232.0f + 12.0f}, 26.0f, kDark);
  // Door and arch run 12 pixels past the canvas, which cuts off most of the rounding at their
  // lower corners and lets them meet the ground almost square.
  c.FillRoundedRect({156.0f, 240.0f, 44.0f, h - 240.0f + 12.0f}, 20.0f, kWood);
  for (float x = 166.0f; x < 200.0f; x += 11.0f)
    c.FillRect({x, 244.0f, 2.0f, h - 244.0f}, kDark);
  c.FillRect({156.0f, 262.0f, 44.0f, 5.0f}, kIron);
  c.FillRect({156.0f, 292.0f, 44.0f, 5.0f}, kIron);
  // Arrow slits in the tower.
  c.FillRoundedRect({63.0f, 110.0f, 14.0f, 34.0f}, 6.0f, kDark);
  c.FillRoundedRect({63.0f, 190.0f, 14.0f, 34.0f}, 6.0f, kDark);
  c.FillRect({100.0f, 146.0f, 140.0f, 4.0f}, p.mortar);
  // Flag on the tower, torn once the fortress is badly hit.
  if (stage < 2) {
    c.DrawLine({70.0f, 50.0f}, {70.0f, 6.0f}, 3.0f, kDark);
    const Vec2 flag[] = {{72.0f, 8.0f}, {116.0f, 18.0f}, {72.0f, 30.0f}};
    c.FillPolygon(flag, p.flag);
  }
  if (stage >= 1) {
    Crack(c, {120.0f, 170.0f}, 50.0f, 6.0f);
    Crack(c, {48.0f, 240.0f}, 44.0f, 5.0f);
  }
  if (stage >= 2) {
    Crack(c, {220.0f, 160.0f}, 60.0f, 7.0f);
    Crack(c, {90.0f, 90.0f}, 60.0f, 5.0f);
    const Vec2 hole[] = {{118.0f, 196.0f}, {140.0f, 186.0f}, {146.0f, 210.0f}, {128.0f, 222.0f}};
    c.FillPolygon(hole, kDark);
  }
  if (stage >= 3) Break(c, 190.0f, 14.0f);
  // Has to follow Break, so that the outline traces the torn edge instead of being cut away with
  // the top.
  c.Outline(kDark, 2);
  // The seed depends on the stage alone, so both sides get the same grain and a repaint gives the
  // same result.
  c.AddNoise(static_cast<uint32_t>(stage * 7 + 1), 0.06f);
  // Comes after the outline and the noise, so the loose stones carry neither.
  if (stage >= 2) Rubble(c, p, stage >= 3 ? 9 : 4);
  if (stage >= 3) c.ShadeBelow(0.0f, 0.8f);
  return c;
}

// Reads "<Side>Fortress/states/<stage>"; false for any other name.
bool ParseFortressName(std::string_view name, bool& enemy, int& stage) {
  constexpr std::string_view kStates = "Fortress/states/";
  if (name.starts_with("Player")) {
    enemy = false;
    name.remove_prefix(6);
  } else if (name.starts_with("Enemy")) {
    enemy = true;
    name.remove_prefix(5);
  } else {
    return false;
  }
  if (!name.starts_with(kStates)) return false;
  name.remove_prefix(kStates.size());
  // The number must use up the rest of the name: "PlayerFortress/states/2x" and a name ending in
  // the slash both fail. `enemy` and `stage` may already be written when the result is false, so
  // callers must not use them then.
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), stage);
  return error == std::errc() && end == name.data() + name.size() && stage >= 0 &&
         stage < kFortressRuinStages;
}

// The same picture facing the other way.
void Mirror(PixelCanvas& c) {
  for (int y = 0; y < c.Height(); ++y) {
    // Only half the width is walked, because each step swaps a pair; going all the way would swap
    // everything back. Both pixels are read before either is written.
    for (int x = 0; x < c.Width() / 2; ++x) {
      const uint32_t left = c.Get(x, y);
      const uint32_t right = c.Get(c.Width() - 1 - x, y);
      c.Set(x, y, UnpackRgba(right));
      c.Set(c.Width() - 1 - x, y, UnpackRgba(left));
    }
  }
}

}  // namespace

// Writes the form that ParseFortressName reads, so the two must change together. ENEMY at stage 2
// gives "EnemyFortress/states/2"; any other side gives a "PlayerFortress" name.
std::string FortressPictureName(HEALTH_CHARACTER side, int stage) {
  return std::string(side == HEALTH_CHARACTER::ENEMY ? "EnemyFortress" : "PlayerFortress") +
         "/states/" + std::to_string(stage);
}

// Catalogued art is looked up before the cache, so art registered later wins over a picture
// already painted. A name that is neither catalogued nor parseable logs a warning and returns an
// empty sprite.
Sprite FortressPicture(std::string_view name) {
  if (const Sprite* art = SpriteRegistry::Global().Find(name)) return *art;
  const std::string key(name);
  if (const Sprite* cached = CachedPicture(key)) return *cached;
  bool enemy = false;
  int stage = 0;
  if (!ParseFortressName(name, enemy, stage)) {
    Log::Warning("No fortress picture named \"" + key + "\"");
    return {};
  }
  PixelCanvas canvas = PaintFortress(enemy ? kEnemyStone : kPlayerStone, stage);
  // The stand-ins are painted facing right; the enemy's fortress faces left.
  if (enemy) Mirror(canvas);
  // The pivot is the middle of the bottom edge, so the fortress stands on the point where it is
  // placed.
  return Remember(key, canvas, {0.5f, 0.0f}, kFortressPpu);
}

Sprite WalkerPicture(std::string_view kind) {
  const std::string frame = std::string(kind) + "/walk/0";
  if (const Sprite* art = SpriteRegistry::Global().Find(frame)) return *art;
  const std::string key = "battlefield/walker/" + std::string(kind);
  if (const Sprite* cached = CachedPicture(key)) return *cached;
  // A hooded figure in a colour of its own per kind, about 1.1 units tall.
  const uint32_t hash = static_cast<uint32_t>(std::hash<std::string_view>{}(kind));
  // The last two digits of the hash pick a blend from green (0) to red (99). Two kinds may share a
  // colour, and the hash can differ between standard libraries.
  const Color body = Color::Lerp(Color::Hex(0x6a8f3a), Color::Hex(0x9a3f2e),
                                 static_cast<float>(hash % 100) / 99.0f);
  PixelCanvas c(80, 110);
  c.FillEllipse({40.0f, 104.0f}, {22.0f, 5.0f}, Color{0.0f, 0.0f, 0.0f, 0.25f});
  c.FillRoundedRect({27.0f, 80.0f, 10.0f, 26.0f}, 4.0f, Color::Hex(0x3b2f2a));
  c.FillRoundedRect({43.0f, 80.0f, 10.0f, 26.0f}, 4.0f, Color::Hex(0x3b2f2a));
  c.FillRoundedRect({20.0f, 38.0f, 40.0f, 50.0f}, 14.0f, body);
  c.FillCircle({42.0f, 28.0f}, 18.0f, body);
  c.FillCircle({49.0f, 26.0f}, 4.0f, Color::White());
  c.FillCircle({50.0f, 26.0f}, 2.0f, kDark);
  c.DrawLine({56.0f, 60.0f}, {72.0f, 40.0f}, 4.0f, Color::Hex(0xb9b2a5));
  c.Outline(kDark, 2);
  return Remember(key, c, {0.5f, 0.0f}, kGroundPpu);
}

// The cache key has no world in it: all worlds without ground art of their own share one painted
// strip.
Sprite GroundPicture(int world) {
  if (const Sprite art = WorldPicture(world, "Ground"); art.IsValid()) return art;
  const std::string key = "battlefield/ground";
  if (const Sprite* cached = CachedPicture(key)) return *cached;
  PixelCanvas c(2400, 180);
  c.VerticalGradient({0.0f, 0.0f, 2400.0f, 180.0f}, Color::Hex(0x8a6442), Color::Hex(0x5a3f2a));
  c.AddNoise(7u, 0.12f);
  c.FillRect({0.0f, 0.0f, 2400.0f, 16.0f}, Color::Hex(0x5f9e3e));
  // With x in steps of 9 the remainder alternates between 0 and 3, so the blades' tips alternate
  // between heights 4 and 7.
  for (int x = 0; x < 2400; x += 9) {
    const float fx = static_cast<float>(x);
    c.DrawLine({fx, 15.0f}, {fx + 3.0f, 4.0f + static_cast<float>((x * 7) % 6)}, 2.0f,
               Color::Hex(0x4c8a31));
  }
  c.FillRect({0.0f, 16.0f, 2400.0f, 4.0f}, Color::Hex(0x3f6e2a));
  // 397 shares no factor with 2400, nor 61 with 120, so the sixty spots all differ in x and in y.
  // They stay between y 40 and 159, below the grass.
  for (int i = 0; i < 60; ++i) {
    const float x = static_cast<float>((i * 397) % 2400);
    const float y = 40.0f + static_cast<float>((i * 61) % 120);
    c.FillEllipse({x, y}, {9.0f, 5.0f}, Color::Hex(0x6e5038));
  }
  // The pivot is on the top edge: the strip hangs down from the ground line instead of standing on
  // it.
  return Remember(key, c, {0.5f, 1.0f}, kGroundPpu);
}

// Returns a one-unit square of plain colour, pivoted at its top, to continue the ground strip
// downwards.
Sprite EarthBelow(const Sprite& strip) {
  // Acquire: the strip may be a lazy texture whose pixels are not in memory yet.
  const TextureView view = TextureRegistry::Global().Acquire(strip.texture);
  // The same brown that GroundPicture's gradient ends in, kept if the strip's pixels cannot be
  // read or its bottom row is mostly see-through in every pixel.
  Color earth = Color::Hex(0x5a3f2a);
  // The average of the strip's bottom row, so the fill meets it without an edge.
  const int y = static_cast<int>(strip.rect.y + strip.rect.height) - 1;
  if (view.revision != 0 && y >= 0 && y < view.height) {
    float r = 0.0f, g = 0.0f, b = 0.0f;
    int n = 0;
    for (int x = static_cast<int>(strip.rect.x);
         x < static_cast<int>(strip.rect.x + strip.rect.width) && x < view.width; ++x) {
      const Color c = UnpackRgba(view.pixels[static_cast<size_t>(y) * view.width + x]);
      // Pixels under half opacity are left out, so gaps in the strip's edge do not tint the
      // average.
      if (c.a < 0.5f) continue;
      r += c.r, g += c.g, b += c.b, ++n;
    }
    if (n > 0) earth = {r / n, g / n, b / n, 1.0f};
  }
  // The colour is part of the key, so strips with the same average share one square and others get
  // their own.
  const std::string key = "battlefield/earth/" + std::to_string(PackRgba(earth));
  if (const Sprite* cached = CachedPicture(key)) return *cached;
  PixelCanvas c(4, 4, earth);
  return Remember(key, c, {0.5f, 1.0f}, 4.0f);
}

Backdrop CatalogBackdrop(int world) {
  Backdrop b{WorldPicture(world, "Sky"), WorldPicture(world, "Far"), WorldPicture(world, "Mid"),
             WorldPicture(world, "Near")};
  // All or nothing: a set that does not count as valid is returned empty, not with some layers
  // filled.
  return b.IsValid() ? b : Backdrop{};
}

Sprite HillsPicture() {
  const std::string key = "battlefield/hills";
  if (const Sprite* cached = CachedPicture(key)) return *cached;
  PixelCanvas c(2400, 300);
  auto ridge = [&](float base, float height, float wave, float phase, Color colour) {
    for (int x = 0; x < 2400; ++x) {
      const float fx = static_cast<float>(x);
      // The main wave keeps the crest between `base` - `height` and `base`, and the finer one adds
      // up to 0.3 of `height` either way. The far ridge thus stays within 14 to 206 and the near
      // one within 133 to 277, inside the 300 pixel canvas.
      const float top = base - height * (0.5f + 0.5f * std::sin(fx * wave + phase)) -
                        height * 0.3f * std::sin(fx * wave * 2.7f + phase * 2.0f);
      c.FillRect({fx, top, 1.0f, 300.0f - top}, colour);
    }
  };
  // The pale far ridge goes first so that the greener near one covers its foot.
  ridge(170.0f, 120.0f, 0.0042f, 0.5f, Color::Hex(0xa9cbe0));
  ridge(250.0f, 90.0f, 0.0061f, 2.1f, Color::Hex(0x7fae8f));
  return Remember(key, c, {0.5f, 0.0f}, kGroundPpu);
}

}  // namespace rampart
