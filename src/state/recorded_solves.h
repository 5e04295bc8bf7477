// The history of solved systems: each record (the system as it was entered) with its entry of
// the history's document, the position back and forward browse, and the undo snapshot of the
// clearing keys C and CE or of the cleared history.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "state/history_entry.h"
#include "state/history_record.h"

namespace trivelda {

// The history as it stood before "Clear history": what Undo brings back.
struct cleared_history {
  std::vector<history> records;
  std::vector<history_entry> entries;
  int position = -1;
};

struct recorded_solves {
  std::vector<history> records;        // oldest first
  std::vector<history_entry> entries;  // each record's entry, in the same order
  // The record back and forward last put into the grid; a solve sets it one past the newest,
  // -1 before any solve.
  int position = -1;
  int max = kHistoryMax;  // the oldest records go beyond this many
  history undo;           // a fresh record (mg_format -1) while no snapshot is held
  // The single level of undo holds either C's or CE's snapshot above or a cleared history.
  std::optional<cleared_history> cleared;
};

int record_count(const recorded_solves& solves);

// A solved system's record and entry, the position one past them, the oldest dropped.
void record_solve(recorded_solves& solves, history record, history_entry entry);
void drop_oldest_records(recorded_solves& solves);  // beyond solves.max
// The record at `index` and its entry leave; a position past it moves with the records.
void drop_record(recorded_solves& solves, std::size_t index);
void clear_records(recorded_solves& solves);  // the position at the start
// "Clear history": every record, held as the undo snapshot in place of any other.
void clear_records_for_undo(recorded_solves& solves);
// Undo of "Clear history": the records, their entries and the position as they stood; false
// where no cleared history is held.
bool restore_cleared_records(recorded_solves& solves);

void browse_back(recorded_solves& solves);     // to the previous record, at most to the first
void browse_forward(recorded_solves& solves);  // to the next record, at most to the newest
// The record at the position; none while the position is outside the records.
const history* record_at_position(const recorded_solves& solves);

bool undo_held(const recorded_solves& solves);  // C's, CE's or a cleared history
void drop_undo(recorded_solves& solves);

}  // namespace trivelda
