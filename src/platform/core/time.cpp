/*
 * Keeps the process-wide clock and splits scaled frame time into fixed steps. BeginFrame sets the
 * frame's deltas, TakeFixedSteps then turns the scaled one into a step count and carries the
 * remainder over, and BeginFixedStep and EndFixedStep switch what DeltaTime answers in between.
 * All functions share one static clock and take no lock.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/log.h"

namespace rampart {
namespace {

struct Clock {
  double unscaledDelta = 0.0;
  double scaledDelta = 0.0;
  double elapsed = 0.0;
  double unscaledElapsed = 0.0;
  double accumulator = 0.0;
  float fixedDelta = Time::kDefaultFixedDelta;
  float timeScale = 1.0f;
  int frameCount = 0;
  int targetFrameRate = -1;
  bool inFixedStep = false;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

FixedStepPlan PlanFixedSteps(double accumulator, double scaledDelta, double fixedDelta,
                             int maxSteps) {
  FixedStepPlan plan;
  if (fixedDelta <= 0.0) return plan;
  double owed = accumulator + std::max(0.0, scaledDelta);
  // A tiny epsilon keeps 0.02 + 0.02 + … from missing a step to rounding.
  int steps = static_cast<int>(std::floor(owed / fixedDelta + 1e-9));
  // With a step of 0.02, a frame of 1/3 s at scale 1 owes 16 steps and carries about 0.013 s. At
  // scale 2 it owes 33, so 16 run and all remaining time is dropped.
  if (steps > maxSteps) {
    plan.steps = maxSteps;
    plan.accumulator = 0.0;
    return plan;
  }
  plan.steps = steps;
  // The epsilon can grant a step that is owed by a hair less than its length; the clamp keeps that
  // from leaving a negative remainder.
  plan.accumulator = std::max(0.0, owed - steps * fixedDelta);
  return plan;
}

float Time::DeltaTime() {
  const Clock& c = TheClock();
  // If a hook sets the scale to 0 during a step, the steps still to run this frame read a delta of
  // 0.
  return c.inFixedStep ? c.fixedDelta * (c.timeScale > 0.0f ? 1.0f : 0.0f)
                       : static_cast<float>(c.scaledDelta);
}
float Time::UnscaledDeltaTime() {
  return static_cast<float>(TheClock().unscaledDelta);
}
float Time::ElapsedTime() {
  return static_cast<float>(TheClock().elapsed);
}
double Time::ElapsedTimePrecise() {
  return TheClock().elapsed;
}
float Time::UnscaledElapsedTime() {
  return static_cast<float>(TheClock().unscaledElapsed);
}
float Time::FixedDeltaTime() {
  return TheClock().fixedDelta;
}
float Time::TimeScale() {
  return TheClock().timeScale;
}
int Time::FrameCount() {
  return TheClock().frameCount;
}
int Time::TargetFrameRate() {
  return TheClock().targetFrameRate;
}
bool Time::InFixedStep() {
  return TheClock().inFixedStep;
}

void Time::SetTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0.0f) {
    Log::Warning("Time scale must be a finite value of 0 or more; ignored " +
                 std::to_string(scale));
    return;
  }
  // The frame's scaled delta is already computed, so elapsed time follows the new scale from the
  // next BeginFrame.
  TheClock().timeScale = scale;
}

void Time::SetTargetFrameRate(int fps) {
  TheClock().targetFrameRate = fps;
}

void Time::Reset() {
  // Also restores the default time scale and target frame rate.
  TheClock() = Clock{};
}

void Time::BeginFrame(double unscaledDelta) {
  Clock& c = TheClock();
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) unscaledDelta = 0.0;
  // Both elapsed times add the clamped value, so they fall behind real time after a long stall.
  unscaledDelta = std::min(unscaledDelta, static_cast<double>(kMaximumDelta));
  c.unscaledDelta = unscaledDelta;
  c.scaledDelta = unscaledDelta * c.timeScale;
  c.unscaledElapsed += unscaledDelta;
  c.elapsed += c.scaledDelta;
  c.frameCount += 1;
}

// Call once per frame, after BeginFrame: a second call would add the same scaled delta to the
// accumulator again.
int Time::TakeFixedSteps() {
  Clock& c = TheClock();
  FixedStepPlan plan =
      PlanFixedSteps(c.accumulator, c.scaledDelta, c.fixedDelta, kMaxFixedStepsPerFrame);
  c.accumulator = plan.accumulator;
  return plan.steps;
}

void Time::BeginFixedStep() {
  TheClock().inFixedStep = true;
}
void Time::EndFixedStep() {
  TheClock().inFixedStep = false;
}

}  // namespace rampart
