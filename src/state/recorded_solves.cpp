#include "state/recorded_solves.h"

#include <algorithm>
#include <utility>

namespace trivelda {

int record_count(const recorded_solves& solves) {
  return static_cast<int>(solves.records.size());
}

void record_solve(recorded_solves& solves, history record, history_entry entry) {
  solves.records.push_back(std::move(record));
  solves.entries.push_back(std::move(entry));
  drop_oldest_records(solves);
  solves.position = record_count(solves);
}

void drop_oldest_records(recorded_solves& solves) {
  if (record_count(solves) <= solves.max) return;
  const auto surplus = static_cast<std::ptrdiff_t>(record_count(solves) - solves.max);
  solves.records.erase(solves.records.begin(), solves.records.begin() + surplus);
  solves.entries.erase(solves.entries.begin(), solves.entries.begin() + surplus);
}

void drop_record(recorded_solves& solves, std::size_t index) {
  solves.records.erase(solves.records.begin() + static_cast<std::ptrdiff_t>(index));
  solves.entries.erase(solves.entries.begin() + static_cast<std::ptrdiff_t>(index));
  if (solves.position > static_cast<int>(index)) --solves.position;
}

void clear_records(recorded_solves& solves) {
  solves.records.clear();
  solves.entries.clear();
  solves.position = 0;
}

void clear_records_for_undo(recorded_solves& solves) {
  solves.undo = history{};
  solves.cleared =
      cleared_history{std::move(solves.records), std::move(solves.entries), solves.position};
  clear_records(solves);
}

bool restore_cleared_records(recorded_solves& solves) {
  if (!solves.cleared) return false;
  solves.records = std::move(solves.cleared->records);
  solves.entries = std::move(solves.cleared->entries);
  solves.position = solves.cleared->position;
  solves.cleared.reset();
  return true;
}

void browse_back(recorded_solves& solves) {
  solves.position = std::max(solves.position - 1, 0);
}

void browse_forward(recorded_solves& solves) {
  solves.position = std::min(solves.position + 1, record_count(solves) - 1);
}

const history* record_at_position(const recorded_solves& solves) {
  if (solves.position < 0 || solves.position >= record_count(solves)) return nullptr;
  return &solves.records[static_cast<std::size_t>(solves.position)];
}

bool undo_held(const recorded_solves& solves) {
  return solves.undo.mg_format >= 0 || solves.cleared.has_value();
}

void drop_undo(recorded_solves& solves) {
  solves.undo = history{};
  solves.cleared.reset();
}

}  // namespace trivelda
