// Speed of the term formatter term_pieces for the terms a solution writes most: an
// integer coefficient, a fraction block, a mixed number and a decimal.
#include <benchmark/benchmark.h>

#include "solution/term_pieces.h"

namespace trivelda {
namespace {

void BM_Integer(benchmark::State& state) {
  const fraction value{-12, 1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(term_pieces(value, {.power = 1, .mixed = true, .variable = "y"}));
  }
}
BENCHMARK(BM_Integer);

void BM_FractionBlock(benchmark::State& state) {
  const fraction value{3, 4};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        term_pieces(value, {.power = 1, .first = true, .mixed = true, .variable = "x"}));
  }
}
BENCHMARK(BM_FractionBlock);

void BM_MixedNumber(benchmark::State& state) {
  const fraction value{-7, 3};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        term_pieces(value, {.first = true, .empty_side = true, .mixed = true}));
  }
}
BENCHMARK(BM_MixedNumber);

void BM_Decimal(benchmark::State& state) {
  const fraction value{25, 11};
  for (auto _ : state) {
    benchmark::DoNotOptimize(term_pieces(value, {.first = true,
                                                 .empty_side = true,
                                                 .paren = parenthesis::around_negative,
                                                 .mixed = true,
                                                 .as_decimal = true}));
  }
}
BENCHMARK(BM_Decimal);

}  // namespace
}  // namespace trivelda
