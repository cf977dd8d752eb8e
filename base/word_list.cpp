/*
 * Keeps the words lowered and sorted, since a lookup lowers its argument the same way and then
 * searches by halves.
 */
#include "base/word_list.h"

#include <algorithm>

#include "base/file_io.h"

namespace lormika {

namespace {

std::string lowerCase(std::string_view word) {
  std::string lower(word);
  // Only ASCII letters change: the bytes of longer UTF-8 characters are all above 0x7F.
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

WordList::WordList(std::string_view text) {
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(start, end - start);
    if (word.ends_with('\r')) word.remove_suffix(1);
    if (!word.empty()) words_.push_back(lowerCase(word));
    // Steps past the LF; after a last line without one, start exceeds the size and the loop ends.
    start = end + 1;
  }
  std::sort(words_.begin(), words_.end());
}

WordList WordList::read(const std::filesystem::path& file) {
  const std::optional<std::string> text = readWholeFile(file);
  return text ? WordList(*text) : WordList();
}

bool WordList::contains(std::string_view word) const {
  return std::binary_search(words_.begin(), words_.end(), lowerCase(word));
}

}  // namespace lormika
