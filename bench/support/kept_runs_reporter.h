// The console reporter of the benchmarks that print a summary after their table (engine against
// raw Box2D, frame against its floor, search against bare arithmetic): it hands each
// benchmark's result to Keep, that of a single run or the median of repetitions, and a main
// that runs the selected benchmarks through such a reporter.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace rampart::bench {

class KeptRunsReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (single || median) Keep(Name(run), run);
    }
  }

 protected:
  /// One kept result under the benchmark's name with its arguments ("BM_Move/100"; a median
  /// goes by the name of the runs it sums up).
  virtual void Keep(const std::string& name, const Run& run) = 0;

 private:
  static std::string Name(const Run& run) {
    return run.run_type == Run::RT_Aggregate ? run.run_name.str() : run.benchmark_name();
  }
};

/// Runs the benchmarks the command line selects, reporting through `reporter`; main's exit
/// status (1 for arguments it does not know).
inline int RunBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace rampart::bench
