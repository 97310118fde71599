/*
 * Jobs are handed out and reported under one mutex: a worker takes the next position in the order,
 * runs the job with the mutex released, then locks again to set the flags and wake the waiting
 * caller. The destructor raises the stop flag before it joins, so a worker ends its current job
 * and takes no other. If no thread could start, WaitFor takes the job out of the order and runs it
 * itself.
 */
#include "platform/base/parallel_jobs.h"

#include <algorithm>
#include <system_error>

#ifdef __linux__
#include <sched.h>
#endif

namespace rampart {

int ParallelJobs::UsableCores() {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

ParallelJobs::ParallelJobs(std::vector<size_t> order, int workers, std::function<void(size_t)> job)
    : order_(std::move(order)), job_(std::move(job)) {
  size_t count = 0;
  // The flags are indexed by job, not by position in the order: {4, 0} needs five entries. They
  // are sized before any thread starts, because workers write to them.
  for (size_t i : order_)
    count = std::max(count, i + 1);
  done_.assign(count, 0);
  failed_.assign(count, 0);
  int wanted = std::clamp(workers, 1, std::max(1, static_cast<int>(order_.size())));
  for (int i = 0; i < wanted; ++i) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;  // fewer workers (or none: WaitFor then runs the jobs itself)
    }
  }
}

ParallelJobs::~ParallelJobs() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  for (std::thread& t : threads_)
    t.join();
}

void ParallelJobs::Run(size_t index) {
  bool failed = false;
  try {
    job_(index);
  } catch (...) {
    failed = true;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  failed_[index] = failed;
  done_[index] = 1;
  ++finishedCount_;
  finished_.notify_all();
}

void ParallelJobs::Work() {
  for (;;) {
    size_t index;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stopping_ || next_ >= order_.size()) return;
      index = order_[next_++];
    }
    Run(index);
  }
}

bool ParallelJobs::WaitFor(size_t index, std::chrono::milliseconds timeout) {
  if (index >= done_.size()) return false;
  std::unique_lock<std::mutex> lock(mutex_);
  if (threads_.empty() && !done_[index]) {
    // No worker could start: run the job here, once.
    auto it = std::find(order_.begin() + static_cast<std::ptrdiff_t>(next_), order_.end(), index);
    if (it == order_.end()) return false;
    // Swapping the job into the started part keeps it from being found again: waiting for 7 first
    // turns {3, 5, 7} into {7, 5, 3} with next_ at 1.
    std::iter_swap(it, order_.begin() + static_cast<std::ptrdiff_t>(next_++));
    // Run locks this non-recursive mutex itself.
    lock.unlock();
    Run(index);
    return true;
  }
  return finished_.wait_for(lock, timeout, [&] { return done_[index] != 0; });
}

bool ParallelJobs::IsFinished(size_t index) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return index < done_.size() && done_[index] != 0;
}

bool ParallelJobs::Failed(size_t index) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return index < failed_.size() && failed_[index] != 0;
}

size_t ParallelJobs::FinishedCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return finishedCount_;
}

}  // namespace rampart
