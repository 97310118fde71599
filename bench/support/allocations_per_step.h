// The "allocs" counter of the benchmarks that show a steady frame allocates nothing: the heap
// allocations per timed step. It counts through the tests' allocation counter, which this
// header brings in; a benchmark program is one source file, so it is included once.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "support/allocation_counter.h"

namespace rampart::bench {

/// Runs `step` once per iteration of `state` (the timed part) and sets the counter "allocs" to
/// the heap allocations per step.
template <class Step>
void TimeStepsCountingAllocations(benchmark::State& state, Step&& step) {
  const long before = heap::allocations.load();
  for (auto _ : state)
    step();
  const auto steps = std::max<benchmark::IterationCount>(state.iterations(), 1);
  state.counters["allocs"] =
      static_cast<double>(heap::allocations.load() - before) / static_cast<double>(steps);
}

}  // namespace rampart::bench
