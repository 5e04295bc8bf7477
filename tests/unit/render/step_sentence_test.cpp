// The sentence above each step block on worked systems of every method and case, in English:
// every reason with a sentence occurs, its places filled with the equations as the lines
// label them (primes once a combination has taken an equation's place), the unknown and the
// factor as a pupil writes it; a subtraction of a negative multiple is said as an addition.
#include "render/step_sentence.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "solver/solve_system.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

struct worked_case {
  const char* name;
  system_input input;
  std::vector<std::string> sentences;  // those of the blocks that have one, in order
};

system_input grid(solve_method method, const std::vector<std::vector<std::string>>& rows) {
  system_input input = testing::input_of(method, rows);
  input.language = kEnglish;
  return input;
}

system_input typed(solve_method method, const std::vector<std::string>& equations) {
  system_input input;
  input.language = kEnglish;
  input.method = method;
  input.mode = entry_mode::equations;
  input.equations = static_cast<int>(equations.size());
  for (std::size_t r = 0; r < equations.size(); ++r) input.typed[r] = equations[r];
  return input;
}

TEST(StepSentence, WorkedSystemsSayWhyEveryBlockWasWritten) {
  const std::vector<worked_case> cases = {
      {"Cramer's rule with fractions to reduce and both scalings",
       grid(solve_method::cramer, {{"2/4", "1/3", "1"}, {"2", "4", "6"}}),
       {
           "The system as it is given.",
           "Reduce the fractions to lowest terms.",
           "Multiply equation (1) by 6, the least common multiple of its denominators, to clear "
           "the fractions.",
           "Equation (2) stays as it is.",
           "Equation (1) stays as it is.",
           "Divide equation (2) by 2, the greatest common divisor of its numbers.",
           "The system with whole numbers.",
           "Work out the determinant ∆ of the coefficients.",
           "For ∆x, replace the column of x by the right-hand sides.",
           "For ∆y, replace the column of y by the right-hand sides.",
           "By Cramer's rule, x = ∆x / ∆.",
           "By Cramer's rule, y = ∆y / ∆.",
           "Put the values found into every equation: both sides must come out equal.",
       }},
      {"substitution",
       grid(solve_method::substitution, {{"-2", "3", "7"}, {"1", "-1", "1"}}),
       {
           "The system as it is given.",
           "Express x from equation (1).",
           "Substitute this expression for x into equation (2).",
           "Solve this equation for y: multiply out, collect like terms, divide by the "
           "coefficient.",
           "Put the value found back to work out x.",
           "Put the values found into every equation: both sides must come out equal.",
       }},
      {"elimination, a negative factor",
       grid(solve_method::elimination, {{"3", "2", "12"}, {"2", "3", "13"}}),
       {
           "The system as it is given.",
           "Number the equations.",
           "Multiply equation (1) by 2 so that the coefficients of x become opposite.",
           "Multiply equation (2) by −3 so that the coefficients of x become opposite.",
           "Add equations (1′) and (2′): x drops out.",
           "Solve this equation for y: multiply out, collect like terms, divide by the "
           "coefficient.",
           "Put the value found back to work out x.",
           "Put the values found into every equation: both sides must come out equal.",
       }},
      {"Gaussian elimination with a zero pivot",
       grid(solve_method::gauss,
            {{"0", "1", "1", "3"}, {"1", "1", "1", "6"}, {"2", "1", "3", "13"}}),
       {
           "The system as it is given.",
           "Number the equations.",
           "Swap equations (1) and (2), because the coefficient of x in equation (1) is 0.",
           "Subtract 2 times equation (2) from equation (3) so that its coefficient of x becomes "
           "0.",
           "Add equation (1) to equation (3′) so that its coefficient of y becomes 0.",
           "The system now has triangular form.",
           "Put the values found into equation (3″) and solve it for z.",
           "Put the values found into equation (1) and solve it for y.",
           "Put the values found into equation (2) and solve it for x.",
           "Put the values found into every equation: both sides must come out equal.",
       }},
      {"no solution",
       grid(solve_method::cramer, {{"1", "1", "2"}, {"1", "1", "3"}}),
       {
           "The system as it is given.",
           "Work out the determinant ∆ of the coefficients.",
           "Number the equations.",
           "Subtract equation (1) from equation (2) so that its coefficient of x becomes 0.",
           "An equation reads 0 = a number other than 0, which is never true: the system has no "
           "solution.",
       }},
      {"infinitely many, a fraction factor on derived equations",
       grid(solve_method::gauss,
            {{"1", "1", "1", "3"}, {"1", "-1", "1", "1"}, {"2", "0", "2", "4"}}),
       {
           "The system as it is given.",
           "Equation (1) stays as it is.",
           "Equation (2) stays as it is.",
           "Divide equation (3) by 2, the greatest common divisor of its numbers.",
           "The system with whole numbers.",
           "Number the equations.",
           "Subtract equation (1) from equation (2) so that its coefficient of x becomes 0.",
           "Subtract equation (1) from equation (3) so that its coefficient of x becomes 0.",
           "Subtract 1/2 times equation (2′) from equation (3′) so that its coefficient of y "
           "becomes 0.",
           "The equations left say the same: the system has infinitely many solutions.",
           "Take the free unknowns as parameters and express the others in them.",
           "Put the values found into every equation: both sides must come out equal.",
       }},
      {"typed equations",
       typed(solve_method::elimination, {"2(x + 1) = y/2 + 3", "x - y = 0"}),
       {
           "Bring equation (1) into standard form.",
           "Multiply out the brackets.",
           "Multiply both sides by 2, the least common multiple of the denominators.",
           "Bring the unknowns to the left side and the numbers to the right; a term that changes "
           "sides changes its sign.",
           "Collect like terms.",
           "Bring equation (2) into standard form.",
           "The system in standard form.",
           "Number the equations.",
           "Multiply equation (2) by −1 so that the coefficients of y become opposite.",
           "Add equations (1) and (2′): y drops out.",
           "Solve this equation for x: multiply out, collect like terms, divide by the "
           "coefficient.",
           "Put the value found back to work out y.",
           "Put the values found into every equation: both sides must come out equal.",
       }},
  };
  std::set<step_reason> said;
  for (const worked_case& c : cases) {
    SCOPED_TRACE(c.name);
    const solution solved = solve_system(c.input);
    std::vector<std::string> sentences;
    for (std::size_t i = 0; i < solved.blocks.size(); ++i) {
      const std::string sentence = step_sentence(solved, i);
      if (sentence.empty()) continue;
      sentences.push_back(sentence);
      said.insert(solved.blocks[i].reason);
    }
    EXPECT_EQ(sentences, c.sentences);
  }
  for (int reason = 0; reason <= static_cast<int>(step_reason::check_equation); ++reason) {
    const auto r = static_cast<step_reason>(reason);
    const bool silent = r == step_reason::message || r == step_reason::check_equation;
    EXPECT_NE(said.count(r), silent ? 1u : 0u) << step_reason_code(r);
  }
}

// Switched off, a solution has blocks but no output writes a sentence over them.
TEST(StepSentence, AnUnexplainedSolutionHasNoSentenceAboveAnyLine) {
  system_input input = grid(solve_method::elimination, {{"3", "2", "12"}, {"2", "3", "13"}});
  input.explained = false;
  const solution solved = solve_system(input);
  ASSERT_FALSE(solved.blocks.empty());
  for (const step_section section : {step_section::steps, step_section::check})
    for (const std::string& sentence : sentences_above_lines(solved, section))
      EXPECT_EQ(sentence, "");
}

}  // namespace
}  // namespace trivelda
