/*
 * Checks word completion from a dictionary, first as two plain functions and then through the chat
 * form. Typing or a key press asks for a lookup, which runs once the clock has moved by 15. It
 * takes the last word of the main input, searches the dictionary, and leaves its result in the
 * panel, the cursor and the completion that N23 appends. N24 switches this on and off and reads
 * the dictionary file.
 */
#include "chat/speed_word.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

using chat::findCompletion;
using chat::typedWord;

TEST(TypedWord, IsTheTextAfterTheLastDelimiter) {
  static const struct Case {
    const char* name;
    const char* text;
    const char* word;
  } cases[] = {
      {"empty text", "", ""},
      {"ends with a delimiter", "мир,", ""},
      {"after a space", "Как ПРИВ", "ПРИВ"},
      {"each of the five delimiters", "a b,c.d!e?f", "f"},
      {"other characters belong to the word", "x-y'z\"1;", "x-y'z\"1;"},
      {"short last word", "Привычка и", "и"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf(typedWord(cp(c.text))), c.word);
  }
}

// Results are indexes into the whole list, not distances from the start: «при» from 3 passes «мир»
// and the empty entry and gives 5.
TEST(FindCompletion, FindsTheFirstEntryFromTheStartThatBeginsWithTheWord) {
  std::vector<std::string> entries;
  for (const char* entry : {"привет", "Привычка", "привязать", "мир", "", "ПРИ", "ЁЖИК", "Abcd"})
    entries.push_back(cp(entry));
  // The views point into the strings of entries, which must stay unchanged while they are used.
  const std::vector<std::string_view> views(entries.begin(), entries.end());
  static const struct Case {
    const char* name;
    const char* word;
    int from;
    int found;
  } cases[] = {
      {"first match", "при", 0, 0},
      {"case ignored", "ПРИВЯ", 0, 2},
      {"search starts at from", "при", 1, 1},
      {"an empty entry never matches, no wrap-around", "при", 3, 5},
      {"an entry as long as the word matches", "При", 5, 5},
      {"entry shorter than the word", "приветик", 0, -1},
      {"past the last match", "мир", 4, -1},
      {"from the end", "при", 7, -1},
      {"ё folds to Ё", "ёж", 0, 6},
      {"Latin letters fold", "aBC", 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findCompletion(views, c.from, cp(c.word)), c.found);
  }
}

// The four-entry dictionary: 0 «привет», 1 «Привычка», 2 «привязать», 3 «мир».
class SpeedWordTest : public ChatFixture {
 protected:
  // The file has to exist before N24 is chosen, because that is when it is read.
  void SetUp() override {
    platform.writeLines("Base\\dictionary.dat", {"привет", "Привычка", "привязать", "мир"});
  }

  // N24 is a toggle, so calling this on a form that is already on, without a new start, would
  // switch it off.
  void switchOn() {
    startAndSettle();
    choose(form().N24);
    platform.advance(15);
  }
  // Types the text and lets the lookup that the change asks for run.
  void lookUp(std::string_view utf8) {
    type(form().Input, utf8);
    platform.advance(15);
  }
  // A key acts in two steps: the hook moves the cursor at once, then the lookup searches from the
  // entry after it. With «при» at 0, Down moves to 1 and the search starts at 2.
  void press(int virtualKey) {
    pressKey(form(), {virtualKey});
    platform.advance(15);
  }
  std::string panel() { return utf(form().SB1.panelText(0)); }
};

// Stands for a key that is neither Up nor Down: the cursor stays, but the lookup still searches
// from the next entry.
constexpr int kShift = 16;

// Since the lookup starts one past the cursor, Up and Down are not mirror images. Up from 2 ends
// in a search from 1, which finds «Привычка». Down from there searches from 3, where only «мир» is
// left, so the cursor becomes -1. Another Down searches from 1 again.
TEST_F(SpeedWordTest, KeysStepThroughTheEntriesThatBeginWithTheWord) {
  static const struct Case {
    const char* name;
    const char* text;
    std::vector<int> keys;
    const char* offered;
    int cursor;
    const char* completion;
  } cases[] = {
      {"first entry", "при", {}, "привет", 0, "вет"},
      {"Down searches two entries on", "при", {ui::kVkDown}, "привязать", 2, "вязать"},
      {"Up from the third searches from the second", "при", {ui::kVkDown, ui::kVkUp}, "Привычка", 1, "вычка"},
      {"Up from the first searches from the second", "при", {ui::kVkUp}, "Привычка", 1, "вычка"},
      {"Down from the second passes the end", "при", {ui::kVkUp, ui::kVkDown}, "[NONE]", -1, ""},
      {"Down with nothing offered searches from the second",
       "при",
       {ui::kVkUp, ui::kVkDown, ui::kVkDown},
       "Привычка",
       1,
       "вычка"},
      {"any other key searches one on", "при", {kShift}, "Привычка", 1, "вычка"},
      {"Down at the last entry stays there", "мир", {ui::kVkDown}, "[NONE]", -1, ""},
      {"word after the last space, any case", "Как ПРИВ", {}, "привет", 0, "ет"},
      {"ends with a delimiter: the completion is kept", "мир,", {}, "[NONE]", -1, "прежнее"},
      {"no entry begins with the word", "xyz", {}, "[NONE]", -1, ""},
      {"short last word", "Привычка и", {}, "[NONE]", -1, ""},
  };
  switchOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    type(form().Input, "");
    // A leftover value tells a lookup that keeps the completion, as for «мир,», from one that
    // clears it, as for «xyz».
    form().SpeedWordCompletion = cp("прежнее");
    lookUp(c.text);
    for (int key : c.keys) press(key);
    EXPECT_EQ(panel(), c.offered);
    EXPECT_EQ(form().SpeedWordCursor, c.cursor);
    EXPECT_EQ(utf(form().SpeedWordCompletion), c.completion);
  }
}

