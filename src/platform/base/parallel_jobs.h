// Runs independent jobs on worker threads while the calling thread waits for them one by one in
// an order of its own (to use their results in a fixed order and show progress meanwhile). The
// jobs must not touch shared state: each writes only its own result slot, which the caller reads
// once WaitFor has said the job is done.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rampart {

class ParallelJobs {
 public:
  /// The processors this process may run on (its CPU affinity where the system tells), at least 1.
  static int UsableCores();

  /// Starts up to `workers` threads (at least one) running job(i) once for every i in `order`,
  /// taken in that order. A job that throws counts as finished and failed. When no thread can be
  /// started the jobs run on the calling thread, each when it is first waited for.
  ParallelJobs(std::vector<size_t> order, int workers, std::function<void(size_t)> job);
  /// Waits for the jobs already running; jobs not yet started are skipped.
  ~ParallelJobs();
  ParallelJobs(const ParallelJobs&) = delete;
  ParallelJobs& operator=(const ParallelJobs&) = delete;

  /// Waits until job `index` has finished or `timeout` has passed; true when it has finished.
  bool WaitFor(size_t index, std::chrono::milliseconds timeout);
  /// True once job `index` has finished (without waiting).
  bool IsFinished(size_t index) const;
  /// True when the job ended with an exception (only meaningful once it has finished).
  bool Failed(size_t index) const;
  /// How many jobs have finished so far.
  size_t FinishedCount() const;
  int WorkerCount() const { return static_cast<int>(threads_.size()); }

 private:
  void Work();
  void Run(size_t index);

  std::vector<size_t> order_;
  std::function<void(size_t)> job_;
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  size_t next_ = 0;  // position in order_ of the next job to start
  size_t finishedCount_ = 0;
  bool stopping_ = false;
  std::vector<char> done_;
  std::vector<char> failed_;
  std::vector<std::thread> threads_;
};

}  // namespace rampart
