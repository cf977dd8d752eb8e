#pragma once
// A spelling dictionary of the system's spelling library (Hunspell), which
// tells whether a word is spelt right. Reading the Russian one takes about
// a quarter of a second, so it is read on a thread of its own from the
// moment the dictionary is made, and the first question waits for it.

#include <filesystem>
#include <future>
#include <memory>
#include <string_view>

class Hunspell;

namespace lormika::chat {

class SpellingDictionary {
 public:
  // The Russian dictionary the system installs (Debian's hunspell-ru).
  static std::filesystem::path russianAffixFile();
  static std::filesystem::path russianWordsFile();

  SpellingDictionary(std::filesystem::path affixFile, std::filesystem::path wordsFile);
  ~SpellingDictionary();
  SpellingDictionary(const SpellingDictionary&) = delete;
  SpellingDictionary& operator=(const SpellingDictionary&) = delete;

  // False when the files are missing, unreadable, or in an encoding other
  // than UTF-8 or Windows-1251: then no word is known.
  bool available() const;
  // A word of Windows-1251 letters, in any letter case: true when the
  // dictionary holds it in lower case or with its first letter upper case
  // (names of places and people).
  bool knows(std::string_view word) const;

 private:
  struct Loaded;
  const Loaded* loaded() const;

  mutable std::shared_future<std::shared_ptr<const Loaded>> loading_;
};

}  // namespace lormika::chat
