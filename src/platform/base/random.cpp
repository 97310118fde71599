#include "platform/base/random.h"

namespace rampart {
namespace {

uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
  // splitmix64 never yields four zero words, so the xoshiro state is always valid.
  uint64_t x = seed;
  for (uint64_t& word : state_)
    word = SplitMix64(x);
}

uint64_t RandomGenerator::NextBits() {
  const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

float RandomGenerator::UnitFromBits(uint64_t bits) {
  // 24 bits fit a float's mantissa exactly, so the division is exact and 1 is reachable.
  constexpr float kTop = static_cast<float>((1u << 24) - 1u);
  return static_cast<float>(bits >> 40) / kTop;
}

float RandomGenerator::Range(float min, float max) {
  const float t = Value();
  const float v = min + (max - min) * t;
  // Rounding may step just past a bound; keep the result inside [low, high].
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  return v < lo ? lo : (v > hi ? hi : v);
}

int RandomGenerator::Range(int min, int maxExclusive) {
  if (min >= maxExclusive) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Lemire's multiply-and-reject on 32 random bits: unbiased, and usually one draw.
  uint64_t product = (NextBits() >> 32) * span;
  uint64_t low = product & 0xFFFFFFFFull;
  if (low < span) {
    const uint64_t threshold = (0x100000000ull - span) % span;
    while (low < threshold) {
      product = (NextBits() >> 32) * span;
      low = product & 0xFFFFFFFFull;
    }
  }
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

Vec2 RandomGenerator::InsideUnitCircle() {
  // Rejection from the square keeps this free of trigonometry, whose last bits vary by libm.
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

RandomGenerator& Random::Generator() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace rampart
