/*
 * Drives the clock, the platform hooks and the active scene through one Frame, which the headless
 * and real-time runners repeat until their limit or a quit.
 */
#include "platform/core/loop.h"

#include <chrono>
#include <thread>

#include "platform/core/time.h"

namespace rampart {

Loop::Loop() : hooks_(&defaultHooks_) {
  Time::Reset();
}

void Loop::Frame(double unscaledDelta) {
  Time::BeginFrame(unscaledDelta);
  hooks_->PollInput();
  if (hooks_->QuitRequested()) quit_ = true;
  // Held for the whole frame, so scene loads are processed only after its last use.
  Scene* scene = scenes_.ActiveScene();
  if (scene) {
    const int steps = Time::TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
      Time::BeginFixedStep();
      scene->RunFixedStep(Time::FixedDeltaTime());
      Time::EndFixedStep();
    }
    scene->RunStarts();
    scene->RunUpdate();
    scene->RunTimedCallsAndRoutines();
    scene->RunLateUpdate();
  }
  hooks_->BeginDraw();
  if (scene) {
    scene->RunRender();
    scene->RunOnGUI();
  }
  hooks_->EndDraw();
  if (scene) {
    scene->RunEndOfFrame();
    scene->RunDestroys();
  }
  scenes_.ProcessLoads();
}

void Loop::Step(int frames) {
  for (int i = 0; i < frames && !quit_; ++i)
    Frame(frameTime_);
}

void Loop::RunFor(double seconds) {
  double spent = 0.0;
  // The tolerance absorbs rounding in the sum: 60 frames of 1/60 s may add up to just under 1.0
  // and would otherwise cost a 61st.
  while (spent + 1e-9 < seconds && !quit_) {
    Frame(frameTime_);
    spent += frameTime_;
  }
}

void Loop::RunRealtime() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!quit_) {
    auto frameStart = Clock::now();
    // Measured from start to start, so the sleep of the previous frame counts in.
    double delta = std::chrono::duration<double>(frameStart - last).count();
    last = frameStart;
    Frame(delta);
    int fps = Time::TargetFrameRate();
    if (fps > 0) {
      auto target = frameStart + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(target);
    }
  }
}

}  // namespace rampart
