// The entry shape check (core/keypad_entry.h) that trivelda-solve applies, against the keypad
// of the headless app: every shape the check accepts (a run of digits standing for any) is typed
// with the keys, and seeded random typing in both orientations (keys, field changes, clearing,
// undo, solving, the history) leaves no text in the grid that the check refuses, and every
// field shows the grid's text. So the command line refuses no entry the keypad can type, and
// accepts no shape that it cannot.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/keypad_entry.h"
#include "support/app_fixture.h"

namespace trivelda {
namespace {

class TypedEntries : public testing::app_fixture {
 protected:
  void type_at_random(platform::size screen, unsigned seed, int steps) {
    start(screen);
    std::vector<std::string> keys;
    for (const char* label :
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "/", "_", "+/-", "←", "CE", "C"})
      keys.push_back(key(label));
    keys.emplace_back("Solve");  // labelled in the app's language
    // Marks and the sign come often, so that entries of every shape are reached.
    const std::vector<int> weights = {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 6, 6, 6, 5, 5, 1, 1, 1};
    std::discrete_distribution<std::size_t> pick_key(weights.begin(), weights.end());
    std::mt19937 random(seed);
    int with_point = 0, with_bar = 0, with_underscore = 0, with_minus = 0;
    for (int step = 0; step < steps; ++step) {
      const int action = std::uniform_int_distribution<int>(0, 99)(random);
      if (action < 12) {
        const int row =
            std::uniform_int_distribution<int>(0, inside::state(*app).grid.equations - 1)(random);
        const int column =
            std::uniform_int_distribution<int>(0, inside::state(*app).grid.equations)(random);
        device().tap("Coeff_" + std::to_string(row) + "_" + std::to_string(column));
      } else if (action < 16) {
        for (const char* button : {"btn_undo", "btn_back", "btn_forward"})
          if (std::uniform_int_distribution<int>(0, 2)(random) == 0) device().tap(button);
      } else {
        device().tap(keys[pick_key(random)]);  // refused while the key is disabled
      }
      SCOPED_TRACE(step);
      for (int r = 0; r < inside::state(*app).grid.equations; ++r) {
        for (int c = 0; c <= inside::state(*app).grid.equations; ++c) {
          const std::string& entry = inside::state(*app).grid.texts[r][c];
          ASSERT_TRUE(keypad_can_type(entry))
              << '"' << entry << "\" in row " << r << ", column " << c;
          // The field shows the grid's text (in English, with its ".").
          const std::string field = "Coeff_" + std::to_string(r) + "_" + std::to_string(c);
          ASSERT_EQ(device().find(field)->text, entry) << field;
          with_point += entry.find('.') != std::string::npos;
          with_bar += entry.find('/') != std::string::npos;
          with_underscore += entry.find('_') != std::string::npos;
          with_minus += entry.starts_with('-');
        }
      }
    }
    // Entries of every kind were typed.
    EXPECT_GT(with_point, 0);
    EXPECT_GT(with_bar, 0);
    EXPECT_GT(with_underscore, 0);
    EXPECT_GT(with_minus, 0);
  }
};

// Every shape of the check's grammar, typed into a cleared field: "~" is the +/- key, "|" a tap
// on the field (which changes nothing: the keys follow the field's text alone).
TEST_F(TypedEntries, EveryAcceptedShapeIsTyped) {
  struct typed_case {
    const char* keys;
    const char* entry;
  };
  const typed_case cases[] = {
      {"", ""},          {"~", "-"},         {".", "."},          {"~.", "-."},
      {".5", ".5"},      {"~.5", "-.5"},     {"5", "5"},          {"5~", "-5"},
      {"5.", "5."},      {"5.~", "-5."},     {"2.8", "2.8"},      {"2.8~", "-2.8"},
      {"~|/~", "/"},     {"~|/", "-/"},      {"~|/8~", "/8"},     {"~|/8", "-/8"},
      {"3/", "3/"},      {"3/~", "-3/"},     {"3/8", "3/8"},      {"3/8~", "-3/8"},
      {"~|_~", "_"},     {"~|_", "-_"},      {"~|_3~", "_3"},     {"~|_3", "-_3"},
      {"~|_3/~", "_3/"}, {"~|_3/", "-_3/"},  {"~|_3/5~", "_3/5"}, {"~|_3/5", "-_3/5"},
      {"2_", "2_"},      {"2_~", "-2_"},     {"2_3", "2_3"},      {"2_3~", "-2_3"},
      {"2_3/", "2_3/"},  {"2_3/~", "-2_3/"}, {"2_3/5", "2_3/5"},  {"2_3/5~", "-2_3/5"},
      {"~/~", "/"},      {"1/0", "1/0"},     {"2_7/5", "2_7/5"},
  };
  start();
  for (const typed_case& c : cases) {
    SCOPED_TRACE(c.keys);
    tap({"Coeff_0_0"});
    tap({key("CE")});
    for (const char* k = c.keys; *k != '\0'; ++k) {
      if (*k == '|') {
        tap({"Coeff_0_0"});
      } else {
        type(std::string(1, *k));
      }
    }
    ASSERT_EQ(inside::state(*app).grid.texts[0][0], c.entry);
    EXPECT_TRUE(keypad_can_type(c.entry));
  }
}

TEST_F(TypedEntries, PassTheShapeCheckInPortrait) {
  type_at_random(testing::kPhonePortrait, 20250101u, 4000);
}

TEST_F(TypedEntries, PassTheShapeCheckInLandscape) {
  type_at_random(testing::kPhoneLandscape, 20250102u, 4000);
}

}  // namespace
}  // namespace trivelda
