// Feeds arbitrary bytes as typed text (the first line) and a word-completion
// dictionary (the rest) to Speed Word's lookup and to the layout conversion.
// Besides crashes and hangs it checks that a found entry is at or after the
// start and begins with the typed word, case ignored, that no earlier entry
// from the start would have done, and that the conversion keeps the length.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp1251.h"
#include "base/line_buffer.h"
#include "chat/layout_conversion.h"
#include "chat/speed_word.h"

namespace {

bool beginsWith(const std::string& entry, std::string_view word) {
  return entry.size() >= word.size() &&
         lormika::upper1251(entry.substr(0, word.size())) == lormika::upper1251(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> lines =
      lormika::splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (lines.empty()) return 0;
  const std::string typed = lines.front();
  const std::vector<std::string> entries(lines.begin() + 1, lines.end());

  if (lormika::chat::convertToRussianLayout(typed).size() != typed.size()) std::abort();

  const std::string_view word = lormika::chat::typedWord(typed);
  if (word.size() > typed.size() || !typed.ends_with(word)) std::abort();
  if (!word.empty() && word.find_first_of(" ,.!?") != std::string_view::npos) std::abort();
  if (word.empty()) return 0;
  const int from = static_cast<int>(typed.size() % (entries.size() + 2));
  const int found = lormika::chat::findCompletion({entries.begin(), entries.end()}, from, word);
  if (found < -1 || (found >= 0 && (found < from || !beginsWith(entries[found], word)))) std::abort();
  const int end = found < 0 ? static_cast<int>(entries.size()) : found;
  for (int i = from; i < end; ++i) {
    if (beginsWith(entries[i], word)) std::abort();
  }
  return 0;
}
