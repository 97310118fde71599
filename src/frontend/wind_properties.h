// WindProperties: the wind model behind WeatherData. From a range of seconds between changes
// and a range of velocities (a lowest and a highest wind vector) it draws one frequency and one
// velocity, each a uniform share of the way from the low end to the high end (a range given
// high end first is drawn between its ends all the same). Its advance step draws afresh every
// `randomFrequency` seconds and raises OnPropertiesChanged; the game itself never runs it, so
// the wind drawn at start-up stays for the whole run.
//
// Values that are not finite, or beyond ±1e6, are refused with a warning: the model keeps what
// it had.
// Random numbers come from WeatherRandom().
#pragma once

#include "platform/base/math.h"
#include "platform/ui/ui_event.h"

namespace rampart {

class WindProperties {
 public:
  /// Stores the three pairs and draws the wind from them (ResetProperties).
  WindProperties(Vec2 frequency_, Vec2 min_velocity_, Vec2 max_velocity_);

  /// Raised when the advance step has drawn a new wind.
  UiEvent<> OnPropertiesChanged;

  /// The wind now (world units per second; x blows towards +x).
  Vec2 randomVelocity() const { return _random_velocity; }

  /// Takes new ranges and draws the wind from them, unless all three equal the stored ones
  /// (each within a squared distance of 9.9999994e-11), which leaves everything as it is.
  void ResetProperties(Vec2 frequency_, Vec2 min_velocity_, Vec2 max_velocity_);
  /// Adds dt seconds; when a frequency bound is positive and `randomFrequency` seconds have
  /// passed, draws a new wind, starts counting from 0 and raises OnPropertiesChanged.
  void Advance(float dt);

  // Read-outs of the model's state.
  float TimePassed() const { return _time_passed; }
  Vec2 Frequency() const { return _frequency; }
  Vec2 MinVelocity() const { return _min_velocity; }
  Vec2 MaxVelocity() const { return _max_velocity; }
  float RandomFrequency() const { return _random_frequency; }
  float RanForFrequency() const { return _ran_for_frequency; }
  Vec2 RanForVelocity() const { return _ran_for_velocity; }

 private:
  void DrawRandomNumbers();
  void Recompute();

  float _time_passed = 0.0f;
  Vec2 _frequency;
  Vec2 _min_velocity;
  Vec2 _max_velocity;
  float _random_frequency = 0.0f;
  Vec2 _random_velocity;
  float _ran_for_frequency = 0.0f;
  Vec2 _ran_for_velocity;
};

}  // namespace rampart
