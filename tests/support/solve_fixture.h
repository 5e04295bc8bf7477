// A headless app with a result view for tests of the solvers: fill the entry grid with rows
// of texts and sign choices, choose the method, press Solve, read the result and its steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/document_class.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "platform/headless/headless_platform.h"
#include "render/piece_html.h"
#include "render/result_document.h"
#include "render/solution_html.h"
#include "solver/solve_system.h"
#include "support/document_test_access.h"
#include "support/markup_blocks.h"
#include "support/temporary_directory.h"

namespace trivelda::testing {

inline constexpr solve_method kSubstitution = solve_method::substitution;
inline constexpr solve_method kCramer = solve_method::cramer;
inline constexpr solve_method kElimination = solve_method::elimination;
inline constexpr solve_method kGauss = solve_method::gauss;

// One equation as the grid holds it: the texts of its columns (the coefficients, then the
// right-hand side) and the sign choices between neighbouring terms (0 "+", 1 "-").
struct grid_row {
  std::vector<std::string> texts;
  std::vector<int> signs = {};
};

class solve_fixture : public ::testing::Test {
 protected:
  using inside = document_test_access;

  solve_fixture() {
    inside::m_result_view(app) = device.create(platform::node_kind::html_view, "result_view");
  }

  // Puts the rows into the entry grid (as many equations as rows; unused cells empty),
  // chooses the method and presses Solve as after a change of the entries. The same system
  // goes through the solver library alone (`library`), which must write the same result.
  // Returns the shown result's text.
  std::string solve(const std::vector<grid_row>& rows, solve_method method) {
    system_input input;
    input.equations = static_cast<int>(rows.size());
    input.method = method;
    input.language = inside::state(app).settings.language;
    // The lines alone: the sentences above the blocks have tests of their own.
    input.explained = false;
    inside::state(app).settings.explain_steps = false;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      for (std::size_t c = 0; c < rows[r].texts.size(); ++c) input.entries[r][c] = rows[r].texts[c];
      for (std::size_t g = 0; g < rows[r].signs.size(); ++g) input.signs[r][g] = rows[r].signs[g];
    }
    library = solve_system(input);
    inside::state(app).grid.equations = static_cast<int>(rows.size());
    inside::state(app).method = method;
    for (std::size_t r = 0; r < inside::state(app).grid.texts.size(); ++r) {
      for (std::size_t c = 0; c < inside::state(app).grid.texts[r].size(); ++c) {
        const bool given = r < rows.size() && c < rows[r].texts.size();
        inside::state(app).grid.texts[r][c] = given ? rows[r].texts[c] : "";
      }
      for (std::size_t g = 0; g < inside::state(app).grid.signs[r].size(); ++g) {
        const bool given = r < rows.size() && g < rows[r].signs.size();
        inside::state(app).grid.signs[r][g] = given ? rows[r].signs[g] : 0;
      }
    }
    inside::state(app).shown.solved = false;
    inside::solve_command(app);
    EXPECT_EQ(inside::result_html(app, library), inside::shown_result_html(app));
    return inside::shown_result_html(app);
  }

  // The answer block of the last solve, as the result shows it, its lines out of their boxes.
  std::string answer() const { return unboxed_lines(html(library.answer)); }

  // A message as the result writes it, in the language of the run.
  std::string message_markup(message_id id) const {
    return message_html(inside::state(app).settings.language, id);
  }

  // The result of a solve that ends with a message alone: the message on its line.
  std::string message_result(message_id id) const { return SENTENCE(message_markup(id)); }

  // The steps of the shown result: the text after the "Solution:" heading (or after the
  // zero-determinant message) without the check, the closing of its block and the graph; the
  // whole result otherwise.
  std::string steps() const {
    const std::string& result = inside::shown_result_html(app);
    for (const message_id title : {message_id::solution_heading, message_id::zero_determinant}) {
      const std::string heading = message_markup(title) + "</h2><br>";
      const std::size_t at = result.find(heading);
      if (at == std::string::npos) continue;
      std::string rest = result.substr(at + heading.size());
      // The graph of two equations follows the steps' block.
      const std::size_t graph = rest.find("<br><h2 class=\"spoken\">");
      if (graph != std::string::npos) rest.resize(graph);
      if (rest.ends_with(ml_font2e)) rest.resize(rest.size() - ml_font2e.size());
      // The check stands after the steps (solution_check_test.cpp).
      const std::size_t check =
          rest.find("<br><h3>" + SENTENCE(message_markup(message_id::check_heading)));
      if (check != std::string::npos) rest.resize(check);
      return rest;
    }
    return result;
  }
  std::vector<std::string> step_lines() const { return break_lines(steps()); }
  std::vector<std::string> unmarked_step_lines() const { return unmarked(step_lines()); }

  // The document the result view holds.
  const std::string& shown_document() const {
    return device.node(inside::m_result_view(app))->document;
  }

  // Nothing is in the history.
  bool history_empty() const {
    return record_count(inside::state(app).solve_history) == 0 &&
           inside::state(app).solve_history.records.empty() &&
           inside::state(app).solve_history.entries.empty();
  }

  solution library;  // the last system solved by the library alone
  temporary_directory storage;
  platform::headless_platform device{storage.path()};
  document_class app{device};
};

}  // namespace trivelda::testing
