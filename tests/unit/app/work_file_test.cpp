// The work file's text: what is written is read back as it was, and a damaged or foreign text
// loses no more than its damage.
#include "app/work_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "algebra/typed_equation.h"

namespace trivelda {
namespace {

// A record of the history: the system 2x + 3y = 8, x - y = -1 by Cramer's rule.
history recorded() {
  history record;
  record.mg_sys_num = 2;
  record.mg_format = 1;
  record.mg_method = solve_method::cramer;
  record.mg_selected = "-1";
  record.mg_selected_index1 = 1;
  record.mg_selected_index2 = 2;
  record.ma_fields = {{"2", "3", "8"}, {"1", "1", "-1"}};
  record.ma_operators = {{0}, {1}};
  return record;
}

saved_work some_work() {
  saved_work work;
  work.grid.equations = 2;
  work.method = solve_method::elimination;
  work.grid.texts = {{{"2.8", "", "2_3/5", "1/5"}, {"-2", "1/2", "-", "2"}, {"", ".5", "3/", "4"}}};
  work.grid.signs = {{{0, 1}, {1, 0}, {0, 0}}};
  work.grid.selected = {1, 3};
  work.keypad = false;
  work.solved = true;
  work.result = kept_result::solution;
  work.last_solve = recorded();
  work.records = {recorded(), recorded()};
  work.records[1].ma_fields[0][0] = "-7";
  work.position = 2;
  // A snapshot of CE: the cleared text and its field, no grid.
  work.undo.mg_sys_num = 3;
  work.undo.mg_format = 1;
  work.undo.mg_selected = "12/";
  work.undo.mg_selected_index1 = 2;
  work.undo.mg_selected_index2 = 3;
  return work;
}

void expect_same(const saved_work& read, const saved_work& written) {
  EXPECT_EQ(read.grid.equations, written.grid.equations);
  EXPECT_EQ(read.method, written.method);
  EXPECT_EQ(read.grid.texts, written.grid.texts);
  EXPECT_EQ(read.grid.signs, written.grid.signs);
  EXPECT_EQ(read.grid.selected.row, written.grid.selected.row);
  EXPECT_EQ(read.grid.selected.column, written.grid.selected.column);
  EXPECT_EQ(read.keypad, written.keypad);
  EXPECT_EQ(read.history_view, written.history_view);
  EXPECT_EQ(read.solved, written.solved);
  EXPECT_EQ(read.result, written.result);
  EXPECT_EQ(read.last_solve, written.last_solve);
  EXPECT_EQ(read.records, written.records);
  EXPECT_EQ(read.position, written.position);
  EXPECT_EQ(read.undo, written.undo);
}

TEST(WorkFile, WhatIsWrittenIsReadBack) {
  const saved_work work = some_work();
  const std::string text = write_work(work);
  expect_same(read_work(text, saved_work{}), work);
  EXPECT_EQ(write_work(read_work(text, saved_work{})), text);

  saved_work fresh;  // no solve yet, no history, no snapshot
  fresh.result = kept_result::notice;
  const std::string fresh_text = write_work(fresh);
  EXPECT_EQ(fresh_text.find("\nlast|"), std::string::npos);
  EXPECT_EQ(fresh_text.find("\nundo|"), std::string::npos);
  expect_same(read_work(fresh_text, some_work()), fresh);
}

TEST(WorkFile, TheGridIsWrittenRowByRow) {
  const std::string text = write_work(some_work());
  EXPECT_TRUE(
      text.starts_with("trivelda work 1\nequations|2\nmethod|2\n"
                       "grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,4|0,1;1,0;0,0\n"
                       "selected|1|3\nview|0|0|1|solution\n"
                       "last|2|1|1|1|0|0|0|1|2|-1|2,3,8;1,1,-1|0;1\n"))
      << text;
  EXPECT_TRUE(text.ends_with("\nundo|3|1|0|5|0|1|0|2|3|12/||\n")) << text;
}

// A record keeps, after its method, the entry state of its selected field: written from the
// field's text, and on reading passed over, whatever it says, as the text says it all.
TEST(WorkFile, TheEntryStateOfARecordFollowsFromItsText) {
  const saved_work work = some_work();
  const std::string text = write_work(work);
  for (const char* state : {"7|1|1|1", "0|0|0|0", "x|y|z|w"}) {
    SCOPED_TRACE(state);
    std::string changed = text;
    const std::string written = "\nundo|3|1|0|5|0|1|0|";
    const std::size_t at = changed.find(written);
    ASSERT_NE(at, std::string::npos);
    changed.replace(at, written.size(), "\nundo|3|1|0|" + std::string(state) + "|");
    expect_same(read_work(changed, saved_work{}), work);
  }
}

// Each damaged line keeps the value it would have set (here those of `current`); a damaged
// record is left out of the history, the others stay.
TEST(WorkFile, ADamagedLineLosesOnlyWhatItHolds) {
  const saved_work current = some_work();
  const std::string good = write_work(current);
  struct Case {
    const char* damage;
    const char* line;  // replaced by the damage
  };
  const Case cases[] = {
      {"equations|4", "equations|2"},
      {"equations|2|3|2", "equations|2"},
      {"method|x", "method|2"},
      {"method|", "method|2"},
      {"grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,x|0,1;1,0;0,0",  // a letter
       "grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,4|0,1;1,0;0,0"},
      {"grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/-2,4|0,1;1,0;0,0",  // "3/-2" cannot be typed
       "grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,4|0,1;1,0;0,0"},
      {"grid|2.8,,2_3/5,1/5;-2,1/2,-,2|0,1;1,0",
       "grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,4|0,1;1,0;0,0"},
      {"grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,4|0,2;1,0;0,0",  // a sign is 0 or 1
       "grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,4|0,1;1,0;0,0"},
      {"selected|3|0", "selected|1|3"},
      {"view|0|0|1|maybe", "view|0|0|1|solution"},
      {"view|2|0|1|solution", "view|0|0|1|solution"},
      {"position|26", "position|2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    std::string text = good;
    const std::size_t at = text.find(std::string("\n") + c.line + "\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 1, std::string_view(c.line).size(), c.damage);
    expect_same(read_work(text, current), current);
  }

  // Records: two counts, a grid of the wrong shape.
  for (const char* damage :
       {"record|4|1|1|1|0|0|0|1|2|-1|2,3,8;1,1,-1|0;1", "record|2|1|1|1|0|0|0|1|2|-1|2,3,8|0",
        "record|2|1|1|1|0|0|0|1|2|-1|2,3;1,1|0;1", "record|2|1|1|1|0|0|0|1|2|-1||"}) {
    SCOPED_TRACE(damage);
    std::string text = good;
    const std::size_t at = text.find("\nrecord|");
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, damage);
    const saved_work read = read_work(text, current);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], current.records[1]);
  }
}

// A method number no method has (a file of a version with other methods) comes back as the
// default method of the equation count it stands with, and nothing else of the file is lost.
TEST(WorkFile, AnUnknownMethodComesBackAsTheDefaultOfItsCount) {
  const std::string good = write_work(some_work());
  struct Case {
    const char* line;     // the line's start as written
    const char* unknown;  // the same with an unknown method
    void (*expected)(saved_work&);
  };
  const Case cases[] = {
      {"\nmethod|2\n", "\nmethod|9\n",
       [](saved_work& work) { work.method = solve_method::substitution; }},
      {"\nequations|2\nmethod|2\n", "\nequations|3\nmethod|-1\n",
       [](saved_work& work) {
         work.grid.equations = 3;
         work.method = solve_method::cramer;
       }},
      {"\nlast|2|1|1|", "\nlast|2|1|4|",
       [](saved_work& work) { work.last_solve.mg_method = solve_method::substitution; }},
      {"\nrecord|2|1|1|", "\nrecord|2|1|77|",
       [](saved_work& work) { work.records[0].mg_method = solve_method::substitution; }},
      {"\nundo|3|1|0|", "\nundo|3|1|5|",
       [](saved_work& work) { work.undo.mg_method = solve_method::cramer; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unknown);
    std::string text = good;
    const std::size_t at = text.find(c.line);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string_view(c.line).size(), c.unknown);
    saved_work expected = some_work();
    c.expected(expected);
    expect_same(read_work(text, saved_work{}), expected);
  }
}

TEST(WorkFile, ATextThatIsNoWorkFileChangesNothing) {
  const saved_work current = some_work();
  for (const char* text : {"", "trivelda work 2\nmethod|1\n", "btncolor_1_1;mg_language_1;",
                           "\ntrivelda work 1\nmethod|1\n"}) {
    SCOPED_TRACE(text);
    expect_same(read_work(text, current), current);
  }
}

// The history never holds more than 25 records: a longer list keeps its newest.
TEST(WorkFile, AtMostTheNewestTwentyFiveRecordsAreRead) {
  saved_work work;
  for (int i = 0; i < 30; ++i) {
    work.records.push_back(recorded());
    work.records.back().ma_fields[0][2] = std::to_string(i);
  }
  const saved_work read = read_work(write_work(work), saved_work{});
  ASSERT_EQ(read.records.size(), 25u);
  EXPECT_EQ(read.records.front().ma_fields[0][2], "5");
  EXPECT_EQ(read.records.back().ma_fields[0][2], "29");
}

// The record lines kept between writes are those of the records written now: a record added,
// one changed in place, one dropped, the history cleared; the file is the one written whole.
TEST(WorkFile, KeptRecordLinesFollowEveryChangeOfTheRecords) {
  saved_work work = some_work();
  record_lines kept;
  auto changed = std::to_array<void (*)(std::vector<history>&)>({
      [](std::vector<history>&) {},  // the same records again
      [](std::vector<history>& records) { records.push_back(recorded()); },
      [](std::vector<history>& records) { records[1].ma_fields[1][2] = "5"; },
      [](std::vector<history>& records) { records.erase(records.begin()); },
      [](std::vector<history>& records) { records.clear(); },
      [](std::vector<history>& records) { records.push_back(recorded()); },
  });
  for (std::size_t step = 0; step < changed.size(); ++step) {
    SCOPED_TRACE(step);
    changed[step](work.records);
    const std::string text = write_work(in_place(work), kept.of(work.records));
    EXPECT_EQ(text, write_work(work));
  }
}

// Work of the equation mode: the typed equations, a typed system in the history and CE's
// snapshot of an equation. The file's separators and "%" in a typed text are escaped.
saved_work typed_work() {
  saved_work work = some_work();
  work.grid.mode = entry_mode::equations;
  work.grid.typed = {"3(x \u2212 2) + y/2 = 7", "y = 2x - 1", "a|b;c,d%e <b>&lt;"};
  work.grid.selected = {1, 0};
  history typed = recorded();
  typed.mg_mode = entry_mode::equations;
  typed.mg_selected.clear();
  typed.ma_typed = {"y = 2x \u2212 1", "3x + 2y = 12"};
  work.records.push_back(typed);
  work.last_solve = typed;
  work.undo.mg_mode = entry_mode::equations;
  work.undo.mg_selected = "x|y = 1";
  return work;
}

TEST(WorkFile, TypedEquationsAreWrittenAndReadBack) {
  const saved_work work = typed_work();
  const std::string text = write_work(work);
  EXPECT_NE(text.find("\ntyped|1|3(x \u2212 2) + y/2 = 7|y = 2x - 1|a%7Cb%3Bc%2Cd%25e <b>&lt%3B\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("|2,3,8;1,1,-1|0;1|1|y = 2x \u2212 1|3x + 2y = 12\n"), std::string::npos)
      << text;
  const saved_work read = read_work(text, saved_work{});
  expect_same(read, work);
  EXPECT_EQ(read.grid.mode, entry_mode::equations);
  EXPECT_EQ(read.grid.typed, work.grid.typed);
  EXPECT_EQ(write_work(read), text);
}

// A file kept before equations could be typed (here as the app wrote it then) reads as it always
// did: the coefficient mode and no typed equation, whatever the app held before.
TEST(WorkFile, AnOlderFileReadsAsTheCoefficientsAlone) {
  const std::string older =
      "trivelda work 1\nequations|2\nmethod|2\n"
      "grid|2.8,,2_3/5,1/5;-2,1/2,-,2;,.5,3/,4|0,1;1,0;0,0\n"
      "selected|1|3\nview|0|0|1|solution\n"
      "last|2|1|1|1|0|0|0|1|2|-1|2,3,8;1,1,-1|0;1\n"
      "position|2\n"
      "record|2|1|1|1|0|0|0|1|2|-1|2,3,8;1,1,-1|0;1\n"
      "record|2|1|1|1|0|0|0|1|2|-1|-7,3,8;1,1,-1|0;1\n"
      "undo|3|1|0|5|0|1|0|2|3|12/||\n";
  const saved_work read = read_work(older, typed_work());
  expect_same(read, some_work());
  EXPECT_EQ(read.grid.mode, entry_mode::coefficients);
  EXPECT_EQ(read.grid.typed, (std::array<std::string, 3>{}));
  EXPECT_EQ(write_work(read), older);
}

// A damaged typed line keeps the equations the app holds; a damaged typed record is left out.
TEST(WorkFile, ADamagedTypedLineLosesOnlyWhatItHolds) {
  const saved_work current = typed_work();
  const std::string good = write_work(current);
  const std::string line = "typed|1|3(x \u2212 2) + y/2 = 7|y = 2x - 1|a%7Cb%3Bc%2Cd%25e <b>&lt%3B";
  for (const std::string& damage :
       {std::string("typed|2|x = 1|y = 2|"), std::string("typed|1|x = 1|y = 2"),
        std::string("typed|1|x %4 1|y = 2|"), std::string("typed|1|x %41 1|y = 2|"),
        std::string("typed|1|x \x01 1|y = 2|"),
        "typed|1|" + std::string(kMaxTypedLength + 1, '1') + "|y = 2|"}) {
    SCOPED_TRACE(damage);
    std::string text = good;
    const std::size_t at = text.find("\n" + line + "\n");
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 1, line.size(), damage);
    const saved_work read = read_work(text, current);
    EXPECT_EQ(read.grid.typed, current.grid.typed);
    EXPECT_EQ(read.grid.mode, current.grid.mode);
  }
  std::string text = good;
  const std::string typed_record = "|0;1|1|y = 2x \u2212 1|3x + 2y = 12\n";
  const std::size_t at = text.rfind(typed_record);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, typed_record.size(), "|0;1|1|y = 2x \u2212 1\n");  // one equation of two
  const saved_work read = read_work(text, current);
  EXPECT_EQ(read.records.size(), current.records.size() - 1);
}

}  // namespace
}  // namespace trivelda
