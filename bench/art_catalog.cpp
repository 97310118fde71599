// Start-up cost of the generated world art: painting and packing the whole catalogue (on one,
// two and every core), loading it from the art cache, and the heaviest single kinds on their
// own; and what a later world's own pictures cost when its first battle paints them.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "content/art/art_catalog.h"
#include "content/art/background_art.h"
#include "content/art/fortress_art.h"
#include "content/art/unit_art.h"
#include "content/art/world_look.h"

namespace {

// Painting without a cache on `range(0)` threads (0: every usable core).
void BM_BuildWholeCatalogue(benchmark::State& state) {
  for (auto _ : state) {
    rampart::TextureRegistry textures;
    rampart::ArtCatalog catalog(textures);
    rampart::ArtBuildOptions options;
    options.workers = static_cast<int>(state.range(0));
    catalog.Build({}, options);
    benchmark::DoNotOptimize(catalog.Names().size());
    state.counters["MB"] = static_cast<double>(catalog.TextureBytes()) / (1024.0 * 1024.0);
  }
}
BENCHMARK(BM_BuildWholeCatalogue)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A start with the cache in place: reading and checking the file and making the (lazy)
// textures. The cache lives in a scratch folder of the benchmark's own, never the user's.
void BM_LoadFromCache(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("rampart_bench_art_cache_" + std::to_string(getpid()));
  rampart::ArtBuildOptions options;
  options.cacheFolder = folder.string();
  {
    rampart::TextureRegistry textures;
    rampart::ArtCatalog(textures).Build({}, options);
  }
  for (auto _ : state) {
    rampart::TextureRegistry textures;
    rampart::ArtCatalog catalog(textures);
    catalog.Build({}, options);
    if (!catalog.LoadedFromCache()) state.SkipWithError("the cache was not used");
    benchmark::DoNotOptimize(catalog.Names().size());
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_LoadFromCache)->Unit(benchmark::kMillisecond);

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
