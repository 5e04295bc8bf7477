// The work file systems_work.txt: what the app keeps so that a reload, a tab the phone
// discarded or another tab open at the same time finds the work as it was: the grid, the
// method, the shown result and the history. The settings keep their own file (settings_file.h).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "state/entry_grid.h"
#include "state/history_record.h"

namespace trivelda {

inline constexpr std::string_view kWorkFileName = "systems_work.txt";

// What the shown result (beneath the history) is: nothing, the last solve's, or the keypad's
// notice.
enum class kept_result { none, solution, notice };

struct saved_work {
  entry_grid grid;                                   // its texts, signs, count and selection
  solve_method method = solve_method::substitution;  // m_state.method
  bool keypad = true;                                // m_state.screen.keypad_shown
  bool history_view = false;                         // the history is laid over the result
  bool solved = false;                               // m_state.shown.solved
  kept_result result = kept_result::none;
  history last_solve;            // the system the last solve was given; mg_sys_num 0: none
  std::vector<history> records;  // the history, oldest first
  int position = -1;             // the history's position
  history undo;                  // the undo snapshot; mg_format -1: none held
  int wide_count_at_start = 0;   // m_state.wide_count_at_start
};

// The work in `text` over `current`: a line that is missing, or holds what the app could never
// have written (an entry the keypad cannot type, a count or index out of range), keeps the
// current value, and such a history record is left out, so a damaged file loses no more than
// its damage; the last solve, the history and the undo snapshot are those the file holds, none
// where it holds none, and a file without typed equations is one of the coefficient mode. A text
// that is not a work file keeps everything.
saved_work read_work(std::string_view text, saved_work current);

// The file's whole content: a first line naming the format, then one line per part, its name
// and its values separated by "|" (no entry the keypad types holds "|", ";", "," or a line
// break); grids are written row by row, rows separated by ";" and their entries by ",":
//   trivelda work 1
//   equations|2
//   method|0
//   grid|2.8,,2_3/5,1/5;-2,1/2,-5,2;-,1.2,,4|0,0;1,0;0,0
//   typed|1|y = 2x − 1|3x + 2y = 12|      (only once an equation was typed: the equation
//                                          mode, then the typed equations)
//   selected|0|0
//   view|1|0|0|none                  (keypad, history view, solved, shown result)
//   last|RECORD                      (only after a solve)
//   position|1
//   record|RECORD                    (one line each, oldest first)
//   undo|RECORD                      (only while a snapshot is held)
// where RECORD is the history record's count|format|method|last key|period|slash|underline|
// row|column|selected text|entries|signs, and in the equation mode then |1|typed equations (one
// a row; none in CE's snapshot, whose selected text is the cleared equation). A typed equation
// is written with "%", "|", ";" and "," as "%" and two hexadecimal digits. A method is
// stored as its number (solve_method's value, solver/methods.h: 0 substitution, 1 Cramer's rule, 2
// elimination, 3 Gaussian elimination); a number no method has is read as the default method of the
// equation count (of the record, or of the "equations" line), and the rest of the line as it
// stands.
std::string write_work(const saved_work& work);

// The work where it stands in the app's state, read in place so that keeping it after every
// event copies none of it.
struct work_in_place {
  const entry_grid& grid;
  solve_method method;
  bool keypad;
  bool history_view;
  bool solved;
  kept_result result;
  const history& last_solve;
  const std::vector<history>& records;
  int position;
  const history& undo;
};

// Kept work read in place.
work_in_place in_place(const saved_work& work);

// The history's record lines of the file ("\nrecord|RECORD" each, oldest first), written again
// only when the records differ from those they were last written for: the records change at
// a solve, an undo or a clear, not at a key press, and they are most of the file.
class record_lines {
 public:
  std::string_view of(const std::vector<history>& records);

 private:
  std::vector<history> m_records;  // those the lines were written for
  std::string m_lines;
};

// The same file as write_work's, of the work in place, with `records_lines` the lines of
// work.records (record_lines::of).
std::string write_work(const work_in_place& work, std::string_view records_lines);

}  // namespace trivelda
