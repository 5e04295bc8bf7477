// Typed equations brought into standard form: the table of equations as a pupil types them,
// each with the lines of its working and its standard form.
#include "algebra/standard_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "algebra/typed_equation.h"

namespace trivelda {
namespace {

// A coefficient as the lines below write it: "3", "-1/2", "0.25" for a decimal.
std::string number_text(const fraction& value, bool decimal) {
  if (!value.is_valid()) return "?";
  const bool negative = value.numerator < 0;
  const whole_number numerator = negative ? whole_number(-value.numerator) : value.numerator;
  std::string text;
  if (value.denominator == 1) {
    text = numerator.str();
  } else if (decimal) {
    whole_number scale = 1;
    int places = 0;
    while (scale % value.denominator != 0) {
      scale *= 10;
      ++places;
    }
    std::string digits = (numerator * (scale / value.denominator)).str();
    if (digits.size() <= static_cast<std::size_t>(places))
      digits.insert(0, places + 1 - digits.size(), '0');
    text = digits.insert(digits.size() - places, ".");
  } else {
    text = numerator.str() + "/" + value.denominator.str();
  }
  return (negative ? "-" : "") + text;
}

std::string side_text(const linear_side& side) {
  std::string text;
  for (const linear_term& term : side) {
    std::string coefficient = number_text(term.coefficient, term.decimal);
    const bool negative = coefficient.front() == '-';
    if (negative) coefficient.erase(0, 1);
    if (term.unknown >= 0 && coefficient == "1") coefficient.clear();
    if (term.unknown >= 0) coefficient += static_cast<char>('x' + term.unknown);
    if (text.empty())
      text = (negative ? "-" : "") + coefficient;
    else
      text += (negative ? " - " : " + ") + coefficient;
  }
  return text;
}

std::string line_text(const form_step& step) {
  return side_text(step.left) + " = " + side_text(step.right);
}

struct working_case {
  const char* typed;
  std::vector<std::string> lines;  // "expand: …", "clear 6: …", "move: …", "collect: …"
  std::string standard;            // "a, b, c | d"
};

std::string labelled(const form_step& step) {
  switch (step.kind) {
    case form_step_kind::expand_brackets:
      return "expand: " + line_text(step);
    case form_step_kind::clear_denominators:
      return "clear " + step.factor.str() + ": " + line_text(step);
    case form_step_kind::move_terms:
      return "move: " + line_text(step);
    case form_step_kind::collect_terms:
      return "collect: " + line_text(step);
  }
  return "?";
}

std::string standard_text(const standard_form& form) {
  std::string text;
  for (const fraction& coefficient : form.coefficients)
    text += (text.empty() ? "" : ", ") + number_text(coefficient, false);
  return text + " | " + number_text(form.constant, false);
}

TEST(StandardForm, BringsEachTypedEquationIntoStandardFormWithThePupilsLines) {
  const working_case cases[] = {
      {"2x + 3y = 7", {}, "2, 3, 0 | 7"},
      {"y = 5", {}, "0, 1, 0 | 5"},
      {"0.5x + 1.25y = 3", {}, "1/2, 5/4, 0 | 3"},
      {".5x = 1", {}, "1/2, 0, 0 | 1"},
      {"3,5x = 7", {}, "7/2, 0, 0 | 7"},
      {"X + Y \u2212 Z = 1", {}, "1, 1, -1 | 1"},
      {"3x \u2013 4y = 2", {}, "3, -4, 0 | 2"},
      {"3(x \u2212 2) + y/2 = 7",
       {"expand: 3x - 6 + 1/2y = 7", "clear 2: 6x - 12 + y = 14", "move: 6x + y = 14 + 12",
        "collect: 6x + y = 26"},
       "6, 1, 0 | 26"},
      {"y = 2x \u2212 1", {"move: y - 2x = -1", "collect: -2x + y = -1"}, "-2, 1, 0 | -1"},
      {"2(3(x + 1) - y) = 4",
       {"expand: 6x + 6 - 2y = 4", "move: 6x - 2y = 4 - 6", "collect: 6x - 2y = -2"},
       "6, -2, 0 | -2"},
      {"2/3x + 1/2 = y", {"clear 6: 4x + 3 = 6y", "move: 4x - 6y = -3"}, "4, -6, 0 | -3"},
      {"x/2 + 0.5 = 2", {"clear 2: x + 1 = 4", "move: x = 4 - 1", "collect: x = 3"}, "1, 0, 0 | 3"},
      {"-(x - y) = 3", {"expand: -x + y = 3"}, "-1, 1, 0 | 3"},
      {"3x - 2 = 4x + 5", {"move: 3x - 4x = 5 + 2", "collect: -x = 7"}, "-1, 0, 0 | 7"},
      {"(x + 1)(2) = 2(3)",
       {"expand: 2x + 2 = 6", "move: 2x = 6 - 2", "collect: 2x = 4"},
       "2, 0, 0 | 4"},
      {"2\u00B7x \u00D7 3 = 6", {"expand: 6x = 6"}, "6, 0, 0 | 6"},
      {"(2x \u2212 y)/3 = 1", {"expand: 2/3x - 1/3y = 1", "clear 3: 2x - y = 3"}, "2, -1, 0 | 3"},
      {"x/2/3 = 1", {"expand: 1/6x = 1", "clear 6: x = 6"}, "1, 0, 0 | 6"},
      {"x = 2y", {"move: x - 2y = 0"}, "1, -2, 0 | 0"},
      {"5 = x", {"move: -x = -5"}, "-1, 0, 0 | -5"},
      {"x - x + 2 = 2", {"move: x - x = 2 - 2", "collect: 0 = 0"}, "0, 0, 0 | 0"},
      {"y + x = 3", {"collect: x + y = 3"}, "1, 1, 0 | 3"},
      {"2\u00B7\u22123x = 6", {"expand: -6x = 6"}, "-6, 0, 0 | 6"},
      {"x + \u22123 = y", {"move: x - y = 3"}, "1, -1, 0 | 3"},
      {"0.1x + 0.2x = 0.3", {"collect: 0.3x = 0.3"}, "3/10, 0, 0 | 3/10"},
      {"((x)) = 4", {"expand: x = 4"}, "1, 0, 0 | 4"},
  };
  for (const working_case& c : cases) {
    SCOPED_TRACE(c.typed);
    const equation_reading reading = read_equation(c.typed);
    ASSERT_TRUE(reading.equation) << reading.fault.excerpt;
    const standard_form_working working = bring_to_standard_form(*reading.equation);
    std::vector<std::string> lines;
    for (const form_step& step : working.steps) lines.push_back(labelled(step));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(standard_text(working.result), c.standard);
  }
}

TEST(StandardForm, CountsTheUnknownsUpToTheHighestOneUsed) {
  const std::pair<const char*, int> cases[] = {
      {"x = 1", 1}, {"y = 5", 2}, {"2x + y = 1", 2}, {"z = x", 3}, {"3 = 3", 0}};
  for (const auto& [typed, used] : cases) {
    const equation_reading reading = read_equation(typed);
    ASSERT_TRUE(reading.equation) << typed;
    EXPECT_EQ(reading.equation->unknowns_used, used) << typed;
  }
}

}  // namespace
}  // namespace trivelda
