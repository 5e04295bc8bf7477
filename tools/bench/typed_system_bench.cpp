// The cost of a system typed as equations, solved with its whole result document, beside the
// same system entered as the coefficients of its standard form: reading, the steps to
// standard form and their lines are what the typed path adds to the grid's solve.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "i18n/languages.h"
#include "render/result_document.h"
#include "render/solution_html.h"
#include "solver/solve_system.h"

namespace trivelda {
namespace {

struct worksheet_system {
  std::array<std::string, 2> typed;
  std::array<std::array<std::string, 3>, 2> standard;  // the same system in the grid
};

// Systems as a worksheet has them, with the standard form of each.
const std::vector<worksheet_system>& worksheet() {
  static const std::vector<worksheet_system> systems = {
      {{"3(x − 2) + y/2 = 7", "y = 2x − 1"}, {{{"6", "1", "26"}, {"-2", "1", "-1"}}}},
      {{"x/2 + y/3 = 1", "2(x − y) = x + 4"}, {{{"3", "2", "6"}, {"1", "-2", "4"}}}},
      {{"y = 5 − x", "0.5x − y = 1"}, {{{"1", "1", "5"}, {"0.5", "-1", "1"}}}},
      {{"−(x − 2y) = 3", "4x = 3y + 1"}, {{{"-1", "2", "3"}, {"4", "-3", "1"}}}},
  };
  return systems;
}

std::vector<system_input> inputs(entry_mode mode) {
  std::vector<system_input> made;
  for (const worksheet_system& system : worksheet()) {
    system_input input;
    input.mode = mode;
    input.language = kEnglish;
    for (int row = 0; row < 2; ++row) {
      input.typed[row] = system.typed[row];
      for (int column = 0; column < 3; ++column)
        input.entries[row][column] = system.standard[row][column];
    }
    made.push_back(input);
  }
  return made;
}

void solve_with_document(benchmark::State& state, entry_mode mode) {
  const std::vector<system_input> systems = inputs(mode);
  const document_frame frame = build_document_frame(2, 0);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string shown = clean_result_text(render_html(solve_system(systems[next])));
    std::string document = frame.header;
    document += frame.opening;
    document += shown;
    document += frame.closing;
    benchmark::DoNotOptimize(document.data());
    next = next + 1 == systems.size() ? 0 : next + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_TypedEquations2x2WithDocument(benchmark::State& state) {
  solve_with_document(state, entry_mode::equations);
}
BENCHMARK(BM_TypedEquations2x2WithDocument);

void BM_SameSystemAsCoefficientsWithDocument(benchmark::State& state) {
  solve_with_document(state, entry_mode::coefficients);
}
BENCHMARK(BM_SameSystemAsCoefficientsWithDocument);

}  // namespace
}  // namespace trivelda
