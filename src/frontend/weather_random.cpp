/*
 * Builds the shared generator on the first call.
 */
#include "frontend/weather_random.h"

namespace rampart {

RandomGenerator& WeatherRandom() {
  static RandomGenerator generator(0xF011A6Eull);
  return generator;
}

}  // namespace rampart
