// The archer's launch angle search (Player_Archer::SearchLaunchAngle) over a spread of aim
// points on the battlefield, next to its bare arithmetic: the same samples and the same angle
// steps written as one plain loop, with nothing around it (no input checks, no safety limits,
// cos/sin instead of the quaternion turn). Both run the same number of samples; the printout
// ends with nanoseconds per sample and the ratio.
//
//   bench_archer --benchmark_min_time=0.5 --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "defence/player_archer.h"
#include "support/kept_runs_reporter.h"

namespace rampart {
namespace {

using Input = Player_Archer::AngleSearchInput;

// Aim points as the archer meets them: near and far, level with the fire point (the usual
// raised aim point) and above it, both sides.
std::vector<Input> AimPoints() {
  std::vector<Input> inputs;
  for (float dx : {1.5f, 3.0f, 5.0f, 8.0f, 11.0f}) {
    for (float dy : {-0.1f, 1.0f}) {
      for (float side : {1.0f, -1.0f}) {
        Input in;
        in.firePoint = {-6.4f, -2.1f};
        in.aimPoint = {in.firePoint.x + side * dx, in.firePoint.y + dy};
        in.targetRight = side > 0.0f;
        inputs.push_back(in);
      }
    }
  }
  return inputs;
}

struct Bare {
  float angle;
  long samples;
};

// The search with nothing but its arithmetic.
Bare BareSearch(const Input& in) {
  const float x0 = in.firePoint.x, y0 = in.firePoint.y;
  const float tx = in.aimPoint.x, ty = in.aimPoint.y;
  const float h = in.fixedDeltaTime;
  const float fall = 0.5f * in.gravityY * in.gravityScale * h * h;
  float a = std::atan2(ty - y0, tx - x0) * 57.29578f;
  float bestPrev = 2147483648.0f;
  long samples = 0;
  for (;;) {
    const float vxh = std::cos(a * 0.017453292f) * in.force * h;
    const float vyh = std::sin(a * 0.017453292f) * in.force * h;
    float closest = 1e30f;
    float prevY = y0;
    for (long n = 0;; ++n) {
      const float t = in.stepCheck * static_cast<float>(n);
      const float x = x0 + vxh * t;
      const float y = y0 + vyh * t + fall * t * t;
      const float d2 = (x - tx) * (x - tx) + (y - ty) * (y - ty);
      closest = d2 < closest ? d2 : closest;
      ++samples;
      if (y < prevY && y < ty) break;
      prevY = y;
    }
    const float m = std::sqrt(closest);
    if (m >= bestPrev) return {a, samples};
    bestPrev = m;
    a += in.targetRight ? in.stepAngle : -in.stepAngle;
  }
}

long SamplesPerSet(bool bare) {
  long total = 0;
  for (const Input& in : AimPoints()) {
    total += bare ? BareSearch(in).samples : Player_Archer::SearchLaunchAngle(in).samples;
  }
  return total;
}

void BM_AngleSearch(benchmark::State& state) {
  const std::vector<Input> inputs = AimPoints();
  for (auto _ : state) {
    for (const Input& in : inputs) {
      Player_Archer::AngleSearchResult r = Player_Archer::SearchLaunchAngle(in);
      benchmark::DoNotOptimize(r);
    }
  }
  state.counters["samples"] = static_cast<double>(SamplesPerSet(false));
  state.counters["searches"] = static_cast<double>(inputs.size());
}

void BM_AngleSearchBare(benchmark::State& state) {
  const std::vector<Input> inputs = AimPoints();
  for (auto _ : state) {
    for (const Input& in : inputs) {
      Bare r = BareSearch(in);
      benchmark::DoNotOptimize(r);
    }
  }
  state.counters["samples"] = static_cast<double>(SamplesPerSet(true));
  state.counters["searches"] = static_cast<double>(inputs.size());
}

BENCHMARK(BM_AngleSearch);
BENCHMARK(BM_AngleSearchBare);

/// Console output, then nanoseconds per sample and the search / bare ratio.
class PerSampleReporter : public bench::KeptRunsReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double search = perSample_["BM_AngleSearch"];
    const double bare = perSample_["BM_AngleSearchBare"];
    std::printf("\nns per sample (CPU time): search %.2f, bare arithmetic %.2f", search, bare);
    if (bare > 0) std::printf(", ratio %.2fx", search / bare);
    std::printf("\n");
  }

 private:
  void Keep(const std::string&, const Run& run) override {
    auto samples = run.counters.find("samples");
    if (samples == run.counters.end() || samples->second.value <= 0) return;
    perSample_[run.run_name.function_name] =
        run.GetAdjustedCPUTime() / samples->second.value;  // ns per sample (time unit ns)
  }
  std::map<std::string, double> perSample_;
};

}  // namespace
}  // namespace rampart

int main(int argc, char** argv) {
  // Both forms must walk the same samples to the same angles, or the comparison means nothing.
  for (const rampart::Input& in : rampart::AimPoints()) {
    const auto full = rampart::Player_Archer::SearchLaunchAngle(in);
    const rampart::Bare bare = rampart::BareSearch(in);
    if (!full.valid || full.samples != bare.samples || std::fabs(full.angle - bare.angle) > 1e-3f) {
      std::fprintf(stderr, "search and bare arithmetic disagree: %.4f/%lld vs %.4f/%ld\n",
                   full.angle, static_cast<long long>(full.samples), bare.angle, bare.samples);
      return 1;
    }
  }
  rampart::PerSampleReporter reporter;
  return rampart::bench::RunBenchmarks(argc, argv, reporter);
}
