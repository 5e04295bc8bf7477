// Speed of the term formatter display_value1 for the terms a solution writes most: an
// integer coefficient, a fraction block, a mixed number and a decimal.
#include <benchmark/benchmark.h>

#include "render/result_format.h"

namespace trivelda {
namespace {

void BM_Integer(benchmark::State& state) {
  const fraction value{-12, 1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(display_value1(value, 1, false, false, 0, true, "y", false));
  }
}
BENCHMARK(BM_Integer);

void BM_FractionBlock(benchmark::State& state) {
  const fraction value{3, 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(display_value1(value, 1, true, false, 0, true, "x", false));
  }
}
BENCHMARK(BM_FractionBlock);

void BM_MixedNumber(benchmark::State& state) {
  const fraction value{-7, 3};
  for (auto _ : state) {
    benchmark::DoNotOptimize(display_value1(value, 0, true, true, 0, true, "", false));
  }
}
BENCHMARK(BM_MixedNumber);

void BM_Decimal(benchmark::State& state) {
  const fraction value{25, 11};
  for (auto _ : state) {
    benchmark::DoNotOptimize(display_value1(value, 0, true, true, 2, true, "", true));
  }
}
BENCHMARK(BM_Decimal);

}  // namespace
}  // namespace trivelda
