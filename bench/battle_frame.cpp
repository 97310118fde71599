// A headless battle frame on the battle's own field (the battlefield builder's ground slab,
// camera and scenery, both fortresses): 50, 500, 2000 and 5000 walking roster units (goblins,
// the real template with animator, status look and health bar) made at random places in random
// order, as a battle's waves leave them, and walked past their warm-up. They walk with nothing
// in sight, so each casts its full fan of detector lines and its movement rays every frame; a
// unit that walks up to the player's fortress steps back to the far end of the field, as the
// next wave comes in. Next to it, the floor: the casts of a few of those frames, recorded by the
// physics world, cast again with plain Box2D calls in the same world (b2World::RayCast with a
// closest-hit callback that filters by layer; overlaps with b2World::QueryAABB), and the frame
// with the world's queries answered through Box2D's tree instead of its side-view index. The
// printout ends with the frame / floor ratios. "allocs" is heap allocations per frame
// (steady: 0). A
// fight at the wall is measured too: 50 units striking the player's fortress; and a fight of
// both sides: knights of the player's (walking right) and goblins (walking left) in pairs about
// the field, meeting and striking each other every frame (health raised so that nobody dies),
// with its own floor.
//
// Also: whole levels played by the autoplay pilot, as simulated seconds per wall-clock second.
//
//   RAMPART_DATA=data build/<dir>/bench/bench_battle_frame --benchmark_min_time=1
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/floating_text_manager.h"
#include "battle/game_manager.h"
#include "battle/global_value.h"
#include "battle/sound_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/autoplay.h"
#include "content/battle_layers.h"
#include "content/battlefield_art.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/game_art.h"
#include "content/playing_scene.h"
#include "content/unit_arena.h"
#include "platform/base/random.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/engine/services.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_2d.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas.h"
#include "support/allocations_per_step.h"
#include "support/kept_runs_reporter.h"
#include "support/pilot_screen.h"
#include "support/raw_casts.h"
#include "units/smart_enemy_grounded.h"

namespace rampart {
namespace {

/// Frames run before measuring: first frames, spotting sense warmed, buffers grown; for a
/// fight also the spotting wait, the walk to the wall and the first strikes.
constexpr int kWarmUpFrames = 120;
constexpr int kFightWarmUpFrames = 600;
/// Frames whose casts are recorded for the floor: 30, fewer for the largest battles (whose
/// casts take a second a frame in plain Box2D), at least 3.
int RecordedFrames(int units) {
  return std::clamp(15000 / std::max(units, 1), 3, 30);
}
/// Where the units of a bench battle are made: from a few metres in front of the player's
/// fortress (out of a goblin's sight of it) to near the right end of the ground slab.
constexpr float kFieldLeft = kPlayerFortressX + 0.5f * kFortressBodySize.x + 3.0f;
constexpr float kFieldRight = kBattlefieldCentreX + 0.5f * kGroundWidth - 2.0f;
/// Fortresses that outlast any measurement (unit strikes cost them about 10 a second each).
constexpr float kFortressHealth = 1.0e7f;

void UseShippedData() {
  static bool done = [] {
    const char* dir = std::getenv("RAMPART_DATA");
    Services::SetData(std::make_unique<Resources>(dir && *dir ? dir : "data"));
    LoadGameArt();
    return true;
  }();
  (void)done;
}

/// Where the units of a bench battle stand.
enum class Field { Walking, AtTheWall, TwoSides };

/// A battle scene of `count` goblins walking left, past their warm-up, battle playing.
class Battle {
 public:
  /// AtTheWall: the units stand in front of the player's fortress and strike it. TwoSides: half
  /// of them are knights of the player's side, each facing a goblin a few metres away.
  explicit Battle(int count, Field field = Field::Walking) {
    UseShippedData();
    Random::Seed(11);
    loop_.Scenes().Register(
        {"Bench", 0, {[this, count, field](Scene& s) { Build(s, count, field); }}});
    loop_.Scenes().LoadSceneNow("Bench");
    loop_.Step();
    GameManager::Instance->StartGame();
    if (field == Field::TwoSides) {
      // Nobody dies during the measurement.
      loop_.Step();
      for (const ScriptRef<SmartEnemyGrounded>& unit : units_)
        if (SmartEnemyGrounded* u = unit.Get()) u->currentHealth = u->health = 1 << 30;
    }
    loop_.Step(field == Field::Walking ? kWarmUpFrames : kFightWarmUpFrames);
    world_ = &loop_.Scenes().ActiveScene()->GetOrAddSystem<PhysicsWorld2D>();
  }

