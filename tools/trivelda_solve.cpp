// trivelda-solve: solves systems given on the command line (or one per line on standard input
// with --batch) with the solver library and prints each result document as the result view
// shows it, the plain text that the mail export would send, or a JSON object with both.
//
//   trivelda-solve [--method substitution|cramer|elimination|gauss] [--lang CODE]
//                  [--format html|text|json] [--no-reasons]
//                  [--] ROW ROW [ROW]
//   trivelda-solve --batch [options] < systems.txt
//
// A row holds the entries of one equation separated by commas (coefficients, then the
// right-hand side); an empty entry stays empty, as in the grid. A row that holds "=" is an
// equation as typed in the equation mode ("3(x - 2) + y/2 = 7"), and then every row is one;
// an equation that cannot be read is refused with one line on standard error that names the
// equation and the place. Every entry must be one the
// keypad can type (core/keypad_entry.h); another is refused with a line on standard error
// that names its row and entry. Every step block is written under the sentence that says why
// it was written, as the app writes it; --no-reasons leaves the sentences out. "--" ends the
// options. --lang takes a device language such as
// "de" or "pt-BR", read as the app reads the device's; the html and text results write its
// decimal sign ("1,5" in German), the json one always the point. Substitution, Cramer's rule and
// elimination solve two equations, Cramer's rule and Gaussian elimination three; a method
// that does not fit the count gives way to the default (substitution for two, Cramer's rule
// for three).
//
// With --batch every line of standard input is one system, its rows separated by blanks or
// tabs, or, in a line that holds "=", its equations separated by ";" (a line may end in CR LF,
// the input may open with a byte-order mark); an html or text result
// is followed by a line holding only a form feed, a json one is one line (JSON Lines). An unusable
// line is reported with its number on standard error and skipped.
//
// Exit status: 0 every system was solved, 1 some solve ended with a message (printed all the
// same: a zero determinant, an incorrect entry, a value out of range), 2 unusable arguments or
// (in a batch) an unusable line or equation, which outweighs 1.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/keypad_entry.h"
#include "core/split_text.h"
#include "i18n/languages.h"
#include "i18n/message_id.h"
#include "i18n/message_table.h"
#include "render/mail_export.h"
#include "render/result_document.h"
#include "render/result_format.h"
#include "render/solution_graph.h"
#include "render/solution_html.h"
#include "render/solution_json.h"
#include "render/solution_text.h"
#include "solver/methods.h"
#include "solver/solve_system.h"
#include "ui/settings/colour_themes.h"

namespace {

using trivelda::solution;
using trivelda::system_input;

// The usage line, the methods named as the table of methods names them.
std::string usage() {
  std::string methods;
  for (const trivelda::method_record& record : trivelda::all_methods()) {
    if (!methods.empty()) methods += '|';
    methods += record.name;
  }
  return "usage: trivelda-solve [--method " + methods +
         "] [--lang CODE] [--format html|text|json] [--no-reasons] [--batch] [--] ROW ROW [ROW]   "
         "(ROW: "
         "entries separated by commas, e.g. 2,3,7, or an equation, e.g. \"y = 2x - 1\")";
}

// A system of one equation is no system to solve.
constexpr int kFewestEquations = 2;

enum class output_format { html, text, json };

struct options {
  trivelda::solve_method method = trivelda::solve_method::substitution;
  std::string language = "en";
  output_format format = output_format::html;
  bool batch = false;
  bool reasons = true;  // the sentence above each step block
  std::vector<std::string> rows;
};

std::optional<options> read_options(int argc, char** argv) {
  options chosen;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    const bool has_value = i + 1 < argc;
    if (options_ended || !word.starts_with("--")) {
      chosen.rows.emplace_back(word);  // every word after "--", and every one not an option
    } else if (word == "--") {
      options_ended = true;
    } else if (word == "--batch") {
      chosen.batch = true;
    } else if (word == "--no-reasons") {
      chosen.reasons = false;
    } else if (word == "--method" && has_value) {
      const std::optional<trivelda::solve_method> method = trivelda::method_named(argv[++i]);
      if (!method) return std::nullopt;
      chosen.method = *method;
    } else if (word == "--lang" && has_value) {
      chosen.language = argv[++i];
    } else if (word == "--format" && has_value) {
      const std::string_view format = argv[++i];
      if (format == "html") {
        chosen.format = output_format::html;
      } else if (format == "text") {
        chosen.format = output_format::text;
      } else if (format == "json") {
        chosen.format = output_format::json;
      } else {
        return std::nullopt;
      }
    } else {
      return std::nullopt;  // an unknown option, or one without its value
    }
  }
  if (chosen.batch != chosen.rows.empty()) return std::nullopt;
  return chosen;
}

// The system the rows give, or the reason they give none (`problem`): not two or three rows,
// a row without one entry per unknown and one right-hand side, or an entry the keypad cannot
// type, each named with its row and entry.
struct read_system {
  std::optional<system_input> input;
  std::string problem;
};

