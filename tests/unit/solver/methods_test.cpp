// The table of methods: every method once under its own name, number and message of its name; each
// equation count offered exactly its methods with its default first; and a solve by a method
// that does not serve the count is the solve by the count's default.
#include "solver/methods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "render/solution_text.h"
#include "solver/solve_system.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

constexpr solve_method kEveryMethod[] = {solve_method::substitution, solve_method::cramer,
                                         solve_method::elimination, solve_method::gauss};

TEST(Methods, EveryMethodIsInTheTableOnceUnderNamesOfItsOwn) {
  ASSERT_EQ(all_methods().size(), std::size(kEveryMethod));
  std::set<std::string_view> names;
  std::set<int> numbers;
  std::set<message_id> list_names;
  for (const solve_method method : kEveryMethod) {
    SCOPED_TRACE(method_name(method));
    EXPECT_EQ(std::count_if(all_methods().begin(), all_methods().end(),
                            [&](const method_record& record) { return record.method == method; }),
              1);
    EXPECT_EQ(record_of(method).method, method);
    EXPECT_EQ(method_named(method_name(method)), method);
    EXPECT_EQ(method_numbered(method_number(method)), method);
    names.insert(method_name(method));
    numbers.insert(method_number(method));
    list_names.insert(record_of(method).list_name);
  }
  EXPECT_EQ(names.size(), std::size(kEveryMethod));
  EXPECT_EQ(numbers.size(), std::size(kEveryMethod));
  EXPECT_EQ(list_names.size(), std::size(kEveryMethod));
  // The names and numbers trivelda-solve and stored work files use.
  EXPECT_EQ(method_named("gauss"), solve_method::gauss);
  EXPECT_EQ(method_numbered(2), solve_method::elimination);
  for (const char* name : {"", "Gauss", "cramer's rule", "substitution "})
    EXPECT_FALSE(method_named(name)) << name;
  for (const int number : {-1, 4, 99}) EXPECT_FALSE(method_numbered(number)) << number;
}

TEST(Methods, EachCountHasItsMethodsWithTheDefaultFirst) {
  struct count_case {
    int equations;
    std::vector<solve_method> methods;  // in the method list's order, the default first
  };
  const count_case cases[] = {
      {2, {solve_method::substitution, solve_method::cramer, solve_method::elimination}},
      {3, {solve_method::cramer, solve_method::gauss}},
  };
  for (const count_case& c : cases) {
    SCOPED_TRACE(c.equations);
    EXPECT_EQ(methods_serving(c.equations), c.methods);
    EXPECT_EQ(default_method(c.equations), c.methods.front());
    for (const solve_method method : kEveryMethod) {
      const bool serves = std::find(c.methods.begin(), c.methods.end(), method) != c.methods.end();
      EXPECT_EQ(record_of(method).serves(c.equations), serves) << method_name(method);
      EXPECT_EQ(fitting_method(method, c.equations), serves ? method : c.methods.front())
          << method_name(method);
    }
  }
  EXPECT_TRUE(methods_serving(1).empty());
  EXPECT_TRUE(methods_serving(4).empty());
}

// The solver runs the steps the table gives the method it uses: each method that serves a count
// writes steps of its own, and one that does not writes those of the count's default.
TEST(Methods, TheSolverUsesTheFittingMethodsSteps) {
  const std::vector<std::vector<std::string>> two = {{"2", "3", "7"}, {"4", "-1", "5"}};
  const std::vector<std::vector<std::string>> three = {
      {"1", "1", "1", "6"}, {"1", "-1", "2", "5"}, {"2", "1", "-1", "1"}};
  std::set<std::string> written;
  for (const auto* rows : {&two, &three}) {
    const int equations = static_cast<int>(rows->size());
    for (const solve_method method : kEveryMethod) {
      SCOPED_TRACE(std::to_string(equations) + " equations, " + std::string(method_name(method)));
      const solution solved = solve_system(testing::input_of(method, *rows));
      const solve_method used = fitting_method(method, equations);
      EXPECT_EQ(solved.method, used);
      EXPECT_EQ(solved.outcome, solve_outcome::solved);
      const std::string text = render_text(solved);
      if (used == method) {
        EXPECT_TRUE(written.insert(text).second);  // no other method wrote the same steps
      } else {
        EXPECT_EQ(text, render_text(solve_system(testing::input_of(used, *rows))));
      }
    }
  }
  EXPECT_EQ(written.size(), 5u);  // two and three equations by Cramer's rule, and three others
}

}  // namespace
}  // namespace trivelda
