// Replays the stored corpus of every fuzz target through the target itself: each input must
// pass the target's checks (a failed check aborts, a memory fault trips the sanitizers).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int parse_entry_one_input(const std::uint8_t* data, std::size_t size);
extern "C" int calculate_expression_one_input(const std::uint8_t* data, std::size_t size);
extern "C" int key_sequence_one_input(const std::uint8_t* data, std::size_t size);
extern "C" int pasted_work_one_input(const std::uint8_t* data, std::size_t size);

namespace trivelda {
namespace {

struct fuzz_target {
  const char* corpus;
  int (*one_input)(const std::uint8_t*, std::size_t);
};

TEST(FuzzCorpusReplay, EveryStoredInputPassesItsTarget) {
  const fuzz_target targets[] = {
      {"parse_entry", parse_entry_one_input},
      {"calculate_expression", calculate_expression_one_input},
      {"key_sequence", key_sequence_one_input},
      {"pasted_work", pasted_work_one_input},
  };
  for (const fuzz_target& target : targets) {
    const std::filesystem::path folder =
        std::filesystem::path(TRIVELDA_TEST_DATA) / "fuzz" / target.corpus;
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(target.one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                0);
      ++replayed;
    }
    EXPECT_GT(replayed, 0) << target.corpus;
  }
}

}  // namespace
}  // namespace trivelda
