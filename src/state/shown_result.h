// What the result view shows: nothing, the last solve's solution (or the message that ended
// it), a notice of the keypad, or the history text laid over one of these. The history only
// covers the result: closing it finds the result as it was.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace trivelda {

struct nothing_shown {
  bool operator==(const nothing_shown&) const = default;
};

// The last solve's solution as the view shows it, rendered once when it was solved.
struct solution_shown {
  std::string html;
  bool operator==(const solution_shown&) const = default;
};

enum class keypad_notice { field_length_exceeded };  // an entry would grow beyond its limit

struct notice_shown {
  keypad_notice notice = keypad_notice::field_length_exceeded;
  bool operator==(const notice_shown&) const = default;
};

// What the view shows when the history is not laid over it.
using result_shown = std::variant<nothing_shown, solution_shown, notice_shown>;

// The history text, over the result it covers.
struct history_shown {
  result_shown beneath;
  bool operator==(const history_shown&) const = default;
};

using view_content = std::variant<nothing_shown, solution_shown, notice_shown, history_shown>;

struct shown_result {
  view_content content;
  // How many stages of the solution the step-by-step view reveals (render/revealed_solution.h):
  // a new solution opens on its first.
  int revealed = 1;
  // The grid as it stands was solved: Solve shows the same result (or message) again.
  bool solved = false;
};

// The notice as the view and the mail show it.
std::string_view notice_text(keypad_notice notice);

bool history_open(const shown_result& shown);
// The result, beneath the history while it is open.
result_shown result_of(const shown_result& shown);

// A new result; while the history is open it goes beneath it.
void show_result(shown_result& shown, result_shown result);
void clear_result(shown_result& shown);
void open_history(shown_result& shown);
void close_history(shown_result& shown);

// One stage more, one back (never below the first) or all `stages` of them.
void reveal_next_stage(shown_result& shown, int stages);
void reveal_stage_before(shown_result& shown);
void reveal_every_stage(shown_result& shown, int stages);

// The result's text as the view takes it (before its cleaning); empty for nothing.
std::string shown_html(const result_shown& result);

}  // namespace trivelda
