// Loop: runs frames over the active scene in the engine's fixed order (see script.h) and
// advances the clock. The windowed loop measures real time; the headless loop uses a fixed
// frame time (1/60 s unless told) so that a run replays identically.
#pragma once

#include "platform/core/scene_manager.h"

namespace rampart {

/// What the loop needs from the platform around it, called once per frame.
class FrameHooks {
 public:
  virtual ~FrameHooks() = default;
  virtual void PollInput() {}
  virtual void BeginDraw() {}
  virtual void EndDraw() {}
  virtual bool QuitRequested() { return false; }
};

class Loop {
 public:
  static constexpr double kDefaultHeadlessFrame = 1.0 / 60.0;

  /// Resets the clock; the loop owns the scene manager.
  Loop();
  SceneManager& Scenes() { return scenes_; }
  void SetHooks(FrameHooks* hooks) { hooks_ = hooks; }

  /// One frame with the given unscaled frame time.
  void Frame(double unscaledDelta);
  /// Headless: n frames of the fixed frame time.
  void Step(int frames = 1);
  /// Headless: frames until `seconds` of unscaled time have passed.
  void RunFor(double seconds);
  /// Headless: frames until `done` answers true or `maxSeconds` of unscaled time passed;
  /// returns whether `done` was reached.
  template <class Done>
  bool RunUntil(Done done, double maxSeconds) {
    double spent = 0.0;
    while (!done()) {
      if (spent >= maxSeconds || quit_) return false;
      Step();
      spent += frameTime_;
    }
    return true;
  }
  /// Windowed: frames until quit is requested, paced to the target frame rate.
  void RunRealtime();

  void SetHeadlessFrameTime(double seconds) { frameTime_ = seconds > 0 ? seconds : frameTime_; }
  double HeadlessFrameTime() const { return frameTime_; }
  void RequestQuit() { quit_ = true; }
  bool QuitRequested() const { return quit_; }

 private:
  SceneManager scenes_;
  FrameHooks* hooks_ = nullptr;
  FrameHooks defaultHooks_;
  double frameTime_ = kDefaultHeadlessFrame;
  bool quit_ = false;
};

}  // namespace rampart
