// Speed of reading typical grid entries into fractions and of writing fractions as decimal text.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <string_view>

#include "core/decimal_text.h"
#include "core/entry_parsing.h"

namespace {

constexpr std::string_view kEntries[] = {"2.8", "-2_3/5", "1/5", "999999999999999", "12"};

void BM_Prepare3TypicalEntries(benchmark::State& state) {
  for (auto _ : state) {
    for (std::string_view entry : kEntries) {
      benchmark::DoNotOptimize(trivelda::parse_entry(entry, true));
    }
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(kEntries));
}
BENCHMARK(BM_Prepare3TypicalEntries);

void BM_Prepare3SingleEntry(benchmark::State& state) {
  const std::string_view entry = kEntries[state.range(0)];
  state.SetLabel(std::string(entry));
  for (auto _ : state) benchmark::DoNotOptimize(trivelda::parse_entry(entry, false));
}
BENCHMARK(BM_Prepare3SingleEntry)->DenseRange(0, std::size(kEntries) - 1);

// An unreduced whole, a repeating decimal, a mixed value, a value needing nine places and one
// written with an exponent.
const trivelda::fraction kFractions[] = {
    {6, 3}, {2, 3}, {25, 11}, {3000000001, 1000000000}, {1, 2000000}};

void BM_ConvertFraction(benchmark::State& state) {
  for (auto _ : state) {
    for (const trivelda::fraction& value : kFractions) {
      benchmark::DoNotOptimize(trivelda::convert_fraction(value));
    }
  }
  state.SetItemsProcessed(state.iterations() * std::ssize(kFractions));
}
BENCHMARK(BM_ConvertFraction);

}  // namespace
