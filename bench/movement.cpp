// One Move of the ray-cast controller and one CheckTarget of the detector in worlds with 10,
// 100 and 1000 other colliders (units packed along 200 m of ground), next to the raw Box2D ray
// casts they are made of: the same rays, cast with b2World::RayCast and a closest-hit callback
// that filters by layer. The printout ends with the engine / raw ratios.
//
//   bench_movement --benchmark_min_time=0.5 --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/base/random.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"
#include "support/kept_runs_reporter.h"
#include "support/raw_casts.h"
#include "units/check_target_helper.h"
#include "units/controller_2d.h"

namespace rampart {
namespace {

constexpr int kGroundLayer = 9;
constexpr int kEnemyLayer = 10;
constexpr int kUnitLayer = 8;
constexpr int kNobodyLayer = 20;

/// A battlefield: 200 m of floor, a 30° ramp near the walker, `others` enemy units of 1 × 1
/// standing or hopping along the floor, and the walker with its controller and detector.
class Field {
 public:
  explicit Field(int others) {
    loop_.Scenes().Register({"Bench", 0, {[this, others](Scene& s) { Build(s, others); }}});
    loop_.Scenes().LoadSceneNow("Bench");
    loop_.Step();  // Start: ray spacing, faceDir
    world_ = &loop_.Scenes().ActiveScene()->GetOrAddSystem<PhysicsWorld2D>();
    world_->Sync();
  }

  PhysicsWorld2D& World() { return *world_; }
  Controller2D& Controller() { return *controller_; }
  CheckTargetHelper& Eyes() { return *eyes_; }
  /// The walker steps back and forth by 5 cm with a little gravity: every pass runs.
  static Vec3 Step(int64_t i) { return {(i & 1) ? -0.05f : 0.05f, -0.01f, 0}; }

  /// The rays one Move / one CheckTarget casts, as recorded by the world.
  std::vector<QueryRecord> MoveRays(int64_t i) {
    std::vector<QueryRecord> rays;
    world_->RecordQueries(&rays);
    controller_->Move(Step(i), false, true, true);
    world_->RecordQueries(nullptr);
    return rays;
  }
  std::vector<QueryRecord> CheckRays() {
    std::vector<QueryRecord> rays;
    world_->RecordQueries(&rays);
    eyes_->CheckTarget(1);
    world_->RecordQueries(nullptr);
    return rays;
  }

 private:
  void Build(Scene& s, int others) {
    SceneNode& floor = s.CreateNode("floor");
    floor.SetLayer(kGroundLayer);
    floor.SetPosition({0, -0.5f, 0});
    floor.AddScript<BoxCollider2D>(Vec2{220, 1});
    SceneNode& ramp = s.CreateNode("ramp");
    ramp.SetLayer(kGroundLayer);
    ramp.AddScript<PolygonCollider2D>(std::vector<Vec2>{{0.6f, 0}, {4, 0}, {4, 1.96f}});
    RandomGenerator random(7);
    for (int i = 0; i < others; ++i) {
      SceneNode& other = s.CreateNode("enemy");
      other.SetLayer(kEnemyLayer);
      other.SetPosition({random.Range(-100.0f, 100.0f), random.Range(0.5f, 3.0f), 0});
      other.AddScript<BoxCollider2D>(Vec2{1, 1});
    }
    SceneNode& unit = s.CreateNode("walker");
    unit.SetLayer(kUnitLayer);
    unit.SetPosition({0, 0.5f, 0});
    unit.AddScript<BoxCollider2D>(Vec2{1, 1});
    controller_ = unit.AddScript<Controller2D>();
    controller_->collisionMask = LayerMask::FromLayer(kGroundLayer);
    SceneNode& eye = s.CreateNode("eye", &unit);
    eye.SetLocalPosition({0.3f, 0.2f, 0});
    eyes_ = unit.AddScript<CheckTargetHelper>();
    eyes_->checkPoint = &eye;
    eyes_->targetLayer = LayerMask::FromLayer(kEnemyLayer);
  }

  Loop loop_;
  PhysicsWorld2D* world_ = nullptr;
  Controller2D* controller_ = nullptr;
  CheckTargetHelper* eyes_ = nullptr;
};

using bench::CastRaw;
using bench::RawClosest;

void BM_Move(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  int64_t i = 0;
  for (auto _ : state) {
    field.Controller().Move(Field::Step(i++), false, true, true);
    benchmark::DoNotOptimize(field.Controller().collisions.below);
  }
  state.counters["rays"] = static_cast<double>(field.MoveRays(0).size());
}

void BM_MoveRawBox2D(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  // The rays of a step right and of the step back left, as the walker alternates.
  const std::vector<QueryRecord> rays[2] = {field.MoveRays(0), field.MoveRays(1)};
  b2World& world = field.World().Box2D();
  int64_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(CastRaw(world, rays[i++ & 1]));
  state.counters["rays"] = static_cast<double>(rays[0].size());
}

/// Second argument 1: the detector looks for the enemies (the first line usually finds one when
/// they are many); 0: for a layer nobody is on, so every line of the fan is cast in full.
void AimEyes(Field& field, int64_t targetsEnemies) {
  field.Eyes().targetLayer = LayerMask::FromLayer(targetsEnemies ? kEnemyLayer : kNobodyLayer);
}

void BM_CheckTarget(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  AimEyes(field, state.range(1));
  for (auto _ : state)
    benchmark::DoNotOptimize(field.Eyes().CheckTarget(1));
  state.counters["lines"] = static_cast<double>(field.CheckRays().size());
}

void BM_CheckTargetRawBox2D(benchmark::State& state) {
  Field field(static_cast<int>(state.range(0)));
  AimEyes(field, state.range(1));
  const std::vector<QueryRecord> lines = field.CheckRays();
  b2World& world = field.World().Box2D();
  for (auto _ : state)
    benchmark::DoNotOptimize(CastRaw(world, lines));
  state.counters["lines"] = static_cast<double>(lines.size());
}

BENCHMARK(BM_Move)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_MoveRawBox2D)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_CheckTarget)->ArgsProduct({{10, 100, 1000}, {1, 0}});
BENCHMARK(BM_CheckTargetRawBox2D)->ArgsProduct({{10, 100, 1000}, {1, 0}});

/// Console output plus the engine / raw ratios at the end.
class RatioReporter : public bench::KeptRunsReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nengine / raw Box2D (CPU time):\n");
    for (const char* name : {"BM_Move", "BM_CheckTarget"}) {
      for (const char* args :
           {"10", "100", "1000", "10/1", "100/1", "1000/1", "10/0", "100/0", "1000/0"}) {
        const std::string engine = std::string(name) + "/" + args;
        const std::string raw = std::string(name) + "RawBox2D/" + args;
        if (times_.count(engine) && times_.count(raw) && times_[raw] > 0) {
          std::printf("  %-22s %6.2fx  (%.0f ns vs %.0f ns)\n", engine.c_str(),
                      times_[engine] / times_[raw], times_[engine], times_[raw]);
        }
      }
    }
  }

 private:
  void Keep(const std::string& name, const Run& run) override {
    times_[name] = run.GetAdjustedCPUTime();
  }
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace rampart

int main(int argc, char** argv) {
  rampart::RatioReporter reporter;
  return rampart::bench::RunBenchmarks(argc, argv, reporter);
}
