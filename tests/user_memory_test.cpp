// What the program keeps about the user: names read from phrases, the
// gender, the notation of answers that speak to the user, and the file
// that keeps it all from one run to the next.

#include "chat/user_memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/line_buffer.h"
#include "chat/answer_markup.h"
#include "chat/person_names.h"
#include "chat/program_files.h"
#include "chat/user_statements.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/text.h"

namespace lormika::chat {
namespace {

using test::cp;
using test::utf;

// The name list and the phrase files checked below are both read from this folder, so these tests
// depend on the shipped data: an edit to a list or a text can fail them without a change in the
// code.
const std::filesystem::path kShipped = LORMIKA_SHIPPED_DATA;

// The lambda loads the list on the first call only; later calls, from whichever test, share the
// same object, which lives until the program ends, so the returned reference stays valid.
const PersonNames& shippedNames() {
  static const PersonNames names = [] {
    LineBuffer lines;
    lines.loadPlain(WorkingFolder(kShipped), files::kPersonNames);
    return PersonNames(lines);
  }();
  return names;
}

TEST(PersonNames, TheShippedListKnowsEverydayFormsAndTheirGender) {
  static const struct Case {
    const char* word;
    // No value means that the list does not hold the word, while Unknown means that it does but
    // the name tells no gender: "никак" gives the first, "Саша" the second. The lookup ignores
    // case and takes Е for Ё, so "АЛЕНА" is found as "Алёна" is.
    std::optional<Gender> gender;
  } cases[] = {
      {"Екатерина", Gender::Feminine}, {"Катя", Gender::Feminine},     {"катюша", Gender::Feminine},
      {"Алёна", Gender::Feminine},     {"АЛЕНА", Gender::Feminine},    {"Пётр", Gender::Masculine},
      {"Петя", Gender::Masculine},     {"Вовочка", Gender::Masculine}, {"Саша", Gender::Unknown},
      {"Женя", Gender::Unknown},       {"никак", std::nullopt},        {"устала", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(shippedNames().genderOf(cp(c.word)), c.gender);
  }
}

TEST(UserStatements, NamesGenderAndRequestsAreReadOnlyWhereThePhraseGivesThem) {
  static const struct Case {
    const char* phrase;
    // A bare name counts only as the answer to a question about it: "Лена." is a name after "А
    // тебя как зовут?" and nothing after "Как дела?".
    const char* previousReply;
    // The name comes back with a capital however it was typed, as "катюша" becomes "Катюша". Words
    // after it can undo the match: "Меня Вова зовут." gives a name, "Меня Маша позвала." gives
    // none.
    const char* name;  // "" for none
    // It comes from the name, or without one from a form the user applies to themselves: "Я
    // устала." is Feminine, while "Ты устала?" speaks of someone else and stays Unknown.
    Gender gender;
    bool forgets;
    bool asks;
  } cases[] = {
      {"Меня зовут Лена.", "", "Лена", Gender::Feminine, false, false},
      {"меня зовут катюша, а тебя?", "", "Катюша", Gender::Feminine, false, false},
      {"Зови меня Петя!", "", "Петя", Gender::Masculine, false, false},
      {"Моё имя Саша.", "", "Саша", Gender::Unknown, false, false},
      {"Мое имя Олег.", "", "Олег", Gender::Masculine, false, false},
      {"Меня Вова зовут.", "", "Вова", Gender::Masculine, false, false},
      {"Я Лена.", "", "Лена", Gender::Feminine, false, false},
      {"Привет, я — Дима!", "", "Дима", Gender::Masculine, false, false},
      {"Лена.", "А тебя как зовут?", "Лена", Gender::Feminine, false, false},
      {"а меня маша", "А тебя как зовут?", "Маша", Gender::Feminine, false, false},
      {"Меня Коля.", "", "Коля", Gender::Masculine, false, false},
      {"Привет. Меня Ярик!", "", "Ярик", Gender::Masculine, false, false},
      {"Ну, а меня Женя", "", "Женя", Gender::Unknown, false, false},
      {"а меня тошнит", "", "", Gender::Unknown, false, false},
      {"Меня бесит.", "", "", Gender::Unknown, false, false},
      {"Меня Маша позвала.", "", "", Gender::Unknown, false, false},
      {"Он любит меня, Маша.", "", "", Gender::Unknown, false, false},
      {"А кто видел меня? Маша.", "", "", Gender::Unknown, false, false},
      {"Лена.", "Как дела?", "", Gender::Unknown, false, false},
      {"Меня зовут никак.", "", "", Gender::Unknown, false, false},
      {"Я вера в лучшее.", "", "", Gender::Unknown, false, false},
      {"Я устала.", "", "", Gender::Feminine, false, false},
      {"Я сегодня так устал!", "", "", Gender::Masculine, false, false},
      {"я пришёл домой", "", "", Gender::Masculine, false, false},
      {"Я очень рада.", "", "", Gender::Feminine, false, false},
      {"Я тебя ждала.", "", "", Gender::Feminine, false, false},
      {"Я не знаю.", "", "", Gender::Unknown, false, false},
      {"Ты устала?", "", "", Gender::Unknown, false, false},
      {"Забудь моё имя.", "", "", Gender::Unknown, true, false},
      {"Как меня зовут?", "", "", Gender::Unknown, false, true},
      {"Ты помнишь моё имя?", "", "", Gender::Unknown, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    const UserStatement statement = readUserStatement(cp(c.phrase), cp(c.previousReply), shippedNames());
    // A statement without a name becomes the empty string here, which is how the table writes
    // "none".
    EXPECT_EQ(utf(statement.name.value_or("")), c.name);
    EXPECT_EQ(statement.gender, c.gender);
    EXPECT_EQ(statement.forgetsName, c.forgets);
    EXPECT_EQ(statement.asksName, c.asks);
  }
}

// A statement overrides only what it tells. An absent name or an Unknown gender leaves the old
// value, and forgetting clears the name alone.
TEST(UserStatements, MemoryKeepsWhatAStatementDoesNotReplace) {
  const UserMemory lena{cp("Лена"), Gender::Feminine};
  const auto after = [&](const char* phrase) {
    return rememberedAfter(lena, readUserStatement(cp(phrase), "", shippedNames()));
  };
  // "Саша" fits both genders, so the name changes and Feminine stays from before; "Петя" below
  // tells a gender and replaces both.
  EXPECT_EQ(after("Меня зовут Саша."), (UserMemory{cp("Саша"), Gender::Feminine}));
  EXPECT_EQ(after("Меня зовут Петя."), (UserMemory{cp("Петя"), Gender::Masculine}));
  EXPECT_EQ(after("Забудь моё имя."), (UserMemory{"", Gender::Feminine}));
  EXPECT_EQ(after("Я устал."), (UserMemory{cp("Лена"), Gender::Masculine}));
  EXPECT_EQ(after("Как дела?"), lena);
}

TEST(UserStatements, AnswersAboutTheNameUseItWhenKnown) {
  const UserMemory nobody;
  const UserMemory lena{cp("Лена"), Gender::Feminine};
  // The answer is chosen by the memory from before the phrase, but its markup is resolved with the
  // memory after it. With nobody remembered, "Меня зовут Лена." can therefore already be answered
  // with "Лена".
  const auto answer = [](const char* phrase, const UserMemory& before) {
    const UserStatement statement = readUserStatement(cp(phrase), "", shippedNames());
    const auto text = answerAboutTheName(statement, before);
    // "-" means that the phrase is not about the name, so this function has no answer to it.
    return text ? utf(resolvedMarkup(*text, rememberedAfter(before, statement))) : std::string("-");
  };
  EXPECT_EQ(answer("Как меня зовут?", lena), "Тебя зовут Лена.");
  EXPECT_EQ(answer("Как меня зовут?", nobody), "Ты мне ещё не сказал(а), как тебя зовут. Как тебя зовут?");
  EXPECT_EQ(answer("Меня зовут Лена.", nobody), "Очень приятно, Лена! Буду знать.");
  EXPECT_EQ(answer("Забудь моё имя.", lena), "Хорошо, твоё имя я больше не помню.");
  EXPECT_EQ(answer("Как дела?", lena), "-");
}

TEST(AnswerMarkup, NameAndFormsAreResolvedByTheMemory) {
  const UserMemory nobody;
  const UserMemory lena{cp("Лена"), Gender::Feminine};
  const UserMemory petya{cp("Петя"), Gender::Masculine};
  static const struct Case {
    // Without a name, {имя} takes its comma along: "Привет, {имя}!" becomes "Привет!", and at the
    // start the next word gets the capital. Forms stand as masculine, feminine and an optional
    // third for an unknown gender, which otherwise gets the masculine. A form may be empty, as in
    // "Рад{|а}", and braces holding anything else stay as written.
    const char* text;
    const UserMemory* memory;
    const char* said;
  } cases[] = {
      {"Привет, {имя}!", &lena, "Привет, Лена!"},
      {"Привет, {ИМЯ}!", &petya, "Привет, Петя!"},
      {"Привет, {имя}!", &nobody, "Привет!"},
      {"{имя}, как дела?", &nobody, "Как дела?"},
      {"{имя}, как дела?", &lena, "Лена, как дела?"},
      {"Ты {устал|устала}?", &lena, "Ты устала?"},
      {"Ты {устал|устала}?", &petya, "Ты устал?"},
      {"Ты {устал|устала}?", &nobody, "Ты устал?"},
      {"Ты {устал|устала|не устаёшь}?", &nobody, "Ты не устаёшь?"},
      {"Рад{|а} тебя видеть, {имя}.", &lena, "Рада тебя видеть, Лена."},
      {"Без разметки.", &lena, "Без разметки."},
      {"Скобка { без пары.", &lena, "Скобка { без пары."},
      {"Чужое {слово} в скобках.", &lena, "Чужое {слово} в скобках."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf(resolvedMarkup(cp(c.text), *c.memory)), c.said);
  }
}

TEST(AnswerMarkup, FaultsAreNamed) {
  static const struct Case {
    const char* text;
    // A fault in what the braces hold quotes them whole, so the bad piece can be found in a long
    // line; a fault in their pairing names only the braces.
    const char* fault;  // "" for none
  } cases[] = {
      {"Привет, {имя}! Ты {пришёл|пришла|пришёл(а)}.", ""},
      {"Рад{|а}.", ""},
      {"Привет, {имя!", "\"{\" without \"}\""},
      {"Привет, имя}!", "\"}\" without \"{\""},
      {"{а{б}}", "\"{\" inside braces"},
      {"{слово}", "braces hold neither \"{имя}\" nor two or three forms split by \"|\": \"{слово}\""},
      {"{а|б|в|г}", "braces hold neither \"{имя}\" nor two or three forms split by \"|\": \"{а|б|в|г}\""},
      {"{|}", "braces hold no text: \"{|}\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The text goes in through cp, but the fault is compared without utf, so its message must
    // already be in the encoding of the literals here, the quoted Cyrillic included.
    EXPECT_EQ(markupFault(cp(c.text)).value_or(""), c.fault);
  }
}

// Words.Dat has lormika-kb check; the other texts the program says have this.
TEST(AnswerMarkup, TheShippedTextsHoldNoBrokenNotation) {
  for (const std::string_view file :
       {files::kGreetings, files::kRemarks, files::kIdlePhrases, files::kQuestionAnswers,
        files::kStatementAnswers, files::kRepetitionAnswers, files::kInsultAnswers,
        files::kLongPhraseAnswers}) {
    LineBuffer lines;
    lines.loadPlain(WorkingFolder(kShipped), file);
    for (int i = 0; i < lines.count(); ++i) {
      // The file and the line, counted from 0, are printed on failure, since one test covers all
      // these files.
      EXPECT_EQ(markupFault(lines.line(i)), std::nullopt) << file << " line " << i;
    }
  }
}

TEST(UserMemoryFile, KeepsNameAndGenderBesideOtherLines) {
  test::TemporaryFolder temporary;
  const WorkingFolder folder(temporary.path());
  // The folder is still empty here: a missing file reads as the default memory, not as an error.
  EXPECT_EQ(storedUserMemory(folder), UserMemory{});

  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next line reads it. The unknown gender value must then count as none given.
  std::ofstream(temporary.path() / "User.ini") << "Other=kept\r\ngender=Nonsense\r\n";
  EXPECT_EQ(storedUserMemory(folder), UserMemory{});
  storeUserMemory(folder, {cp("Катюша"), Gender::Feminine});
  EXPECT_EQ(storedUserMemory(folder), (UserMemory{cp("Катюша"), Gender::Feminine}));

  LineBuffer lines;
  lines.loadPlain(folder, "User.ini");
  // Keys match in any case: "gender=Nonsense" is rewritten in its own place as "Gender=Feminine"
  // rather than joined by a second line. The missing name is added at the end, and the foreign
  // line stays untouched.
  EXPECT_EQ(utf(lines.lines()), (std::vector<std::string>{"Other=kept", "Gender=Feminine", "Name=Катюша"}));

  storeUserMemory(folder, {"", Gender::Masculine});
  // An empty name must overwrite the stored one; if it were skipped when writing, "Катюша" would
  // come back at the next read.
  EXPECT_EQ(storedUserMemory(folder), (UserMemory{"", Gender::Masculine}));
}

}  // namespace
}  // namespace lormika::chat
