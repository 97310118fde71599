// Cost of one settings write and one read: the SQLite file (a committed, synced transaction per
// write) against the memory store; and of a battle's outcome saved as one batch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/log.h"
#include "platform/store/memory_settings_store.h"
#include "platform/store/sqlite_settings_store.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;

// A fresh store file in a scratch folder, removed afterwards.
class ScratchFile {
 public:
  ScratchFile() {
    dir_ = fs::temp_directory_path() / ("rampart_bench_store_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~ScratchFile() { fs::remove_all(dir_); }
  std::string Path() const { return (dir_ / "settings.db").string(); }

 private:
  fs::path dir_;
};

void BM_SqliteSetInt(benchmark::State& state) {
  ScratchFile file;
  SqliteSettingsStore store(file.Path());
  int value = 0;
  for (auto _ : state)
    store.SetInt("Coins", ++value);
  if (!store.IsPersistent()) state.SkipWithError("store fell back to memory");
}
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond);

void BM_SqliteGetInt(benchmark::State& state) {
  ScratchFile file;
  SqliteSettingsStore store(file.Path());
  for (int i = 1; i <= 50; ++i)
    store.SetInt("LevelStars" + std::to_string(i), i % 4);
  for (auto _ : state)
    benchmark::DoNotOptimize(store.GetInt("LevelStars25"));
}
BENCHMARK(BM_SqliteGetInt)->Unit(benchmark::kMicrosecond);

// A battle's outcome (coins, stars, level reached) as one batch: one commit, then the
// checkpoint that folds the journal into the main file.
void BM_SqliteOutcomeBatch(benchmark::State& state) {
  ScratchFile file;
  SqliteSettingsStore store(file.Path());
  int value = 0;
  for (auto _ : state) {
    SettingsStore::Batch outcome(store);
    store.SetInt("Coins", ++value);
    store.SetInt("LevelStars7", value % 4);
    store.SetInt("LevelReached", value);
  }
  if (!store.IsPersistent()) state.SkipWithError("store fell back to memory");
}
BENCHMARK(BM_SqliteOutcomeBatch)->Unit(benchmark::kMicrosecond);

void BM_MemorySetInt(benchmark::State& state) {
  MemorySettingsStore store;
  int value = 0;
  for (auto _ : state)
    store.SetInt("Coins", ++value);
}
BENCHMARK(BM_MemorySetInt);

void BM_MemoryGetInt(benchmark::State& state) {
  MemorySettingsStore store;
  for (int i = 1; i <= 50; ++i)
    store.SetInt("LevelStars" + std::to_string(i), i % 4);
  for (auto _ : state)
    benchmark::DoNotOptimize(store.GetInt("LevelStars25"));
}
BENCHMARK(BM_MemoryGetInt);

}  // namespace
}  // namespace rampart
