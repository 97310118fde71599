// The wind model (its draws, ResetProperties with equal pairs, all-zero pairs, the advance step,
// refused values) and the one weather of the program (a second removes itself, the first keeps
// its wind across loads, SetWind gives it another).
#include "frontend/weather_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "foliage_fixture.h"
#include "frontend/wind_properties.h"

namespace rampart {
namespace {

using testing::FoliageTest;

// Each drawn value is recomputed from its range and from the random number the model exposes, as
// low + (high - low) * r, so the test needs no fixed seed.
TEST(WindPropertiesTest, TheWindIsDrawnBetweenTheEndsOfEachRange) {
  struct Case {
    Vec2 frequency, lowest, highest;
  };
  const Case cases[] = {
      {{2, 6}, {0.1f, -1}, {0.5f, 1}},
      {{6, 2}, {0.5f, 1}, {0.1f, -1}},  // given high end first
      {{3, 3}, {0.4f, 0}, {0.4f, 0}},   // single values
  };
  for (const Case& c : cases) {
    WindProperties wind(c.frequency, c.lowest, c.highest);
    // The two axes have separate random numbers: r.x places the wind between the x ends and r.y
    // between the y ends.
    const Vec2 r = wind.RanForVelocity();
    // The formula also holds for a pair given high end first: {6, 2} with a random number of 0.25
    // gives 6 + (2 - 6) * 0.25 = 5.
    EXPECT_FLOAT_EQ(wind.RandomFrequency(),
                    c.frequency.x + (c.frequency.y - c.frequency.x) * wind.RanForFrequency());
    EXPECT_FLOAT_EQ(wind.randomVelocity().x, c.lowest.x + (c.highest.x - c.lowest.x) * r.x);
    EXPECT_FLOAT_EQ(wind.randomVelocity().y, c.lowest.y + (c.highest.y - c.lowest.y) * r.y);
    // The bounds go through min and max because the pair itself is not ordered; the second case
    // has 6 in x and 2 in y.
    EXPECT_GE(wind.RandomFrequency(), std::min(c.frequency.x, c.frequency.y));
    EXPECT_LE(wind.RandomFrequency(), std::max(c.frequency.x, c.frequency.y));
  }
}

// 6.000001f is a different float from 6, so an exact comparison of the pairs would draw again here
// and change the wind.
TEST(WindPropertiesTest, ResettingToTheSamePairsKeepsTheRandomNumbers) {
  WindProperties wind({2, 6}, {0.1f, 0}, {0.5f, 0});
  const float frequency = wind.RanForFrequency();
  const Vec2 velocity = wind.RanForVelocity();
  const Vec2 drawn = wind.randomVelocity();
  // Within the tolerance counts as the same.
  wind.ResetProperties({2, 6.000001f}, {0.1f, 0}, {0.5f, 0});
  EXPECT_EQ(wind.RanForFrequency(), frequency);
  EXPECT_EQ(wind.RanForVelocity(), velocity);
  EXPECT_EQ(wind.randomVelocity(), drawn);
  // Another pair draws afresh.
  wind.ResetProperties({2, 6}, {0.1f, 0}, {0.9f, 0});
  // Only the upper x velocity moved, from 0.5 to 0.9, and that is enough for new random numbers.
  EXPECT_NE(wind.RanForVelocity(), velocity);
  EXPECT_EQ(wind.MaxVelocity(), (Vec2{0.9f, 0}));
}

// With both ends at zero the formula gives zero for whatever random number was drawn, so exact
// comparison is fine here.
TEST(WindPropertiesTest, AModelFromAllZeroPairsHasNoFrequencyAndNoWind) {
  WindProperties wind({}, {}, {});
  EXPECT_EQ(wind.RandomFrequency(), 0.0f);
  EXPECT_EQ(wind.randomVelocity(), Vec2{});
  int changes = 0;
  wind.OnPropertiesChanged.AddListener([&] { ++changes; });
  // 100 steps of 0.5 make 50 seconds. The clock goes back to zero at a change of wind, so the full
  // 50 also shows that none happened.
  for (int i = 0; i < 100; ++i)
    wind.Advance(0.5f);
  EXPECT_EQ(changes, 0) << "no positive frequency bound: the wind never changes";
  EXPECT_FLOAT_EQ(wind.TimePassed(), 50.0f);
}

// Equal ends fix the frequency at exactly 1, whatever the random number, so the moment of the
// change is known in advance.
TEST(WindPropertiesTest, TheAdvanceStepDrawsAfreshAfterTheFrequencyAndSaysSo) {
  WindProperties wind({1, 1}, {0, 0}, {1, 0});
  int changes = 0;
  wind.OnPropertiesChanged.AddListener([&] { ++changes; });
  const Vec2 before = wind.RanForVelocity();
  wind.Advance(0.6f);
  EXPECT_EQ(changes, 0);
  // 0.6 + 0.4 brings the time to 1. Reaching the frequency sets off the change, which notifies the
  // listeners once and restarts the clock at zero.
  wind.Advance(0.4f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(wind.TimePassed(), 0.0f);
  EXPECT_NE(wind.RanForVelocity(), before);
  // With x between 0 and 1 the velocity equals its random number, 0 + (1 - 0) * r, which shows
  // that the velocity was recomputed from the new draw.
  EXPECT_FLOAT_EQ(wind.randomVelocity().x, wind.RanForVelocity().x);
}

TEST(WindPropertiesTest, ValuesThatAreNotFiniteAreRefusedWithAWarning) {
  LogCapture log;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A refused constructor still leaves a usable object: it has no wind, and a later reset with
  // good values gives it one.
  WindProperties wind({nan, 1}, {0, 0}, {1, 0});
  EXPECT_TRUE(log.ContainsFragment("WindProperties: refused the wind"));
  EXPECT_EQ(wind.randomVelocity(), Vec2{});
  wind.ResetProperties({1, 2}, {0.2f, 0}, {0.4f, 0});
  const Vec2 drawn = wind.randomVelocity();
  wind.ResetProperties({1, 2}, {-inf, 0}, {0.4f, 0});
  // 3e38 is still a finite float, a little below the largest one of about 3.4e38, yet it is
  // refused too; refusal is not limited to NaN and infinity.
  wind.ResetProperties({1, 2}, {0.2f, 0}, {3e38f, 0});
  int refused = 0;
  for (const LogEntry& e : log.Entries())
    refused +=
        e.level == LogLevel::Warning && e.message.rfind("WindProperties: refused the wind", 0) == 0;
  EXPECT_EQ(refused, 3);
  // A refused reset leaves the wind of the last accepted values in place.
  EXPECT_EQ(wind.randomVelocity(), drawn);
  // A NaN added to the time would stay there for good and no later comparison with the frequency
  // would hold, so the step must be dropped whole.
  wind.Advance(nan);
  EXPECT_EQ(wind.TimePassed(), 0.0f);
}

TEST_F(FoliageTest, ASecondWeatherRemovesItselfAndTheFirstKeepsItsWindAcrossLoads) {
  WeatherData* first = nullptr;
  Open([&](Scene& s) {
    first = &AddWind(s, 0.3f, "First");
    AddWind(s, 0.9f, "Second");
  });
  loop.Step();
  ASSERT_EQ(WeatherData::Instance, first);
  EXPECT_EQ(scene().FindNode("Second"), nullptr);
  ASSERT_NE(first->windProperties(), nullptr);
  EXPECT_FLOAT_EQ(first->windProperties()->randomVelocity().x, 0.3f);
  // Being persistent is what carries the node through the load below, and what keeps the pointer
  // to it valid afterwards.
  EXPECT_TRUE(first->Node().IsPersistent());

  // The next scene brings its own weather: it goes, the first one stays with its wind.
  buildElsewhere = [](Scene& s) { AddWind(s, 0.7f, "Third"); };
  loop.Scenes().LoadSceneNow("Elsewhere");
  loop.Step();
  EXPECT_EQ(WeatherData::Instance, first);
  EXPECT_EQ(scene().FindNode("Third"), nullptr);
  EXPECT_NE(scene().FindNode("First"), nullptr);
  EXPECT_FLOAT_EQ(first->windProperties()->randomVelocity().x, 0.3f);
}

TEST_F(FoliageTest, WithoutActivateWindThereIsNoWindModelUntilSetWindTurnsItOn) {
  WeatherData* weather = nullptr;
  Open([&](Scene& s) {
    weather = &AddWind(s, 0.5f);
    // The flag is cleared while the scene is still being built, before the weather would set up
    // its wind model.
    weather->activateWind = false;
  });
  EXPECT_EQ(weather->windProperties(), nullptr);
  // Equal lowest and highest pairs leave nothing to chance: the velocity must be exactly the one
  // given.
  weather->SetWind(true, {2, 4}, {-0.6f, 0}, {-0.6f, 0});
  ASSERT_NE(weather->windProperties(), nullptr);
  EXPECT_FLOAT_EQ(weather->windProperties()->randomVelocity().x, -0.6f);
  EXPECT_EQ(weather->minMaxFrequency, (Vec2{2, 4}));
  weather->SetWind(true, {2, 4}, {0.2f, 0}, {0.2f, 0});
  EXPECT_FLOAT_EQ(weather->windProperties()->randomVelocity().x, 0.2f);
  weather->SetWind(false, {2, 4}, {0.2f, 0}, {0.2f, 0});
  EXPECT_FALSE(weather->activateWind);
}

TEST_F(FoliageTest, TheSingletonLookUpFindsTheWeatherAndTheGameKeepsItsOwnInstance) {
  WeatherData* weather = nullptr;
  Open([&](Scene& s) { weather = &AddWind(s, 0.5f); });
  EXPECT_EQ(Singleton<WeatherData>::Instance(), weather);
  EXPECT_TRUE(log.Contains("[Singleton] Using instance already created: Weather"));
  weather->Node().Destroy();
  // Both ways to the weather are checked after a frame has run, so that the destroyed node is gone
  // from each.
  loop.Step();
  EXPECT_EQ(WeatherData::Instance, nullptr);
  EXPECT_EQ(Singleton<WeatherData>::Instance(), nullptr);
}

}  // namespace
}  // namespace rampart
