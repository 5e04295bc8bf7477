// Reading and writing the work file, and the document_class members that keep the work in it
// through the platform's storage, bring it back at start-up and take up the work another tab
// wrote.
//
// Sections: the file's text, keeping the work, taking it up.
#include "app/work_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "algebra/typed_equation.h"
#include "app/document_class.h"
#include "core/keypad_entry.h"
#include "core/split_text.h"
#include "solver/solve_system.h"
#include "state/entry_state.h"

namespace trivelda {
namespace {

constexpr std::string_view kFirstLine = "trivelda work 1";

// A whole number from `lowest` to `highest`, or none.
std::optional<int> number_in(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
    return std::nullopt;
  return value;
}

// The method of a stored number: a number no method has is read as the default method of the
// equation count, so a file from a version with other methods keeps all the rest.
std::optional<solve_method> stored_method(std::string_view text, int equations) {
  const auto number =
      number_in(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (!number) return std::nullopt;
  return method_numbered(*number).value_or(default_method(equations));
}

std::optional<bool> flag(std::string_view text) {
  if (const auto value = number_in(text, 0, 1)) return *value == 1;
  return std::nullopt;
}

// Rows of entries or sign choices: rows separated by ";", their values by ",".
template <class Rows>
void append_rows(std::string& out, const Rows& rows) {
  bool first_row = true;
  for (const auto& row : rows) {
    if (!first_row) out += ';';
    first_row = false;
    bool first = true;
    for (const auto& value : row) {
      if (!first) out += ',';
      first = false;
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
        out += std::to_string(value);
      } else {
        out += value;
      }
    }
  }
}

// Rows of `width` entries each, every one an entry the keypad can type; none for an empty text.
std::optional<std::vector<std::vector<std::string>>> entry_rows(std::string_view text,
                                                                std::size_t width) {
  std::vector<std::vector<std::string>> rows;
  if (text.empty()) return rows;
  for (std::string_view row : split_text(text, ';')) {
    const std::vector<std::string_view> entries = split_text(row, ',');
    if (entries.size() != width) return std::nullopt;
    if (!std::all_of(entries.begin(), entries.end(), keypad_can_type)) return std::nullopt;
    rows.emplace_back(entries.begin(), entries.end());
  }
  return rows;
}

// Rows of `width` sign choices (0 or 1) each; none for an empty text.
std::optional<std::vector<std::vector<int>>> sign_rows(std::string_view text, std::size_t width) {
  std::vector<std::vector<int>> rows;
  if (text.empty()) return rows;
  for (std::string_view row : split_text(text, ';')) {
    std::vector<int>& signs = rows.emplace_back();
    for (std::string_view sign : split_text(row, ',')) {
      const auto choice = number_in(sign, 0, 1);
      if (!choice) return std::nullopt;
      signs.push_back(*choice);
    }
    if (signs.size() != width) return std::nullopt;
  }
  return rows;
}

// A typed equation in the file: "%" and the file's separators as "%" and two hexadecimal
// digits, every other byte as it is (a typed or pasted equation holds no line break).
constexpr std::string_view kEscaped = "%|;,";

void append_typed(std::string& out, std::string_view text) {
  static constexpr std::string_view kDigits = "0123456789ABCDEF";
  for (const char byte : text) {
    if (kEscaped.find(byte) == std::string_view::npos) {
      out += byte;
      continue;
    }
    const auto code = static_cast<unsigned char>(byte);
    out += '%';
    out += kDigits[code >> 4U];
    out += kDigits[code & 0xFU];
  }
}

// A typed equation as append_typed wrote it; none for a text the app could not have typed or
// pasted (a control character, a length beyond the longest equation, a broken escape).
std::optional<std::string> typed_text(std::string_view text) {
  std::string typed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char byte = text[i];
    if (byte == '%') {
      unsigned code = 0;
      const char* const begin = text.data() + i + 1;
      const char* const end = text.data() + std::min(i + 3, text.size());
      const auto [stop, error] = std::from_chars(begin, end, code, 16);
      if (error != std::errc() || stop != begin + 2) return std::nullopt;
      byte = static_cast<char>(code);
      if (kEscaped.find(byte) == std::string_view::npos) return std::nullopt;
      i += 2;
    }
    if (static_cast<unsigned char>(byte) < 0x20U || byte == '\x7F') return std::nullopt;
    typed += byte;
  }
  if (typed.size() > kMaxTypedLength) return std::nullopt;
  return typed;
}

void append_typed_list(std::string& out, std::span<const std::string> texts) {
  for (const std::string& text : texts) {
    out += '|';
    append_typed(out, text);
  }
}

// The text a record's entry state is read from: the field a CE cleared, or else the selected
// field of its grid.
std::string_view entry_state_text(const history& record) {
  if (!record.mg_selected.empty()) return record.mg_selected;
  const auto row = static_cast<std::size_t>(record.mg_selected_index1);
  const auto column = static_cast<std::size_t>(record.mg_selected_index2);
  if (row >= record.ma_fields.size() || column >= record.ma_fields[row].size()) return {};
  return record.ma_fields[row][column];
}

// The entry state stands in the file after the method, as the app once kept it; it follows
// from the texts, so it is written from them and not read back.
void append_record(std::string& out, const history& record) {
  const entry_state state = entry_state_of(entry_state_text(record));
  for (const int value : {record.mg_sys_num, record.mg_format, method_number(record.mg_method),
                          state.last_key, int{state.period}, int{state.slash}, int{state.underline},
                          record.mg_selected_index1, record.mg_selected_index2}) {
    out += std::to_string(value);
    out += '|';
  }
  const bool typed = record.mg_mode == entry_mode::equations;
  if (typed) {
    append_typed(out, record.mg_selected);
  } else {
    out += record.mg_selected;
  }
  out += '|';
  append_rows(out, record.ma_fields);
  out += '|';
  append_rows(out, record.ma_operators);
  if (typed) {
    out += "|1";
    append_typed_list(out, record.ma_typed);
  }
}

// A record of two or three equations whose grid is either whole or (a snapshot of CE) empty;
// one of the equation mode holds after it a "1" and its typed equations, none (CE's: the
// cleared equation is its selected text) or one a row.
std::optional<history> read_record(std::span<const std::string_view> parts) {
  const bool typed = parts.size() > 12 && parts[12] == "1";
  if (parts.size() != 12 && !typed) return std::nullopt;
  history record;
  const auto count = number_in(parts[0], 2, 3);
  const auto format = number_in(parts[1], 0, 1);
  const auto method = count ? stored_method(parts[2], *count) : std::nullopt;
  const auto row = number_in(parts[7], 0, 2);
  const auto column = number_in(parts[8], 0, 3);
  auto selected =
      typed ? typed_text(parts[9])
            : (keypad_can_type(parts[9]) ? std::optional(std::string(parts[9])) : std::nullopt);
  if (!count || !format || !method || !row || !column || !selected) return std::nullopt;
  if (typed) {
    const std::span<const std::string_view> equations = parts.subspan(13);
    if (!equations.empty() && equations.size() != static_cast<std::size_t>(*count))
      return std::nullopt;
    for (const std::string_view equation : equations) {
      std::optional<std::string> text = typed_text(equation);
      if (!text) return std::nullopt;
      record.ma_typed.push_back(std::move(*text));
    }
    record.mg_mode = entry_mode::equations;
  }
  auto fields = entry_rows(parts[10], static_cast<std::size_t>(*count) + 1);
  auto signs = sign_rows(parts[11], static_cast<std::size_t>(*count) - 1);
  if (!fields || !signs || fields->size() != signs->size()) return std::nullopt;
  if (!fields->empty() && fields->size() != static_cast<std::size_t>(*count)) return std::nullopt;
  record.mg_sys_num = *count;
  record.mg_format = *format;
  record.mg_method = *method;
  record.mg_selected_index1 = *row;
  record.mg_selected_index2 = *column;
  record.mg_selected = std::move(*selected);
  record.ma_fields = std::move(*fields);
  record.ma_operators = std::move(*signs);
  return record;
}

constexpr std::array<std::string_view, 3> kResultNames{"none", "solution", "notice"};

void append_record_lines(std::string& out, const std::vector<history>& records) {
  for (const history& record : records) {
    out += "\nrecord|";
    append_record(out, record);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The file's text

std::string write_work(const work_in_place& work, std::string_view records_lines) {
  std::string out(kFirstLine);
  out.reserve(records_lines.size() + 1024);  // the lines besides the records are short
  out += "\nequations|";
  out += std::to_string(work.grid.equations);
  out += "\nmethod|";
  out += std::to_string(method_number(work.method));
  out += "\ngrid|";
  append_rows(out, work.grid.texts);
  out += '|';
  append_rows(out, work.grid.signs);
  // The typed equations only once there are any, so that the work of the coefficients alone is
  // kept as it always was.
  const bool typed = work.grid.mode == entry_mode::equations ||
                     std::any_of(work.grid.typed.begin(), work.grid.typed.end(),
                                 [](const std::string& text) { return !text.empty(); });
  if (typed) {
    out += "\ntyped|";
    out += work.grid.mode == entry_mode::equations ? '1' : '0';
    append_typed_list(out, work.grid.typed);
  }
  out += "\nselected|";
  out += std::to_string(work.grid.selected.row);
  out += '|';
  out += std::to_string(work.grid.selected.column);
  out += "\nview|";
  for (const bool on : {work.keypad, work.history_view, work.solved}) {
    out += on ? '1' : '0';
    out += '|';
  }
  out += kResultNames[static_cast<std::size_t>(work.result)];
  if (work.last_solve.mg_sys_num != 0) {
    out += "\nlast|";
    append_record(out, work.last_solve);
  }
  out += "\nposition|";
  out += std::to_string(work.position);
  out += records_lines;
  if (work.undo.mg_format >= 0) {
    out += "\nundo|";
    append_record(out, work.undo);
  }
  out += '\n';
  return out;
}

work_in_place in_place(const saved_work& work) {
  return {.grid = work.grid,
          .method = work.method,
          .keypad = work.keypad,
          .history_view = work.history_view,
          .solved = work.solved,
          .result = work.result,
          .last_solve = work.last_solve,
          .records = work.records,
          .position = work.position,
          .undo = work.undo};
}

std::string write_work(const saved_work& work) {
  std::string records_lines;
  append_record_lines(records_lines, work.records);
  return write_work(in_place(work), records_lines);
}

std::string_view record_lines::of(const std::vector<history>& records) {
  if (records != m_records) {
    m_records = records;
    m_lines.clear();
    append_record_lines(m_lines, m_records);
  }
  return m_lines;
}

saved_work read_work(std::string_view text, saved_work current) {
  const std::vector<std::string_view> lines = split_text(text, '\n');
  if (lines.front() != kFirstLine) return current;
  saved_work work = std::move(current);
  std::optional<std::string_view> method;  // read once the equation count is known
  // Written only while there are any: a work file without them holds none.
  work.last_solve = history{};
  work.records.clear();
  work.undo = history{};
  bool typed_line = false;  // without one, the coefficient mode and no typed equation
  for (std::string_view line : lines) {
    const std::vector<std::string_view> parts = split_text(line, '|');
    const std::string_view name = parts.front();
    const std::span<const std::string_view> values = std::span(parts).subspan(1);
    if (name == "equations" && values.size() == 1) {
      if (const auto count = number_in(values[0], 2, 3)) {
        work.grid.equations = *count;
        work.wide_count_at_start = 0;
      }
    } else if (name == "equations" && values.size() == 2) {
      // A file kept before the count was one for both orientations: the count shown then, and
      // landscape's own, which the first screen takes where it is wide.
      const auto shown = number_in(values[0], 2, 3);
      const auto wide = number_in(values[1], 2, 3);
      if (shown && wide) {
        work.grid.equations = *shown;
        work.wide_count_at_start = *wide;
      }
    } else if (name == "method" && values.size() == 1) {
      method = values[0];
    } else if (name == "grid" && values.size() == 2) {
      const auto entries = entry_rows(values[0], 4);
      const auto signs = sign_rows(values[1], 2);
      if (entries && signs && entries->size() == 3 && signs->size() == 3) {
        for (std::size_t r = 0; r < 3; ++r) {
          std::copy((*entries)[r].begin(), (*entries)[r].end(), work.grid.texts[r].begin());
          std::copy((*signs)[r].begin(), (*signs)[r].end(), work.grid.signs[r].begin());
        }
      }
    } else if (name == "typed") {
      typed_line = true;
      if (values.size() != 4) continue;
      const auto mode = flag(values[0]);
      std::array<std::optional<std::string>, 3> texts;
      for (std::size_t r = 0; r < texts.size(); ++r) texts[r] = typed_text(values[r + 1]);
      if (mode &&
          std::all_of(texts.begin(), texts.end(), [](const auto& t) { return t.has_value(); })) {
        work.grid.mode = *mode ? entry_mode::equations : entry_mode::coefficients;
        for (std::size_t r = 0; r < texts.size(); ++r) work.grid.typed[r] = std::move(*texts[r]);
      }
    } else if (name == "selected" && values.size() == 2) {
      const auto row = number_in(values[0], 0, 2);
      const auto column = number_in(values[1], 0, 3);
      if (row && column) {
        work.grid.selected = {*row, *column};
      }
    } else if (name == "view" && values.size() == 4) {
      const auto keypad = flag(values[0]);
      const auto history_view = flag(values[1]);
      const auto solved = flag(values[2]);
      const auto result = std::find(kResultNames.begin(), kResultNames.end(), values[3]);
      if (keypad && history_view && solved && result != kResultNames.end()) {
        work.keypad = *keypad;
        work.history_view = *history_view;
        work.solved = *solved;
        work.result = static_cast<kept_result>(result - kResultNames.begin());
      }
    } else if (name == "last") {
      if (auto record = read_record(values); record && !record->ma_fields.empty())
        work.last_solve = std::move(*record);
    } else if (name == "position" && values.size() == 1) {
      if (const auto position = number_in(values[0], -1, kHistoryMax)) work.position = *position;
    } else if (name == "record") {
      if (auto record = read_record(values); record && !record->ma_fields.empty())
        work.records.push_back(std::move(*record));
    } else if (name == "undo") {
      if (auto record = read_record(values);
          record && record->ma_fields.empty() != record->mg_selected.empty())
        work.undo = std::move(*record);
    }
  }
  if (!typed_line) {
    work.grid.mode = entry_mode::coefficients;
    work.grid.typed = {};
  }
  if (method) work.method = stored_method(*method, work.grid.equations).value_or(work.method);
  if (work.records.size() > std::size_t{kHistoryMax})
    work.records.erase(work.records.begin(), work.records.end() - kHistoryMax);
  return work;
}

// ---------------------------------------------------------------------------------------------
// Keeping the work

work_in_place document_class::work_where_it_stands() const {
  return {.grid = m_state.grid,
          .method = m_state.method,
          .keypad = m_state.screen.keypad_shown,
          .history_view = history_open(m_state.shown),
          .solved = m_state.shown.solved,
          // The alternatives of result_shown are those of kept_result, in the same order.
          .result = static_cast<kept_result>(result_of(m_state.shown).index()),
          .last_solve = m_state.last_solve,
          .records = m_state.solve_history.records,
          .position = m_state.solve_history.position,
          .undo = m_state.solve_history.undo};
}

saved_work document_class::kept_work() const {
  const work_in_place work = work_where_it_stands();
  return {.grid = work.grid,
          .method = work.method,
          .keypad = work.keypad,
          .history_view = work.history_view,
          .solved = work.solved,
          .result = work.result,
          .last_solve = work.last_solve,
          .records = work.records,
          .position = work.position,
          .undo = work.undo,
          .wide_count_at_start = m_state.wide_count_at_start};
}

// After every event: the file is written when its text differs from what it holds. The text is
// built from the state in place, the history's lines taken as they were last written while the
// records stay the same.
void document_class::save_work() {
  std::string text =
      write_work(work_where_it_stands(), m_record_lines.of(m_state.solve_history.records));
  if (text == m_work_text) return;
  // A failed write (full or refused storage) leaves the work in memory as it is.
  if (m_platform.write_file(kWorkFileName, text)) m_work_text = std::move(text);
}

// ---------------------------------------------------------------------------------------------
// Taking it up

// The kept work in the state fields. The last result is solved again, in the language and with
// the settings in force now; the history's systems keep them to be solved the same way when the
// history is first shown (a start solves none of them unless the history is on show), and a
// record that no longer solves is left out then.
void document_class::apply_work(const saved_work& work) {
  m_state.grid = work.grid;
  keep_selection_in_grid(m_state.grid);
  m_state.wide_count_at_start = work.wide_count_at_start;
  m_state.method = work.method;
  m_state.screen.keypad_shown = work.keypad;
  m_state.solve_history.undo = work.undo;
  m_state.solve_history.cleared.reset();  // a cleared history's undo is not kept in the file
  if (work.records != m_state.solve_history.records) keep_unsolved_records(work.records);
  m_state.solve_history.position =
      std::clamp(work.position, -1, record_count(m_state.solve_history));
  m_state.last_solve = work.last_solve;
  m_state.last_solution = m_state.last_solve.mg_sys_num != 0
                              ? solve_system(kept_system_input(m_state.last_solve))
                              : solution{};
  m_state.shown = {};
  if (work.result == kept_result::notice) show_result(m_state.shown, notice_shown{});
  if (work.result == kept_result::solution && m_state.last_solve.mg_sys_num != 0)
    show_result(m_state.shown, solution_shown{result_html(m_state.last_solution)});
  if (work.history_view && !work.keypad) open_history(m_state.shown);
  m_state.shown.solved = work.solved;
}

void document_class::load_work() {
  const std::optional<std::string> text = m_platform.read_file(kWorkFileName);
  if (!text) return;
  m_work_text = *text;
  apply_work(read_work(*text, kept_work()));
}

// Another tab's newer work replaces this tab's, and the main screen is built again around it.
void document_class::adopt_work() {
  const std::optional<std::string> text = m_platform.read_file(kWorkFileName);
  if (!text || *text == m_work_text) return;
  m_work_text = *text;
  const bool main_shown = m_state.screen.shown == screen::main && m_state.screen.built;
  if (main_shown) clear_screen(true);
  apply_work(read_work(*text, kept_work()));
  if (!main_shown) return;
  m_state.screen.built = false;
  layout_request();
}

}  // namespace trivelda
