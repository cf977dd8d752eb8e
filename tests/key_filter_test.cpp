#include "chat/key_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/text.h"

namespace lormika::chat {
namespace {

using test::cp;

// Every text of up to `length` characters from the alphabet.
std::vector<std::string> allTexts(const std::string& alphabet, std::size_t length) {
  std::vector<std::string> texts{""};
  for (std::size_t begin = 0; begin < texts.size(); ++begin) {
    if (texts[begin].size() == length) continue;
    for (char c : alphabet) texts.push_back(texts[begin] + c);
  }
  return texts;
}

// The filter may let through keys that do not occur, never rule out one
// that does: every phrase and key of a small alphabet, spaces and a
// repeated letter included, against both passes.
TEST(KeyFilter, NeverRulesOutAKeyThatOccursWholeOrWordByWord) {
  const std::string alphabet = cp("АБ ") + "Aa";
  const std::vector<std::string> phrases = allTexts(alphabet, 5);
  const std::vector<std::string> keys = allTexts(alphabet, 4);
  for (const std::string& text : phrases) {
    const UpperPhrase phrase(text);
    const KeyFilter filter(phrase);
    for (const std::string& key : keys) {
      if (!keyOccurs(phrase, key) && !wordsOccurInOrder(phrase, key)) continue;
      SCOPED_TRACE("phrase «" + test::utf(text) + "», key «" + test::utf(key) + "»");
      ASSERT_TRUE(filter.mayOccur(key));
      ASSERT_TRUE(filter.mayBeginLine(key + "^" + cp("Ответ;")));
    }
  }
}

TEST(KeyFilter, RulesOutKeysByTheirEndsAndTheirOnlyCharacter) {
  const UpperPhrase phrase(cp("Как твои дела?"));
  const KeyFilter filter(phrase);
  static const struct Case {
    const char* name;
    const char* key;
    bool mayOccur;
  } cases[] = {
      {"whole key", "ТВОИ ДЕЛА", true},
      {"words apart", "КАК ДЕЛА", true},
      {"first pair nowhere", "ПРИВЕТ", false},
      {"last pair nowhere", "КАК ДЕЛА 12.", false},
      {"pairs with a space are not looked at", "К Д", true},
      {"one character in the phrase", "?", true},
      {"one character elsewhere", "!", false},
      {"empty key", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(filter.mayOccur(cp(c.key)), c.mayOccur);
  }
  static const struct LineCase {
    const char* line;
    bool mayBegin;
  } lines[] = {
      {"ПРИВЕТ^Привет!;", false}, {"ДЕЛА^Хорошо;", true}, {"Д^Да;", true}, {"П", true}, {"", true},
      {"П ПРИВЕТ^", true},        {"ЕЛА^Да;", false},  // «ел» stands only inside «дела»
  };
  for (const LineCase& c : lines) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(filter.mayBeginLine(cp(c.line)), c.mayBegin);
  }
}

}  // namespace
}  // namespace lormika::chat
