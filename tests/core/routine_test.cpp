// Routines and timed calls run in scaled game time at the loop's fixed points.
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/log.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace rampart {
namespace {

// The routines leave their traces in marks and ticks, so a test can tell both when a body resumed
// and how far it got.
class Timer : public Script {
 public:
  std::vector<float> marks;
  int ticks = 0;

  // The mark is the scaled clock's reading on resuming, not the time waited, so it equals the wait
  // only when the clock stood near zero at the start.
  Routine WaitThenMark(float seconds) {
    co_await Wait(seconds);
    marks.push_back(Time::ElapsedTime());
  }
  // Each inner routine must finish before the outer one goes on. The -1 can't be mistaken for a
  // clock reading, so it marks the outer body's own end.
  Routine Nested() {
    co_await WaitThenMark(0.5f);
    co_await WaitThenMark(0.5f);
    marks.push_back(-1.0f);
  }
  // Counting comes before the wait, so the start itself counts 1 and each later frame adds 1.
  Routine CountFrames() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }
  Routine StopSelf() {
    co_await NextFrame();
    StopAllRoutines();
    marks.push_back(99.0f);  // still runs up to the next suspension
    co_await NextFrame();
    marks.push_back(100.0f);
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // A scene has to be active before a node can be made in it, hence the empty stage and the
  // immediate load.
  void SetUp() override {
    loop.Scenes().Register({"Test", 0, {[](Scene&) {}}});
    loop.Scenes().LoadSceneNow("Test");
    node = &loop.Scenes().ActiveScene()->CreateNode("timer");
    timer = node->AddScript<Timer>();
  }
  Loop loop;
  SceneNode* node = nullptr;
  Timer* timer = nullptr;
};

TEST_F(RoutineTest, WaitResumesWithinAFrameOfTheScaledTime) {
  struct Case {
    float timeScale;
    double realSeconds;
  };
  for (Case c : {Case{1.0f, 1.0}, Case{2.0f, 0.5}}) {
    // A mark left by the previous case would satisfy the RunUntil condition at once.
    timer->marks.clear();
    Time::SetTimeScale(c.timeScale);
    // Measured on the unscaled clock: one scaled second at scale 2 lasts 0.5 real seconds, while
    // the scaled clock would show 1 in both cases.
    double start = Time::UnscaledElapsedTime();
    (void)timer->StartRoutine(timer->WaitThenMark(1.0f));
    loop.RunUntil([&] { return !timer->marks.empty(); }, 5.0);
    EXPECT_NEAR(Time::UnscaledElapsedTime() - start, c.realSeconds, 1.0 / 60 + 1e-4)
        << "time scale " << c.timeScale;
  }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesWaits) {
  (void)timer->StartRoutine(timer->WaitThenMark(0.1f));
  // The wait is already pending when time freezes, so two real seconds must not use up any of its
  // 0.1.
  Time::SetTimeScale(0.0f);
  loop.RunFor(2.0);
  EXPECT_TRUE(timer->marks.empty());
  Time::SetTimeScale(1.0f);
  loop.RunFor(0.2);
  EXPECT_EQ(timer->marks.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndInOrder) {
  (void)timer->StartRoutine(timer->Nested());
  loop.RunFor(1.2);
  ASSERT_EQ(timer->marks.size(), 3u);
  EXPECT_NEAR(timer->marks[0], 0.5f, 0.02f);
  // Each wait can end up to a frame late, so the allowance doubles for the second: two frames are
  // about 0.033 s.
  EXPECT_NEAR(timer->marks[1], 1.0f, 0.04f);
  EXPECT_EQ(timer->marks[2], -1.0f);
  EXPECT_EQ(timer->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, StopDeactivationAndDestructionEndRoutines) {
  RoutineHandle h = timer->StartRoutine(timer->CountFrames());
  EXPECT_EQ(timer->ticks, 1) << "a routine runs at once up to its first wait";
  loop.Step(3);
  // One tick from the start plus three frames.
  EXPECT_EQ(timer->ticks, 4);
  timer->StopRoutine(h);
  loop.Step(3);
  EXPECT_EQ(timer->ticks, 4);

  (void)timer->StartRoutine(timer->CountFrames(), "count");
  node->SetActive(false);
  node->SetActive(true);
  loop.Step(3);
  // The new start ran at once and made 4 into 5. Switching back on does not revive the routine, so
  // the three steps add nothing.
  EXPECT_EQ(timer->ticks, 5) << "switching the node off ends its routines";

  // The script is freed with its node, so count through a probe that outlives it.
  int ticksAfterDestroy = 0;
  struct Ticker : Script {
    int* ticks = nullptr;
    Routine Count() {
      for (;;) {
        ++*ticks;
        co_await NextFrame();
      }
    }
  };
  Ticker* ticker = node->AddScript<Ticker>();
  // Must be set before the start, because Count writes through the pointer before its first wait.
  ticker->ticks = &ticksAfterDestroy;
  (void)ticker->StartRoutine(ticker->Count());
  node->Destroy();
  loop.Step(3);
  // One tick at the start and one in the frame that ends with the node's removal.
  EXPECT_EQ(ticksAfterDestroy, 2)
      << "the node lives to the end of the frame, then its routines end";
}

TEST_F(RoutineTest, ARoutineStoppingItselfEndsAtItsNextWait) {
  (void)timer->StartRoutine(timer->StopSelf());
  loop.Step(4);
  // Stopping does not cut off the running body, so 99 is recorded, but nothing resumes it after
  // the second wait and 100 never appears.
  EXPECT_EQ(timer->marks, (std::vector<float>{99.0f}));
}

TEST_F(RoutineTest, RoutineOnInactiveNodeIsRefused) {
  LogCapture log;
  node->SetActive(false);
  EXPECT_FALSE(timer->StartRoutine(timer->CountFrames()));
  // Zero ticks show that the body did not even run up to its first wait.
  EXPECT_EQ(timer->ticks, 0);
  EXPECT_TRUE(log.ContainsFragment("not active"));
}

TEST_F(RoutineTest, TimedCallsByNameRepeatAndCancel) {
  int once = 0;
  int repeat = 0;
  timer->RegisterOperation("Once", [&] { ++once; });
  timer->RegisterOperation("Repeat", [&] { ++repeat; });
  timer->Invoke("Once", 0.5f);
  timer->InvokeRepeating("Repeat", 0.1f, 0.25f);
  loop.RunFor(0.45);
  EXPECT_EQ(once, 0);
  EXPECT_EQ(repeat, 2);  // 0.1, 0.35
  loop.RunFor(0.1);
  EXPECT_EQ(once, 1);
  EXPECT_TRUE(timer->IsInvoking("Repeat"));
  node->SetActive(false);  // timed calls go on while the node is off
  loop.RunFor(0.5);
  // By now 1.05 s have passed, and the calls due at 0.1, 0.35, 0.6 and 0.85 have run; the next
  // would come at 1.1.
  EXPECT_EQ(repeat, 4);
  timer->CancelInvoke("Repeat");
  loop.RunFor(1.0);
  EXPECT_EQ(repeat, 4);
  EXPECT_FALSE(timer->IsInvoking("Repeat"));
}

TEST_F(RoutineTest, CancelInvokeWithoutNameCancelsAll) {
  int calls = 0;
  timer->RegisterOperation("A", [&] { ++calls; });
  timer->RegisterOperation("B", [&] { ++calls; });
  timer->Invoke("A", 0.1f);
  timer->InvokeRepeating("B", 0.1f, 0.1f);
  // Cancelled before any time passes, so neither the single nor the repeating call has fired yet.
  timer->CancelInvoke();
  loop.RunFor(1.0);
  EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, SendMessageReachesEveryScriptWithTheOperation) {
  Timer* second = node->AddScript<Timer>();
  int hits = 0;
  timer->RegisterOperation("Hit", [&] { ++hits; });
  second->RegisterOperation("Hit", [&] { ++hits; });
  EXPECT_TRUE(node->SendMessage("Hit"));
  EXPECT_EQ(hits, 2);
  EXPECT_FALSE(node->SendMessage("Missing"));
}

}  // namespace
}  // namespace rampart
