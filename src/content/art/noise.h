// Deterministic value noise for the generated art: smooth lattice noise and its fractal sum,
// optionally periodic in x so that a texture made from it tiles horizontally without a seam.
#pragma once

#include <cstdint>

namespace rampart::art {

class Noise {
 public:
  explicit Noise(uint32_t seed = 1) : seed_(seed) {}

  /// Smooth noise in [0, 1] at (x, y), lattice spacing 1. With periodX > 0 the noise repeats
  /// every periodX units in x (periodX is rounded to a whole number of lattice cells).
  float Value(float x, float y, int periodX = 0) const;
  /// Sum of `octaves` layers, each of double frequency and `gain` times the amplitude,
  /// normalised to [0, 1]. A period stays a whole number of cells at every octave.
  float Fractal(float x, float y, int octaves, float gain = 0.5f, int periodX = 0) const;
  /// A pseudo-random value in [0, 1] for an integer lattice point.
  float Hash(int x, int y) const;

 private:
  uint32_t seed_;
};

}  // namespace rampart::art