  void Frame() { loop_.Step(); }
  PhysicsWorld2D& World() { return *world_; }
  int Attacking() const {
    int attacking = 0;
    for (const ScriptRef<SmartEnemyGrounded>& unit : units_) {
      const SmartEnemyGrounded* u = unit.Get();
      attacking += u && u->enemyState == ENEMYSTATE::ATTACK;
    }
    return attacking;
  }
  int Walking() const {
    int walking = 0;
    for (const ScriptRef<SmartEnemyGrounded>& unit : units_) {
      const SmartEnemyGrounded* u = unit.Get();
      walking += u && u->enemyState == ENEMYSTATE::WALK && std::abs(u->velocity.x) > 0.5f;
    }
    return walking;
  }

  /// The casts of the next `frames` frames, as the physics world received them.
  std::vector<QueryRecord> RecordFrames(int frames) {
    std::vector<QueryRecord> casts;
    casts.reserve(static_cast<size_t>(frames) * units_.size() * 20);
    world_->RecordQueries(&casts);
    loop_.Step(frames);
    world_->RecordQueries(nullptr);
    return casts;
  }

 private:
  /// Sends a walker that reached the left end of the field back to its right end, as if it
  /// were the next wave's (so the walk goes on however long the measurement runs).
  class Conveyor : public Script {
   public:
    explicit Conveyor(const std::vector<ScriptRef<SmartEnemyGrounded>>& units) : units_(units) {}
    void Update() override {
      for (const ScriptRef<SmartEnemyGrounded>& unit : units_) {
        SmartEnemyGrounded* u = unit.Get();
        if (!u || u->Node().Position().x >= kFieldLeft) continue;
        const Vec3 p = u->Node().Position();
        u->Node().SetPosition({p.x + (kFieldRight - kFieldLeft), p.y, p.z});
      }
    }

   private:
    const std::vector<ScriptRef<SmartEnemyGrounded>>& units_;
  };

  void Build(Scene& s, int count, Field field) {
    AddField(s);
    if (field == Field::TwoSides) return BuildTwoSides(s, count);
    const TemplateRef goblin = EnemyRoster::Find("Goblin");
    // Random places, made in random order: Box2D's tree is built as in a battle, not from a
    // sorted column (which makes it several times better to cast in than a battle's).
    const bool fighting = field == Field::AtTheWall;
    const float left = fighting ? kPlayerFortressX + 3.0f : kFieldLeft;
    const float right = fighting ? kPlayerFortressX + 5.0f : kFieldRight;
    for (int i = 0; i < count; ++i) {
      SceneNode& node =
          s.Clone(*goblin, {Random::Range(left, right), kGroundY + 0.05f, 0.0f}, Quat{});
      units_.emplace_back(node.GetScript<SmartEnemyGrounded>());
    }
    if (!fighting) s.CreateNode("Conveyor").AddScript<Conveyor>(units_);
  }

