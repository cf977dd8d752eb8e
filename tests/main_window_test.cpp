/*
 * Runs the chat program against a test platform and checks its main window through the model of
 * its controls. A test that needs its own files writes or removes them first, then starts the
 * program, types into the input line and moves the platform's clock by hand, because the buttons
 * follow the input only once a poll tick has passed. Advancing by 15 counts as one such tick.
 * Typing through the fixture replaces the line rather than adding to it, which the table-driven
 * tests rely on between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

class MainWindowTest : public ChatFixture {};

TEST_F(MainWindowTest, CreatesFourWindowsAndShowsOnlyTheMainOne) {
  start();
  ASSERT_EQ(app().forms().size(), 4u);
  EXPECT_EQ(utf(form().caption()), "-=ЛОРМИКА=- [v2.45.]");
  EXPECT_EQ(utf(editor().caption()), "Редактор");
  EXPECT_EQ(utf(about().caption()), "О программе");
  EXPECT_EQ(utf(keyboard().caption()), "Виртуальная клавиатура");
  EXPECT_TRUE(form().visible());
  EXPECT_FALSE(editor().visible());
  EXPECT_FALSE(about().visible());
  EXPECT_FALSE(keyboard().visible());
  EXPECT_EQ(form().clientWidth(), 587);
  EXPECT_EQ(form().clientHeight(), 361);
}

TEST_F(MainWindowTest, StartUpCountSkipsTheHeaderAndEmptyLines) {
  // The header starts with an underscore just as the one real branch does, so counting it would
  // show 2 branches instead of 1. The two main phrases are ПРИВЕТ and ПОКА.
  platform.writeLines("Base\\Words.Dat",
                      {"_header", "ПРИВЕТ^Привет!;", "", "_КАК ДЕЛА^Хорошо.;", "ПОКА^Пока!;@"});
  startAndSettle();
  EXPECT_EQ(utf(form().SB1.panelText(1)), "Программе известно:   [главные фразы - 2   ветки - 1]");
  EXPECT_FALSE(form().Input.readOnly());
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(MainWindowTest, MissingKnowledgeBaseIsReportedAndTheInputStaysUsable) {
  std::filesystem::remove(platform.root() / "Base" / "Words.Dat");
  startAndSettle();
  ASSERT_FALSE(platform.errors.empty());
  EXPECT_EQ(platform.errors.front().message,
            "Не удаётся открыть файл Base/Words.dat: нет такого файла или папки.");
  EXPECT_EQ(platform.errors.front().title, "Лормика");
  EXPECT_FALSE(form().Input.readOnly());
}

TEST_F(MainWindowTest, PollEnablesTheButtonsWithinOneTick) {
  startAndSettle();
  EXPECT_FALSE(form().Speak.enabled());
  EXPECT_FALSE(form().Talk.enabled());
  EXPECT_FALSE(form().Cancel.enabled());
  type(form().Input, "п");
  platform.advance(15);
  EXPECT_TRUE(form().Speak.enabled());
  EXPECT_TRUE(form().EnRus.enabled());
  EXPECT_TRUE(form().Talk.enabled());
  form().RE1.append("x");
  platform.advance(15);
  EXPECT_TRUE(form().Cancel.enabled());
  EXPECT_TRUE(form().N3.enabled());
}

TEST_F(MainWindowTest, EnterAnswersOnlyWhileThePollHasEnabledTalk) {
  static const struct Case {
    const char* name;
    const char* typed;
    bool polled;
    bool answered;
  } cases[] = {
      {"typed and polled", "привет", true, true},
      {"typed, Talk still disabled from the empty line", "привет", false, false},
      {"nothing typed", "", true, false},
  };
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptying the line and letting a tick pass disables Talk, so each case starts from the same
    // state whatever the one before left in the line.
    type(form().Input, "");
    platform.advance(15);
    form().Log.clear();
    type(form().Input, c.typed);
    if (c.polled) platform.advance(15);
    pressKey(form(), {ui::kVkReturn});
    EXPECT_EQ(!log().empty(), c.answered);
    // An answer empties the line, while a refused Enter leaves the text in it. The last case types
    // nothing, so its line is empty without an answer.
    EXPECT_EQ(form().Input.empty(), c.answered || !*c.typed);
  }
}

// Regression: a longer paste was cut without a word.
TEST_F(MainWindowTest, InputLineTakesUpTo255TypedCharactersAndSaysWhenItCutMore) {
  static const struct Case {
    const char* name;
    bool speedWord;
    int typed;
    bool cut;
  } cases[] = {
      {"255: all taken", false, 255, false},
      {"256: cut", false, 256, true},
      {"300 with Speed Word on: cut, and the lookup does not hide it", true, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.writeLines("Base\\dictionary.dat", {"вввв"});
    startAndSettle();
    if (c.speedWord) choose(form().N24);
    // Read after the mode is chosen, as the text that an uncut line must leave in the panel.
    const std::string before = utf(form().SB1.panelText(0));
    std::string typed;
    // The letter takes two bytes in UTF-8, so it is appended as a string. The model keeps one byte
    // a character, which is why the expected text below can be built from a single char.
    for (int i = 0; i < c.typed; ++i) typed += "в";
    type(form().Input, typed);
    platform.advance(1000);
    EXPECT_EQ(form().Input.text(), std::string(std::min(c.typed, 255), cp("в")[0]));
    EXPECT_EQ(utf(form().SB1.panelText(0)), c.cut ? "Обрезано до 255 знаков" : before);
  }
}

// A Latin-layout ";", "@" or "^" is a Russian key typed in the wrong layout:
// the line keeps it for the layout conversion, and the display stays usable.
TEST_F(MainWindowTest, ReservedCharactersStayInTheInputAndTheDisplayStaysEnabled) {
  static const struct Case {
    const char* name;
    std::string typed;
  } cases[] = {
      {"Russian text with a semicolon", cp("тест;")},
      {"the Latin keys of «муж»", "ve;"},
      {"the Latin keys of «можно»", "vj;yj"},
      {"Shift+2 with the Latin layout", "@ghbdtn@"},
      {"every reserved character", "a_b^c;d@"},
      {"at the end of a full line", std::string(254, 'a') + "@"},
  };
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(form().Input, utf(c.typed));
    // 300 ticks, more than the 255 characters of the longest case.
    platform.advance(15 * 300);
    EXPECT_EQ(form().Input.text(), c.typed);
    EXPECT_TRUE(form().RE1.enabled());
  }
}

}  // namespace
}  // namespace lormika::test
