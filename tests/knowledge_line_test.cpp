/*
 * Checks how one line of the knowledge base, such as "ПРИВЕТ^Привет!;Здравствуй!;", is taken
 * apart. A key is found first, either by mainKey or by branchKey with the depth that branchDepth
 * counts, and chooseAnswer then uses that key and a scripted random number to pick one answer.
 * Lines are written here as UTF-8 and go through cp before the calls, and results come back
 * through utf for comparison.
 */
#include "chat/knowledge_line.h"

#include <gtest/gtest.h>

#include "tests/support/test_platform.h"
#include "tests/support/text.h"

namespace lormika::chat {
namespace {

using test::cp;
using test::utf;

// The search for the caret starts at the second character, so "^А^Б;" has the key "^А" and a lone
// "^" has none. Leading underscores stay in the key here, unlike with branchKey.
TEST(KnowledgeLine, MainKeyIsTheTextBeforeTheFirstCaretAfterTheFirstCharacter) {
  static const struct Case {
    const char* name;
    const char* line;
    bool found;
    const char* key;
    bool hasAnswers;
  } cases[] = {
      {"key with answers", "ПРИВЕТ^Привет!;Здравствуй!;", true, "ПРИВЕТ", true},
      {"key without answers", "КАК ТЕБЯ ЗОВУТ?^", true, "КАК ТЕБЯ ЗОВУТ?", false},
      {"branch line keeps its underscores", "_КАК ДЕЛА^Хорошо.;", true, "_КАК ДЕЛА", true},
      {"caret in the first character does not count", "^А^Б;", true, "^А", true},
      {"only a caret", "^", false, "", false},
      {"no caret", "ПРИВЕТ", false, "", false},
      {"empty line", "", false, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = cp(c.line);
    const auto key = mainKey(line);
    ASSERT_EQ(key.has_value(), c.found);
    // Rows without a key end here, since there is no text or flag to read.
    if (!key) continue;
    EXPECT_EQ(utf(key->text), c.key);
    EXPECT_EQ(key->hasAnswers, c.hasAnswers);
  }
}

TEST(KnowledgeLine, BranchKeyFollowsTheUnderscoresOfItsDepth) {
  const std::string line = cp("__ХОРОШО^Я рад.;");
  EXPECT_EQ(branchDepth(line), 2u);
  EXPECT_EQ(branchDepth(cp("ПРИВЕТ^Привет!;")), 0u);
  EXPECT_EQ(branchDepth("___"), 3u);
  const auto key = branchKey(line, 2);
  ASSERT_TRUE(key);
  EXPECT_EQ(utf(key->text), "ХОРОШО");
  // The caret is counted from the start of the line, not of the key: two underscores at 0 and 1,
  // six letters at 2 to 7, then the caret at 8.
  EXPECT_EQ(key->caret, 8u);
  EXPECT_TRUE(key->hasAnswers);
  // Underscores alone have a depth but no caret after them, so there is no key.
  EXPECT_FALSE(branchKey("__", 2));
  const std::string noAnswers = cp("_ДА^");
  EXPECT_FALSE(branchKey(noAnswers, 1)->hasAnswers);
}

TEST(KnowledgeLine, AnswerChoiceDrawsAmongTheSemicolonsOfTheLine) {
  static const struct Case {
    const char* name;
    const char* line;
    // This counts every semicolon of the line, even one before the caret: "А;Б^В;Г;" gives 3, and
    // draw 1 takes the text between the first and second semicolons, "Б^В".
    int answers;  // the n of the draw
    int draw;
    const char* answer;
  } cases[] = {
      {"first of two", "ПРИВЕТ^Привет!;Здравствуй!;", 2, 0, "Привет!"},
      {"second of two", "ПРИВЕТ^Привет!;Здравствуй!;", 2, 1, "Здравствуй!"},
      {"farewell mark after the answers", "ПОКА^Пока!;@", 1, 0, "Пока!"},
      {"text after the last semicolon is not chosen", "А^Один;Два;хвост", 2, 1, "Два"},
      {"no semicolon: the rest of the line", "ПОКА^Пока!", 0, 0, "Пока!"},
      {"no semicolon: without the farewell mark", "ПОКА^Пока!@", 0, 0, "Пока!"},
      {"no semicolon: only the mark", "ПОКА^@", 0, 0, ""},
      {"empty answers", "А^;;", 2, 1, ""},
      {"branch line", "__ХОРОШО^Я рад.;Отлично.;", 2, 1, "Отлично."},
      {"a semicolon in the key counts as the line's", "А;Б^В;Г;", 3, 1, "Б^В"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = cp(c.line);
    // Depth 0 makes branchKey serve lines without underscores too, so one table covers both kinds.
    const auto key = branchKey(line, branchDepth(line));
    ASSERT_TRUE(key);
    test::ScriptedRandom random;
    random.script({c.draw});
    EXPECT_EQ(utf(chooseAnswer(line, *key, random)), c.answer);
    // A draw is made even when the line has no semicolon: those rows script a 0, and it must be
    // consumed.
    EXPECT_TRUE(random.scriptUsedUp());
    // The draw is random below n: a value of n itself is refused.
    if (c.answers > 0) {
      random.script({c.answers});
      EXPECT_THROW(chooseAnswer(line, *key, random), std::logic_error);
    }
  }
}

TEST(KnowledgeLine, ReservedCharactersAndFarewellMark) {
  for (const char* text : {"Петя^", "Петя;", "_Петя", "Петя@"}) {
    EXPECT_TRUE(hasReservedCharacter(cp(text))) << text;
  }
  EXPECT_FALSE(hasReservedCharacter(cp("Петя, привет!")));
  EXPECT_TRUE(hasFarewellMark(cp("ПОКА^Пока!;@")));
  EXPECT_FALSE(hasFarewellMark(cp("ПОКА^Пока!;")));
  EXPECT_FALSE(hasFarewellMark(""));
}

}  // namespace
}  // namespace lormika::chat
