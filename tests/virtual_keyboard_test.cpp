/*
 * Drives the on-screen keyboard the way a user would: opens it from the main window, clicks keys
 * and reads the main window's input line back. Tests start with open(), except the two that need a
 * dictionary; these write the file first and then call startAndSettle() themselves. Timers do
 * their work when platform.advance() moves the clock, so enabled keys, completions and panel text
 * are checked after an advance. The edit line holds Windows-1251, which utf() converts before a
 * comparison.
 */
#include <gtest/gtest.h>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

class VirtualKeyboardTest : public ChatFixture {
 protected:
  void open() {
    startAndSettle();
    choose(form().N22);
  }
  void press(std::initializer_list<const char*> keys) {
    for (const char* name : keys) click(keyboard().key(name));
  }
  std::string input() { return utf(form().Input.text()); }
};

TEST_F(VirtualKeyboardTest, EveryCharacterKeyAppendsItsCharacterAtItsPlace) {
  open();
  const auto& keys = keyboard().characterKeys();
  // 27 signs and 33 letters, in the order of the expected string below. The letters come out in
  // lower case because Caps Lock is off at the start.
  ASSERT_EQ(keys.size(), 60u);
  for (const auto& key : keys) click(*key);
  EXPECT_EQ(input(),
            "#$%&*+=\\|/[]{}~`,.!?()-:\"<>"
            "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");

  // Samples the ends of the rows, so a wrong step shows up. Signs are 16 apart: the 16th of the
  // first row is at 25 + 15 * 16 = 265. Letters are 17 apart: П, the 17th, is at 8 + 16 * 17 =
  // 280. The "&" is doubled in its caption, while the key appends a single one.
  static const struct Case {
    const char* name;
    const char* caption;
    const ui::Control* group;
    ui::Rect bounds;
  } cases[] = {
      {"SB4", "#", &keyboard().GroupBox1, {25, 16, 16, 17}},
      {"SB7", "&&", &keyboard().GroupBox1, {73, 16, 16, 17}},
      {"SB65", "`", &keyboard().GroupBox1, {265, 16, 16, 17}},
      {"SB28", ",", &keyboard().GroupBox1, {65, 33, 16, 17}},
      {"SB26", ">", &keyboard().GroupBox1, {225, 33, 16, 17}},
      {"SB29", "А", &keyboard().GroupBox2, {8, 16, 17, 17}},
      {"SB45", "П", &keyboard().GroupBox2, {280, 16, 17, 17}},
      {"SB46", "Р", &keyboard().GroupBox2, {16, 33, 17, 17}},
      {"SB61", "Я", &keyboard().GroupBox2, {271, 33, 17, 17}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ui::Button& key = keyboard().key(c.name);
    EXPECT_EQ(utf(key.caption()), c.caption);
    EXPECT_EQ(key.parent(), c.group);
    EXPECT_EQ(key.bounds(), c.bounds);
    EXPECT_EQ(key.kind(), ui::Button::Kind::Flat);
  }
}

TEST_F(VirtualKeyboardTest, EachKeyPlaysTheKeyClickOnceAndAppendsAtTheEnd) {
  open();
  type(form().Input, "Ну");
  // Drops the sounds made so far, so that the three left at the end belong to the three keys.
  platform.sounds.clear();
  press({"SB44"});
  click(keyboard().SB23);
  press({"SB2"});
  EXPECT_EQ(input(), "Нуо !");
  EXPECT_EQ(platform.sounds, (std::vector<std::string>{"MP1", "MP1", "MP1"}));
}

TEST_F(VirtualKeyboardTest, CapsLockSwitchesLettersOnlyAndSurvivesHiding) {
  open();
  ui::Button& caps = keyboard().SB63;
  EXPECT_EQ(utf(caps.caption()), "Caps Lock [не нажат]");
  // Letter keys are numbered in alphabetical order from SB29, with ё in its place at SB35; SB38,
  // nine further on than а, is therefore и.
  press({"SB45", "SB46", "SB38", "SB31", "SB34", "SB48"});
  EXPECT_EQ(input(), "привет");

  click(caps);
  EXPECT_EQ(utf(caps.caption()), "Caps Lock [нажат]");
  choose(keyboard().N2);
  choose(form().N22);
  EXPECT_EQ(keyboard().CapsState, 1);
  EXPECT_EQ(utf(caps.caption()), "Caps Lock [нажат]");
  type(form().Input, "");
  // Adds ё, which lies outside the run of the other letters in Windows-1251, and "?", which Caps
  // Lock must leave alone.
  press({"SB45", "SB46", "SB38", "SB31", "SB34", "SB48", "SB35", "SB22"});
  EXPECT_EQ(input(), "ПРИВЕТЁ?");
  EXPECT_EQ(utf(keyboard().key("SB29").caption()), "А");

  click(caps);
  EXPECT_EQ(utf(caps.caption()), "Caps Lock [не нажат]");
  press({"SB29"});
  EXPECT_EQ(input(), "ПРИВЕТЁ?а");
}

TEST_F(VirtualKeyboardTest, BackspaceToEmptyDisablesItAndEnterWithinOneTick) {
  open();
  press({"SB29"});
  platform.advance(15);
  EXPECT_TRUE(keyboard().SB62.enabled());
  EXPECT_TRUE(keyboard().SB66.enabled());

  click(keyboard().SB62);
  EXPECT_EQ(input(), "");
  platform.advance(15);
  EXPECT_FALSE(keyboard().SB62.enabled());
  EXPECT_FALSE(keyboard().SB66.enabled());

  platform.sounds.clear();
  // Calls the handler directly, past the disabled button: with nothing to delete it must not even
  // click.
  keyboard().SB62Click();
  EXPECT_TRUE(platform.sounds.empty());
}

TEST_F(VirtualKeyboardTest, EnterAnswersLikeSpeak) {
  open();
  std::vector<std::string> spoken;
  // Wraps the original handler and records the text before running it, so nothing the handler does
  // to the input line can alter the record.
  ui::Handler speak = form().Speak.onClick;
  form().Speak.onClick = [&] {
    spoken.push_back(input());
    speak();
  };
  type(form().Input, "Как дела");
  click(keyboard().SB66);
  EXPECT_EQ(spoken, std::vector<std::string>{"Как дела"});
}

TEST_F(VirtualKeyboardTest, F5CompletesTheWordTypedLastOrDoesNothing) {
  static const struct Case {
    const char* name;
    std::vector<const char*> keys;  // SB23 is the space bar
    bool lookUpRuns;
    bool speedWordOff;
    const char* completed;
  } cases[] = {
      {"the word offered as the keyboard opened", {}, true, false, "привет"},
      {"a word typed on the keyboard", {"SB23", "SB42", "SB38", "SB46"}, true, false, "прив мировой"},
      {"after a delimiter", {"SB23"}, true, false, "прив "},
      {"a word with no entry", {"SB23", "SB36"}, true, false, "прив ж"},
      {"a key whose lookup has not run yet", {"SB38"}, false, false, "приви"},
      {"Speed Word switched off", {}, true, true, "прив"},
  };
  platform.writeLines("Base\\dictionary.dat", {"привет", "мировой"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startAndSettle();
    choose(form().N24);
    type(form().Input, "прив");
    platform.advance(15);
    // Without a pending completion, the cases that expect unchanged text would pass for the wrong
    // reason.
    ASSERT_EQ(utf(form().SpeedWordCompletion), "ет");
    if (c.speedWordOff) choose(form().N24);
    choose(form().N22);
    // In "приви" the pending "ет" still belongs to "прив"; F5 before the next lookup must not
    // append it.
    for (const char* name : c.keys)
      click(std::string_view(name) == "SB23" ? keyboard().SB23 : keyboard().key(name));
    if (c.lookUpRuns) platform.advance(15);
    choose(keyboard().N3);
    EXPECT_EQ(input(), c.completed);
  }
}

TEST_F(VirtualKeyboardTest, KeysAppendPastTheTypingLimit) {
  open();
  type(form().Input, std::string(255, 'a'));
  press({"SB29"});
  // One byte is one character in Windows-1251, so 255 typed letters and one key make 256.
  ASSERT_EQ(form().Input.text().size(), 256u);
  EXPECT_EQ(utf(form().Input.text().substr(255)), "а");
}

TEST_F(VirtualKeyboardTest, OpeningAndClosingHandTheMainWindowOver) {
  open();
  EXPECT_TRUE(keyboard().visible());
  EXPECT_TRUE(keyboard().enabled());
  EXPECT_TRUE(keyboard().T1.enabled());
  EXPECT_FALSE(form().enabled());
  EXPECT_FALSE(form().T1.enabled());

  choose(keyboard().N2);
  EXPECT_FALSE(keyboard().visible());
  EXPECT_FALSE(keyboard().T1.enabled());
  EXPECT_TRUE(form().enabled());
  EXPECT_TRUE(form().T1.enabled());

  // Closed by the window system: the same as its own close command.
  choose(form().N22);
  app().handleEvent(keyboard().onSystemClose);
  EXPECT_FALSE(keyboard().visible());
  EXPECT_FALSE(keyboard().T1.enabled());
  EXPECT_TRUE(form().enabled());
  EXPECT_TRUE(form().T1.enabled());
}

TEST_F(VirtualKeyboardTest, KeyboardTimerAppliesTheF5RuleOfTheMainWindow) {
  platform.writeLines("Base\\dictionary.dat", {"привет"});
  startAndSettle();
  choose(form().N24);
  type(form().Input, "прив");
  platform.advance(30);
  ASSERT_TRUE(form().N23.enabled());
  choose(form().N22);
  // The space ends the word, so no completion is left. The main window's own timer is off while
  // the keyboard is open; the keyboard's timer has to update the main window's panel and F5
  // command.
  click(keyboard().SB23);
  platform.advance(30);
  EXPECT_EQ(utf(form().SB1.panelText(0)), "[NONE]");
  EXPECT_FALSE(form().N23.enabled());
}

}  // namespace
}  // namespace lormika::test
