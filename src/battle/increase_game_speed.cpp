#include "battle/increase_game_speed.h"

#include <charconv>
#include <cmath>

#include "battle/menu_manager.h"
#include "battle/sound_manager.h"
#include "frontend/pelmo_localized_text.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"

namespace rampart {
namespace {

constexpr float kDefaultSpeedUp = 2.0f;

std::string ShortestDecimal(float value) {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) return "?";
  return std::string(buffer, end);
}

}  // namespace

std::string IncreaseGameSpeed::SpeedLabel(float factor) {
  return PelmoLocalizedText::GetLocalizedValue("Speed") + " x" + ShortestDecimal(factor);
}

void IncreaseGameSpeed::Awake() {
  RegisterOperation("ShowHelper", [this] { ShowHelper(); });
}

void IncreaseGameSpeed::Start() {
  SetLabel(1.0f);
  SetNodeActive(helperObj, false);
  Invoke("ShowHelper", kHelperDelay);
}

void IncreaseGameSpeed::OnEnable() {
  const float scale = Time::TimeScale();
  if (scale > 0.0f && scale != 1.0f && RunningRoutineCount() == 0) {
    StartRoutine(Blink(), "Blink");
  }
}

void IncreaseGameSpeed::ShowHelper() {
  if (Services::Store().GetInt(kDontShowAgainKey, 0) == 0) SetNodeActive(helperObj, true);
}

void IncreaseGameSpeed::ChangeSpeed() {
  const SoundManager* sounds = SoundManager::Instance;
  const AudioClip* sound = nullptr;
  // Exactly 1 is normal speed; any other scale (raised, or set by someone else) goes back to it.
  if (Time::TimeScale() != 1.0f) {
    SetNodeActive(blinkingObj, true);
    Time::SetTimeScale(1.0f);
    StopAllRoutines();
    SetLabel(1.0f);
    if (sounds) sound = &sounds->soundTimeDown;
  } else {
    const float raised = RaisedScale();
    Time::SetTimeScale(raised);
    StartRoutine(Blink(), "Blink");
    SetLabel(raised);
    if (sounds) sound = &sounds->soundTimeUp;
  }
  if (sound) SoundManager::PlaySfx(*sound);
  Services::Store().SetInt(kDontShowAgainKey, 1);
  // A settings change: folded into the main file now, or with the outcome of the battle
  // under way (whose writes commit together).
  Services::Store().Checkpoint();
  SetNodeActive(helperObj, false);
}

Routine IncreaseGameSpeed::Blink() {
  for (;;) {
    SetNodeActive(blinkingObj, true);
    co_await Wait(kBlinkShown);
    SetNodeActive(blinkingObj, false);
    co_await Wait(kBlinkHidden);
  }
}

float IncreaseGameSpeed::RaisedScale() {
  if (std::isfinite(timeSpeedUp) && timeSpeedUp > 0.0f) return timeSpeedUp;
  // 0 would freeze the battle with no pause panel to leave it by.
  Log::Warning("IncreaseGameSpeed: timeSpeedUp " + ShortestDecimal(timeSpeedUp) +
               " is not a speed; using " + ShortestDecimal(kDefaultSpeedUp));
  timeSpeedUp = kDefaultSpeedUp;
  return timeSpeedUp;
}

void IncreaseGameSpeed::SetLabel(float factor) {
  if (Text* label = speedTxt.Get()) label->text = SpeedLabel(factor);
}

}  // namespace rampart
