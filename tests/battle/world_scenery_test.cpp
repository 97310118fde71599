// The world of a battle: taken from the level table, it picks the backdrop, the ground, the sky
// colour, the wind and the plants; the three worlds look apart; the plants sway in the wind.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "battle_fixture.h"
#include "content/art/world_look.h"
#include "content/playing_scene.h"
#include "content/world_art.h"
#include "content/world_scenery.h"
#include "frontend/foliage_waver.h"
#include "frontend/weather_data.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture_registry.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

// Fixture for tests that build a real battle from the game's data. The level table cache and the
// WeatherData singleton outlive a single scene, so both are reset before and after each test;
// otherwise one test's table or wind could leak into the next.
class WorldSceneryTest : public BattleTest {
 protected:
  WorldSceneryTest() {
    // Unset and empty RAMPART_DATA are treated alike: both fall back to "data", relative to the
    // working directory.
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    ResetLevelTableCache();
    Singleton<WeatherData>::ResetState();
    loop.Scenes().Register(PlayingSceneDefinition());
  }
  ~WorldSceneryTest() override {
    ResetLevelTableCache();
    Singleton<WeatherData>::ResetState();
  }

  // The level must be set before the load, since the scene is built for whichever level is
  // current. The single step lets the new scene run a frame before anything is checked.
  void Play(int level) {
    GlobalValue::levelPlaying = level;
    loop.Scenes().LoadSceneNow("Playing");
    loop.Step();
  }
  // Null covers two cases, a missing node and a node with no SpriteRenderer, so callers assert on
  // the result before using it.
  const SpriteRenderer* Renderer(const char* node) {
    SceneNode* n = scene().FindNode(node);
    return n ? n->GetScript<SpriteRenderer>() : nullptr;
  }
};

// The mean colour of a picture's opaque pixels, as 0 … 255 per channel.
Vec3 MeanColour(const Sprite& s) {
  const TextureView view = TextureRegistry::Global().Get(s.texture);
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (uint32_t p : view.pixels) {
    // Pixels under half opacity are skipped, so the clear area around a tree or bush does not
    // shift the mean.
    if (PixelA(p) < 128) continue;
    r += PixelR(p), g += PixelG(p), b += PixelB(p), ++n;
  }
  // A picture with no opaque pixels gives the default vector instead of dividing by zero.
  return n ? Vec3{float(r / n), float(g / n), float(b / n)} : Vec3{};
}

// Sum of the channel differences: (100, 50, 20) against (80, 70, 30) gives 20 + 20 + 10 = 50.
float ColourDistance(Vec3 a, Vec3 b) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

TEST_F(WorldSceneryTest, EachLevelIsInTheWorldOfItsTableEntry) {
  // The pairs sit on both sides of each change of world, 12 to 13 and 24 to 25, where an
  // off-by-one would show.
  const std::pair<int, int> cases[] = {{1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}, {36, 3}};
  for (const auto& [level, world] : cases)
    EXPECT_EQ(WorldOfLevel(level), world) << "level " << level;
  EXPECT_EQ(WorldOfLevel(99), 1) << "a level outside the table";
  Services::SetData(std::make_unique<Resources>("/nonexistent/rampart-data"));
  // The lookups above have already filled the cache, so swapping the data alone could still answer
  // 2 for level 13.
  ResetLevelTableCache();
  EXPECT_EQ(WorldOfLevel(13), 1) << "no table at all";
}

TEST_F(WorldSceneryTest, WorldsPastTheLastTakeTheLooksInTurn) {
  EXPECT_EQ(art::WorldLookFor(4).world, 1);
  EXPECT_EQ(art::WorldLookFor(5).world, 2);
  // Numbers below 1 do not join the cycle: wrapping 0 backwards would give world 3, but the first
  // look is expected.
  EXPECT_EQ(art::WorldLookFor(0).world, 1);
  EXPECT_EQ(art::WorldLookFor(-7).world, 1);
  EXPECT_EQ(WorldPictureName(1, "Sky"), "Background/Sky");
  EXPECT_EQ(WorldPictureName(1, "Tree"), "Decor/Tree");
  EXPECT_EQ(WorldPictureName(2, "Grass0"), "Foliage2/Grass0");
  // World 6 wraps to the third look, so its folders carry a 3, while the first world's carry no
  // number.
  EXPECT_EQ(WorldPictureName(6, "Ground"), "Background3/Ground");
  EXPECT_EQ(WorldPictureName(6, "Tree"), "Foliage3/Tree");
  EXPECT_EQ(WeatherOfWorld(4).highest, WeatherOfWorld(1).highest);
}

