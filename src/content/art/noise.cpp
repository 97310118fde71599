/*
 * Builds smooth noise by hashing the four lattice points around a position and blending them, then
 * sums octaves of it; results depend on just the seed and the arguments.
 */
#include "content/art/noise.h"

#include <cmath>

namespace rampart::art {

namespace {

float Fade(float t) {
  return t * t * (3.0f - 2.0f * t);
}

int Wrap(int v, int period) {
  // The remainder keeps the sign of v, so -1 with period 4 gives -1 and is moved to 3.
  if (period <= 0) return v;
  int m = v % period;
  return m < 0 ? m + period : m;
}

}  // namespace

float Noise::Hash(int x, int y) const {
  uint32_t h = seed_ * 0x9E3779B1u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h *= 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x165667B1u;
  h ^= h >> 13;
  // 24 bits fit a float exactly, so both 0 and 1 can occur.
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

float Noise::Value(float x, float y, int periodX) const {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = Fade(x - fx), ty = Fade(y - fy);
  int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
  float a = Hash(x0, iy), b = Hash(x1, iy);
  float c = Hash(x0, iy + 1), d = Hash(x1, iy + 1);
  float top = a + (b - a) * tx;
  float bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float Noise::Fractal(float x, float y, int octaves, float gain, int periodX) const {
  float sum = 0.0f, amp = 1.0f, norm = 0.0f, freq = 1.0f;
  int period = periodX;
  for (int i = 0; i < octaves; ++i) {
    // Offset each octave so their lattices do not line up.
    sum += amp * Value(x * freq + 17.3f * i, y * freq + 9.1f * i, period);
    norm += amp;
    amp *= gain;
    freq *= 2.0f;
    // Doubles along with the frequency, keeping the repeat at periodX in the caller's units; 0
    // stays 0 and never wraps.
    period *= 2;
  }
  return norm > 0.0f ? sum / norm : 0.0f;
}

}  // namespace rampart::art
