// Start-up cost of the generated world art: painting and packing the whole catalogue, and the
// heaviest single kinds on their own; and what a later world's own pictures cost when its
// first battle paints them.
#include <benchmark/benchmark.h>

#include "content/art/art_catalog.h"
#include "content/art/background_art.h"
#include "content/art/fortress_art.h"
#include "content/art/unit_art.h"
#include "content/art/world_look.h"

namespace {

void BM_BuildWholeCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    rampart::TextureRegistry textures;
    rampart::ArtCatalog catalog(textures);
    catalog.Build();
    benchmark::DoNotOptimize(catalog.Names().size());
    state.counters["MB"] = static_cast<double>(catalog.TextureBytes()) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_BuildWholeCatalogue)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaintOneKind(benchmark::State& state, const char* kind) {
  for (auto _ : state)
    benchmark::DoNotOptimize(rampart::art::PaintUnitKind(kind));
}
BENCHMARK_CAPTURE(BM_PaintOneKind, Goblin, "Goblin")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintOneKind, Troll, "Troll")->Unit(benchmark::kMillisecond);

void BM_PaintFortresses(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(rampart::art::PaintFortresses());
}
BENCHMARK(BM_PaintFortresses)->Unit(benchmark::kMillisecond);

void BM_PaintBackground(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(rampart::art::PaintBackground());
}
BENCHMARK(BM_PaintBackground)->Unit(benchmark::kMillisecond);

// A later world's backdrop, plants and tree, painted when a battle first needs them.
void BM_PaintWorldArt(benchmark::State& state) {
  const rampart::art::WorldLook& look =
      rampart::art::WorldLookFor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(rampart::art::PaintWorldBackground(look));
    benchmark::DoNotOptimize(rampart::art::PaintWorldFoliage(look));
    benchmark::DoNotOptimize(rampart::art::PaintWorldTree(look, "Bench", "Tree"));
  }
}
BENCHMARK(BM_PaintWorldArt)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
