// Game time. One clock for the process, advanced by the loop once per frame: the unscaled frame
// time (clamped), the scaled frame time (× time scale), scaled time since start, the fixed step
// length and the target frame rate. Inside a physics step DeltaTime() answers the fixed step.
#pragma once

namespace rampart {

/// The split of a frame's scaled time into fixed steps: a pure function of its inputs.
struct FixedStepPlan {
  int steps = 0;             ///< fixed steps to run this frame
  double accumulator = 0.0;  ///< scaled time left over for the next frame
};

/// Adds `scaledDelta` to `accumulator` and takes as many whole `fixedDelta` steps as it owes,
/// at most `maxSteps` (the rest is dropped so a slow frame cannot snowball).
FixedStepPlan PlanFixedSteps(double accumulator, double scaledDelta, double fixedDelta,
                             int maxSteps);

class Time {
 public:
  static constexpr float kDefaultFixedDelta = 0.02f;
  static constexpr float kMaximumDelta = 1.0f / 3.0f;
  static constexpr int kMaxFixedStepsPerFrame = 16;

  /// Scaled frame time in seconds (the fixed step inside physics-step hooks).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  /// Scaled seconds since the clock was reset, as of the start of this frame.
  static float ElapsedTime();
  static double ElapsedTimePrecise();
  static float UnscaledElapsedTime();
  static float FixedDeltaTime();
  static float TimeScale();
  /// Negative or non-finite values are refused with a warning; 0 stops scaled time.
  static void SetTimeScale(float scale);
  static int FrameCount();
  static int TargetFrameRate();
  /// The windowed loop sleeps to reach this rate; -1 or 0 means as fast as the display allows.
  static void SetTargetFrameRate(int fps);
  static bool InFixedStep();

  // Driven by the loop.
  static void Reset();
  static void BeginFrame(double unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  /// Fixed steps the current frame owes; updates the accumulator.
  static int TakeFixedSteps();
};

}  // namespace rampart
