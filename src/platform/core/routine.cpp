/*
 * Keeps started coroutines as entries and resumes each one when its wait is over. Start takes the
 * frame from a Routine and runs it; a co_await that suspends then writes what it waits for into
 * the entry's RoutineState, which nested routines share through their promises. The two resume
 * passes read that state and continue the innermost coroutine, the leaf. Finish destroys the
 * frame, and Compact moves the ended entry to the spares once nothing is being resumed.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <exception>

#include "platform/base/log.h"
#include "platform/core/time.h"

namespace rampart {
namespace {
uint64_t g_nextRoutineId = 1;
uint64_t g_currentPass = 1;
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // A nested routine ended: its parent becomes the leaf and runs on at once, within the same
    // resume.
    p.state->leaf = p.continuation;
    return p.continuation;
  }
  // The outermost frame stays suspended here; Resume sees done and has Finish destroy it.
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

// Logging instead of rethrowing lets the coroutine go on to its final suspend, so a nested routine
// that throws counts as ended and its parent continues.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("A routine stopped on an exception: ") + e.what());
  } catch (...) {
    Log::Error("A routine stopped on an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void SuspendRoutine(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind,
                    double wakeAt) {
  state.leaf = leaf;
  state.wait = kind;
  state.wakeAt = wakeAt;
  // ResumeFrameWaits skips a wait set in the current frame, so even Wait(0) lasts until the next
  // one.
  state.frameSet = Time::FrameCount();
  state.passSet = g_currentPass;
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SuspendRoutine(*h.promise().state, h, WaitKind::Seconds, Time::ElapsedTimePrecise() + seconds);
}

void WaitRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SuspendRoutine(*h.promise().state, h, WaitKind::UnscaledSeconds,
                 static_cast<double>(Time::UnscaledElapsedTime()) + seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SuspendRoutine(*h.promise().state, h, WaitKind::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  SuspendRoutine(*h.promise().state, h, WaitKind::EndOfFrame, 0.0);
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState& state = *h.promise().state;
  SuspendRoutine(state, h, WaitKind::Until, 0.0);
  state.until = std::move(predicate);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    // A nested routine awaited as a temporary goes too, since the awaiting frame holds its Routine
    // object.
    if (entry->root) entry->root.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Script* owner, Routine routine, std::string_view name) {
  if (!routine.Valid()) return {};
  std::unique_ptr<Entry> entry;
  if (!spare_.empty()) {
    entry = std::move(spare_.back());
    spare_.pop_back();
  } else {
    entry = std::make_unique<Entry>();
  }
  entry->id = g_nextRoutineId++;
  entry->owner = owner;
  entry->name.assign(name);
  entry->root = routine.Release();
  entry->root.promise().state = &entry->state;
  entry->state.leaf = entry->root;
  // Entries live on the heap, so this reference and the promise's state pointer hold while the
  // body starts further routines and entries_ grows.
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  RoutineHandle handle{ref.id};
  Resume(ref);
  return ref.root ? handle : RoutineHandle{};
}

void RoutineScheduler::Resume(Entry& entry) {
  entry.running = true;
  entry.state.wait = WaitKind::None;
  entry.state.until = nullptr;
  ++resumeDepth_;
  entry.state.leaf.resume();
  --resumeDepth_;
  entry.running = false;
  if (entry.state.done || entry.stopped) Finish(entry);
}

// A running coroutine cannot be destroyed from inside itself, so a stop then only sets the flag
// and Resume calls again after the suspend.
void RoutineScheduler::Finish(Entry& entry) {
  if (entry.running) {
    entry.stopped = true;  // destroyed when it next suspends
    return;
  }
  if (entry.root) entry.root.destroy();
  entry.root = {};
  entry.stopped = true;
  entry.state.until = nullptr;
}

// Ids start at 1 and are not reused, so an empty or outdated handle matches nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries_) {
    if (entry->id == handle.id && !entry->stopped) Finish(*entry);
  }
}

void RoutineScheduler::Stop(Script* owner, std::string_view name) {
  for (auto& entry : entries_) {
    if (entry->owner == owner && entry->name == name && !entry->stopped) Finish(*entry);
  }
}

void RoutineScheduler::StopAll(Script* owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner && !entry->stopped) Finish(*entry);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == handle.id && !e->stopped && e->root; });
}

int RoutineScheduler::CountFor(const Script* owner) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->owner == owner && !e->stopped && e->root;
  }));
}

void RoutineScheduler::ResumeFrameWaits() {
  ++g_currentPass;
  const int frame = Time::FrameCount();
  const double now = Time::ElapsedTimePrecise();
  const double realNow = Time::UnscaledElapsedTime();
  // Routines started during this pass are appended and wait for a later frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || !e.root || e.state.frameSet >= frame) continue;
    bool ready = false;
    switch (e.state.wait) {
      case WaitKind::Seconds:
        ready = now >= e.state.wakeAt;
        break;
      case WaitKind::UnscaledSeconds:
        ready = realNow >= e.state.wakeAt;
        break;
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::Until:
        // An empty predicate counts as met, so such a wait lasts one frame.
        ready = !e.state.until || e.state.until();
        break;
      case WaitKind::EndOfFrame:
      case WaitKind::None:
        break;
    }
    if (ready) Resume(*entries_[i]);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  uint64_t pass = ++g_currentPass;
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || !e.root || e.state.wait != WaitKind::EndOfFrame) continue;
    // A wait set during this pass carries its number and is left for the next.
    if (e.state.passSet >= pass) continue;
    Resume(e);
  }
  Compact();
}

// Only the pointers move: each Entry keeps its address, so the state pointers in its promises stay
// valid.
void RoutineScheduler::TransferTo(Script* owner, RoutineScheduler& target) {
  for (auto& entry : entries_) {
    if (entry && entry->owner == owner && !entry->stopped) {
      target.entries_.push_back(std::move(entry));
    }
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // A pass further up the stack may still be indexing entries_, so nothing may shift while a
  // routine runs.
  if (resumeDepth_ > 0) return;
  // Ended entries go to the spares, cleared for their next routine; the rest keep their order.
  size_t kept = 0;
  for (size_t i = 0; i < entries_.size(); ++i) {
    std::unique_ptr<Entry>& e = entries_[i];
    if (!e) continue;
    if (e->stopped && !e->running) {
      e->name.clear();
      // Also resets done, which would otherwise end the next routine after its first resume.
      e->state = RoutineState{};
      e->stopped = false;
      spare_.push_back(std::move(e));
      continue;
    }
    if (kept != i) entries_[kept] = std::move(e);
    ++kept;
  }
  entries_.resize(kept);
}

}  // namespace rampart
