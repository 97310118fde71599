/*
 * Builds one filled-in WorldLook per campaign world and hands it out by world number. Each builder
 * starts from the header's defaults, sets the group names and clear colour, then fills the six
 * layers with positional braces. Those values must follow the declaration order of the structs in
 * world_look.h: swapping two fields of one type there would still compile and silently exchange
 * their values. WorldLookFor builds all the looks on first use and afterwards only picks one.
 */
#include "content/art/world_look.h"

#include <array>

namespace rampart::art {
namespace {

constexpr Color H(uint32_t rgb) {
  return Color::Hex(rgb);
}

// Green meadows under a spring sky, snow only on the far peaks.
WorldLook Meadows() {
  WorldLook l;
  l.world = 1;
  l.backgroundGroup = "Background";
  l.foliageGroup = "Foliage";
  l.skyFill = H(0x8ec5e8);
  // After the four stops come 6 clouds, their two colours, opacity 0.92 and flatten 1.0, then 0
  // stars and two adjacent flags, the moon before the sun, both off here.
  l.sky = {{H(0x3f86d6), H(0x75b4ea), H(0xb4dcf4), H(0xe8f4ec)},
           6,
           H(0xffffff),
           H(0x9cc0dc),
           0.92f,
           1.0f,
           0,
           false,
           false,
           H(0xffffff)};
  l.far = {H(0xa2bcd8), H(0x9ab4d2), H(0xc4d8e6), H(0x7f9dc0), H(0x7896ba),
           H(0xa8c0d4), H(0x5a7698), 0.6f,        true,        238.0f,
           false,       H(0xf4f8fc), H(0xe8f0f4), 0.7f};
  l.mid = {H(0x8ec06e),
           H(0x6e9e58),
           H(0x5d8a48),
           H(0x74ac5a),
           H(0x5a8e48),
           H(0x4e7c3c),
           {H(0x5c9a44), H(0x5c9a44), H(0x5c9a44)},
           H(0x3f7a52),
           H(0x6a4a30),
           3,
           H(0x4f8a3a),
           false,
           false};
  l.near = {H(0x58a442), H(0x3a7a30), H(0x2e6a26), H(0x3e8a36),
            false,       H(0x5aaa44), 90,          {H(0xf4e04a), H(0xffffff), H(0xe878a8)},
            24};
  l.ground = {H(0x64b244), H(0x2e6a26), H(0x96643f), H(0x6a4228), H(0x3e6a22),
              H(0xa09a94), H(0x6cbc4a), H(0x2e6a26), 64,          false};
  l.plants = {{H(0x5aaa40), H(0x6cbc4a), H(0x4a9a3a)},
              false,
              {H(0x4a9a3c), H(0x3e8a48)},
              false,
              {H(0xf4e04a), H(0xe870a0)},
              H(0xd88a20),
              H(0x4a9a3a),
              H(0x6a9a3a),
              H(0x7a4a2a),
              H(0x4f9a3c),
              H(0x7a5232),
              H(0xd83a2a),
              false};
  return l;
}

// An autumn steppe at sunset: a violet-to-gold sky with a low sun, rust mesas, golden hills with
// orange and red trees, straw-dry grass.
WorldLook Steppe() {
  WorldLook l;
  l.world = 2;
  l.backgroundGroup = "Background2";
  l.foliageGroup = "Foliage2";
  l.skyFill = H(0xf0a868);
  // Flatten 0.55 makes the 5 clouds long and thin. The second flag is set, so the last colour is
  // the sun's.
  l.sky = {{H(0x4e4688), H(0xb4688a), H(0xf0a070), H(0xf8d89a)},
           5,
           H(0xfad2b0),
           H(0xd08a80),
           0.85f,
           0.55f,
           0,
           false,
           true,
           H(0xfff0b8)};
  // Snow is off, yet its line and colour are still written: by position, the haze values after
  // them could not be reached otherwise.
  l.far = {H(0x9a6a80), H(0x8a5a78), H(0xc88e8e), H(0xa8644e), H(0x985844),
           H(0xd09a78), H(0x6e3e34), 0.15f,       false,       0.0f,
           false,       H(0xffffff), H(0xf8c090), 0.6f};
  l.mid = {H(0xd4a858),
           H(0xa88038),
           H(0x86602a),
           H(0xbc9048),
           H(0x987030),
           H(0x74542a),
           {H(0xe07a2a), H(0xc8402a), H(0xe8b838)},
           H(0x4e6a3a),
           H(0x5a3a28),
           5,
           H(0xc85a28),
           false,
           false};
  l.near = {H(0xd0a450), H(0xa07830), H(0x74542a), H(0xb0582a),
            false,       H(0xe0be64), 110,         {H(0x9a4ab0), H(0xe8782a), H(0xf4e8c8)},
            14};
  l.ground = {H(0xc8a048), H(0x74542a), H(0xc49c64), H(0x8a6440), H(0x6a4a28),
              H(0xb0a090), H(0xdab458), H(0x7a5a28), 80,          false};
  l.plants = {{H(0xdab458), H(0xc8a040), H(0xe8cc78)},
              false,
              {H(0xd0622a), H(0xb04a2a)},
              false,
              {H(0x9a4ab0), H(0xe8782a)},
              H(0xf4d040),
              H(0x8a8a3a),
              H(0xa88a4a),
              H(0x5a321a),
              H(0xe07a2a),
              H(0x6a4428),
              H(0xf0c038),
              false};
  return l;
}

// A snowy forest at night: a deep blue sky with stars and a full moon, snowed-in mountains,
// dark pines under snow, frosted grass poking through the snow cover.
WorldLook WinterNight() {
  WorldLook l;
  l.world = 3;
  l.backgroundGroup = "Background3";
  l.foliageGroup = "Foliage3";
  l.skyFill = H(0x1a2a5a);
  // Only this look replaces the header's default snow colour, with a dimmer and bluer one that
  // suits the night.
  l.snow = H(0xc6d2ea);
  l.sky = {{H(0x070c26), H(0x142458), H(0x28427e), H(0x50709e)},
           3,
           H(0x44547a),
           H(0x96a8d0),
           0.75f,
           0.6f,
           140,
           true,
           false,
           H(0xf0f2fa)};
  // The snow line at 285 lies 47 pixels lower in the layer than the meadows' 238, and the flag
  // after it puts snow on the front range too.
  l.far = {H(0x46587e), H(0x3a4a72), H(0x66789e), H(0x34446a), H(0x2e3e64),
           H(0x56688e), H(0x222e4e), 0.7f,        true,        285.0f,
           true,        H(0xaabbdc), H(0x3c5a8a), 0.55f};
  // The 1 after the trunk colour makes every tree a pine; the leaf colours are given to keep the
  // later fields in position.
  l.mid = {H(0xa4b6d8),
           H(0x6a80b0),
           H(0x4a6092),
           H(0x98accf),
           H(0x6278a8),
           H(0x445c8c),
           {H(0x1e4440), H(0x24504a), H(0x1a3c3a)},
           H(0x1e4440),
           H(0x3a2c28),
           1,
           H(0x1a3a3a),
           true,
           true};
  l.near = {H(0xb6c6e2), H(0x7a90bc), H(0x4e6694), H(0x1e3e38),
            true,        H(0x8ab0a4), 40,          {H(0xe8f0ff), H(0xa8c8f0), H(0xe8f0ff)},
            10};
  l.ground = {H(0xc6d4ea), H(0x4e6694), H(0x4e4250), H(0x2a2430), H(0x3a4862),
              H(0x8a92a4), H(0x9ab8b0), H(0x4e6e74), 28,          true};
  l.plants = {{H(0x8ab0a4), H(0x76a094), H(0xa4c4bc)},
              true,
              {H(0x2a5a4a), H(0x34685a)},
              true,
              {H(0xf4f8ff), H(0xb0ccf4)},
              H(0xf0e070),
              H(0x5a806e),
              H(0xa08a6a),
              H(0x4a3222),
              H(0x1e4a40),
              H(0x4a3626),
              H(0xf4f8ff),
              true};
  return l;
}

}  // namespace

const WorldLook& WorldLookFor(int world) {
  // Built once, on the first call, so returned references stay valid until the program exits. The
  // order here is the world order; raising kWorldLookCount without adding a builder would leave a
  // default look in the last slot.
  static const std::array<WorldLook, kWorldLookCount> looks = {Meadows(), Steppe(), WinterNight()};
  // World 4 gives 3 % 3 = 0, the meadows again. Values below 1 need their own case: world 0 would
  // give -1 % 3 = -1, which the cast to size_t turns into a huge index.
  const int index = world < 1 ? 0 : (world - 1) % kWorldLookCount;
  return looks[static_cast<size_t>(index)];
}

}  // namespace rampart::art
