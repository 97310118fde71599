// Battle-core costs: handing out a pooled clone (two map look-ups and a list access, no
// allocation), reading the game's level table, and building the battle scene from it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/spawn_system_helper.h"
#include "content/level_table_loader.h"
#include "content/playing_scene.h"
#include "platform/core/loop.h"
#include "platform/core/scene.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

std::string DataDir() {
  const char* dir = std::getenv("RAMPART_DATA");
  return dir && *dir ? dir : "data";
}

// A pool of 16 templates with 8 clones each; every iteration hands out one clone.
void BM_PoolGetNextObject(benchmark::State& state) {
  ScopedTestServices services;
  Loop loop;
  std::vector<TemplateRef> templates;
  for (int i = 0; i < 16; ++i)
    templates.push_back(MakeTemplate("Fx", [](SceneNode&) {}));
  loop.Scenes().Register({"Bench", 0, {[&](Scene& s) {
                            auto* pool = s.CreateNode("Pool").AddScript<SpawnSystemHelper>();
                            pool->objectsToPreload = templates;
                            pool->objectsToPreloadTimes.assign(templates.size(), 8);
                          }}});
  loop.Scenes().LoadSceneNow("Bench");
  loop.Step();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SpawnSystemHelper::GetNextObject(*templates[i], false));
    i = (i + 1) % templates.size();
  }
}
BENCHMARK(BM_PoolGetNextObject);

void BM_ParseLevelTable(benchmark::State& state) {
  const auto text = Resources(DataDir()).LoadText(kLevelTablePath);
  if (!text) {
    state.SkipWithError("level table not found; set RAMPART_DATA");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(ParseLevelTable(*text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text->size()));
}
BENCHMARK(BM_ParseLevelTable);

// A full load of the battle scene, sounds already rendered and the table already read.
void BM_LoadPlayingScene(benchmark::State& state) {
  ScopedTestServices services;
  Services::SetData(std::make_unique<Resources>(DataDir()));
  Loop loop;
  loop.Scenes().Register(PlayingSceneDefinition());
  loop.Scenes().LoadSceneNow("Playing");
  for (auto _ : state)
    loop.Scenes().LoadSceneNow("Playing");
}
BENCHMARK(BM_LoadPlayingScene);

}  // namespace
}  // namespace rampart
