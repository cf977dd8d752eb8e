#pragma once
// A list of words, one a line, as a system's spelling word lists hold them
// (UTF-8, "I'm" and "Windows" among them). Looked up as whole words with the
// case of Latin letters ignored, so that a word at the start of a sentence
// is found too.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lormika {

// The English word list of the system's dictionary package (wamerican), on
// which the programs depend.
inline constexpr const char* kSystemEnglishWords = "/usr/share/dict/american-english";

class WordList {
 public:
  // No words.
  WordList() = default;
  // The words of `text`, one a line (LF or CR LF); empty lines hold none.
  explicit WordList(std::string_view text);

  // The words of the file; none when it cannot be read, so that a machine
  // without the list loses only what the list is for.
  static WordList read(const std::filesystem::path& file);

  bool contains(std::string_view word) const;
  bool empty() const { return words_.empty(); }

 private:
  std::vector<std::string> words_;  // lower case, sorted
};

}  // namespace lormika
