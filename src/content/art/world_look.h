// The look of each world of the campaign as data: the colours and the few choices (stars, a
// moon or a low sun, snow, pines or leafy trees) the backdrop and plant painters take. World 1
// is green meadows under a spring sky, world 2 an autumn steppe at sunset, world 3 a snowy
// forest under the moon. The painters are pure functions of a look, so any of them can be
// painted, cached or repainted on its own.
#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace rampart::art {

/// The worlds there are looks for; a level table's world beyond the last takes them in turn.
inline constexpr int kWorldLookCount = 3;

struct SkyLook {
  Color stops[4];  ///< top to horizon
  int clouds = 6;
  Color cloud;
  Color cloudEdge;
  float cloudOpacity = 0.92f;
  float cloudFlatten = 1.0f;  ///< < 1 makes long thin clouds
  int stars = 0;
  bool moon = false;
  bool sun = false;
  Color light;  ///< the moon's or the sun's colour
};

struct FarLook {
  Color back;
  Color backTop;
  Color backBottom;
  Color front;
  Color frontTop;
  Color frontBottom;
  Color frontEdge;
  float sharpness = 0.6f;  ///< 0: rolling, 1: jagged peaks
  bool snow = true;
  float snowLine = 238.0f;  ///< pixels from the top of the 512-pixel layer
  bool snowOnFront = false;
  Color snowColour;
  Color haze;
  float hazeOpacity = 0.7f;
};

struct MidLook {
  Color hillTop;
  Color hillBottom;
  Color hillEdge;
  Color lowTop;
  Color lowBottom;
  Color lowEdge;
  Color leaves[3];  ///< leafy crowns, taken in turn
  Color pine;
  Color trunk;
  int pineEvery = 3;  ///< one tree in this many is a pine (1: all pines)
  Color smallTree;
  bool smallPines = false;
  bool snowOnTrees = false;
};

struct NearLook {
  Color groundTop;
  Color groundBottom;
  Color groundEdge;
  Color bush;
  bool snowOnBushes = false;
  Color blade;
  int blades = 90;
  Color flowers[3];
  int flowerCount = 24;
};

struct GroundLook {
  Color turf;
  Color turfEdge;
  Color dirtTop;
  Color dirtBottom;
  Color dirtEdge;
  Color stone;
  Color blade;
  Color bladeEdge;
  int blades = 64;
  bool snow = false;  ///< a snow cover with ice glints instead of turf
};

struct PlantLook {
  Color grass[3];
  bool frostTips = false;
  Color bush[2];
  bool snowOnBushes = false;
  Color petal[2];
  Color flowerHeart;
  Color stem;
  Color reed;
  Color reedHead;
  Color crown;
  Color trunk;
  Color fruit;  ///< apples, autumn leaves or hoarfrost on the crown
  bool pineTree = false;
};

struct WorldLook {
  int world = 1;
  /// Sprite groups: "Background" and "Foliage" for world 1, "Background2", "Foliage2" … after.
  std::string_view backgroundGroup;
  std::string_view foliageGroup;
  /// The camera's clear colour behind everything.
  Color skyFill;
  /// Snow on trees, bushes and grass tips (where the look has any).
  Color snow = Color::Hex(0xf2f6fc);
  SkyLook sky;
  FarLook far;
  MidLook mid;
  NearLook near;
  GroundLook ground;
  PlantLook plants;
};

/// The look of world `world` (1-based); worlds past the last cycle through the looks again,
/// and anything below 1 is world 1.
const WorldLook& WorldLookFor(int world);

}  // namespace rampart::art
