// The decimal sign of a result's language in everything the pupil reads: the answer, the
// steps, the check, the graph's labels and the mail; lists of values apart from decimal
// commas; the point for a program that reads the JSON form.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "i18n/languages.h"
#include "i18n/message_id.h"
#include "render/solution_graph.h"
#include "render/solution_html.h"
#include "render/solution_text.h"
#include "solution/plain_text.h"
#include "solver/solve_system.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

constexpr int kGerman = 3;

solution solved_in(int language, solve_method method,
                   const std::vector<std::vector<std::string>>& rows) {
  system_input input = testing::input_of(method, rows);
  input.language = language;
  return solve_system(input);
}

// The texts of the graph's labels: what stands between "<text ...>" and "</text>".
std::string graph_labels(const solution& solved) {
  const std::string svg = render_graph_svg(solved, "#007ab7");
  static const std::regex label("<text[^>]*>([^<]*)</text>");
  std::string labels;
  for (std::sregex_iterator at(svg.begin(), svg.end(), label), end; at != end; ++at)
    labels += "\n" + (*at)[1].str() + "\n";
  return labels;
}

TEST(DecimalSign, GermanWritesTheCommaAndEnglishThePoint) {
  struct sign_case {
    int language;
    std::string rounded;  // 11/7
    std::string entry;    // 1.5 as an entry, in the steps, the check and a graph label
    std::string tick;     // a tick of a step of 0.5
  };
  const sign_case cases[] = {
      {kGerman, "1,5714286", "1,5x", "0,5"},
      {kEnglish, "1.5714286", "1.5x", "0.5"},
  };
  for (const sign_case& c : cases) {
    SCOPED_TRACE(c.language);
    const solution value =
        solved_in(c.language, solve_method::cramer, {{"2", "3", "7"}, {"4", "-1", "5"}});
    EXPECT_NE(render_html(value).find("</div> ≈ " + c.rounded + "</span><br>"), std::string::npos)
        << render_html(value);
    EXPECT_NE(render_text(value).find("\r\nx = 11/7 = 1 4/7 ≈ " + c.rounded + "\r\n"),
              std::string::npos);

    const solution entry =
        solved_in(c.language, solve_method::substitution, {{"1.5", "1", "4"}, {"3", "-1", "2"}});
    const std::string text = render_text(entry);
    EXPECT_NE(text.find("\r\n" + c.entry + " + y = 4\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find(c.entry + " + y = 4   | · 2"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n" + c.entry.substr(0, 3) + " · 4/3 + 2 = "), std::string::npos)
        << text;
    const std::string labels = graph_labels(entry);
    EXPECT_NE(labels.find(c.entry + " + y = 4\n"), std::string::npos) << labels;
    EXPECT_NE(labels.find("\n" + c.tick + "\n"), std::string::npos) << labels;
  }
}

// Beside a decimal comma, listed values are kept apart by "; ": "ggT(4; 12; 2) = 2", where
// English writes "GCD(4,12,2) = 2".
TEST(DecimalSign, ListsBesideADecimalCommaAreSeparatedBySemicolons) {
  const std::vector<std::vector<std::string>> rows = {{"1", "1", "4"}, {"3", "-1", "2"}};
  EXPECT_NE(render_text(solved_in(kEnglish, solve_method::substitution, rows)).find("(4,12,2) = 2"),
            std::string::npos);
  EXPECT_NE(
      render_text(solved_in(kGerman, solve_method::substitution, rows)).find("(4; 12; 2) = 2"),
      std::string::npos);
}

// In every language, no number of the text or of the graph's labels is written with the other
// sign, whatever the method: "x = 0.5" is no decimal-comma text, "1,5x" no decimal-point one
// (where the comma lists values, "GCD(4,12,2)", the lines of lists are left out).
TEST(DecimalSign, EveryLanguageWritesOnlyItsOwnSign) {
  const std::regex point_decimal("[0-9]\\.[0-9]");
  const std::regex comma_decimal("[0-9],[0-9]");
  const std::vector<std::vector<std::string>> two = {{"2.8", "", "2_3/5"}, {"-2", "1/2", "-5.25"}};
  const std::vector<std::vector<std::string>> three = {
      {"2.8", "", "2_3/5", "1/5"}, {"-2", "1/2", "-5", "2"}, {"-", "1.2", "", "4"}};
  for (int language = 0; language < mg_language_number; ++language) {
    SCOPED_TRACE(language);
    const std::regex& foreign = decimal_sign_of(language) == ',' ? point_decimal : comma_decimal;
    for (const solve_method method : {solve_method::substitution, solve_method::elimination,
                                      solve_method::cramer, solve_method::gauss}) {
      const bool of_three = method == solve_method::gauss;
      const solution solved = solved_in(language, method, of_three ? three : two);
      std::string written = render_text(solved, true) + graph_labels(solved);
      for (const message_id name :
           {message_id::greatest_common_divisor, message_id::least_common_multiple}) {
        const std::regex list_line("(^|\n)" + message_text(language, name) + "\\([^\r]*");
        written = std::regex_replace(written, list_line, "$1");
      }
      std::smatch found;
      EXPECT_FALSE(std::regex_search(written, found, foreign)) << found.str() << " in " << written;
    }
  }
}

}  // namespace
}  // namespace trivelda
