// The history's records, its position and its undo snapshot, without an app around them.
#include "state/recorded_solves.h"

#include <gtest/gtest.h>

namespace trivelda {
namespace {

// A record told apart by its equation count field.
history record_of(int tag) {
  history record;
  record.mg_sys_num = tag;
  return record;
}

std::vector<int> tags(const recorded_solves& solves) {
  std::vector<int> out;
  for (const history& record : solves.records) out.push_back(record.mg_sys_num);
  return out;
}

TEST(RecordedSolves, ASolveGoesOnePastTheNewestAndTheOldestGoBeyondTheMaximum) {
  recorded_solves solves;
  solves.max = 3;
  for (int tag = 1; tag <= 5; ++tag) {
    record_solve(solves, record_of(tag), history_entry{});
    EXPECT_EQ(solves.position, record_count(solves));
  }
  EXPECT_EQ(tags(solves), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(solves.entries.size(), 3u);
  EXPECT_EQ(record_at_position(solves), nullptr);  // one past the newest
}

TEST(RecordedSolves, BackAndForwardStayWithinTheRecords) {
  recorded_solves solves;
  browse_forward(solves);
  EXPECT_EQ(solves.position, -1);  // nothing recorded: nowhere to go
  for (int tag = 1; tag <= 3; ++tag) record_solve(solves, record_of(tag), history_entry{});
  const std::vector<int> expected_positions{2, 1, 0, 0};
  for (int expected : expected_positions) {
    browse_back(solves);
    EXPECT_EQ(solves.position, expected);
  }
  for (int expected : {1, 2, 2}) {
    browse_forward(solves);
    EXPECT_EQ(solves.position, expected);
  }
  ASSERT_NE(record_at_position(solves), nullptr);
  EXPECT_EQ(record_at_position(solves)->mg_sys_num, 3);
}

TEST(RecordedSolves, ADroppedRecordTakesItsEntryAndMovesALaterPosition) {
  recorded_solves solves;
  for (int tag = 1; tag <= 3; ++tag) record_solve(solves, record_of(tag), history_entry{});
  solves.position = 2;
  drop_record(solves, 2);
  EXPECT_EQ(solves.position, 2);  // at the dropped record: stays
  drop_record(solves, 0);
  EXPECT_EQ(solves.position, 1);
  EXPECT_EQ(tags(solves), (std::vector<int>{2}));
  EXPECT_EQ(solves.entries.size(), 1u);
  clear_records(solves);
  EXPECT_EQ(record_count(solves), 0);
  EXPECT_TRUE(solves.entries.empty());
  EXPECT_EQ(solves.position, 0);
}

TEST(RecordedSolves, AnUndoSnapshotIsHeldUntilDropped) {
  recorded_solves solves;
  EXPECT_FALSE(undo_held(solves));
  solves.undo.mg_format = 1;
  EXPECT_TRUE(undo_held(solves));
  drop_undo(solves);
  EXPECT_FALSE(undo_held(solves));
}

TEST(RecordedSolves, AClearedHistoryComesBackWholeAndTakesTheOtherSnapshotsPlace) {
  recorded_solves solves;
  for (int tag = 1; tag <= 3; ++tag) record_solve(solves, record_of(tag), history_entry{});
  solves.entries[1].html = "second";
  browse_back(solves);
  solves.undo.mg_format = 1;  // C's snapshot, replaced by the cleared history
  clear_records_for_undo(solves);
  EXPECT_EQ(record_count(solves), 0);
  EXPECT_TRUE(undo_held(solves));
  EXPECT_EQ(solves.undo.mg_format, -1);
  ASSERT_TRUE(restore_cleared_records(solves));
  EXPECT_EQ(tags(solves), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(solves.entries[1].html, "second");
  EXPECT_EQ(solves.position, 2);
  EXPECT_FALSE(undo_held(solves));
  EXPECT_FALSE(restore_cleared_records(solves));

  clear_records_for_undo(solves);
  drop_undo(solves);
  EXPECT_FALSE(restore_cleared_records(solves));
  EXPECT_EQ(record_count(solves), 0);
}

}  // namespace
}  // namespace trivelda
