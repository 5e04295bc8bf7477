// trivelda-solve: runs the app on the headless platform for systems given on the command line
// (or one per line on standard input with --batch) and prints each result document, or the
// plain text that the mail export would send.
//
//   trivelda-solve [--method substitution|cramer] [--lang CODE] [--format html|text] ROW ROW [ROW]
//   trivelda-solve --batch [options] < systems.txt
//
// A row holds the entries of one equation separated by commas (coefficients, then the
// right-hand side); an empty entry stays empty, as in the grid. Exit status: 0 solved, 1 the
// solve ended with a message (printed all the same), 2 unusable arguments (in a batch: an
// unusable line, reported and skipped).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/document_class.h"
#include "build_settings.h"
#include "platform/headless/headless_platform.h"
#include "render/mail_export.h"

namespace {

using trivelda::document_class;

constexpr std::string_view kUsage =
    "usage: trivelda-solve [--method substitution|cramer] [--lang CODE] [--format html|text] "
    "[--batch] ROW ROW [ROW]   (ROW: entries separated by commas, e.g. 2,3,7)";

struct options {
  int method = 0;  // 0 substitution, 1 Cramer's rule
  std::string language = "en";
  bool as_text = false;
  bool batch = false;
  std::vector<std::string> rows;
};

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::optional<options> read_options(int argc, char** argv) {
  options chosen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    const bool has_value = i + 1 < argc;
    if (word == "--batch") {
      chosen.batch = true;
    } else if (word == "--method" && has_value) {
      const std::string_view method = argv[++i];
      if (method != "substitution" && method != "cramer") return std::nullopt;
      chosen.method = method == "cramer" ? 1 : 0;
    } else if (word == "--lang" && has_value) {
      chosen.language = argv[++i];
    } else if (word == "--format" && has_value) {
      const std::string_view format = argv[++i];
      if (format != "html" && format != "text") return std::nullopt;
      chosen.as_text = format == "text";
    } else if (word.starts_with("--")) {
      return std::nullopt;
    } else {
      chosen.rows.emplace_back(word);
    }
  }
  if (chosen.batch != chosen.rows.empty()) return std::nullopt;
  return chosen;
}

// Puts the rows into the app's entry store; false when they do not form a system of two or
// three equations with one entry per unknown and one right-hand side.
bool fill_grid(document_class& app, const std::vector<std::string>& rows) {
  const int count = static_cast<int>(rows.size());
  if (count < 2 || count > 3) return false;
  for (int row = 0; row < count; ++row) {
    const std::vector<std::string> entries = split(rows[static_cast<std::size_t>(row)], ',');
    if (static_cast<int>(entries.size()) != count + 1) return false;
    for (int column = 0; column <= count; ++column)
      app.ma_mg_Coefficients[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
          entries[static_cast<std::size_t>(column)];
    app.mg_selected_operator[static_cast<std::size_t>(row)] = {0, 0};
  }
  app.mg_sys_num = count;
  return true;
}

// A private, empty storage folder, so that no settings file of anyone else is read.
class scratch_storage {
 public:
  scratch_storage() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("trivelda-solve-" + std::to_string(seed()));
    std::filesystem::create_directories(path_, error_);
  }
  ~scratch_storage() { std::filesystem::remove_all(path_, error_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::error_code error_;
};

// Solves one system and prints its result; true when it was solved.
bool solve_and_print(document_class& app, trivelda::platform::headless_platform& device,
                     const options& chosen) {
  const std::string history_before = app.mg_history;
  app.mg_is_solved = false;
  app.mg_method = chosen.method;
  app.solve_command();
  const bool solved = app.mg_history != history_before;
  if (chosen.as_text) {
    std::cout << trivelda::mail_body(app.mg_result, trivelda::build_settings::mail_signature1,
                                     trivelda::build_settings::mail_signature2);
  } else {
    std::cout << device.node(app.m_result_view)->document;
  }
  std::cout << '\n';
  return solved;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<options> chosen = read_options(argc, argv);
  if (!chosen) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  scratch_storage storage;
  trivelda::platform::headless_platform device(storage.path());
  device.set_device_language(chosen->language);
  document_class app(device);
  app.m_result_view = device.create(trivelda::platform::node_kind::html_view, "result_view");

  if (!chosen->batch) {
    if (!fill_grid(app, chosen->rows)) {
      std::cerr << kUsage << '\n';
      return 2;
    }
    return solve_and_print(app, device, *chosen) ? 0 : 1;
  }

  bool all_solved = true;
  bool all_usable = true;
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    std::vector<std::string> rows;
    for (std::string& row : split(line, ' '))
      if (!row.empty()) rows.push_back(std::move(row));
    if (rows.empty()) continue;
    if (!fill_grid(app, rows)) {
      // One unusable line does not cost the rest of a worksheet.
      std::cerr << "line " << number << ": not a system of two or three equations\n";
      all_usable = false;
      continue;
    }
    all_solved = solve_and_print(app, device, *chosen) && all_solved;
    std::cout << "\f\n";
  }
  if (!all_usable) return 2;
  return all_solved ? 0 : 1;
}
