// FoliageWaver: the spring step by step, at rest and in a steady wind, the values drawn per
// plant, the four vectors it writes (names, order, packing) and what it does with bad input.
#include "frontend/foliage_waver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foliage_fixture.h"
#include "platform/render/shader_property.h"

namespace rampart {
namespace {

using testing::FoliageTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Reads the renderer on the plant's own node without a null check, so it suits plants made by
// AddPlant and not a node that carries a waver alone.
Vec4 Get(const FoliageWaver& w, const char* property) {
  return w.Node().GetScript<SpriteRenderer>()->material.GetVector(property);
}

/// A plant whose ranges are single values, so every draw is known.
void MakeExact(FoliageWaver& w) {
  // Call this inside the builder given to Open. The plant has drawn its values by the time Open
  // returns, so ranges set later would come after the draw.
  w.waveDissipation = {0.5f, 0.5f};
  w.waveFriction = {0.4f, 0.4f};
  w.shakeBending = {1.1f, 1.1f};
  w.shakeSpeed = {3.5f, 3.5f};
  w.rotationStrength = {0.1f, 0.1f};
}

TEST_F(FoliageTest, WithoutWindAPlantStaysAtRestAndItsPivotTakesTheMinusSide) {
  FoliageWaver* plant = nullptr;
  Open([&](Scene& s) {
    plant = &AddPlant(s, {2.0f, -3.0f, 0.0f});
    plant->rotationPivot = {0.3f, 0.1f};
  });
  loop.Step(60);
  EXPECT_EQ(plant->WaveScew(), 0.0f);
  EXPECT_EQ(plant->WaveForce(), 0.0f);
  EXPECT_EQ(plant->RotAmount(), 0.0f);
  EXPECT_EQ(plant->RealPivot(), (Vec2{-0.3f, 0.1f}));
  Vec4 rotation = Get(*plant, "_FoliageRotation");
  EXPECT_NEAR(rotation.x, 1.7f, 1e-6f);
  EXPECT_NEAR(rotation.y, -2.9f, 1e-6f);
  EXPECT_EQ(rotation.z, 0.0f);
}

// FixedUpdate is called directly so that each call is exactly one spring step. Frames of the loop
// don't map one to one onto physics steps: 60 frames make 50.
TEST_F(FoliageTest, TheSpringFollowsTheStepsWorkedOutByHand) {
  FoliageWaver* plant = nullptr;
  Open([&](Scene& s) {
    // A wind of 0.5 adds 0.1 × 0.5 = 0.05 to the force on each step. With the exact values below,
    // dissipation 0.5 keeps 1 - 0.05 = 0.95 of the force and friction 0.4 keeps 0.6 of the skew.
    AddWind(s, 0.5f);
    plant = &AddPlant(s);
    MakeExact(*plant);
    plant->rotationPivot = {0.2f, 0.0f};
  });
  // Step 1: F = 0.05; skew = 0.05 × 0.6; F' = 0.05 × 0.95; the rotation from F' = 0.0475.
  plant->FixedUpdate();
  EXPECT_NEAR(plant->WaveScew(), 0.03f, 1e-7f);
  EXPECT_NEAR(plant->WaveForce(), 0.0475f, 1e-7f);
  EXPECT_NEAR(
      plant->RotAmount(),
      (0.0475f * 0.1f * 0.05f + 0.0475f * 0.005f + 0.5f * 0.005f * std::sin(0.0475f * 0.2f)) * 0.6f,
      1e-8f);
  // The three terms are 0.0002375, 0.0002375 and about 0.00002375; their sum 0.00049875 times 0.6
  // gives this value. It guards against the formula above and the code sharing a mistake.
  EXPECT_NEAR(plant->RotAmount(), 0.00029925f, 1e-7f);
  EXPECT_EQ(plant->RealPivot(), (Vec2{0.2f, 0.0f})) << "skew > 0: the pivot on the plus side";
  // Step 2: F = 0.0475 + 0.05; skew = (0.03 + 0.0975) × 0.6; F' = 0.0975 × 0.95.
  plant->FixedUpdate();
  EXPECT_NEAR(plant->WaveScew(), 0.0765f, 1e-7f);
  EXPECT_NEAR(plant->WaveForce(), 0.092625f, 1e-7f);
  // The rotation carries over like the skew: the old 0.00029925 is added to this step's 0.00097256
  // before the factor 0.6 is applied.
  EXPECT_NEAR(plant->RotAmount(), 0.000763086f, 1e-8f);
  EXPECT_NEAR(plant->TimePassed(), 0.04f, 1e-7f);
}

TEST_F(FoliageTest, ASteadyWindSettlesThePushAndTheRotationStaysWithinItsLimits) {
  Open([&](Scene& s) { AddWind(s, 0.0f); });
  // Each wind gets a new plant, so every run starts from rest. The negative wind checks the
  // mirrored case, and 300 presses hard against the rotation limit, which is tested at every step
  // because an overshoot could come before the spring settles.
  for (float wind : {0.2f, 1.0f, 5.0f, -5.0f, 300.0f}) {
    WeatherData::Instance->SetWind(true, {}, {wind, 0.0f}, {wind, 0.0f});
    FoliageWaver* plant = &AddPlant(scene());
    float limit = plant->rotationLimits;
    for (int i = 0; i < 3000; ++i) {
      plant->FixedUpdate();
      ASSERT_LE(std::fabs(plant->RotAmount()), limit) << wind << " at step " << i;
    }
    // The fixed point of F = (F + 0.1 w)(1 − 0.1 d).
    float d = plant->DrawnDissipation();
    // With k = 0.1 d the fixed point solves to F = 0.1 w (1 - k) / k. For w = 1 and d = 0.55 that
    // is 0.1 × 0.945 / 0.055, about 1.72. Each step shrinks the remaining error by 1 - k, so 3000
    // steps leave practically none.
    float steady = 0.1f * wind * (1.0f - 0.1f * d) / (0.1f * d);
    EXPECT_NEAR(plant->WaveForce(), steady, std::fabs(steady) * 1e-4f) << wind;
    float q = 1.0f - plant->DrawnFriction();
    // The skew is fed by the force before it decays, hence the division by 1 - 0.1 d. Solving S =
    // (S + F) q gives S = F q / (1 - q); a friction of 0.4 makes q = 0.6 and the factor 1.5.
    EXPECT_NEAR(plant->WaveScew(), (steady / (1.0f - 0.1f * d)) * q / (1.0f - q),
                std::fabs(steady) * 1e-3f)
        << wind;
  }
}

TEST_F(FoliageTest, EveryPlantDrawsItsOwnValuesInsideItsRanges) {
  FoliageWaver* a = nullptr;
  FoliageWaver* b = nullptr;
  FoliageWaver* backwards = nullptr;
  Open([&](Scene& s) {
    a = &AddPlant(s);
    b = &AddPlant(s);
    backwards = &AddPlant(s);
    backwards->waveFriction = {0.9f, 0.1f};  // upside down: still drawn between the two
  });
  // These bounds are the waver's default ranges, which a and b leave untouched; the third plant
  // has its own friction range and is checked separately.
  for (const FoliageWaver* w : {a, b}) {
    EXPECT_GE(w->DrawnDissipation(), 0.54f);
    EXPECT_LE(w->DrawnDissipation(), 0.57f);
    EXPECT_GE(w->DrawnFriction(), 0.35f);
    EXPECT_LE(w->DrawnFriction(), 0.4f);
    EXPECT_GE(w->DrawnBending(), 1.1f);
    EXPECT_LE(w->DrawnBending(), 1.15f);
    EXPECT_GE(w->DrawnShakeSpeed(), 3.3f);
    EXPECT_LE(w->DrawnShakeSpeed(), 3.8f);
    EXPECT_GE(w->DrawnRotationStrength(), 0.038f);
    EXPECT_LE(w->DrawnRotationStrength(), 0.21f);
  }
  // The fixture seeds the random stream, so these inequalities give the same result on every run.
  EXPECT_NE(a->DrawnShakeSpeed(), b->DrawnShakeSpeed());
  EXPECT_NE(a->DrawnRotationStrength(), b->DrawnRotationStrength());
  EXPECT_GE(backwards->DrawnFriction(), 0.1f);
  EXPECT_LE(backwards->DrawnFriction(), 0.9f);
  EXPECT_FLOAT_EQ(FoliageWaver::_PickRandomBetween({2.0f, 6.0f}, 0.25f), 3.0f);
  // The pick starts at the first value and moves towards the second, whichever is larger: 6 + 0.25
  // × (2 - 6) = 5.
  EXPECT_FLOAT_EQ(FoliageWaver::_PickRandomBetween({6.0f, 2.0f}, 0.25f), 5.0f);
}

TEST_F(FoliageTest, TheFourVectorsGoInOrderUnderTheirNamesWithTheirPacking) {
  FoliageWaver* plant = nullptr;
  Open([&](Scene& s) {
    AddWind(s, 0.5f);
    plant = &AddPlant(s, {2.0f, -3.0f, 0.0f});
    MakeExact(*plant);
    plant->underWater = true;
    plant->coordinateApplication = {0.25f, 0.9f};
    plant->rotationPivot = {0.5f, 0.25f};
    plant->Node().SetEulerAngles({0.0f, 0.0f, -90.0f});
  });
  const Material& m = plant->Node().GetScript<SpriteRenderer>()->material;
  // Loading writes nothing to the material; the vectors appear with the first step. Since m is a
  // reference, the count below sees them.
  ASSERT_EQ(m.PropertyCount(), 0);
  plant->FixedUpdate();
  const char* names[] = {"_FoliageShake", "_FoliageZoneApplicationAndTime", "_FoliageRotation",
                         "_FoliageTransformRotation"};
  ASSERT_EQ(m.PropertyCount(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Shader::PropertyName(m.PropertyIdAt(i)), names[i]) << i;

  Vec4 shake = Get(*plant, "_FoliageShake");
  EXPECT_EQ(shake.x, 1.0f);
  EXPECT_EQ(shake.y, plant->WaveScew());
  EXPECT_FLOAT_EQ(shake.z, 1.1f);
  EXPECT_FLOAT_EQ(shake.w, 3.5f);
  // One step of 0.02 s over 20 puts 0.001 in z.
  EXPECT_EQ(Get(*plant, "_FoliageZoneApplicationAndTime"),
            (Vec4{0.25f, 0.9f, plant->TimePassed() / 20.0f, 0.0f}));
  Vec4 rotation = Get(*plant, "_FoliageRotation");
  // The wind has made the skew positive, so the pivot is added unmirrored: 2 + 0.5 and -3 + 0.25.
  EXPECT_FLOAT_EQ(rotation.x, 2.5f);
  EXPECT_FLOAT_EQ(rotation.y, -2.75f);
  EXPECT_EQ(rotation.z, plant->RotAmount());
  EXPECT_EQ(rotation.w, 0.0f);
  // −90° is 270° once brought into 0 … 360.
  Vec4 turn = Get(*plant, "_FoliageTransformRotation");
  EXPECT_NEAR(turn.x, 0.0f, 1e-5f);
  EXPECT_NEAR(turn.y, 0.0f, 1e-5f);
  EXPECT_NEAR(turn.z, 270.0f * 0.017453292f, 1e-4f);
  EXPECT_EQ(turn.w, 0.0f);
  // Turned again, and moved: the next step writes the new angles and place.
  plant->Node().SetEulerAngles({0.0f, 0.0f, 45.0f});
  plant->Node().SetPosition({-1.0f, 0.0f, 0.0f});
  plant->FixedUpdate();
  EXPECT_NEAR(Get(*plant, "_FoliageTransformRotation").z, 45.0f * 0.017453292f, 1e-4f);
  EXPECT_FLOAT_EQ(Get(*plant, "_FoliageRotation").x, -0.5f);
}

TEST_F(FoliageTest, TheTimeOverTwentyGrowsAsLongAsThePlantLives) {
  FoliageWaver* plant = nullptr;
  Open([&](Scene& s) { plant = &AddPlant(s); });
  float last = -1.0f;
  for (int i = 1; i <= 20000; ++i) {
    plant->FixedUpdate();
    float t = Get(*plant, "_FoliageZoneApplicationAndTime").z;
    // Strict growth shows that the time never wraps. At 400 s a float still resolves far less than
    // one 0.02 s step, so the sum keeps moving.
    ASSERT_GT(t, last) << "step " << i;
    last = t;
  }
  EXPECT_NEAR(last, 20000 * 0.02f / 20.0f, 0.02f);  // a float sum of 0.02 s steps
  // In the running loop the physics steps drive it: 60 frames are 50 steps of 0.02 s.
  const float before = plant->TimePassed();
  loop.Step(60);
  // The tolerance allows one physics step more or less at the edge of the run.
  EXPECT_NEAR(plant->TimePassed() - before, 1.0f, 0.021f);
}

TEST_F(FoliageTest, BadSettingsTakeTheirDefaultsAndNoNaNReachesTheMaterial) {
  FoliageWaver* plant = nullptr;
  FoliageWaver* bare = nullptr;
  Open([&](Scene& s) {
    AddWind(s, 0.5f);
    plant = &AddPlant(s);
    // One bad end is enough to replace the whole range. Both settings are spoilt before loading
    // ends, so a single message names them together.
    plant->shakeSpeed = {kNaN, 3.0f};
    plant->rotationLimits = std::numeric_limits<float>::infinity();
    SceneNode& node = s.CreateNode("Bare");
    bare = node.AddScript<FoliageWaver>();
  });
  EXPECT_TRUE(log.ContainsFragment("shakeSpeed, rotationLimits not finite; using the defaults"));
  EXPECT_TRUE(log.ContainsFragment("\"Bare\": no sprite renderer; nothing sways"));
  EXPECT_GE(plant->DrawnShakeSpeed(), 3.3f);
  EXPECT_EQ(plant->rotationLimits, 0.04f);
  // Without a renderer the spring runs all the same.
  bare->FixedUpdate();
  EXPECT_GT(bare->WaveForce(), 0.0f);

  // A setting spoilt while the plant lives: the spring starts again at rest.
  plant->rotationBounciness = kNaN;
  plant->FixedUpdate();
  EXPECT_TRUE(log.ContainsFragment("the sway ran out of range"));
  for (const char* name : {"_FoliageShake", "_FoliageZoneApplicationAndTime", "_FoliageRotation",
                           "_FoliageTransformRotation"}) {
    Vec4 v = Get(*plant, name);
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) &&
                std::isfinite(v.w))
        << name;
  }
}

TEST_F(FoliageTest, AWeatherThatIsSwitchedOffOrWindlessPushesNothing) {
  FoliageWaver* plant = nullptr;
  WeatherData* weather = nullptr;
  Open([&](Scene& s) {
    weather = &AddWind(s, 1.0f);
    plant = &AddPlant(s);
  });
  weather->SetEnabled(false);
  plant->FixedUpdate();
  EXPECT_EQ(plant->WaveForce(), 0.0f);
  weather->SetEnabled(true);
  weather->activateWind = false;
  plant->FixedUpdate();
  EXPECT_EQ(plant->WaveForce(), 0.0f);
  weather->activateWind = true;
  plant->FixedUpdate();
  // The two steps before left the force at exactly zero, so this equals a first step from rest:
  // for d = 0.55, 0.1 × 0.945 = 0.0945.
  EXPECT_FLOAT_EQ(plant->WaveForce(), 0.1f * (1.0f - 0.1f * plant->DrawnDissipation()));
}

}  // namespace
}  // namespace rampart