TEST_F(SpeedWordTest, KeysStepWhateverConfigIniHolds) {
  static const struct Case {
    const char* name;
    std::function<void(TestPlatform&)> breakIt;
  } cases[] = {
      {"missing", [](TestPlatform& p) { std::filesystem::remove(p.root() / "Config.ini"); }},
      {"a colour that is not a number",
       [](TestPlatform& p) {
         std::vector<std::string> lines = configLines();
         lines[5] = "Colour main background=silver";
         p.writeLines("Config.ini", lines);
       }},
      {"too short",
       [](TestPlatform& p) {
         p.writeLines("Config.ini", {"[Effects]", "Visual effect=No"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The platform outlives each case, so errors from an earlier start would upset the count of
    // one.
    platform.errors.clear();
    c.breakIt(platform);
    switchOn();
    EXPECT_EQ(platform.errors.size(), 1u);
    lookUp("при");
    press(ui::kVkDown);
    EXPECT_EQ(panel(), "привязать");
  }
}

TEST_F(SpeedWordTest, HookShowsTheEntryUnderTheCursorUntilTheLookupAndConsumesNothing) {
  switchOn();
  lookUp("при");
  platform.cursors.clear();

  // No time passes after this key, so the checks up to the next advance see the hook's work alone:
  // the cursor goes from 0 to 1 and the entry there is shown without a search.
  EXPECT_FALSE(app().keyDown(ui::kVkDown));

  EXPECT_EQ(panel(), "Привычка");
  EXPECT_EQ(form().SpeedWordCursor, 1);
  EXPECT_TRUE(form().T11.enabled());
  EXPECT_EQ(platform.cursors, (std::vector<ui::Cursor>{ui::Cursor::Busy, ui::Cursor::Default}));
  platform.advance(15);
  EXPECT_EQ(panel(), "привязать");

  // Only the plain key-down message moves the cursor.
  bool handled = true;
  // Passing handled in as true proves that the hook itself sets it to false.
  form().SpeedWordKeyHook({ui::kKeyDownMessage + 1, ui::kVkDown}, handled);
  EXPECT_FALSE(handled);
  EXPECT_EQ(form().SpeedWordCursor, 2);
}

TEST_F(SpeedWordTest, F5AppendsTheRestInLowerCaseAndLooksUpTheCompletedWord) {
  static const struct Case {
    const char* name;
    const char* text;
    const char* completed;
  } cases[] = {
      {"rest of the entry", "прив", "привет"},
      {"the appended part is always lower case", "Как ПРИВ", "Как ПРИВет"},
  };
  switchOn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lookUp(c.text);
    platform.advance(15);
    EXPECT_TRUE(form().N23.enabled());
    // The typed part keeps its case: «ПРИВ» gains «ет». The changed text also restarts the search
    // at the first entry, so the next lookup finds «привет» at 0 again.
    choose(form().N23);
    EXPECT_EQ(utf(form().Input.text()), c.completed);
    platform.advance(15);
    EXPECT_EQ(panel(), "привет");
    EXPECT_EQ(form().SpeedWordCursor, 0);
  }
  // Stored capitals are lowered too.
  form().SpeedWord.assign({cp("ПРИВЕТСТВИЕ")});
  lookUp("при");
  choose(form().N23);
  EXPECT_EQ(utf(form().Input.text()), "приветствие");
}

TEST_F(SpeedWordTest, WholeEntryTypedAppendsNothingAndSearchesOn) {
  switchOn();
  lookUp("привет");
  ASSERT_EQ(panel(), "привет");
  EXPECT_EQ(form().SpeedWordCompletion, "");
  platform.sounds.clear();

  // With nothing to append the text does not change, so there is no click and the search is not
  // restarted: it goes on from 1, where no entry begins with «привет».
  choose(form().N23);

  EXPECT_EQ(utf(form().Input.text()), "привет");
  EXPECT_TRUE(platform.sounds.empty());
  platform.advance(15);
  EXPECT_EQ(panel(), "[NONE]");
  EXPECT_EQ(form().SpeedWordCursor, -1);
}

TEST_F(SpeedWordTest, F5IsOfferedOnlyWhileThePanelShowsAnEntry) {
  switchOn();
  lookUp("мир,");
  platform.advance(15);
  EXPECT_FALSE(form().N23.enabled());
  lookUp("мир");
  platform.advance(15);
  EXPECT_TRUE(form().N23.enabled());
  // Switching off puts the loading message in place of the entry, and N23 is disabled by the time
  // the clock has moved on.
  choose(form().N24);
  EXPECT_EQ(panel(), "Загрузка окончена");
  platform.advance(15);
  EXPECT_FALSE(form().N23.enabled());
}

TEST_F(SpeedWordTest, SwitchedOffTypingClicksButOffersNothing) {
  switchOn();
  choose(form().N24);
  EXPECT_FALSE(form().N24.checked());
  platform.sounds.clear();

  lookUp("при");

  EXPECT_EQ(platform.sounds, std::vector<std::string>{"MP1"});
  EXPECT_FALSE(form().T11.enabled());
  EXPECT_EQ(panel(), "Загрузка окончена");
  // The dictionary is still loaded, so it is the switch and not an empty list that keeps the
  // cursor at -1.
  pressKey(form(), {ui::kVkDown});
  EXPECT_EQ(form().SpeedWordCursor, -1);
}

TEST_F(SpeedWordTest, F5WhileSwitchedOffStillAsksForALookup) {
  switchOn();
  lookUp("при");
  // No time may pass between this and the next choice, or N23 would be disabled, the panel no
  // longer showing an entry.
  choose(form().N24);
  // The change switches the lookup timer off; F5 switches it on after that.
  choose(form().N23);
  EXPECT_EQ(utf(form().Input.text()), "привет");
  EXPECT_TRUE(form().T11.enabled());
  platform.advance(15);
  EXPECT_EQ(panel(), "привет");
}

TEST_F(SpeedWordTest, EmptyInputKeepsShowingNoneWhileOn) {
  switchOn();
  lookUp("при");
  type(form().Input, "");
  platform.advance(30);
  EXPECT_EQ(panel(), "[NONE]");
  EXPECT_EQ(form().SpeedWordCursor, -1);
}

TEST_F(SpeedWordTest, KeyInAnotherWindowLooksUpTheMainInput) {
  switchOn();
  lookUp("при");
  choose(form().N22);
  ASSERT_TRUE(keyboard().visible());
  // The hook sees keys of the keyboard window too, while the word still comes from the main input:
  // the cursor goes from 0 to 1 and the lookup finds 2.
  pressKey(keyboard(), {ui::kVkDown});
  platform.advance(15);
  EXPECT_EQ(panel(), "привязать");
}

TEST_F(SpeedWordTest, DictionaryIsReloadedAsPlainTextOnEverySwitch) {
  startAndSettle();
  // A lone CR, a lone LF and a CR LF pair each end one line. The pair right after the LF gives the
  // empty third entry, and the final pair adds no fifth.
  platform.writeBytes("Base\\dictionary.dat", cp("а\rб\n\r\nв\r\n"));
  choose(form().N24);
  EXPECT_EQ(utf(form().SpeedWord.lines()), (std::vector<std::string>{"а", "б", "", "в"}));
  platform.writeBytes("Base\\dictionary.dat", cp("г"));
  // This choice switches off, yet the file is read again.
  choose(form().N24);
  EXPECT_EQ(utf(form().SpeedWord.lines()), std::vector<std::string>{"г"});
}

TEST_F(SpeedWordTest, UnreadableDictionaryLeavesTheSwitchAsItWas) {
  std::filesystem::remove(platform.root() / "Base" / "dictionary.dat");
  startAndSettle();
  const std::string panelBefore = panel();
  const bool lookupBefore = form().T11.enabled();

  choose(form().N24);

  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message,
            "Не удаётся открыть файл Base/dictionary.dat: нет такого файла или папки.");
  EXPECT_FALSE(form().N24.checked());
  EXPECT_EQ(panel(), panelBefore);
  EXPECT_EQ(form().T11.enabled(), lookupBefore);
}

TEST_F(SpeedWordTest, EmptyDictionarySwitchesOnButNeverOffers) {
  platform.writeBytes("Base\\dictionary.dat", "");
  switchOn();
  EXPECT_TRUE(form().N24.checked());
  lookUp("при");
  pressKey(form(), {ui::kVkDown});
  // Checked before the lookup runs: with no entries, the hook must not step from -1 to 0, an index
  // that does not exist.
  EXPECT_EQ(form().SpeedWordCursor, -1);
  platform.advance(15);
  EXPECT_EQ(panel(), "[NONE]");
}

}  // namespace
}  // namespace lormika::test