  /// The battle's ground slab, camera and scenery and both fortresses, from the battlefield
  /// builder (the arena's own long ground is switched off), the fortresses made to last.
  static void AddField(Scene& s) {
    AddUnitArena(s, kGroundWidth);
    SceneNode& ground = *s.FindNode("Ground");
    ground.GetScript<BoxCollider2D>()->SetEnabled(false);
    ground.SetPosition({0.0f, kGroundY, 0.0f});
    AddBattlefieldScenery(s);
    for (HEALTH_CHARACTER side : {HEALTH_CHARACTER::PLAYER, HEALTH_CHARACTER::ENEMY}) {
      FortressData records = FortressDataFor(side);
      for (FortressLevelData& level : records.levels)
        level.maxHealth = kFortressHealth;
      const bool enemy = side == HEALTH_CHARACTER::ENEMY;
      AddFortress(s, side, enemy ? kEnemyFortressX : kPlayerFortressX, records);
    }
  }

  /// Pairs at random places about the field, each a knight 3 m to the left of a goblin, made
  /// in random order.
  void BuildTwoSides(Scene& s, int count) {
    const TemplateRef knight = EnemyRoster::Find("Knight");
    const TemplateRef goblin = EnemyRoster::Find("Goblin");
    const int pairs = count / 2;
    for (int i = 0; i < pairs; ++i) {
      const float x = Random::Range(kFieldLeft + 1.5f, kFieldRight - 1.5f);
      for (const auto& [tmpl, at] : {std::pair{knight, x - 1.5f}, std::pair{goblin, x + 1.5f}}) {
        SceneNode& node = s.Clone(*tmpl, {at, kGroundY + 0.05f, 0.0f}, Quat{});
        units_.emplace_back(node.GetScript<SmartEnemyGrounded>());
      }
    }
  }

  ScopedTestServices services_;
  std::vector<ScriptRef<SmartEnemyGrounded>> units_;  // before the loop: the conveyor reads it
  Loop loop_;
  PhysicsWorld2D* world_ = nullptr;
};

using bench::CastRaw;
using bench::RawClosest;

// Runs the benchmark's frames of `battle` and reports the heap allocations per frame.
void TimeFrames(benchmark::State& state, Battle& battle) {
  bench::TimeStepsCountingAllocations(state, [&battle] { battle.Frame(); });
}

// Reports the physics casts per frame, counted over a few recorded frames.
void CountCasts(benchmark::State& state, Battle& battle) {
  const int recorded = RecordedFrames(static_cast<int>(state.range(0)));
  state.counters["casts"] = static_cast<double>(battle.RecordFrames(recorded).size()) / recorded;
}

// The casts of a few frames, cast again straight on Box2D as they were made (the world as it
// stands after them: the units have moved on by a few centimetres), the floor of a frame.
void TimeRawCasts(benchmark::State& state, Battle& battle) {
  const int frames = RecordedFrames(static_cast<int>(state.range(0)));
  const std::vector<QueryRecord> casts = battle.RecordFrames(frames);
  b2World& world = battle.World().Box2D();
  for (auto _ : state)
    benchmark::DoNotOptimize(CastRaw(world, casts));
  // One iteration casts all the recorded frames; the reporter divides by their number.
  state.counters["casts"] = static_cast<double>(casts.size()) / frames;
  state.counters["frames"] = frames;
}

void BM_BattleFrame(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  TimeFrames(state, battle);
  state.counters["walking"] = battle.Walking();
  CountCasts(state, battle);
}

/// The same frame with the queries answered through Box2D's tree instead of the side-view
/// index (the same answers).
void BM_BattleFrameTree(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  battle.World().UseSideViewIndex(false);
  TimeFrames(state, battle);
}

void BM_BattleFrameRawBox2D(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)));
  TimeRawCasts(state, battle);
}

/// Units at the wall striking the fortress: hits, numbers, sounds and shakes every frame.
void BM_BattleFrameFighting(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), Field::AtTheWall);
  TimeFrames(state, battle);
  state.counters["attacking"] = battle.Attacking();
}

/// Knights and goblins fighting in pairs: both sides' detectors, strikes and hits every frame.
void BM_BattleFrameTwoSides(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), Field::TwoSides);
  TimeFrames(state, battle);
  state.counters["attacking"] = battle.Attacking();
  CountCasts(state, battle);
}

