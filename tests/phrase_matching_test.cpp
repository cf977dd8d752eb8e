/*
 * Pins down, in tables of cases, how a typed phrase is tidied for display and how it is searched
 * for patterns, keys and listed words. Texts are converted to one byte a character first, so
 * positions count characters. For the searches the phrase goes through UpperPhrase while the
 * pattern is compared as it stands, which is why patterns and keys are written in capitals. The
 * plain scan comes first, and the later tests add rules on where a word may begin and in what
 * order words must come.
 */
#include "chat/phrase_matching.h"

#include <gtest/gtest.h>

#include "chat/word_lists.h"
#include "tests/support/text.h"

namespace lormika::chat {
namespace {

using test::cp;
using test::utf;

// Only the very first character is a candidate for capitalising, so a leading space leaves the
// phrase in lower case. A final comma is replaced, not followed, by the full stop: a lone comma
// becomes a lone full stop. Yo has its own case because it lies outside the run from а to я.
TEST(NormalisePhrase, CapitalisesARussianFirstLetterAndEndsWithPunctuation) {
  static const struct Case {
    const char* name;
    const char* typed;
    const char* shown;
  } cases[] = {
      {"full stop appended", "привет", "Привет."},
      {"final comma becomes a full stop", "как дела,", "Как дела."},
      {"yo is capitalised, mark kept", "ёлка!", "Ёлка!"},
      {"Latin letters keep their case", "hello", "hello."},
      {"question kept as it is", "Что?", "Что?"},
      {"only the first letter changes", "я и ты.", "Я и ты."},
      {"leading space: nothing capitalised", " привет", " привет."},
      {"a lone comma", ",", "."},
      {"a comma inside stays", "да, нет", "Да, нет."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf(normalisePhrase(cp(c.typed))), c.shown);
  }
}

// Positions start at 1 and the result is that of the last matched character: in "Ты дура." the
// word takes 4 to 7, giving 7. A character that breaks a partial match is used up. In "ааб" the
// second а fails against Б and is not tried as a new А, so АБ is not found.
TEST(MatchScan, FindsTheEndOfAnOccurrenceWithoutRetryingAMismatchingCharacter) {
  static const struct Case {
    const char* name;
    const char* phrase;
    const char* pattern;
    int start;
    int end;  // 0: does not occur
  } cases[] = {
      {"word inside", "Ты дура.", "ДУРА", 1, 7},
      {"mismatching letter is not tried again", "Ты ддура.", "ДУРА", 1, 0},
      {"doubled first letter", "ДДУРА", "ДУРА", 1, 0},
      {"two letters then one", "ааб", "АБ", 1, 0},
      {"second try after a full mismatch", "абаб", "АБ", 1, 2},
      {"leading space needs a space", "Лох.", " ЛОХ", 1, 0},
      {"leading space after a word", "Ты лох.", " ЛОХ", 1, 6},
      {"at the very end", "ПРИВЕТ", "ВЕТ", 1, 6},
      {"yo upper-cased", "ёлка", "ЁЛКА", 1, 4},
      {"pattern is never upper-cased", "привет", "привет", 1, 0},
      {"pattern longer than the phrase", "да", "ДАДА", 1, 0},
      {"start skips an earlier occurrence", "да да", "ДА", 2, 5},
      {"start at the occurrence", "да да", "ДА", 4, 5},
      {"start past the last chance", "да да", "ДА", 5, 0},
      {"start past the end", "да", "ДА", 4, 0},
      {"empty pattern never occurs", "да", "", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(matchEnd(UpperPhrase(cp(c.phrase)), cp(c.pattern), c.start), c.end);
  }
}

// A key that starts with a letter must start a word but may stop inside it, so РАБОТ finds
// "работаю". Unlike the plain scan, a failed try must not lose the next word: in "Как как дела?"
// the match breaks on the second "как", which then has to start the successful one.
TEST(MatchScan, KeysThatBeginWithALetterBeginAWord) {
  static const struct Case {
    const char* name;
    const char* phrase;
    const char* key;
    bool occurs;
  } cases[] = {
      {"a word", "Ты танцуешь?", "ТАНЦУ", true},
      {"inside a word", "Ты танцуешь?", "ЕШЬ", false},
      {"a stem takes its endings", "Я работаю.", "РАБОТ", true},
      {"after a mark", "Ну,работаю.", "РАБОТ", true},
      {"after a hyphen", "По-английски.", "АНГЛИЙ", true},
      {"inside a word, two words", "Мне нечем заняться.", "ЧЕМ ЗАНЯТ", false},
      {"two words", "А чем занят?", "ЧЕМ ЗАНЯТ", true},
      {"found after a partial match", "Как как дела?", "КАК ДЕЛА", true},
      {"the first letter doubled", "Ты ддура.", "ДУРА", false},
      {"leading space keeps its meaning", "Ты лох.", " ЛОХ", true},
      {"leading space at the start", "Лох.", " ЛОХ", false},
      {"a mark first is found anywhere", "Уже 25.", "2", true},
      {"a digit first is found anywhere", "Мне 18 марта.", "8 МАРТА", true},
      {"longer than the rest of the phrase", "Да.", "ДА ДА", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keyOccurs(UpperPhrase(cp(c.phrase)), cp(c.key)), c.occurs);
  }
}

// Each key word is sought after the end of the one before, so one "Как" cannot serve both words of
// КАК КАК. Short words such as НЕ must match a whole word, or "Нет" would satisfy НЕ ЗНАЮ; longer
// ones such as РАБОТ may be stems.
TEST(MatchScan, KeyWordsOccurInKeyOrderEachAfterThePrevious) {
  static const struct Case {
    const char* name;
    const char* phrase;
    const char* key;
    bool occur;
  } cases[] = {
      {"words apart", "Как твои дела?", "КАК ДЕЛА", true},
      {"words reversed", "Дела как?", "КАК ДЕЛА", false},
      {"words joined", "Какдела.", "КАК ДЕЛА", false},
      {"a key word inside a phrase word", "Ты танцуешь?", "ТЫ ЕШЬ", false},
      {"a stem as a key word", "Ты сегодня работаешь?", "ТЫ РАБОТ", true},
      {"a short key word is a whole word", "Нет, я не знаю.", "НЕ ЗНАЮ", true},
      {"a short key word begins a longer one", "Нет, я знаю.", "НЕ ЗНАЮ", false},
      {"a short key word before a mark", "А ты?", "А ТЫ", true},
      {"a short key word inside a word", "Давай ты.", "А ТЫ", false},
      {"a key word of a mark is scanned for", "Ну да, хорошо.", ", ХОРОШО", true},
      {"a repeated word needs two occurrences", "Как как?", "КАК КАК", true},
      {"one occurrence for two words", "Как?", "КАК КАК", false},
      {"next word searched after the end of the previous", "Дела, как дела?", "ДЕЛА КАК ДЕЛА", true},
      {"double space makes an empty word", "Как дела?", "КАК  ДЕЛА", false},
      {"one word", "Ну привет.", "ПРИВЕТ", true},
      {"second word missing", "Как жизнь?", "КАК ДЕЛА", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wordsOccurInOrder(UpperPhrase(cp(c.phrase)), cp(c.key)), c.occur);
  }
}

TEST(MatchScan, InsultWordsCountWhereTheyBeginAWordAndListsSkipTheirLineZero) {
  LineBuffer cenzura;
  cenzura.assign(cenzuraWords());
  static const struct Case {
    const char* phrase;
    bool insult;
  } cases[] = {{"Ты дура.", true},
               {"У нас лохматый кот.", false},
               {"Ну ты и лох!", true},
               {"Люблю мандарины.", false},
               {"Подлинный документ.", false},
               {"Какой подлец!", true},
               {"Ты ддура.", false},
               {"Лох.", false},
               {"Ты лох.", true},
               {"ТЫ ГАД!", true},
               {"Гадость.", false},
               {"Дура!", true},
               {"Ну и дура", true},
               {"Процедура, а не дура.", true},
               {"Наша команда выиграла.", false},
               {"Процедуры прошли.", false},
               {"Хлебать суп.", false},
               {"У корабля парус.", false}};
  // An occurrence inside a word is passed over without ending the search: "Процедура, а не дура."
  // counts because of its last word, while "Процедуры прошли." does not.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(anyWordBeginsAWord(UpperPhrase(cp(c.phrase)), cenzura), c.insult);
  }

  LineBuffer list;
  list.assign({cp("ПРИВЕТ"), cp("ПОКА")});
  EXPECT_FALSE(anyWordOccurs(UpperPhrase(cp("Привет.")), list));
  EXPECT_TRUE(anyWordOccurs(UpperPhrase(cp("Пока.")), list));
}

}  // namespace
}  // namespace lormika::chat
