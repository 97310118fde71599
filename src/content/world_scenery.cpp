/*
 * Gives a scene a world's wind and its swaying plants. The planting functions first make sure the
 * world's pictures exist, then work out position, size and mirroring and pass them to one helper
 * that builds the node, its sprite and its waver. Strips take their variety from a generator
 * seeded by the strip, while trees vary by their count alone. The battle's field is put together
 * from both, with the sorting layers deciding what stands behind or in front of the units.
 */
#include "content/world_scenery.h"

#include <string>

#include "content/art/world_look.h"
#include "content/battlefield_builder.h"
#include "content/game_art.h"
#include "content/level_table_loader.h"
#include "content/playing_scene.h"
#include "content/world_art.h"
#include "frontend/foliage_waver.h"
#include "frontend/weather_data.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/render/sprite_renderer.h"

namespace rampart {
namespace {

// Sorting layers of the battle's plants: trees behind the fortresses, the back row between the
// fortresses and the units, the front row over the units' feet (below the projectiles).
constexpr int kTreeSorting = -8;
constexpr int kBackRowSorting = -3;
constexpr int kFrontRowSorting = 11;

enum class PlantKind { Grass, Bush, Flowers, Reeds, Tree };

// How each kind of plant moves: grass and reeds bend most, bushes less, a tree's crown (its
// upper half) sways slowly.
void Tune(FoliageWaver& w, PlantKind kind) {
  // Grass keeps the waver's own defaults; the other kinds replace only the ranges set here.
  switch (kind) {
    case PlantKind::Grass:
      break;
    case PlantKind::Flowers:
      w.shakeBending = {1.2f, 1.35f};
      break;
    case PlantKind::Reeds:
      w.shakeBending = {1.3f, 1.5f};
      w.shakeSpeed = {2.6f, 3.2f};
      break;
    case PlantKind::Bush:
      w.shakeBending = {0.55f, 0.7f};
      w.shakeSpeed = {2.4f, 3.0f};
      w.coordinateApplication = {0.15f, 1.0f};
      break;
    case PlantKind::Tree:
      w.shakeBending = {0.35f, 0.45f};
      w.shakeSpeed = {1.5f, 2.1f};
      w.coordinateApplication = {0.45f, 1.0f};
      w.rotationStrength = {0.02f, 0.05f};
      break;
  }
}

// Which plant grows at a spot: mostly grass, then flowers, bushes and reeds by the world's
// taste.
std::string_view PickKind(RandomGenerator& rng, int world, bool lowOnly, PlantKind& kind) {
  static constexpr std::string_view kGrass[] = {"Grass0", "Grass1", "Grass2"};
  // Compare with the look's number, not the world's: worlds past the last share the looks of
  // earlier ones.
  const int look = art::WorldLookFor(world).world;
  const int reeds = look == 2 ? 14 : 5;
  const int flowers = look == 3 ? 8 : 16;
  // One roll from 0 to 99 settles the kind. For look 2, 0-11 is a bush, 12-25 reeds, 84-99 flowers
  // and the remaining 26-83 grass. With lowOnly the bush and reed shares fall through to grass, so
  // flowers keep theirs.
  const int roll = rng.Range(0, 100);
  if (!lowOnly && roll < 12) {
    kind = PlantKind::Bush;
    return rng.Range(0, 2) == 0 ? "Bush0" : "Bush1";
  }
  if (!lowOnly && roll < 12 + reeds) {
    kind = PlantKind::Reeds;
    return "Reeds";
  }
  if (roll >= 100 - flowers) {
    kind = PlantKind::Flowers;
    return rng.Range(0, 2) == 0 ? "Flowers0" : "Flowers1";
  }
  kind = PlantKind::Grass;
  // The integer Range must leave out its upper bound, or this index would run past the three
  // names.
  return kGrass[rng.Range(0, 3)];
}

SceneNode& Plant(Scene& scene, SceneNode* parent, const Sprite& sprite, PlantKind kind, Vec2 at,
                 float scale, bool mirrored, int sortingLayer) {
  SceneNode& node = scene.CreateNode("Plant", parent);
  node.SetPosition({at.x, at.y, 0.0f});
  node.SetLocalScale({scale, scale, 1.0f});
  auto* picture = node.AddScript<SpriteRenderer>();
  picture->sprite = sprite;
  picture->flipX = mirrored;
  picture->sortingLayer = sortingLayer;
  // The foliage shader and the waver belong together: a plant needs both set up here.
  picture->material.shader = SpriteShader::Foliage;
  Tune(*node.AddScript<FoliageWaver>(), kind);
  return node;
}

}  // namespace

WorldWeather WeatherOfWorld(int world) {
  switch (art::WorldLookFor(world).world) {
    case 2:
      return {true, {3.0f, 6.0f}, {0.55f, 0.0f}, {0.8f, 0.0f}};
    case 3:
      // The order is frequency, lowest, highest. This wind blows towards negative x, so its lowest
      // velocity, -0.55, is the stronger end of the range.
      return {true, {2.0f, 5.0f}, {-0.55f, 0.0f}, {-0.35f, 0.0f}};
    default:
      return {true, {4.0f, 8.0f}, {0.15f, 0.0f}, {0.3f, 0.0f}};
  }
}

int WorldOfLevel(int level) {
  // Calls the three-argument overload, not itself; the 1 is the world used when the lookup finds
  // none.
  return WorldOfLevel(GameLevelTable(), level, 1);
}

bool EnsureWorldArt(int world) {
  if (HasWorldArt(world)) return true;
  if (GameArt() == nullptr) return false;
  PaintWorldArt(world);
  // Asks again instead of assuming success, so painting that registered nothing still reports
  // false.
  return HasWorldArt(world);
}

WeatherData& AddWorldWeather(Scene& scene, int world) {
  const WorldWeather w = WeatherOfWorld(world);
  // With an instance already present, no node is made and `scene` goes unused; calling this again
  // for another world just changes the wind.
  if (WeatherData* existing = WeatherData::Instance) {
    existing->SetWind(w.activateWind, w.frequency, w.lowest, w.highest);
    return *existing;
  }
  // Off while it is set up, so that it wakes with its settings whether or not the scene is
  // being built.
  SceneNode& node = scene.CreateNode("WeatherData");
  node.SetActive(false);
  auto* weather = node.AddScript<WeatherData>();
  weather->activateWind = w.activateWind;
  weather->minMaxFrequency = w.frequency;
  weather->minVelocity = w.lowest;
  weather->maxVelocity = w.highest;
  node.SetActive(true);
  return *weather;
}

int PlantWorldFoliage(Scene& scene, SceneNode* parent, int world, const FoliageStrip& strip) {
  // The comparisons are negated so that a NaN spacing or edge is refused too. The lower limit on
  // spacing keeps the loop below from creeping along in tiny steps.
  if (!EnsureWorldArt(world) || !(strip.spacing > 0.05f) || !(strip.right > strip.left)) return 0;
  // The order and number of draws from this generator shape the whole row; an extra draw in the
  // loop changes the plants after it.
  RandomGenerator rng(strip.seed);
  int planted = 0;
  // The first plant stands somewhere within one spacing of the left edge. Later gaps run from 0.6
  // to 1.4 of the spacing, so 0.55 gives gaps of about 0.33 to 0.77.
  for (float x = strip.left + rng.Range(0.0f, strip.spacing); x < strip.right;
       x += strip.spacing * rng.Range(0.6f, 1.4f)) {
    PlantKind kind = PlantKind::Grass;
    const std::string_view name = PickKind(rng, world, strip.lowOnly, kind);
    const Sprite sprite = WorldPicture(world, name);
    // A missing picture leaves a gap: x still moves on, but the plant is not counted.
    if (!sprite.IsValid()) continue;
    const float scale = strip.scale * rng.Range(0.85f, 1.15f);
    Plant(scene, parent, sprite, kind, {x, strip.groundY}, scale, rng.Range(0, 2) == 0,
          strip.sortingLayer);
    ++planted;
  }
  return planted;
}

int PlantWorldTrees(Scene& scene, SceneNode* parent, int world, std::span<const float> xs,
                    float groundY, int sortingLayer, float scale) {
  if (!EnsureWorldArt(world)) return 0;
  const Sprite tree = WorldPicture(world, "Tree");
  if (!tree.IsValid()) return 0;
  int planted = 0;
  for (float x : xs) {
    // Every second tree is mirrored and sizes cycle through 0.85, 0.95 and 1.05 of `scale`, so
    // neighbours differ without random draws.
    const bool mirrored = (planted % 2) == 1;
    Plant(scene, parent, tree, PlantKind::Tree, {x, groundY},
          scale * (0.85f + 0.1f * (planted % 3)), mirrored, sortingLayer);
    ++planted;
  }
  return planted;
}

void AddBattleFoliage(SceneNode& parent, int world) {
  Scene& scene = parent.GetScene();
  // The planting functions would quietly return 0 here; checking first gives one log line for the
  // whole field.
  if (!EnsureWorldArt(world)) {
    Log::Info("Scenery: no pictures for world " + std::to_string(world) +
              "; the battlefield has no plants");
    return;
  }
  const float left = kBattlefieldLeft - 3.0f;
  const float right = kBattlefieldRight + 3.0f;
  const float trees[] = {-3.6f, 2.4f, 7.6f, 12.2f};
  PlantWorldTrees(scene, &parent, world, trees, kGroundY + 0.06f, kTreeSorting);
  FoliageStrip back;
  back.left = left;
  back.right = right;
  back.groundY = kGroundY + 0.05f;
  back.sortingLayer = kBackRowSorting;
  back.spacing = 0.55f;
  back.seed = 100 + static_cast<uint64_t>(world);
  PlantWorldFoliage(scene, &parent, world, back);
  // The front row keeps only the left and right edges of the back row; the fields below replace
  // the rest. Its own seed stops it from repeating the back row's pattern: world 1 uses 101 and
  // 201.
  FoliageStrip front = back;
  front.groundY = kGroundY - 0.24f;
  front.sortingLayer = kFrontRowSorting;
  front.spacing = 1.7f;
  front.scale = 0.75f;
  front.lowOnly = true;
  front.seed = 200 + static_cast<uint64_t>(world);
  PlantWorldFoliage(scene, &parent, world, front);
}

}  // namespace rampart
