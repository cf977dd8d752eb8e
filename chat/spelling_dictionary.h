#pragma once
// A spelling dictionary of the system's spelling library (Hunspell), which
// tells whether a word is spelt right. Its files are read at the first
// question, not before: the Russian one takes about a quarter of a second,
// which a run that never needs it does not spend.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

class Hunspell;

namespace lormika::chat {

class SpellingDictionary {
 public:
  // The Russian dictionary the system installs (Debian's hunspell-ru).
  static std::filesystem::path russianAffixFile();
  static std::filesystem::path russianWordsFile();
  // That dictionary, one for the whole process.
  static const SpellingDictionary& russian();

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

  std::filesystem::path affixFile_;
  std::filesystem::path wordsFile_;
  mutable std::once_flag read_;
  mutable std::unique_ptr<const Loaded> loaded_;
};

}  // namespace lormika::chat
