// The Solve command's shared steps (reading, the reduced system, the common denominator and
// factor, the normalised system), its messages, and the composition and recording of results.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "render/result_format.h"
#include "render/solution_html.h"
#include "solution/solve_messages.h"
#include "solution/term_pieces.h"
#include "support/markup_blocks.h"
#include "support/range_edges.h"
#include "support/solve_fixture.h"

namespace trivelda {
namespace {

using testing::FR;
using testing::ROW;
using testing::SENTENCE;
using testing::WH;

using testing::grid_row;
using testing::kCramer;

class SolveCommand : public testing::solve_fixture {};

TEST_F(SolveCommand, NormalisationBlocks) {
  struct normalisation_case {
    const char* name;
    std::vector<grid_row> rows;
    std::vector<std::string> steps;  // the leading lines of the steps text
  };
  const std::vector<normalisation_case> cases = {
      {"empty coefficients are 1, an empty right-hand side 0; nothing to normalise",
       {{{"", "-", ""}}, {{"1", "", "1"}, {1}}},
       {"x - y = 0", "x - y = 1", "", "∆<sub></sub> = 1 · (- 1) - (- 1) · 1"}},
      {"a missing x term, then a common factor",
       {{{"0", "4", "6"}}, {{"1", "1", "2"}}},
       {"4y = 6", "x + y = 2", "", "4y = 6   | / 2", "x + y = 2", "", "2y = 3", "x + y = 2", ""}},
      {"three variables: leading z, and no coefficient at all",
       {{{"0", "0", "3", "6"}}, {{"0", "0", "0", "5"}}, {{"1", "1", "1", "1"}, {1, 1}}},
       {"3z = 6", "0 = 5", "x - y - z = 1", "", "3z = 6   | / 3", "0 = 5   | / 5", "x - y - z = 1",
        "", "z = 2", "0 = 1", "x - y - z = 1", ""}},
      {"a typed fraction not in lowest terms is shown reduced",
       {{{"2/4", "3", "1"}}, {{"1", "1", "1"}}},
       {FR("2", "4") + " x + 3y = 1", "x + y = 1", "", FR("1", "2") + " x + 3y = 1", "x + y = 1",
        "", FR("1", "2") + " x + 3y = 1   | · 2", "x + y = 1", "", "x + 6y = 2", "x + y = 1", ""}},
      {"a decimal is never shown reduced",
       {{{"0.5", "3", "1"}}, {{"1", "1", "1"}}},
       {"0.5x + 3y = 1", "x + y = 1", "", "0.5x + 3y = 1   | · 2", "x + y = 1", "", "x + 6y = 2",
        "x + y = 1", ""}},
      {"a negative mixed number and a sign choice",
       {{{"-1_1/2", "2.5", "1"}, {1}}, {{"1", "1", "1"}}},
       {"- " + WH("1") + FR("1", "2") + " x - 2.5y = 1", "x + y = 1", "",
        "- " + WH("1") + FR("1", "2") + " x - 2.5y = 1   | · 2", "x + y = 1", "", "- 3x - 5y = 2",
        "x + y = 1", ""}},
  };
  for (const normalisation_case& c : cases) {
    SCOPED_TRACE(c.name);
    solve(c.rows, kCramer);
    const std::vector<std::string> lines = step_lines();
    ASSERT_GE(lines.size(), c.steps.size()) << inside::shown_result_html(app);
    for (std::size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(lines[i], c.steps[i]) << "line " << i;
  }
}

TEST_F(SolveCommand, BadEntriesEndTheSolveWithAMessage) {
  const std::string incorrect(message_markup(message_id::incorrect_coefficients));
  EXPECT_EQ(incorrect, "<font color='#E51B16'>Incorrect coefficients!</font>");
  // An unreadable entry is named under the message and selected.
  const auto incorrect_at = [&](std::string_view entry) {
    return SENTENCE(incorrect) + "<br>" + ROW(entry);
  };
  struct error_case {
    const char* name;
    std::vector<grid_row> rows;
    std::string message;
    std::optional<field_place> selected;  // none: the selection stays
  };
  const std::vector<error_case> cases = {
      {"entry above the range",
       {{{testing::beyond_whole_text(), "1", "1"}}, {{"1", "1", "1"}}},
       SENTENCE(message_markup(message_id::value_out_of_range)),
       std::nullopt},
      {"lone point",
       {{{"1", ".", "1"}}, {{"1", "1", "1"}}},
       incorrect_at("y coefficient, equation 1"),
       field_place{0, 1}},
      {"lone minus as a right-hand side",
       {{{"1", "1", "1"}}, {{"1", "1", "-"}}},
       incorrect_at("Right-hand side, equation 2"),
       field_place{1, 2}},
      {"whole part without a fraction",
       {{{"2_3", "1", "1"}}, {{"1", "1", "1"}}},
       incorrect_at("x coefficient, equation 1"),
       field_place{0, 0}},
      {"zero denominator",
       {{{"1", "1", "1"}}, {{"1/0", "1", "1"}}},
       incorrect_at("x coefficient, equation 2"),
       field_place{1, 0}},
      {"first failing cell decides: malformed before out of range",
       {{{"1", "1/0", "1"}}, {{".", "1", "1"}}},
       incorrect_at("y coefficient, equation 1"),
       field_place{0, 1}},
      {"first failing cell decides: out of range before malformed",
       {{{"1", "1", testing::beyond_whole_text()}}, {{"1/0", "1", "1"}}},
       SENTENCE(message_markup(message_id::value_out_of_range)),
       std::nullopt},
      {"a third row is read too",
       {{{"1", "1", "1", "1"}}, {{"1", "1", "1", "1"}}, {{"1", "1", "1", "2_"}}},
       incorrect_at("Right-hand side, equation 3"),
       field_place{2, 3}},
      // 2^2048 (2^2048 + 1) exceeds the range: an overflow, not an incorrect entry.
      {"no common denominator within the range",
       {{{"1/" + testing::power_of_two_text(2048), "1/" + testing::power_of_two_text(2048, 1),
          "1"}},
        {{"1", "1", "1"}}},
       SENTENCE(kValueOutOfRange),
       std::nullopt},
      // The common denominator 2 is fine, (2^4096 - 1) * 2 is not.
      {"an entry leaves the range when multiplied by its common denominator",
       {{{testing::largest_whole_text(), "1/2", "1"}}, {{"1", "1", "1"}}},
       SENTENCE(kValueOutOfRange),
       std::nullopt},
  };
  for (const error_case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> before(inside::state(app).grid.texts[0].begin(),
                                          inside::state(app).grid.texts[0].end());
    const field_place selected_before = inside::state(app).grid.selected;
    solve(c.rows, kCramer);
    EXPECT_EQ(inside::shown_result_html(app), c.message);
    EXPECT_EQ(inside::state(app).grid.selected, c.selected.value_or(selected_before));
    EXPECT_NE(shown_document().find(c.message), std::string::npos);
    EXPECT_TRUE(inside::state(app).shown.solved);  // a second press shows the message again
    EXPECT_TRUE(history_empty());
    EXPECT_FALSE(inside::state(app).screen.keypad_shown);
  }
}

TEST_F(SolveCommand, CompositionAndHistoryEntryLayout) {
  inside::state(app).grid.equations = 2;
  inside::state(app).grid.texts[0] = {"1", "1", "2", "9"};
  inside::state(app).grid.texts[1] = {"1", "", "0", "9"};
  inside::state(app).grid.signs[1] = {1, 1};
  inside::state(app).grid.selected.row = 1;
  inside::state(app).grid.selected.column = 2;
  inside::state(app).settings.format = 0;
  solution& solved = inside::state(app).last_solution;
  solved.shape = document_shape::answer_then_steps;
  solved.title = message_id::solution_heading;
  solved.delimiter = true;
  for (auto [part, text] :
       {std::pair{&solved.entered, "E"}, {&solved.answer, "S"}, {&solved.steps, "steps"}}) {
    part->append_text(text);
    part->end_line();
  }
  show_result(inside::state(app).shown, solution_shown{render_html(solved)});
  inside::compose_and_record(app, render_history_entry_html(solved, kHistorySeparator));

  const std::string grey(ml_font2);
  const std::string answer(ml_font1);
  // Each part under a heading: the system's and the answer's are only read, the title is shown.
  const auto spoken = [&](message_id id) {
    return "<h2 class=\"spoken\">" + std::string(message_markup(id)) + "</h2>";
  };
  EXPECT_EQ(inside::shown_result_html(app),
            grey + spoken(message_id::system_heading) + ROW("E") + "<br></div>" + answer +
                spoken(message_id::answer_heading) + ROW("S") + "<br></div><br>" + grey + "<h2>" +
                std::string(message_markup(message_id::solution_heading)) + "</h2><br>" +
                ROW("steps") + "<br></div>");
  EXPECT_EQ(inside::mg_history(app), grey + ROW("E") + "<br></div>" + answer + ROW("S") +
                                         "<br></div>" + std::string(kHistorySeparator));
  EXPECT_EQ(std::string(kHistorySeparator), "<br>" + std::string(26, '-'));

  ASSERT_EQ(inside::state(app).solve_history.records.size(), 1u);
  const history& record = inside::state(app).solve_history.records[0];
  EXPECT_EQ(record.mg_sys_num, 2);
  EXPECT_EQ(record.mg_format, 0);
  EXPECT_EQ(record.mg_selected, "0");
  // Only the shown block: two rows of three texts and one sign each.
  const std::vector<std::vector<std::string>> fields = {{"1", "1", "2"}, {"1", "", "0"}};
  const std::vector<std::vector<int>> operators = {{0}, {1}};
  EXPECT_EQ(record.ma_fields, fields);
  EXPECT_EQ(record.ma_operators, operators);
  EXPECT_EQ(record_count(inside::state(app).solve_history), 1);
  EXPECT_EQ(inside::state(app).solve_history.position, 1);
  EXPECT_NE(shown_document().find("steps"), std::string::npos);
}

TEST_F(SolveCommand, CramerEntriesEndWithoutTheDelimiter) {
  solve({{{"1", "1", "3"}}, {{"1", "1", "1"}, {1}}}, kCramer);
  solve({{{"1", "1", "5"}}, {{"1", "1", "1"}, {1}}}, kCramer);
  EXPECT_EQ(inside::mg_history(app).find(std::string(kHistorySeparator)), std::string::npos);
  const std::string newest = std::string(ml_font2) + ROW("x + y = 5") + "<br>" + ROW("x - y = 1") +
                             "<br></div>" + std::string(ml_font1) + ROW("x = 3") + "<br>" +
                             ROW("y = 2") + "<br></div>";
  // Each entry: the system, the answer, the check and the graph.
  EXPECT_TRUE(inside::mg_history(app).starts_with(
      newest + "<br>" + std::string(ml_font2) +
      SENTENCE(message_markup(message_id::check_heading)) + "<br>"));
  EXPECT_NE(inside::mg_history(app).find("</svg><br><br>" + std::string(ml_font2) +
                                         ROW("x + y = 3") + "<br>"),
            std::string::npos);
  EXPECT_NE(inside::mg_history(app).find(ROW("x = 2") + "<br>" + ROW("y = 1") + "<br></div>"),
            std::string::npos);
  EXPECT_TRUE(inside::mg_history(app).ends_with("</svg>"));
}

TEST_F(SolveCommand, SolvingAgainWithoutAChangeShowsTheKeptResult) {
  const std::vector<grid_row> rows = {{{"2", "3", "8"}}, {{"1", "1", "-1"}, {1}}};
  inside::state(app).solve_history.undo.mg_format = 1;  // a held snapshot
  solve(rows, kCramer);
  EXPECT_EQ(inside::state(app).solve_history.undo.mg_format, -1);  // a solve drops it
  const std::string result = inside::shown_result_html(app);
  const std::string document = shown_document();

  inside::state(app).solve_history.undo.mg_format = 1;
  inside::button_show(app);
  inside::solve_command(app);
  EXPECT_EQ(record_count(inside::state(app).solve_history), 1);
  EXPECT_EQ(inside::shown_result_html(app), result);
  EXPECT_EQ(shown_document(), document);
  EXPECT_FALSE(inside::state(app).screen.keypad_shown);
  EXPECT_EQ(inside::state(app).solve_history.undo.mg_format,
            1);  // a repeated press keeps the snapshot

  // Another sign choice is another system.
  solve({{{"2", "3", "8"}}, {{"1", "1", "-1"}}}, kCramer);
  EXPECT_EQ(record_count(inside::state(app).solve_history), 2);
  EXPECT_NE(inside::shown_result_html(app), result);
}

TEST_F(SolveCommand, HistoryKeepsTheNewest25) {
  // Solve k: x + y = k, x - y = 0, so every entry is told apart by its first line.
  const auto solve_number = [&](int k) {
    solve({{{"1", "1", std::to_string(k)}}, {{"1", "1", "0"}, {1}}}, kCramer);
    return std::string(ml_font2) + ROW("x + y = " + std::to_string(k)) + "<br>";
  };
  EXPECT_EQ(inside::state(app).solve_history.position, -1);
  std::vector<std::string> openings;
  for (int k = 1; k <= 26; ++k) {
    openings.push_back(solve_number(k));
    EXPECT_EQ(inside::state(app).solve_history.position, std::min(k, 25));
  }
  EXPECT_EQ(record_count(inside::state(app).solve_history), 25);
  ASSERT_EQ(inside::state(app).solve_history.records.size(), 25u);
  EXPECT_EQ(inside::state(app).solve_history.records.front().ma_fields[0][2], "2");
  EXPECT_EQ(inside::state(app).solve_history.records.back().ma_fields[0][2], "26");
  EXPECT_TRUE(inside::mg_history(app).starts_with(openings[25]));
  EXPECT_EQ(inside::mg_history(app).find(openings[0]), std::string::npos);
  // The text ends with the whole entry of the second solve.
  const std::size_t last = inside::mg_history(app).rfind("<br><br>");
  ASSERT_NE(last, std::string::npos);
  EXPECT_TRUE(inside::mg_history(app).substr(last + 8).starts_with(openings[1]));
  // 2/2, the answer of solve 2, then its check and its graph.
  EXPECT_NE(inside::mg_history(app).find(ROW("y = 1") + "<br></div>", last), std::string::npos);
  EXPECT_TRUE(inside::mg_history(app).ends_with("</svg>"));
}

}  // namespace
}  // namespace trivelda