void BM_BattleFrameTwoSidesRawBox2D(benchmark::State& state) {
  Battle battle(static_cast<int>(state.range(0)), Field::TwoSides);
  TimeRawCasts(state, battle);
}

BENCHMARK(BM_BattleFrameFighting)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameTwoSides)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameTwoSidesRawBox2D)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame)->Arg(50)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameTree)
    ->Arg(50)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameRawBox2D)
    ->Arg(50)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

/// One whole level played by the pilot; the counter is simulated battle seconds per second
/// of wall-clock time.
void BM_WholeLevel(benchmark::State& state) {
  UseShippedData();
  const int level = static_cast<int>(state.range(0));
  double simulated = 0.0, wall = 0.0;
  for (auto _ : state) {
    ScopedTestServices services;
    Services::SetData(std::make_unique<Resources>(
        std::getenv("RAMPART_DATA") && *std::getenv("RAMPART_DATA") ? std::getenv("RAMPART_DATA")
                                                                    : "data"));
    ResetAutoplay();
    ResetLevelTableCache();
    SetAutoplayOutput([](std::string_view) {});
    Random::Seed(5);
    GlobalValue::levelPlaying = level;
    testing::PilotScreen pilot;
    Loop loop;
    loop.SetHooks(&pilot);
    SceneDefinition def = PlayingSceneDefinition();
    def.stages.push_back([&pilot](Scene& s) { AddAutoplay(s, &pilot.input); });
    loop.Scenes().Register(def);
    const auto start = std::chrono::steady_clock::now();
    loop.Scenes().LoadSceneNow("Playing");
    loop.RunUntil([] { return AutoplayFinished(); }, 1800.0);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += Time::ElapsedTimePrecise();
    SetAutoplayOutput({});
  }
  state.counters["simPerWall"] = wall > 0.0 ? simulated / wall : 0.0;
  state.counters["simSeconds"] = simulated / static_cast<double>(state.iterations());
}

BENCHMARK(BM_WholeLevel)->Arg(1)->Arg(20)->Arg(36)->Unit(benchmark::kMillisecond)->Iterations(2);

/// Console output plus the frame / floor ratios at the end.
class RatioReporter : public bench::KeptRunsReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf(
        "\nframe / plain Box2D casts of the same frame (target for 500 walking units <= 0.5):\n");
    for (const char* kind : {"BM_BattleFrame", "BM_BattleFrameTwoSides"}) {
      for (const char* units : {"50", "500", "2000", "5000"}) {
        const std::string frame = std::string(kind) + "/" + units;
        const std::string raw = std::string(kind) + "RawBox2D/" + units;
        if (!times_.contains(frame) || !times_.contains(raw)) continue;
        const double floor = times_[raw] / frames_[raw];
        std::printf("  %-22s %5s units: frame %8.3f ms, floor %8.3f ms, ratio %.2f", kind, units,
                    times_[frame], floor, times_[frame] / floor);
        // The frame with the queries through Box2D's tree, where measured.
        const std::string tree = std::string(kind) + "Tree/" + units;
        if (times_.contains(tree)) {
          std::printf("; through the tree %8.3f ms, ratio %.2f", times_[tree],
                      times_[tree] / floor);
        }
        std::printf("\n");
      }
    }
  }

 private:
  void Keep(const std::string& name, const Run& run) override {
    // Milliseconds whatever unit the run was reported in.
    times_[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
    const auto frames = run.counters.find("frames");
    frames_[name] = frames == run.counters.end() ? 1.0 : static_cast<double>(frames->second);
  }
  std::map<std::string, double> times_;
  std::map<std::string, double> frames_;
};

}  // namespace
}  // namespace rampart

int main(int argc, char** argv) {
  rampart::RatioReporter reporter;
  return rampart::bench::RunBenchmarks(argc, argv, reporter);
}
