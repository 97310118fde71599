/*
 * Pins down the random numbers: a seed gives a fixed sequence, and ranges keep their bounds.
 * `Random` is used through static calls that share one state, which Seed resets, while each
 * RandomGenerator carries its own. The statistical checks use fixed seeds, so they give the same
 * result on every run.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace rampart {
namespace {

// Replays depend on the exact sequence, so it is pinned against values worked out by hand
// from the published splitmix64 and xoshiro256** definitions.
TEST(RandomGeneratorTest, SequenceMatchesReferenceAlgorithm) {
  RandomGenerator generator(42);
  EXPECT_EQ(generator.NextBits(), 0x15780b2e0c2ec716ull);
  EXPECT_EQ(generator.NextBits(), 0x6104d9866d113a7eull);
  EXPECT_EQ(generator.NextBits(), 0xae17533239e499a1ull);
  EXPECT_EQ(generator.NextBits(), 0xecb8ad4703b360a1ull);

  // xoshiro gives nothing but zeros from an all-zero state, so seed 0 must be spread by splitmix64
  // first.
  RandomGenerator zero(0);
  EXPECT_EQ(zero.NextBits(), 0x99ec5f36cb75f2b4ull);
}

TEST(RandomGeneratorTest, IntegerRangeSequenceIsPinned) {
  RandomGenerator generator(7);
  const std::vector<int> expected = {4, 1, 5, 5, 5, 5, 0, 0, 2, 0};
  std::vector<int> drawn;
  for (size_t i = 0; i < expected.size(); ++i)
    drawn.push_back(generator.Range(0, 6));
  EXPECT_EQ(drawn, expected);
}

TEST(RandomTest, ReseedingReplaysTheSameMixedSequence) {
  // All kinds of draw take from the same sequence, so one call that used more or fewer bits would
  // shift all that follow.
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(Random::Value());
      out.push_back(Random::Range(-3.0f, 8.0f));
      out.push_back(static_cast<float>(Random::Range(10, 20)));
      const Vec2 p = Random::InsideUnitCircle();
      out.push_back(p.x);
      out.push_back(p.y);
    }
    return out;
  };
  Random::Seed(1234);
  const std::vector<float> first = draw();
  Random::Seed(1234);
  EXPECT_EQ(draw(), first);
  Random::Seed(1235);
  EXPECT_NE(draw(), first);
}

TEST(RandomGeneratorTest, UnitMappingReachesBothEnds) {
  EXPECT_EQ(RandomGenerator::UnitFromBits(0), 0.0f);
  EXPECT_EQ(RandomGenerator::UnitFromBits(~0ull), 1.0f);
  EXPECT_EQ(RandomGenerator::UnitFromBits(0x000000FFFFFFFFFFull), 0.0f);  // low bits unused
  // Only the top bit is set, which lands half way.
  const float mid = RandomGenerator::UnitFromBits(0x8000000000000000ull);
  EXPECT_GT(mid, 0.49f);
  EXPECT_LT(mid, 0.51f);
}

TEST(RandomGeneratorTest, FloatRangesStayInsideTheirBounds) {
  struct Case {
    float min, max;
  };
  // Among these are a very narrow range, bounds in the wrong order, a span near the largest float
  // and an empty range. For {3, -2} the result must lie between -2 and 3.
  const Case cases[] = {
      {0.0f, 1.0f}, {-5.0f, -4.999f}, {3.0f, -2.0f}, {1e30f, 3e38f}, {2.5f, 2.5f}};
  RandomGenerator generator(99);
  for (const Case& c : cases) {
    const float lo = std::min(c.min, c.max);
    const float hi = std::max(c.min, c.max);
    for (int i = 0; i < 2000; ++i) {
      const float v = generator.Range(c.min, c.max);
      ASSERT_GE(v, lo) << c.min << " .. " << c.max;
      ASSERT_LE(v, hi) << c.min << " .. " << c.max;
    }
  }
}

TEST(RandomGeneratorTest, IntegerRangeExcludesMaximumAndCoversEveryValue) {
  RandomGenerator generator(5);
  std::array<int, 6> counts{};
  const int draws = 60000;
  for (int i = 0; i < draws; ++i) {
    const int v = generator.Range(-2, 4);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 4);
    // Moves -2..3 to the indexes 0..5.
    ++counts[static_cast<size_t>(v + 2)];
  }
  // Each of the six values should come up about 10000 times; a biased mapping shows far more.
  for (int count : counts) {
    // The standard deviation is about 91 (the root of 60000 · 1/6 · 5/6), so 500 either way leaves
    // ample room.
    EXPECT_GT(count, 9500);
    EXPECT_LT(count, 10500);
  }
}

TEST(RandomGeneratorTest, DegenerateAndExtremeIntegerRanges) {
  RandomGenerator generator(11);
  // With the maximum at or below the minimum, the minimum comes back.
  EXPECT_EQ(generator.Range(5, 5), 5);
  EXPECT_EQ(generator.Range(7, 3), 7);
  EXPECT_EQ(generator.Range(INT_MAX, INT_MIN), INT_MAX);
  EXPECT_EQ(generator.Range(-1, 0), -1);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    // The span of 2^32 - 1 does not fit an int, so a plain max - min would overflow.
    const int v = generator.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    sawNegative |= v < 0;
    sawPositive |= v > 0;
  }
  EXPECT_TRUE(sawNegative);
  EXPECT_TRUE(sawPositive);
}

TEST(RandomGeneratorTest, InsideUnitCircleFillsTheDisc) {
  RandomGenerator generator(3);
  int inner = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    const Vec2 p = generator.InsideUnitCircle();
    ASSERT_LE(p.SqrLength(), 1.0f);
    // The length is squared, so 0.25 stands for the radius 0.5.
    if (p.SqrLength() <= 0.25f) ++inner;
  }
  // Uniform over the area: a quarter of the points fall within radius 0.5.
  EXPECT_NEAR(static_cast<double>(inner) / draws, 0.25, 0.02);
}

}  // namespace
}  // namespace rampart
