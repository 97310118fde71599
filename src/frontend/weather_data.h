// WeatherData: the game's one weather, kept across scene loads. With `activateWind` it makes a
// wind model (WindProperties) from its ranges when it is created, and every FoliageWaver adds
// that wind to its push each physics step. The wind is drawn once and not advanced.
//
// One per program: a second WeatherData removes its own node when it is created and the first
// keeps its wind. A scene that wants a wind of its own changes the first one's with SetWind.
#pragma once

#include <memory>

#include "frontend/wind_properties.h"
#include "platform/base/math.h"
#include "platform/core/singleton.h"
#include "platform/ui/ui_event.h"

namespace rampart {

class WeatherData : public Singleton<WeatherData> {
 public:
  /// The weather made first; null while there is none. (Singleton<WeatherData>::Instance()
  /// looks one up or makes one; the game reads this.)
  static inline WeatherData* Instance = nullptr;

  /// An event for listeners of weather changes; nothing raises it.
  UiEvent<> OnChange;

  bool activateWind = false;
  /// Seconds between wind changes (min, max).
  Vec2 minMaxFrequency;
  /// The lowest and the highest wind vector.
  Vec2 minVelocity;
  Vec2 maxVelocity;

  /// The wind model; null unless `activateWind` was set when the weather was created (or by
  /// SetWind).
  WindProperties* windProperties() const { return windProperties_.get(); }

  /// Removes its node when another weather exists; else becomes Instance, is kept across scene
  /// loads and makes the wind model when `activateWind` is set.
  void Awake() override;
  void OnDestroy() override;

  /// Gives the weather another wind: stores the settings and hands the ranges to the wind
  /// model (ResetProperties), making the model first when the wind is switched on and there is
  /// none yet. Switching it off keeps the model, and the plants stop feeling it.
  void SetWind(bool activate, Vec2 frequency, Vec2 lowest, Vec2 highest);

 private:
  std::unique_ptr<WindProperties> windProperties_;
};

}  // namespace rampart
