/*
 * Turns three ranges into one wind in two steps: DrawRandomNumbers stores random shares, then
 * Recompute maps them onto the ranges. ResetProperties and Advance both run the two in that order,
 * but only Advance raises the change event.
 */
#include "frontend/wind_properties.h"

#include <cmath>
#include <string>

#include "frontend/weather_random.h"
#include "platform/base/log.h"

namespace rampart {
namespace {

// Two pairs count as equal below this squared distance.
constexpr float kSameSquaredDistance = 9.9999994e-11f;

// Larger magnitudes are refused: their differences would overflow.
constexpr float kLargestValue = 1.0e6f;

bool Usable(Vec2 v) {
  return math::IsFinite(v) && std::fabs(v.x) <= kLargestValue && std::fabs(v.y) <= kLargestValue;
}

bool Same(Vec2 a, Vec2 b) {
  // The squared limit is a distance of about 0.00001.
  return (a - b).SqrLength() < kSameSquaredDistance;
}

std::string Pair(Vec2 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

}  // namespace

WindProperties::WindProperties(Vec2 frequency_, Vec2 min_velocity_, Vec2 max_velocity_) {
  ResetProperties(frequency_, min_velocity_, max_velocity_);
}

void WindProperties::ResetProperties(Vec2 frequency_, Vec2 min_velocity_, Vec2 max_velocity_) {
  if (!Usable(frequency_) || !Usable(min_velocity_) || !Usable(max_velocity_)) {
    Log::Warning("WindProperties: refused the wind " + Pair(frequency_) + " " +
                 Pair(min_velocity_) + " " + Pair(max_velocity_) +
                 " (not finite, or beyond 1e6); the wind stays as it was");
    return;
  }
  if (Same(frequency_, _frequency) && Same(min_velocity_, _min_velocity) &&
      Same(max_velocity_, _max_velocity)) {
    return;
  }
  _frequency = frequency_;
  _min_velocity = min_velocity_;
  _max_velocity = max_velocity_;
  DrawRandomNumbers();
  Recompute();
}

void WindProperties::Advance(float dt) {
  if (!std::isfinite(dt) || dt < 0.0f) return;
  _time_passed += dt;
  // Time is counted even when neither bound is positive, and ResetProperties does not clear it, so
  // a later positive range can draw at the next Advance.
  if (!(_frequency.x > 0.0f || _frequency.y > 0.0f)) return;
  if (_time_passed < _random_frequency) return;
  DrawRandomNumbers();
  Recompute();
  // The excess is dropped: a 2 s wait noticed at 2.3 s restarts from 0, not 0.3. Clearing before
  // the event lets listeners read the new count.
  _time_passed = 0.0f;
  OnPropertiesChanged.Invoke();
}

void WindProperties::DrawRandomNumbers() {
  RandomGenerator& random = WeatherRandom();
  _ran_for_frequency = random.Value();
  _ran_for_velocity.x = random.Value();
  _ran_for_velocity.y = random.Value();
}

void WindProperties::Recompute() {
  // A range of (2, 6) with a share of 0.25 waits 2 + 4 × 0.25 = 3 seconds.
  _random_frequency = _frequency.x + (_frequency.y - _frequency.x) * _ran_for_frequency;
  _random_velocity.x = _min_velocity.x + (_max_velocity.x - _min_velocity.x) * _ran_for_velocity.x;
  _random_velocity.y = _min_velocity.y + (_max_velocity.y - _min_velocity.y) * _ran_for_velocity.y;
}

}  // namespace rampart
