// The random stream of the wind and the swaying plants. It is a stream of its own, apart from
// the game's Random, so that decoration never shifts the numbers a battle draws: a seeded
// battle plays the same with more plants or fewer, in any world.
#pragma once

#include "platform/base/random.h"

namespace rampart {

/// The stream (main loop only). Seed it for a repeatable look; it starts at a fixed seed.
RandomGenerator& WeatherRandom();

}  // namespace rampart
