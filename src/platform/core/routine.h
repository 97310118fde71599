// Routines: C++20 coroutines owned by a script and resumed by the engine at fixed points of the
// frame. A routine body is an ordinary function returning `Routine`:
//
//   Routine Blink() {
//     co_await Wait(0.5f);      // seconds of scaled game time (time scale 0 freezes it)
//     co_await NextFrame();     // the next frame, after every-frame hooks
//     co_await EndOfFrame();    // this frame, after drawing
//     co_await OtherRoutine();  // runs a nested routine to its end
//   }
//
// StartRoutine runs the body at once up to its first wait. Waits on seconds, frames or a
// condition resume after the every-frame hooks of a later frame; end-of-frame waits resume after
// drawing of the same frame. Stopping a routine (or switching its node off, or destroying it)
// destroys the coroutine frame at its current wait; a routine that stops itself is destroyed as
// soon as it suspends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/routine_frame_pool.h"

namespace rampart {

class Script;

enum class WaitKind { None, Seconds, UnscaledSeconds, NextFrame, EndOfFrame, Until };

/// What the innermost suspended coroutine of one started routine waits for.
struct RoutineState {
  std::coroutine_handle<> leaf;
  WaitKind wait = WaitKind::None;
  double wakeAt = 0.0;
  int frameSet = 0;
  uint64_t passSet = 0;
  std::function<bool()> until;
  bool done = false;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    // Frames come from the pool, so restarting a routine allocates nothing.
    static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      RoutineFramePool::Free(frame, size);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine from inside another runs it as a nested routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->leaf = handle_;
    child.state->wait = WaitKind::None;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

/// Marks the suspension point of a routine: what it waits for and since when.
void SuspendRoutine(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind,
                    double wakeAt);

/// `co_await Wait(s)`: s seconds of scaled game time (at least one frame).
struct Wait {
  explicit Wait(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

/// `co_await WaitRealtime(s)`: s seconds of unscaled time (runs on while the game is paused).
struct WaitRealtime {
  explicit WaitRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

/// `co_await NextFrame()`: resumes after the every-frame hooks of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

/// `co_await EndOfFrame()`: resumes after drawing, at the end of this frame.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

/// `co_await WaitUntil(pred)`: checked once per frame after the every-frame hooks.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

/// Names a started routine so it can be stopped; 0 means none.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

/// Owns the started routines of one scene and resumes them at the loop's fixed points.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs the routine up to its first wait; returns an empty handle if it ended right away.
  RoutineHandle Start(Script* owner, Routine routine, std::string_view name = {});
  void Stop(RoutineHandle handle);
  void Stop(Script* owner, std::string_view name);
  void StopAll(Script* owner);
  bool IsRunning(RoutineHandle handle) const;
  int CountFor(const Script* owner) const;

  /// After the every-frame hooks: waits on seconds, frames and conditions.
  void ResumeFrameWaits();
  /// After drawing: end-of-frame waits.
  void ResumeEndOfFrame();
  /// Moves the routines of `owner` into another scheduler (a node kept across scene loads).
  void TransferTo(Script* owner, RoutineScheduler& target);

 private:
  struct Entry {
    uint64_t id = 0;
    Script* owner = nullptr;
    std::string name;
    Routine::Handle root;
    RoutineState state;
    bool stopped = false;
    bool running = false;
  };
  void Resume(Entry& entry);
  void Finish(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  // Entries of ended routines, reused by the next starts (a start then allocates nothing).
  std::vector<std::unique_ptr<Entry>> spare_;
  uint64_t pass_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace rampart
