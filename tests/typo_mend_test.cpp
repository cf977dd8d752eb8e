// The second chance for a misspelt phrase: which words are corrected, to
// what, and which are left alone.

#include "chat/typo_mend.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/line_buffer.h"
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

PersonNames namesOf(std::initializer_list<const char*> lines) {
  std::vector<std::string> text = {cp("Имена")};
  for (const char* line : lines) text.push_back(cp(line));
  LineBuffer buffer;
  buffer.assign(text);
  return PersonNames(buffer);
}

std::string mended(const char* phrase, const KeyWords& keys, const SpellingDictionary* dictionary,
                   const PersonNames* names = nullptr) {
  const auto text = mendedPhrase(cp(phrase), keys, dictionary, names);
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

// Words that are no typos of the key words they come near: brands, foreign
// words, names. Typos of the same key words are still mended.
TEST(TypoMend, UnknownWordsThatOnlyLookLikeKeyWordsStayAsTheyAre) {
  ASSERT_TRUE(russian().available());
  const KeyWords keys = keysOf({"ЧАЙФ", "КАША", "САМСА", "ХАНДР", "ЗДРАВСТВУЙ", "ПРИВЕТ", "СПАСИБ", "ИЗВИН",
                                "ПОЖАЛУЙСТ", "ЛАПА", "ПИВО"});
  const PersonNames names = namesOf({"м Иннокентий Кеша Кешка", "ж Мария Маша"});
  static const struct Case {
    const char* phrase;
    const char* mended;  // "-" when nothing changes
  } cases[] = {
      // Another first letter, or one added or dropped before it.
      {"КУПИЛА АЙФОН.", "-"},
      {"У МЕНЯ АНДРОИД.", "-"},
      {"ДРАСТВУЙ.", "-"},
      {"ОРИВЕТ.", "-"},
      {"ЧИВО?", "-"},
      // A stem whose ending makes no word.
      {"А У МЕНЯ САМСУНГ.", "-"},
      // A listed name.
      {"МОЙ ПОПУГАЙ КЕША.", "-"},
      {"КЕШКА!", "-"},
      // Typos of the same key words.
      {"ПЖАЛУЙСТА.", "ПОЖАЛУЙСТА."},
      {"ИЗВЕНИТЕ!", "ИЗВИНИТЕ!"},
      {"КАЩА.", "КАША."},
      {"ЧАЙВ.", "ЧАЙФ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(mended(c.phrase, keys, &russian(), &names), c.mended);
  }
  // Only the list keeps a name from becoming a key word.
  EXPECT_EQ(mended("КЕША.", keys, &russian()), "КАША.");
}

// Four letters leave too little to tell a typo from another word.
TEST(TypoMend, AShortKeyWordIsNoStemOfALongerWordNorAShortWordOfALongerKeyWord) {
  const KeyWords keys = keysOf({"ЛАПА", "РАБОТ", "ЛЕГКО", "МЕРСИ"});
  static const struct Case {
    const char* phrase;
    const char* mended;
  } cases[] = {
      {"ЛОПА.", "ЛАПА."}, {"ЛОПАХ.", "ЛАПАХ."}, {"ЛОПАТКИ.", "-"},        {"ЛЕГО.", "-"},
      {"МЕРС.", "-"},     {"МЕРСЫ.", "МЕРСИ."}, {"РОБОТАЮ.", "РАБОТАЮ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(mended(c.phrase, keys, nullptr), c.mended);
  }
}

TEST(TypoMend, WordsTypedTogetherAreSplitIntoTheTwoWordsOfAKey) {
  ASSERT_TRUE(russian().available());
  const KeyWords keys = keysOf({"КАК ДЕЛА", "Я ТОЖЕ", "ЧТО ДЕЛАЕШ", "НЕ ЗНАЮ", "НЕЗНАЮ", "Я В ШОКЕ", "ЗА ЧЕМ",
                                "ПРИВЕТ", "СПОКОЙНОЙ НОЧИ"});
  static const struct Case {
    const char* phrase;
    const char* mended;
  } cases[] = {
      {"КАКДЕЛА?", "КАК ДЕЛА?"},
      {"ПРИВЕТ, КАКДЕЛА?", "ПРИВЕТ, КАК ДЕЛА?"},
      {"ЯТОЖЕ.", "Я ТОЖЕ."},
      {"ЧТОДЕЛАЕШЬ?", "ЧТО ДЕЛАЕШЬ?"},
      {"НЕЗНАЮ.", "НЕ ЗНАЮ."},
      {"СПОКОЙНОЙНОЧИ!", "СПОКОЙНОЙ НОЧИ!"},
      {"ЯНЕЗНАЮ.", "Я НЕЗНАЮ."},
      {"НУПРИВЕТ.", "НУ ПРИВЕТ."},
      // Only as a key holds them, and no stem of fewer than four letters.
      {"ДЕЛАКАК.", "-"},
      {"КАКДЕЛИШКИ?", "-"},
      {"ЯВАС.", "-"},
      {"ЖУПРИВЕТ.", "-"},
      {"ИКСПРИВЕТ.", "-"},
      // A word the dictionary knows is no two words.
      {"ЗАЧЕМ?", "-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(mended(c.phrase, keys, &russian()), c.mended);
  }

  // A key learned later splits words too.
  std::vector<std::string> lines = {cp("База"), cp("ПРИВЕТ^Ответ.;")};
  KeyWords learning(std::vector<std::string_view>(lines.begin(), lines.end()));
  EXPECT_EQ(mended("НУЛАДНО.", learning, &russian()), "-");
  lines.push_back(cp("НУ ЛАДНО^Ответ.;"));
  learning.update(std::vector<std::string_view>(lines.begin(), lines.end()));
  EXPECT_EQ(mended("НУЛАДНО.", learning, &russian()), "НУ ЛАДНО.");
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
  // «ЛАМА» is spelt right, but only the dictionary can tell.
  EXPECT_EQ(mended("ЛАМА.", keys, nullptr), "ЛАПА.");
  EXPECT_EQ(mended("ЛАМА.", keys, &russian()), "-");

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
