// A world's living scenery for any scene: the wind of its weather and rows of its swaying
// plants. The battle uses it for its field (AddBattleFoliage, under the level's scenery node);
// the menu and the world map can plant the same rows with PlantWorldFoliage and give their
// scene a wind with AddWorldWeather.
//
// Which world a battle is in comes from the level table ("world" of the level's entry).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/math.h"

namespace rampart {

class Scene;
class SceneNode;
class WeatherData;

/// A world's wind, as WeatherData takes it.
struct WorldWeather {
  bool activateWind = true;
  Vec2 frequency;
  Vec2 lowest;
  Vec2 highest;
};

/// The wind of a world: a breeze over the meadows, a strong dry wind on the steppe, a cold
/// wind from the other side in the winter night. Worlds past the last take them in turn.
WorldWeather WeatherOfWorld(int world);

/// The world of a level in the game's level table; 1 when the table or the level is missing.
int WorldOfLevel(int level);

/// True when the world's pictures are there to use: registered already, or painted now when the
/// game's art is loaded. Without the game's art (tests that do not load it) it is false and
/// the scenery falls back to its plain stand-ins.
bool EnsureWorldArt(int world);

/// Gives the program's one WeatherData the world's wind: the existing one takes it (SetWind),
/// or one is made on a node "WeatherData" of the scene, kept across loads.
WeatherData& AddWorldWeather(Scene& scene, int world);

/// A row of plants along the ground.
struct FoliageStrip {
  float left = -10.0f;
  float right = 10.0f;
  /// Where the plants' roots stand.
  float groundY = 0.0f;
  int sortingLayer = 0;
  /// Mean distance between plants (world units).
  float spacing = 0.7f;
  /// Size of the plants, a share of their painted size.
  float scale = 1.0f;
  /// Only grass and flowers: low plants that hide nothing (a row in front of the units).
  bool lowOnly = false;
  uint64_t seed = 1;
};

/// Plants a row of the world's plants under `parent` (or at the root), each with a
/// FoliageWaver tuned to its kind; returns how many. Nothing (0) when the world's pictures are
/// not there (EnsureWorldArt).
int PlantWorldFoliage(Scene& scene, SceneNode* parent, int world, const FoliageStrip& strip);

/// Trees whose crowns sway, standing at the given x positions on the ground.
int PlantWorldTrees(Scene& scene, SceneNode* parent, int world, std::span<const float> xs,
                    float groundY, int sortingLayer, float scale = 1.0f);

/// The battle's plants under `parent`: trees and a row of plants behind the lane the units walk,
/// and a sparse row of low grass in front of their feet.
void AddBattleFoliage(SceneNode& parent, int world);

}  // namespace rampart
