// The second chance for a misspelt phrase: which words are corrected, to
// what, and which are left alone.

#include "chat/typo_mend.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temporary_folder.h"
#include "tests/support/text.h"

namespace lormika::chat {
namespace {

using test::cp;
using test::utf;

// A knowledge base of the keys, each with one answer.
KeyWords keysOf(std::initializer_list<const char*> keys) {
  static std::vector<std::string> lines;
  lines = {cp("База")};
  for (const char* key : keys) lines.push_back(cp(key) + cp("^Ответ.;"));
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return KeyWords(views);
}

const SpellingDictionary& russian() {
  static const SpellingDictionary dictionary(SpellingDictionary::russianAffixFile(),
                                             SpellingDictionary::russianWordsFile());
  return dictionary;
}

std::string mended(const char* phrase, const KeyWords& keys, const SpellingDictionary* dictionary) {
  const auto text = mendedPhrase(cp(phrase), keys, dictionary);
  return text ? utf(*text) : "-";
}

TEST(TypoMend, MisspeltWordsBecomeTheKeyWordsTheyMeant) {
  ASSERT_TRUE(russian().available());
  const KeyWords keys =
      keysOf({"ПРИВЕТ", "СПАСИБ", "ИЗВИН", "КАК ДЕЛА", "ЗДРАВСТВУЙ", "ЛАПА", "ЯБЛОК", "ПРИВЕТ^", "_ПОГОДА"});
  static const struct Case {
    const char* phrase;  // upper case, as the engine holds it
    const char* mended;  // "-" when nothing changes
  } cases[] = {
      {"ПРЕВЕТ.", "ПРИВЕТ."},
      {"ПРЕВЕТ, КАК ДЕЛА?", "ПРИВЕТ, КАК ДЕЛА?"},
      {"СПОСИБО!", "СПАСИБО!"},
      {"ИЗВЕНИ.", "ИЗВИНИ."},
      {"ПРИВТЕ.", "ПРИВЕТ."},
      {"ЗДРАСТВУЙ.", "ЗДРАВСТВУЙ."},
      {"ЗДРАСТВУЙТЕ.", "ЗДРАВСТВУЙТЕ."},
      {"ПРЕВЕД.", "-"},
      {"ПРИВЕТИК.", "-"},
      {"ПАПА ПРИШЁЛ.", "-"},
      {"ЯБЛОКО.", "-"},
      {"ДЕЛО.", "-"},
      {"PRIVET.", "-"},
      {"ПАГОДА.", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(mended(c.phrase, keys, &russian()), c.mended);
  }
}

// Learned lines, a few at a time or many at once, bring the words that
// reading the whole base would: each once, sorted, its mask beside it.
TEST(TypoMend, LearnedLinesBringTheKeyWordsAWholeReadWould) {
  std::vector<std::string> lines = {cp("База"), cp("ПРИВЕТ МИР^Ответ.;"), cp("ЛАПА^")};
  const auto views = [&] { return std::vector<std::string_view>(lines.begin(), lines.end()); };
  KeyWords learned(views());
  static const struct Step {
    const char* name;
    std::vector<const char*> keys;
  } steps[] = {
      {"a known word again", {"ПРИВЕТ ЛАПА^"}},
      {"a new word twice and one before every known word", {"АБВГД КОШКА КОШКА^", "ЯЩИК^"}},
      {"many lines at once", {"СЛОВО1 ЗАБОР^", "ДОМИК ЗАБОР КОШКА^", "ЁЛКА ЁЖИК^", "_ВЕТКА^", "ДОМИК-ДОМ^"}},
      {"nothing", {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    for (const char* key : step.keys) lines.push_back(cp(key));
    learned.update(views());
    const KeyWords whole(views());
    EXPECT_EQ(learned.words(), whole.words());
    EXPECT_EQ(learned.masks(), whole.masks());
    EXPECT_TRUE(std::is_sorted(learned.words().begin(), learned.words().end()));
    EXPECT_EQ(std::adjacent_find(learned.words().begin(), learned.words().end()), learned.words().end());
  }
  EXPECT_TRUE(learned.coversWord(cp("КОШКА")));
  EXPECT_TRUE(learned.coversWord(cp("ЗАБОРЫ")));
}

TEST(TypoMend, WithoutADictionaryTheKeyWordsAloneDecide) {
  const KeyWords keys = keysOf({"ПРИВЕТ", "ЛАПА"});
  EXPECT_EQ(mended("ПРЕВЕТ.", keys, nullptr), "ПРИВЕТ.");
  // «ПАПА» is spelt right, but only the dictionary can tell.
  EXPECT_EQ(mended("ПАПА.", keys, nullptr), "ЛАПА.");
  EXPECT_EQ(mended("ПАПА.", keys, &russian()), "-");

  test::TemporaryFolder empty;
  const SpellingDictionary missing(empty.path() / "ru_RU.aff", empty.path() / "ru_RU.dic");
  EXPECT_FALSE(missing.available());
  EXPECT_FALSE(missing.knows(cp("ПРИВЕТ")));
  EXPECT_EQ(mended("ПРЕВЕТ.", keys, &missing), "ПРИВЕТ.");
}

TEST(TypoMend, TheRussianDictionaryKnowsWordsInAnyCase) {
  EXPECT_TRUE(russian().knows(cp("ПРИВЕТ")));
  EXPECT_TRUE(russian().knows(cp("москва")));
  EXPECT_TRUE(russian().knows(cp("ЁЛКА")));
  EXPECT_FALSE(russian().knows(cp("ПРЕВЕТ")));
}

}  // namespace
}  // namespace lormika::chat
