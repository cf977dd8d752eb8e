/*
 * Answers whether a word is spelt right by asking Hunspell, whose object is built from the two
 * files at the first question. Both public questions go through loaded(), which reads once and
 * hands out the result, null for a dictionary that cannot be used. Words arrive in Windows-1251
 * and are converted only for a UTF-8 dictionary.
 */
#include "chat/spelling_dictionary.h"

#include <hunspell/hunspell.hxx>
#include <string>

#include "base/cp1251.h"

namespace lormika::chat {

struct SpellingDictionary::Loaded {
  std::unique_ptr<Hunspell> hunspell;
  bool utf8 = false;

  // Nothing when the dictionary cannot be used.
  static std::unique_ptr<const Loaded> read(const std::filesystem::path& affixFile,
                                            const std::filesystem::path& wordsFile);

  bool holds(const std::string& cp1251Word) const {
    return hunspell->spell(utf8 ? cp1251ToUtf8(cp1251Word) : cp1251Word);
  }
};

std::unique_ptr<const SpellingDictionary::Loaded> SpellingDictionary::Loaded::read(
    const std::filesystem::path& affixFile, const std::filesystem::path& wordsFile) {
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(affixFile, error) ||
      !std::filesystem::is_regular_file(wordsFile, error))
    return nullptr;
  auto loaded = std::make_unique<Loaded>();
  loaded->hunspell = std::make_unique<Hunspell>(affixFile.c_str(), wordsFile.c_str());
  const std::string encoding = upper1251(loaded->hunspell->get_dict_encoding());
  loaded->utf8 = encoding == "UTF-8";
  if (!loaded->utf8 && encoding != "CP1251" && encoding != "MICROSOFT-CP1251") return nullptr;
  return loaded;
}

std::filesystem::path SpellingDictionary::russianAffixFile() { return "/usr/share/hunspell/ru_RU.aff"; }
std::filesystem::path SpellingDictionary::russianWordsFile() { return "/usr/share/hunspell/ru_RU.dic"; }

const SpellingDictionary& SpellingDictionary::russian() {
  static const SpellingDictionary dictionary(russianAffixFile(), russianWordsFile());
  return dictionary;
}

SpellingDictionary::SpellingDictionary(std::filesystem::path affixFile, std::filesystem::path wordsFile)
    : affixFile_(std::move(affixFile)), wordsFile_(std::move(wordsFile)) {}

// Defined here because deleting loaded_ needs the complete Loaded, which the header only declares.
SpellingDictionary::~SpellingDictionary() = default;

const SpellingDictionary::Loaded* SpellingDictionary::loaded() const {
  // A null result is kept too: files installed later go unnoticed by this object. Threads that ask
  // meanwhile wait for the one reading.
  std::call_once(read_, [this] { loaded_ = Loaded::read(affixFile_, wordsFile_); });
  return loaded_.get();
}

bool SpellingDictionary::available() const { return loaded() != nullptr; }

bool SpellingDictionary::knows(std::string_view word) const {
  const Loaded* dictionary = loaded();
  if (dictionary == nullptr || word.empty()) return false;
  std::string lower = lower1251(word);
  if (dictionary->holds(lower)) return true;
  // "PARIS" is tried as "paris", then as "Paris". The empty word was turned away above, so there
  // is a first letter to change.
  lower.front() = upper1251(lower.front());
  return dictionary->holds(lower);
}

}  // namespace lormika::chat
