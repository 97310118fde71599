/*
 * Runs numbered jobs on worker threads and checks what a caller may rely on: each job runs once, a
 * wait that returns true makes the job's results readable, and a job that throws is marked as
 * failed without stopping the others.
 */
#include "platform/base/parallel_jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <vector>

namespace rampart {
namespace {

std::vector<size_t> Upto(size_t n) {
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i)
    order[i] = i;
  return order;
}

TEST(ParallelJobsTest, EveryJobRunsOnceAndItsResultIsSeenAfterTheWait) {
  constexpr size_t kJobs = 64;
  std::vector<int> results(kJobs, 0);
  std::vector<std::atomic<int>> runs(kJobs);
  {
    ParallelJobs jobs(Upto(kJobs), 4, [&](size_t i) {
      ++runs[i];
      results[i] = static_cast<int>(i * i);
    });
    // The test comes before the decrement, so the unsigned index runs from 63 to 0 without
    // wrapping.
    for (size_t i = kJobs; i-- > 0;) {
      while (!jobs.WaitFor(i, std::chrono::milliseconds(50))) {
      }
      // results[i] is a plain int without a lock, so this read relies on the wait that returned
      // true.
      EXPECT_EQ(results[i], static_cast<int>(i * i));
    }
    EXPECT_EQ(jobs.FinishedCount(), kJobs);
  }
  for (const std::atomic<int>& r : runs)
    EXPECT_EQ(r.load(), 1);
}

TEST(ParallelJobsTest, OneWorkerTakesTheJobsInTheGivenOrder) {
  std::vector<size_t> seen;
  std::vector<size_t> order = {3, 0, 2, 1};
  ParallelJobs jobs(order, 1, [&](size_t i) { seen.push_back(i); });
  // Job 1 is last in the order and the only worker runs them in turn, so all four entries of the
  // unlocked `seen` are written by now.
  ASSERT_TRUE(jobs.WaitFor(1, std::chrono::seconds(10)));
  EXPECT_EQ(seen, order);
}

TEST(ParallelJobsTest, AThrowingJobFailsAloneAndAWaitCanTimeOut) {
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  ParallelJobs jobs(Upto(3), 2, [&](size_t i) {
    if (i == 0) throw std::runtime_error("broken");
    // Holds one of the two workers; the other is still free for jobs 0 and 1.
    if (i == 2) gate.wait();
  });
  ASSERT_TRUE(jobs.WaitFor(0, std::chrono::seconds(10)));
  ASSERT_TRUE(jobs.WaitFor(1, std::chrono::seconds(10)));
  EXPECT_TRUE(jobs.Failed(0));
  EXPECT_FALSE(jobs.Failed(1));
  EXPECT_FALSE(jobs.WaitFor(2, std::chrono::milliseconds(5)));
  EXPECT_FALSE(jobs.IsFinished(2));
  release.set_value();
  EXPECT_TRUE(jobs.WaitFor(2, std::chrono::seconds(10)));
  EXPECT_FALSE(jobs.Failed(2));
}

TEST(ParallelJobsTest, ThereIsAlwaysAtLeastOneCore) {
  EXPECT_GE(ParallelJobs::UsableCores(), 1);
}

}  // namespace
}  // namespace rampart
