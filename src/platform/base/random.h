// Random numbers: one seedable generator for the whole process, behind a static
// facade like a game engine's. The generator (xoshiro256**) and the mapping to floats and integer
// ranges are our own code, so a seed gives the same sequence on every compiler and library
// version; that is what lets a headless run replay identically.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace rampart {

/// A small deterministic generator. Copyable, so a caller may keep its own stream.
class RandomGenerator {
 public:
  /// Seeds from a 64-bit value (expanded with splitmix64; every seed, 0 included, is valid).
  explicit RandomGenerator(uint64_t seed = kDefaultSeed) { Seed(seed); }

  void Seed(uint64_t seed);
  /// The next 64 raw bits.
  uint64_t NextBits();
  /// Uniform in [0, 1], both ends included (2^24 evenly spaced values).
  float Value() { return UnitFromBits(NextBits()); }
  /// Uniform in [min, max], both ends included; the bounds may come in either order.
  float Range(float min, float max);
  /// Uniform integer in [min, maxExclusive); returns min when min >= maxExclusive.
  int Range(int min, int maxExclusive);
  /// A point uniformly distributed inside (or on) the unit circle.
  Vec2 InsideUnitCircle();

  /// Maps the top 24 bits of `bits` onto [0, 1]: all zero gives 0, all one gives exactly 1.
  static float UnitFromBits(uint64_t bits);

  /// The seed used before anyone calls Seed.
  static constexpr uint64_t kDefaultSeed = 0x5EED5EED5EEDull;

 private:
  uint64_t state_[4] = {};
};

/// The process-wide generator. Only used from the main loop.
class Random {
 public:
  static void Seed(uint64_t seed) { Generator().Seed(seed); }
  /// Uniform in [0, 1], both ends included.
  static float Value() { return Generator().Value(); }
  /// Uniform in [min, max], both ends included.
  static float Range(float min, float max) { return Generator().Range(min, max); }
  /// Uniform integer in [min, maxExclusive); min when min >= maxExclusive.
  static int Range(int min, int maxExclusive) { return Generator().Range(min, maxExclusive); }
  /// A point uniformly distributed inside (or on) the unit circle.
  static Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
  /// The shared generator itself (for saving and restoring its state in tests).
  static RandomGenerator& Generator();
};

}  // namespace rampart
