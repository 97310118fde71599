// Combat units: the cost of one frame of a battlefield of real units (animation, status looks,
// burning damage on every other unit, health bars following), of one hit (number, effects, bar)
// and of cloning a unit from its template. "allocs" is heap allocations per iteration; a frame
// should read 0. Needs the data folder: RAMPART_DATA=data build/<dir>/bench/bench_enemy
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "battle/floating_text_manager.h"
#include "battle/game_manager.h"
#include "battle/spawn_system_helper.h"
#include "content/battlefield_builder.h"
#include "content/enemy_roster.h"
#include "content/unit_templates.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/ui/canvas.h"
#include "support/allocation_counter.h"
#include "units/enemy.h"

using rampart::heap::allocations;

namespace rampart {
namespace {

constexpr const char* kKinds[] = {"Goblin", "Orc", "Archer", "Bomber", "Troll", "Wolf"};

/// The unit of a kind's body record alone (no attack modules), made once per kind: the cost of
/// the combat unit itself.
TemplateRef BodyTemplate(const char* kind) {
  static std::map<std::string, TemplateRef, std::less<>> made;
  TemplateRef& tmpl = made[kind];
  if (!tmpl) tmpl = UnitTemplates::MakeUnitTemplate(UnitTemplates::LoadRecord(kind));
  return tmpl;
}

/// A battle scene holding `count` units in a row, past their first frame.
struct Battlefield {
  explicit Battlefield(int count) {
    loop.Scenes().Register({"Bench", 0, {[this, count](Scene& s) { Build(s, count); }}});
    loop.Scenes().LoadSceneNow("Bench");
    loop.Step(2);
  }

  void Build(Scene& s, int count) {
    s.CreateNode("GameManager").AddScript<GameManager>();
    auto* pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
    pool->objectsToPreload.push_back(FloatingTextTemplate());
    pool->objectsToPreloadTimes.push_back(32);
    EnemyRoster::AddUnitEffectsToPool(*pool, 16);
    s.CreateNode("Canvas").AddScript<Canvas>();
    s.CreateNode("Texts").AddScript<FloatingTextManager>()->FloatingText = FloatingTextTemplate();
    for (int i = 0; i < count; ++i) {
      TemplateRef tmpl = BodyTemplate(kKinds[i % 6]);
      SceneNode& node = s.Clone(*tmpl, {0.1f * static_cast<float>(i), 0.0f, 0.0f}, Quat{});
      units.push_back(node.GetScript<Enemy>());
    }
  }

  ScopedTestServices services;
  Loop loop;
  std::vector<Enemy*> units;
};

void BM_UnitsFrame(benchmark::State& state) {
  Battlefield field(static_cast<int>(state.range(0)));
  for (size_t i = 0; i < field.units.size(); ++i) {
    Enemy* unit = field.units[i];
    unit->health = unit->currentHealth = 1 << 30;
    unit->AnimSetFloat("speed", 1.0f);
    if (i % 2 == 0) unit->Burning(1.0f, nullptr);
  }
  field.loop.Step(2);
  long frames = 0;
  long allocs = 0;
  for (auto _ : state) {
    // Keep every other unit burning: a fire lasts a second.
    if (frames % 50 == 0) {
      state.PauseTiming();
      for (size_t i = 0; i < field.units.size(); i += 2) {
        field.units[i]->BurnOut();
        field.units[i]->Burning(1.0f, nullptr);
      }
      state.ResumeTiming();
    }
    const long start = allocations.load();
    field.loop.Step();
    allocs += allocations.load() - start;
    ++frames;
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UnitsFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_TakeDamage(benchmark::State& state) {
  Battlefield field(1);
  Enemy* unit = field.units[0];
  unit->health = unit->currentHealth = 1 << 30;
  for (auto _ : state) {
    unit->TakeDamage(7.0f, {}, {0.0f, 0.5f}, nullptr);
    // One hit per frame, as in battle (the frame also retires the bar's cancelled timers).
    state.PauseTiming();
    field.loop.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TakeDamage)->Unit(benchmark::kMicrosecond);

void BM_CloneUnit(benchmark::State& state) {
  Battlefield field(0);
  TemplateRef tmpl = BodyTemplate("Orc");
  Scene& scene = *field.loop.Scenes().ActiveScene();
  for (auto _ : state) {
    SceneNode& node = scene.Clone(*tmpl, {}, Quat{});
    state.PauseTiming();
    scene.Destroy(node);
    field.loop.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CloneUnit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rampart