TEST_F(WorldSceneryTest, TheThreeWorldsLookApart) {
  for (int world = 1; world <= 3; ++world) {
    PaintWorldArt(world);
    ASSERT_TRUE(HasWorldArt(world)) << world;
  }
  EXPECT_FALSE(PaintWorldArt(2)) << "painted once";
  for (const char* kind : {"Sky", "Mid", "Near", "Ground", "Grass0", "Bush0", "Tree"}) {
    const Vec3 a = MeanColour(WorldPicture(1, kind));
    const Vec3 b = MeanColour(WorldPicture(2, kind));
    const Vec3 c = MeanColour(WorldPicture(3, kind));
    // The threshold is on the summed difference: 14 in each channel makes 42 and passes, 13 makes
    // 39 and fails.
    EXPECT_GT(ColourDistance(a, b), 40.0f) << kind << ": worlds 1 and 2";
    EXPECT_GT(ColourDistance(b, c), 40.0f) << kind << ": worlds 2 and 3";
    EXPECT_GT(ColourDistance(a, c), 40.0f) << kind << ": worlds 1 and 3";
  }
  // The night is darker than the day.
  const Vec3 day = MeanColour(WorldPicture(1, "Sky"));
  const Vec3 night = MeanColour(WorldPicture(3, "Sky"));
  EXPECT_LT(night.x + night.y + night.z, (day.x + day.y + day.z) * 0.6f);
}

TEST_F(WorldSceneryTest, TheBattleWearsTheLookAndTheWindOfItsWorld) {
  // Painting comes before the battles are built, because a scene built without the pictures gets
  // no plants.
  for (int world = 1; world <= 3; ++world)
    PaintWorldArt(world);
  // These are the first levels of the three worlds, played in one test, so the later rounds also
  // cover replacing an earlier battle.
  for (const auto& [level, world] : {std::pair{1, 1}, {13, 2}, {25, 3}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    Play(level);
    const art::WorldLook& look = art::WorldLookFor(world);
    const Camera* camera = scene().FindNode("Main Camera")->GetScript<Camera>();
    EXPECT_EQ(camera->backgroundColor, look.skyFill);
    for (const char* layer : {"Sky", "Far", "Mid", "Near"}) {
      ASSERT_NE(Renderer(layer), nullptr) << layer;
      EXPECT_EQ(Renderer(layer)->sprite.texture, WorldPicture(world, layer).texture) << layer;
    }
    ASSERT_NE(Renderer("GroundTile"), nullptr);
    EXPECT_EQ(Renderer("GroundTile")->sprite.texture, WorldPicture(world, "Ground").texture);

    // One weather for the whole run, blowing the world's wind.
    ASSERT_NE(WeatherData::Instance, nullptr);
    ASSERT_NE(WeatherData::Instance->windProperties(), nullptr);
    const WorldWeather wind = WeatherOfWorld(world);
    // Read once and kept, so the range check and the lean check below use the same wind.
    const float w = WeatherData::Instance->windProperties()->randomVelocity().x;
    // The bounds are sorted first because a wind blowing left may have its "highest" speed as the
    // smaller number, as with -1 and -3.
    EXPECT_GE(w, std::min(wind.lowest.x, wind.highest.x));
    EXPECT_LE(w, std::max(wind.lowest.x, wind.highest.x));
    int weathers = 0;
    for (const auto& node : scene().Nodes())
      weathers += node->GetScript<WeatherData>() != nullptr;
    EXPECT_EQ(weathers, 1);

    // The world's plants stand under the level's scenery and lean with its wind.
    SceneNode* scenery = scene().FindNode("Scenery World " + std::to_string(world));
    ASSERT_NE(scenery, nullptr);
    std::vector<FoliageWaver*> plants = scenery->GetScriptsInChildren<FoliageWaver>();
    ASSERT_GT(plants.size(), 40u);
    loop.Step(30);
    int leaning = 0;
    for (const FoliageWaver* plant : plants) {
      const SpriteRenderer* r = plant->Node().GetScript<SpriteRenderer>();
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->material.shader, SpriteShader::Foliage);
      // The product is positive only when lean and wind share a sign; an upright plant or still
      // air counts as not leaning.
      leaning += plant->WaveScew() * w > 0.0f;
    }
    EXPECT_EQ(leaning, static_cast<int>(plants.size()));
    const Sprite tree = WorldPicture(world, "Tree");
    int trees = 0;
    for (const FoliageWaver* plant : plants)
      trees += plant->Node().GetScript<SpriteRenderer>()->sprite.texture == tree.texture;
    EXPECT_GE(trees, 3);
  }
}

TEST_F(WorldSceneryTest, WithoutTheGamesArtTheBattleKeepsItsStandInsAndHasNoPlants) {
  // Play does not paint, so an emptied registry stays without world pictures. Level 13 belongs to
  // world 2, hence the names below.
  TextureRegistry::Global().Clear();
  Play(13);
  EXPECT_TRUE(log.ContainsFragment("no pictures for world 2"));
  SceneNode* scenery = scene().FindNode("Scenery World 2");
  ASSERT_NE(scenery, nullptr);
  EXPECT_TRUE(scenery->GetScriptsInChildren<FoliageWaver>().empty());
  EXPECT_NE(scene().FindNode("Hills"), nullptr) << "the stand-in backdrop";
  EXPECT_NE(WeatherData::Instance, nullptr) << "the wind blows all the same";
}

}  // namespace
}  // namespace rampart
