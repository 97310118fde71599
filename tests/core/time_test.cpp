#include <gtest/gtest.h>

#include "platform/core/time.h"

namespace rampart {
namespace {

TEST(PlanFixedSteps, SplitsScaledTimeIntoWholeSteps) {
  struct Case {
    double accumulator, delta;
    int steps;
    double left;
  };
  const Case cases[] = {
      {0.0, 1.0 / 60, 0, 1.0 / 60},  // less than a step: carried over
      {0.01, 0.01, 1, 0.0},          // exactly one step
      {0.0, 0.05, 2, 0.01},          // two steps and a remainder
      {0.0, 0.0, 0, 0.0},            // time scale 0: nothing owed
      {0.0, -1.0, 0, 0.0},           // negative deltas owe nothing
      {0.0, 10.0, 16, 0.0},          // capped; the rest is dropped
      {0.04, 0.02, 3, 0.0},          // 0.06 / 0.02 is just under 3 in binary
      {0.0, 0.33, 16, 0.01},         // exactly at the cap: the remainder is kept
  };
  for (const Case& c : cases) {
    FixedStepPlan plan = PlanFixedSteps(c.accumulator, c.delta, 0.02, 16);
    EXPECT_EQ(plan.steps, c.steps) << c.accumulator << " + " << c.delta;
    EXPECT_NEAR(plan.accumulator, c.left, 1e-9);
  }
}

// Frames of exactly one step each, through the clock (its step is the float 0.02): a sum
// that falls just under a whole number of steps in binary still owes every step.
TEST(Time, TenFramesOfOneStepOweTenSteps) {
  Time::Reset();
  int steps = 0;
  for (int frame = 0; frame < 10; ++frame) {
    Time::BeginFrame(0.02);
    steps += Time::TakeFixedSteps();
  }
  EXPECT_EQ(steps, 10);
  Time::Reset();
}

TEST(Time, ScaledAndUnscaledClocks) {
  Time::Reset();
  Time::SetTimeScale(2.0f);
  Time::BeginFrame(0.1);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  Time::BeginFrame(5.0);  // a long hitch is clamped
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::kMaximumDelta);
  Time::SetTimeScale(-1.0f);  // refused
  EXPECT_FLOAT_EQ(Time::TimeScale(), 2.0f);
  Time::BeginFixedStep();
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
  Time::EndFixedStep();
  Time::Reset();
}

}  // namespace
}  // namespace rampart