// "1 row", "4 rows": a count with its noun in the singular or the plural given.
std::string count_of(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

bool holds_equals_sign(std::string_view row) {
  return row.find('=') != std::string_view::npos;
}

read_system read_rows(const std::vector<std::string>& rows, const options& chosen) {
  read_system read;
  const int count = static_cast<int>(rows.size());
  if (count < kFewestEquations || count > trivelda::kMaxEquations) {
    read.problem = count_of(rows.size(), "row", "rows") + " given; a system needs from " +
                   std::to_string(kFewestEquations) + " to " +
                   std::to_string(trivelda::kMaxEquations) + " rows, one per equation";
    return read;
  }
  system_input input;
  input.equations = count;
  input.method = chosen.method;
  input.language = trivelda::detect_language(chosen.language);
  input.format = trivelda::kShownResultFormat;
  input.explained = chosen.reasons;
  if (std::any_of(rows.begin(), rows.end(), holds_equals_sign)) {
    input.mode = trivelda::entry_mode::equations;
    std::copy(rows.begin(), rows.end(), input.typed.begin());
    read.input = input;
    return read;
  }
  for (int row = 0; row < count; ++row) {
    const std::vector<std::string_view> entries =
        trivelda::split_text(rows[static_cast<std::size_t>(row)], ',');
    if (static_cast<int>(entries.size()) != count + 1) {
      read.problem = "row " + std::to_string(row + 1) + " has " +
                     count_of(entries.size(), "entry", "entries") + ", but a system of " +
                     std::to_string(count) + " equations needs " + std::to_string(count + 1) +
                     " in each row (" + std::to_string(count) +
                     " coefficients and the right-hand side)";
      return read;
    }
    for (int column = 0; column <= count; ++column) {
      const std::string entry(entries[static_cast<std::size_t>(column)]);
      if (!trivelda::keypad_can_type(entry)) {
        read.problem = "row " + std::to_string(row + 1) + ", entry " + std::to_string(column + 1) +
                       ": \"" + entry + "\" is not a number the keypad can type";
        return read;
      }
      input.entries[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = entry;
    }
  }
  read.input = input;
  return read;
}

// The rows of one batch line: the words between blanks and tabs, after a byte-order mark that
// an editor may have put at the start of the file (or of each file joined into the input).
// A line that holds "=" is equations separated by ";", each without the blanks around it.
std::vector<std::string> batch_rows(std::string_view line) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> rows;
  if (holds_equals_sign(line)) {
    for (std::string_view equation : trivelda::split_text(line, ';')) {
      const std::size_t first = equation.find_first_not_of(" \t");
      if (first == std::string_view::npos) continue;
      const std::size_t last = equation.find_last_not_of(" \t");
      rows.emplace_back(equation.substr(first, last - first + 1));
    }
    return rows;
  }
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    if (end > start) rows.emplace_back(line.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

// The frame of the result document as the result view shows it in portrait: built once, as
// the view builds it once for its format and orientation.
const trivelda::document_frame& default_frame() {
  static const trivelda::document_frame frame =
      trivelda::build_document_frame(trivelda::kShownResultFormat, 0);
  return frame;
}

std::string mail_text(const solution& solved) {
  return trivelda::mail_body(trivelda::render_text(solved, true),
                             trivelda::mail_closing_lines(solved.language));
}

enum class solve_end { solved, message, unreadable_equation };

// Solves one system and prints its result with the '\n' after it; an equation that cannot be
// read prints nothing and is left to the caller, with the message in `problem`.
solve_end solve_and_print(const system_input& input, output_format format, std::string& problem) {
  solution solved = trivelda::solve_system(input);
  if (solved.unreadable_equation) {
    problem = solved.message;
    return solve_end::unreadable_equation;
  }
  // The text and markup follow the language, its decimal sign too; a program reading the
  // JSON form gets the point whatever the language.
  if (format == output_format::json) solved.decimal_sign = '.';
  const std::string colour =
      trivelda::css_colour(trivelda::theme_colour(trivelda::kDefaultTheme, "btnovercolor"));
  const auto html = [&solved, &colour] {
    return trivelda::clean_result_text(trivelda::render_html(solved, {.graph_colour = colour}));
  };
  switch (format) {
    case output_format::html:
      std::cout << default_frame().header << default_frame().opening << html()
                << default_frame().closing;
      break;
    case output_format::text:
      std::cout << mail_text(solved);
      break;
    case output_format::json:
      std::cout << trivelda::render_json(
          solved, mail_text(solved), html(),
          trivelda::render_graph_svg(
              solved, colour,
              {trivelda::message(input.language, trivelda::message_id::parallel_lines_note),
               trivelda::message(input.language, trivelda::message_id::coincident_lines_note)}));
      break;
  }
  std::cout << '\n';
  return solved.outcome == trivelda::solve_outcome::solved ? solve_end::solved : solve_end::message;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);  // only the streams write; a batch writes megabytes
  const std::optional<options> chosen = read_options(argc, argv);
  if (!chosen) {
    std::cerr << usage() << '\n';
    return 2;
  }

  if (!chosen->batch) {
    const read_system read = read_rows(chosen->rows, *chosen);
    if (!read.input) {
      std::cerr << "trivelda-solve: " << read.problem << '\n';
      return 2;
    }
    std::string problem;
    switch (solve_and_print(*read.input, chosen->format, problem)) {
      case solve_end::solved:
        return 0;
      case solve_end::message:
        return 1;
      case solve_end::unreadable_equation:
        std::cerr << "trivelda-solve: " << problem << '\n';
        return 2;
    }
  }

  bool all_solved = true;
  bool all_usable = true;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (line.ends_with('\r')) line.pop_back();  // a line ended by CR LF
    const std::vector<std::string> rows = batch_rows(line);
    if (rows.empty()) continue;
    const read_system read = read_rows(rows, *chosen);
    if (!read.input) {
      // One unusable line does not cost the rest of a worksheet.
      std::cerr << "trivelda-solve: line " << number << ": " << read.problem << '\n';
      all_usable = false;
      continue;
    }
    std::string problem;
    const solve_end end = solve_and_print(*read.input, chosen->format, problem);
    if (end == solve_end::unreadable_equation) {
      std::cerr << "trivelda-solve: line " << number << ": " << problem << '\n';
      all_usable = false;
      continue;
    }
    all_solved = end == solve_end::solved && all_solved;
    if (chosen->format != output_format::json) std::cout << "\f\n";
  }
  if (!all_usable) return 2;
  return all_solved ? 0 : 1;
}
