// libFuzzer target: every input is a pasted text and, read as a whole, a kept work file. The
// paste must leave only equations the app can keep (no control character, none beyond the
// longest equation, two or three equations) and come back from the work file as it was; any
// text read as a work file must write a file that reads back as the same work.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "algebra/typed_equation.h"
#include "app/work_file.h"
#include "state/typed_entry.h"

namespace {

bool keepable(const std::string& text) {
  if (text.size() > trivelda::kMaxTypedLength) return false;
  for (const char byte : text)
    if (static_cast<unsigned char>(byte) < 0x20U || byte == '\x7F') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  trivelda::saved_work pasted;
  pasted.grid.mode = trivelda::entry_mode::equations;
  pasted.grid.equations = 2;
  trivelda::paste_equations(pasted.grid, text);
  if (pasted.grid.equations < 2 || pasted.grid.equations > 3) std::abort();
  for (const std::string& equation : pasted.grid.typed)
    if (!keepable(equation)) std::abort();
  const trivelda::saved_work kept = trivelda::read_work(trivelda::write_work(pasted), {});
  if (kept.grid.typed != pasted.grid.typed || kept.grid.mode != pasted.grid.mode) std::abort();

  const trivelda::saved_work read = trivelda::read_work(text, {});
  const std::string written = trivelda::write_work(read);
  if (trivelda::write_work(trivelda::read_work(written, {})) != written) std::abort();
  return 0;
}
