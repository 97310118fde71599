/*
 * Claims the program's single weather in Awake, where a duplicate leaves before making a wind
 * model, and lets SetWind make or retune that model later.
 */
#include "frontend/weather_data.h"

#include "platform/core/scene_node.h"

namespace rampart {

void WeatherData::Awake() {
  if (Instance != nullptr && Instance != this) {
    Node().Destroy();
    return;
  }
  Instance = this;
  Node().KeepAcrossLoads();
  if (activateWind) {
    windProperties_ = std::make_unique<WindProperties>(minMaxFrequency, minVelocity, maxVelocity);
  }
}

void WeatherData::OnDestroy() {
  // A removed duplicate also comes through here, and it must not clear the pointer to the
  // surviving weather.
  if (Instance == this) Instance = nullptr;
  Singleton<WeatherData>::OnDestroy();
}

void WeatherData::SetWind(bool activate, Vec2 frequency, Vec2 lowest, Vec2 highest) {
  activateWind = activate;
  minMaxFrequency = frequency;
  minVelocity = lowest;
  maxVelocity = highest;
  if (windProperties_) {
    windProperties_->ResetProperties(frequency, lowest, highest);
  } else if (activate) {
    windProperties_ = std::make_unique<WindProperties>(frequency, lowest, highest);
  }
}

}  // namespace rampart
