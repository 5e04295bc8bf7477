// The cost of one whole solve with its result document as the result view gets it: the
// solver library's solution, its HTML, the cleaning and the frame around it, cycling over the
// seeded systems of the side-by-side comparison (bench_systems.h, seed 1).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_systems.h"
#include "i18n/languages.h"
#include "render/result_document.h"
#include "render/solution_html.h"
#include "solver/solve_system.h"
#include "ui/settings/colour_themes.h"

namespace trivelda {
namespace {

constexpr int kSystems = 1000;

std::vector<system_input> seeded_inputs(int equations, solve_method method) {
  bench::bench_system_maker maker(1);
  std::vector<system_input> inputs;
  for (int i = 0; i < kSystems; ++i) {
    const bench::bench_system system = maker.next(equations);
    system_input input;
    input.equations = equations;
    input.method = method;
    for (int row = 0; row < equations; ++row)
      for (int column = 0; column <= equations; ++column)
        input.entries[row][column] = system.entries[row][column];
    input.language = detect_language("en");
    input.format = 2;
    inputs.push_back(input);
  }
  return inputs;
}

void solve_with_document(benchmark::State& state, int equations, solve_method method) {
  const std::vector<system_input> inputs = seeded_inputs(equations, method);
  // The app builds the frame once for its format and orientation, and keeps it.
  const document_frame frame = build_document_frame(2, 0);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string shown = clean_result_text(render_html(solve_system(inputs[next])));
    std::string document;
    document.reserve(frame.header.size() + frame.opening.size() + shown.size() +
                     frame.closing.size());
    document += frame.header;
    document += frame.opening;
    document += shown;
    document += frame.closing;
    benchmark::DoNotOptimize(document.data());
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Cramer2x2WithDocument(benchmark::State& state) {
  solve_with_document(state, 2, solve_method::cramer);
}
BENCHMARK(BM_Cramer2x2WithDocument);

void BM_Cramer3x3WithDocument(benchmark::State& state) {
  solve_with_document(state, 3, solve_method::cramer);
}
BENCHMARK(BM_Cramer3x3WithDocument);

void BM_Substitution2x2WithDocument(benchmark::State& state) {
  solve_with_document(state, 2, solve_method::substitution);
}
BENCHMARK(BM_Substitution2x2WithDocument);

}  // namespace
}  // namespace trivelda
