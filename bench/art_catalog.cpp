// Start-up cost of the generated world art: painting and packing the whole catalogue, and the
// heaviest single kinds on their own.
#include <benchmark/benchmark.h>

#include "content/art/art_catalog.h"
#include "content/art/background_art.h"
#include "content/art/fortress_art.h"
#include "content/art/unit_art.h"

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

}  // namespace
