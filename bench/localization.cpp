// Cost of localized lookups: the shipped table's load, a plain key, a key with a plural bracket,
// and the bracket scan over long texts (with and without brackets).
#include <benchmark/benchmark.h>

#include <string>

#include "frontend/localization_manager.h"
#include "frontend/pelmo_localized_text.h"
#include "frontend/plural_brackets.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart {
namespace {

void BM_LoadShippedTable(benchmark::State& state) {
  Log::SetStderrLevel(LogLevel::Error);
  for (auto _ : state) {
    LocalizationManager manager(true);
    manager.LoadLocalizedText();
    benchmark::DoNotOptimize(manager.localizedMessages.size());
  }
}
BENCHMARK(BM_LoadShippedTable);

// A scene holding a manager with the shipped table, for the lookups below.
struct WithManager {
  WithManager() { scene.CreateNode("Localization").AddScript<LocalizationManager>(true); }
  Scene scene{"Bench", 0};
};

void BM_LookupPlainKey(benchmark::State& state) {
  WithManager table;
  for (auto _ : state)
    benchmark::DoNotOptimize(PelmoLocalizedText::GetLocalizedValue("Level"));
}
BENCHMARK(BM_LookupPlainKey);

void BM_LookupPluralBracket(benchmark::State& state) {
  WithManager table;
  for (auto _ : state) {
    benchmark::DoNotOptimize(PelmoLocalizedText::GetLocalizedValue("{1} [0;1=coin;coins]", "5"));
  }
}
BENCHMARK(BM_LookupPluralBracket);

void BM_ResolveLongTextWithBrackets(benchmark::State& state) {
  Log::SetStderrLevel(LogLevel::Error);
  std::string text;
  while (text.size() < static_cast<size_t>(state.range(0)))
    text += "w [0;1=one,2-4=few;many] ";
  for (auto _ : state)
    benchmark::DoNotOptimize(plural_brackets::ResolveAll(text, {"3"}));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ResolveLongTextWithBrackets)->Arg(100000);

void BM_ScanLongTextWithoutBrackets(benchmark::State& state) {
  const std::string text(static_cast<size_t>(state.range(0)), 'a');
  for (auto _ : state)
    benchmark::DoNotOptimize(plural_brackets::ResolveAll(text, {}));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ScanLongTextWithoutBrackets)->Arg(100000);

}  // namespace
}  // namespace rampart
