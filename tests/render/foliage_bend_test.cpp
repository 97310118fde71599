// The foliage bend on its own: known vectors and vertex places against positions worked out by
// hand from the formula in foliage_bend.h, and inputs that must never produce a NaN.
#include "platform/render/foliage_bend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/scene_node.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "support/render_harness.h"

namespace rampart {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kHalfPi = 1.5707963f;
// A plant 2 units tall; the vertex under test stands at x = 0 (so the phase's place term is 0).
constexpr float kHeight = 2.0f;

struct BendCase {
  const char* name;
  FoliageVectors vectors;
  FoliageVertex vertex;
  Vec2 expected;
};

// time × speed = π/2 with speed 2: zone.z = time ÷ 20 = π/80.
constexpr float kQuarterTurnTime = kHalfPi / 2.0f / 20.0f;

const BendCase kCases[] = {
    {"AtRestNothingMoves", {}, {{0, 3}, 1.0f}, {0, 3}},
    // lean = 2 × 1 × 0.05 = 0.1, × H = 0.2 across; sinks 0.2² ÷ 4 = 0.01.
    {"SkewLeansTheTop", {{0, 2, 1, 0}, {0, 1, 0, 0}, {}, {}}, {{0, 3}, 1.0f}, {0.2f, 2.99f}},
    {"NegativeSkewLeansTheOtherWay",
     {{0, -2, 1, 0}, {0, 1, 0, 0}, {}, {}},
     {{0, 3}, 1.0f},
     {-0.2f, 2.99f}},
    // Halfway up the weight is 0.5² = 0.25: 0.05 across, sinks 0.000625.
    {"HalfwayUpAQuarterOfIt",
     {{0, 2, 1, 0}, {0, 1, 0, 0}, {}, {}},
     {{0, 3}, 0.5f},
     {0.05f, 2.999375f}},
    {"TheBaseStaysPut", {{0, 2, 1, 0}, {0, 1, 0, 0}, {}, {}}, {{0, 3}, 0.0f}, {0, 3}},
    {"BelowTheZoneNothingMoves", {{0, 2, 1, 0}, {0.5f, 1, 0, 0}, {}, {}}, {{0, 3}, 0.4f}, {0, 3}},
    // Zone (1, 0.5) is taken as (0.5, 1): at 0.75 the weight is 0.25 again.
    {"AnUpsideDownZoneIsTakenLowestFirst",
     {{0, 2, 1, 0}, {1, 0.5f, 0, 0}, {}, {}},
     {{0, 3}, 0.75f},
     {0.05f, 2.999375f}},
    // No wind: the idle sway 0.04 × sin(π/2), × H = 0.08; sinks 0.0016.
    {"TimeAndSpeedSwayTheTop",
     {{0, 0, 1, 2}, {0, 1, kQuarterTurnTime, 0}, {}, {}},
     {{0, 3}, 1.0f},
     {0.08f, 2.9984f}},
    // Skew 1: lean 0.05 and sway 0.04 + 0.06 = 0.1, together 0.15, × H = 0.3; sinks 0.0225.
    {"WindWidensTheSway",
     {{0, 1, 1, 2}, {0, 1, kQuarterTurnTime, 0}, {}, {}},
     {{0, 3}, 1.0f},
     {0.3f, 2.9775f}},
    // Under water the phase runs up the stem: 0.08 × sin(−2.5) = −0.0478778, × H.
    {"UnderWaterWavesAlongTheStem",
     {{1, 0, 1, 0}, {0, 1, 0, 0}, {}, {}},
     {{0, 3}, 1.0f},
     {-0.0957555f, 2.9977077f}},
    // Lean 8 × 4 × 0.05 = 1.6 would be 3.2 across: held to half the height, 1.0; sinks 0.25.
    {"AStormIsHeldToHalfTheHeight",
     {{0, 8, 4, 0}, {0, 1, 0, 0}, {}, {}},
     {{0, 3}, 1.0f},
     {1.0f, 2.75f}},
    // Turned clockwise by 0.1 about (0, 1): (0, 2) from the pivot goes to (2 sin 0.1, 2 cos 0.1).
    {"RotationTurnsAboutThePivot",
     {{}, {}, {0, 1, 0.1f, 0}, {}},
     {{0, 3}, 1.0f},
     {0.1996668f, 2.9900083f}},
    // A plant turned a quarter to the left bends along world y, and sinks towards +x.
    {"ATurnedPlantBendsAcrossItsStem",
     {{0, 2, 1, 0}, {0, 1, 0, 0}, {}, {0, 0, kHalfPi, 0}},
     {{0, 3}, 1.0f},
     {0.01f, 3.2f}},
    // NaN and infinite components count as 0: the lean case again.
    {"NonFiniteComponentsCountAsZero",
     {{kNaN, 2, 1, kInf}, {0, 1, kNaN, kInf}, {kNaN, kInf, kNaN, 0}, {kNaN, kNaN, kNaN, kNaN}},
     {{0, 3}, 1.0f},
     {0.2f, 2.99f}},
};

TEST(FoliageBendTest, BentVerticesLandWhereTheFormulaPutsThem) {
  for (const BendCase& c : kCases) {
    Vec2 p = BendFoliageVertex(c.vectors, c.vertex, kHeight);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.name;
  }
}

TEST(FoliageBendTest, TheSwayPhaseMovesAcrossTheFieldWithTheWind) {
  // Two plants one unit apart at the same time: the one further downwind is a little behind.
  FoliageVectors v{{0, 1, 1, 3}, {0, 1, 0.05f, 0}, {}, {}};
  auto shift = [&](float x) { return BendFoliageVertex(v, {{x, 1}, 1.0f}, 1.0f).x - x; };
  const float expectedPhase0 = 1.0f * 3.0f;            // time 1 s × speed 3
  const float expectedPhase1 = expectedPhase0 - 0.7f;  // one unit downwind
  EXPECT_NEAR(shift(0.0f), 0.05f + 0.1f * std::sin(expectedPhase0), 1e-4f);
  EXPECT_NEAR(shift(1.0f), 0.05f + 0.1f * std::sin(expectedPhase1), 1e-4f);
}

TEST(FoliageBendTest, WildInputsNeverGiveANaN) {
  const float wild[] = {0.0f, -1.0f, 1e30f, -1e30f, kNaN, kInf, -kInf, 3.0e38f};
  for (float a : wild) {
    for (float b : wild) {
      FoliageVectors v{{a, b, a, b}, {b, a, a, b}, {a, b, b, 0}, {b, a, a, 0}};
      for (float height : {0.0f, 0.5f, 1.0f, b}) {
        Vec2 p = BendFoliageVertex(v, {{1.0f, 2.0f}, height}, 1.5f);
        EXPECT_TRUE(math::IsFinite(p)) << a << " " << b << " " << height;
      }
    }
  }
  // A non-finite plant height bends nothing; the vertex keeps its place.
  Vec2 p = BendFoliageVertex({{0, 2, 1, 0}, {0, 1, 0, 0}, {}, {}}, {{1, 2}, 1.0f}, kNaN);
  EXPECT_EQ(p, (Vec2{1, 2}));
}

TEST(FoliageBendTest, ASwayingSpriteWithSpoiltVectorsStillDrawsOnlyFiniteVertices) {
  testing::RenderHarness h;
  Scene& scene = h.GetScene();
  scene.CreateNode("Camera").AddScript<Camera>();
  SpriteRenderer* r = scene.CreateNode("Plant").AddScript<SpriteRenderer>();
  r->sprite = Sprite::WholeTexture(h.MakeTexture(20, 40), {0.5f, 0.0f});
  r->material.shader = SpriteShader::Foliage;
  r->material.SetVector("_FoliageShake", {kNaN, kInf, 1e30f, kNaN});
  r->material.SetVector("_FoliageZoneApplicationAndTime", {kNaN, -kInf, kInf, 0});
  r->material.SetVector("_FoliageRotation", {kInf, kNaN, kNaN, 0});
  r->material.SetVector("_FoliageTransformRotation", {kNaN, kNaN, kInf, 0});
  h.Step();
  const DrawList& frame = h.Frame();
  ASSERT_EQ(frame.Count(DrawType::Triangles), 1);
  for (const DrawCommand& c : frame.Commands()) {
    if (c.type != DrawType::Triangles) continue;
    for (const Vertex& v : frame.Vertices(c)) {
      EXPECT_TRUE(math::IsFinite(v.position));
      EXPECT_TRUE(math::IsFinite(v.uv));
    }
  }
}

}  // namespace
}  // namespace rampart
