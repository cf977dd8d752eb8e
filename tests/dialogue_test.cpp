/*
 * Checks the main chat window from outside: what it writes to the dialogue log when it closes, how
 * its closing animation and intro shake run, and how undo, scrolling, statistics, secondary
 * windows and full screen behave. A test first writes the data files it needs, then starts the
 * program on a simulated platform, works menus, buttons and keys, and moves the clock with
 * platform.advance, so the timers run without real waiting. Results are read back from the form's
 * own controls and from what the platform recorded, such as errors, sounds, flushes and cursors.
 * One hand-written copy of the log block serves both the direct tests of dialogueLogBlock and the
 * tests that close the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chat/dialogue_log.h"
#include "chat/full_screen_layout.h"
#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

using chat::TForm1;

// The exit block as the log file must hold it, by default with the fixed
// date and time of the TestPlatform.
std::vector<std::string> expectedBlock(int learned, const std::vector<std::string>& dialogue,
                                       const std::string& dateAndTime = "18.12.2026   |   Время - 09:44:17") {
  // Six lines come before the dialogue and one rule after it, so an empty dialogue gives seven
  // lines and a dialogue of two gives nine. The text is UTF-8, so a block taken straight from
  // dialogueLogBlock must go through utf before it is compared with this one.
  std::vector<std::string> block = {
      "",
      std::string(80, '-'),
      "                      " + std::string(30, '_'),
      "                      Дата - " + dateAndTime,
      "                      " + std::string(30, '~'),
      "//Загружено фраз выученных программой: " + std::to_string(learned),
  };
  block.insert(block.end(), dialogue.begin(), dialogue.end());
  block.push_back(std::string(53, '='));
  return block;
}

// The first list is taken by value, so the append changes a copy and the caller's list stays as it
// was.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Calls the function directly, with no window. The third case has leading and trailing spaces and
// an empty last line, so trimming the lines or dropping empty ones would fail it.
TEST(DialogueLogBlock, LinesInOrderWithTheDialogueUnchanged) {
  static const struct Case {
    const char* name;
    int learned;
    std::vector<std::string> dialogue;
  } cases[] = {
      {"empty dialogue: the rule follows the count", 0, {}},
      {"two lines", 12, {"USER:     Привет!", "CPU:     Здравствуй!"}},
      {"lines kept as they are, spaces included", 3, {"  CPU:     a  ", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> dialogue;
    for (const auto& line : c.dialogue) dialogue.push_back(cp(line));
    EXPECT_EQ(utf(chat::dialogueLogBlock({2026, 12, 18, 9, 44, 17}, c.learned, dialogue)),
              expectedBlock(c.learned, c.dialogue));
  }
}

// The values are picked so that a wrong order or a lost zero shows: 1 February must read 01.02,
// not 02.01 or 1.2, and midnight must keep all six zeros.
TEST(DialogueLogBlock, DateReadsDayMonthYearAndTimeHoursMinutesSeconds) {
  static const struct Case {
    ui::DateTime at;
    const char* shown;
  } cases[] = {
      {{2027, 2, 1, 5, 6, 7}, "01.02.2027   |   Время - 05:06:07"},
      {{2026, 12, 31, 23, 59, 59}, "31.12.2026   |   Время - 23:59:59"},
      {{2030, 10, 9, 0, 0, 0}, "09.10.2030   |   Время - 00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(utf(chat::dialogueLogBlock(c.at, 0, {})), expectedBlock(0, {}, c.shown));
  }
}

// Records the main window's moves and whether the window was locked (input
// read-only, the four menus disabled, busy pointer) at each of them.
class MoveRecorder : public ui::Peer {
 public:
  // The recorder is the form's peer for as long as it lives, and its destructor calls the form
  // again, so the form must outlive it. On leaving it sets no peer at all; it does not put back
  // one that was there before.
  explicit MoveRecorder(TForm1& form) : form_(form) { form_.setPeer(this); }
  ~MoveRecorder() override { form_.setPeer(nullptr); }

  // Adds one entry for each geometry notice, with the bounds as they are at that moment. A move
  // that sets top and left separately therefore gives two entries, the first with the new top and
  // the old left.
  void changed(ui::Change what) override {
    if (what != ui::Change::Geometry) return;
    moves.push_back(form_.bounds());
    // Once false this stays false, so one unlocked move is enough to fail. It also stays true when
    // nothing moves at all, which is why the test that uses it checks the number of moves too.
    lockedThroughout = lockedThroughout && form_.Input.readOnly() && !form_.N1.enabled() &&
                       !form_.N5.enabled() && !form_.N11.enabled() && !form_.N25.enabled() &&
                       form_.application().cursor() == ui::Cursor::Busy;
  }

  std::vector<ui::Rect> moves;
  bool lockedThroughout = true;

 private:
  TForm1& form_;
};

class DialogueTest : public ChatFixture {
 protected:
  // Counts exact matches of the whole message, so a test can demand that one failure was reported
  // once, whatever else was reported.
  int errorsWith(const std::string& message) const {
    int n = 0;
    for (const auto& error : platform.errors) n += error.message == message;
    return n;
  }
  // Counts the plays recorded so far under this name, those of the start included. A test has to
  // clear the list first or compare with a count it took earlier.
  int plays(const std::string& player) const {
    return static_cast<int>(std::count(platform.sounds.begin(), platform.sounds.end(), player));
  }
  // Puts lines straight into the log in the program's own encoding, without saying anything: no
  // answer is looked up and the display stays as it is.
  void logLines(const std::vector<std::string>& utf8Lines) {
    for (const auto& line : utf8Lines) form().Log.append(cp(line));
  }
  // The counterpart for the display: it leaves the log alone, so a test that needs both filled has
  // to call both.
  void displayLines(const std::vector<std::string>& utf8Lines) {
    for (const auto& line : utf8Lines) form().RE1.append(cp(line));
  }
};

// --- Exit -------------------------------------------------------------------

// Every way the main window closes; each logs the dialogue as Exit does.
struct CloseWay {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing and get the form as
  // their argument.
  void (*close)(TForm1&);
};
const CloseWay kCloseWays[] = {
    {"Выход", [](TForm1& f) { choose(f.N4); }},
    {"close box, Alt+F4", [](TForm1& f) { f.application().handleEvent(f.onSystemClose); }},
    {"end of the session", [](TForm1& f) { f.application().endSession(); }},
    {"end of the session with the editor open",
     [](TForm1& f) {
       // Opens the editor window first, so the end of the session has to reach the main window
       // while a second window is open.
       choose(f.N38);
       f.application().endSession();
     }},
};

// The count in the block is 2 because the header line of Words.Dat is not a phrase. The log is
// compared whole, so a second block from the later endSession, or the loss of the earlier line,
// would fail.
TEST_F(DialogueTest, EveryWayOfClosingAppendsTheBlockOnceAndEndsTheProgram) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет!;", "ПОКА^Пока!;@"});
  for (const CloseWay& way : kCloseWays) {
    SCOPED_TRACE(way.name);
    platform.writeLines("Base\\Log.Tarvel", {"earlier line"});
    // The platform object serves all passes of the loop, so the flag left by the previous close
    // must be reset, or the check below would pass without a quit.
    platform.quitRequested = false;
    startAndSettle();
    logLines({"USER:     Привет!", "CPU:     Привет!"});
    way.close(form());
    // A session end that comes after the window closed writes nothing more.
    app().endSession();
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_EQ(platform.readLines("Base\\Log.Tarvel"),
              concat({"earlier line"}, expectedBlock(2, {"USER:     Привет!", "CPU:     Привет!"})));
    EXPECT_TRUE(platform.quitRequested);
    EXPECT_FALSE(form().visible());
  }
}

// The second run says nothing, so its block must come out with no dialogue. This shows that the
// lines of the first run stay in the file and are not carried over into the next log.
TEST_F(DialogueTest, TwoRunsEndingThroughExitLeaveTwoBlocksInOrder) {
  // The first exit finds no log file and starts one.
  startAndSettle();
  logLines({"USER:     Раз."});
  choose(form().N4);
  start();
  choose(form().N4);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(platform.readLines("Base\\Log.Tarvel"),
            concat(expectedBlock(0, {"USER:     Раз."}), expectedBlock(0, {})));
}

// The files Exit cannot read, each with the failure it reports.
struct UnreadableExitFile {
  const char* name;
  // Called after the program has started, so the start still finds its files and only the exit
  // meets the failure.
  void (*breakIt)(TestPlatform&);
  const char* message;
};
// The second case puts a folder where the log file should be. A log that is merely absent is no
// failure, since the exit then starts a new one; a name that exists but cannot be opened must stop
// it.
const UnreadableExitFile kUnreadableExitFiles[] = {
    {"knowledge base missing",
     [](TestPlatform& p) { std::filesystem::remove(p.root() / "Base" / "Words.Dat"); },
     "Не удаётся открыть файл Base/Words.dat: нет такого файла или папки."},
    {"log file there but unreadable",
     [](TestPlatform& p) { std::filesystem::create_directories(p.root() / "Base" / "Log.Tarvel"); },
     "Не удаётся открыть файл Base/Log.Tarvel: это папка."},
};

// Tries each way of closing with each unreadable file, as the rule is the same for all: one
// message, no log written, no quit, and the window still there.
TEST_F(DialogueTest, ExitThatCannotReadItsFilesWritesNothingAndStaysOpen) {
  for (const CloseWay& way : kCloseWays)
    for (const UnreadableExitFile& c : kUnreadableExitFiles) {
      SCOPED_TRACE(std::string(way.name) + ": " + c.name);
      // The log case of the previous round leaves a folder with this name, which has to go before
      // the next case.
      std::filesystem::remove_all(platform.root() / "Base" / "Log.Tarvel");
      // Cleared before the start, so an error at start-up would also break the count of one below.
      platform.errors.clear();
      start();
      c.breakIt(platform);
      way.close(form());
      ASSERT_EQ(platform.errors.size(), 1u);
      EXPECT_EQ(platform.errors.front().message, c.message);
      // Asks for a regular file and not for mere existence, because in the second case a folder of
      // that name is there.
      EXPECT_FALSE(std::filesystem::is_regular_file(platform.root() / "Base" / "Log.Tarvel"));
      EXPECT_FALSE(platform.quitRequested);
      EXPECT_TRUE(form().visible());
      // Puts back the knowledge base that the first case removes, so the next round starts with
      // one.
      platform.writeLines("Base\\Words.Dat", {"header"});
    }
}

// --- Closing animation --------------------------------------------------------

TEST_F(DialogueTest, ClosingAnimationSoundsFromTickTenAndExitsAtTickEighty) {
  startAndSettle();
  keyboard().show();
  const ui::Rect before = form().bounds();
  const int soundsBefore = plays("MP6");
  form().T4.setEnabled(true);

  platform.advance(15);
  EXPECT_FALSE(keyboard().visible());
  platform.advance(15 * 8);
  EXPECT_EQ(form().CloseTicks, 9);
  EXPECT_EQ(plays("MP6"), soundsBefore);
  // Each tick moves the window 3 to the left and 2 up and takes 10 off its width and 8 off its
  // height. After nine ticks that makes 27, 18, 90 and 72.
  EXPECT_EQ(form().bounds(),
            (ui::Rect{before.left - 27, before.top - 18, before.width - 90, before.height - 72}));

  platform.advance(15);
  EXPECT_EQ(plays("MP6"), soundsBefore + 1);
  EXPECT_FALSE(platform.exists("Base\\Log.Tarvel"));

  platform.advance(15 * 69);
  EXPECT_EQ(form().CloseTicks, 79);
  EXPECT_FALSE(platform.quitRequested);
  platform.advance(15);
  EXPECT_EQ(form().CloseTicks, 80);
  EXPECT_TRUE(platform.quitRequested);
  EXPECT_FALSE(form().T4.enabled());
  EXPECT_EQ(platform.readLines("Base\\Log.Tarvel"), expectedBlock(0, {}));
  // One sound per tick from the tenth to the eightieth, both included: 80 - 10 + 1 = 71.
  EXPECT_EQ(plays("MP6"), soundsBefore + 71);
  // Shrunk to nothing but the frame.
  EXPECT_EQ(form().bounds().width, form().frame().left + form().frame().right);
  EXPECT_TRUE(platform.errors.empty());
}

// The entry that ends in "@" starts the closing animation, and an answer without that mark stops
// it. CloseTicks is not reset by the stop: it stays at 20, so the second farewell needs only 60
// more ticks to reach 80.
TEST_F(DialogueTest, AnswerThatStopsTheAnimationGivesTheWindowBackAndTheCountCarriesOn) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПОКА^Пока!;@", "ПРИВЕТ^Привет!;"});
  startAndSettle();
  const ui::Rect before = form().bounds();
  sayWith("пока");
  ASSERT_TRUE(form().T4.enabled());
  platform.advance(15 * 20);
  // The window must have moved by now, or the later check that it is back in place would prove
  // nothing.
  ASSERT_NE(form().bounds(), before);

  sayWith("привет");
  EXPECT_FALSE(form().T4.enabled());
  EXPECT_EQ(form().bounds(), before);
  // A hundred ticks would be more than enough to finish the animation, so the unchanged count and
  // bounds show that the timer is really off.
  platform.advance(15 * 100);
  EXPECT_EQ(form().CloseTicks, 20);
  EXPECT_EQ(form().bounds(), before);

  sayWith("пока");
  platform.advance(15 * 60);
  EXPECT_TRUE(platform.quitRequested);
  EXPECT_EQ(form().CloseTicks, 80);
}

// The clock runs for 100 ticks though the exit is tried at the eightieth. If the timer went on
// after the failure, the exit would be tried again and the message would appear more than once.
TEST_F(DialogueTest, FailedExitAtTheEndOfTheAnimationIsReportedOnceAndGivesTheWindowBack) {
  for (const UnreadableExitFile& c : kUnreadableExitFiles) {
    SCOPED_TRACE(c.name);
    platform.writeLines("Base\\Words.Dat", {"header"});
    std::filesystem::remove_all(platform.root() / "Base" / "Log.Tarvel");
    startAndSettle();
    const ui::Rect before = form().bounds();
    platform.errors.clear();
    c.breakIt(platform);
    form().T4.setEnabled(true);
    platform.advance(15 * 100);
    EXPECT_EQ(errorsWith(c.message), 1);
    EXPECT_EQ(platform.errors.size(), 1u);
    EXPECT_FALSE(form().T4.enabled());
    EXPECT_EQ(form().CloseTicks, 80);
    EXPECT_FALSE(platform.quitRequested);
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(form().bounds(), before);
  }
}

// --- Intro ----------------------------------------------------------------

TEST_F(DialogueTest, IntroIsOffOnlyForNoInAnyLetterCase) {
  static const struct Case {
    const char* name;
    std::vector<std::string> config;
    bool shakes;
  } cases[] = {
      {"No", configLines("No"), false},
      {"no", configLines("no"), false},
      {"nO", configLines("nO"), false},
      {"Yes", configLines("Yes"), true},
      {"empty value", configLines(""), true},
      {"No with a trailing space", configLines("No "), true},
      {"a one-line Config.ini reads as empty", {"[Effects]"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.writeLines("Config.ini", c.config);
    // These records carry over between the cases, so they are cleared before each start.
    platform.flushes = 0;
    platform.sounds.clear();
    platform.cursors.clear();
    start();
    platform.advance(15 * 10);
    EXPECT_EQ(platform.flushes > 0, c.shakes);
    EXPECT_EQ(plays("MP4"), c.shakes ? 1 : 0);
    EXPECT_EQ(form().T7.enabled(), !c.shakes);
    // The two changes are to the busy pointer and back to the default one.
    EXPECT_EQ(platform.cursors.size(), c.shakes ? 2u : 0u);
    if (!c.shakes) {
      EXPECT_FALSE(form().T10.enabled());
    }
    // A row 2 that is not there is not a failure of the intro.
    EXPECT_EQ(errorsWith("Индекс списка вне границ (1)."), 0);
  }
}

TEST_F(DialogueTest, ShakeJumpsAroundTheHundredPointThenCentresAndClears) {
  platform.writeLines("Config.ini", configLines("Yes"));
  start();
  const ui::Rect centred = form().bounds();
  // Attached only after the start, so the moves that first place the window are not in the list.
  MoveRecorder recorder(form());
  // 130 moves; x and y change on every move and reach both ends of 95..105.
  const int moves = 130;
  // The first scripted number is added to 125 to give the number of moves: 5 makes 130. Each move
  // then takes two more, for x and y, each added to 95. Move 0 draws 0 and 10 and so goes to (95,
  // 105); move 10 draws 10 and 0 and goes to (105, 95).
  platform.scripted().script({moves - 125});
  for (int i = 0; i < moves; ++i) platform.scripted().script({i % 11, 10 - i % 11});

  // The whole shake runs inside this one tick, so the recorder sees all of it: two notices for
  // each of the 130 moves and one for the final centring, 261 in all.
  platform.advance(15);
  EXPECT_TRUE(platform.scripted().scriptUsedUp());
  EXPECT_EQ(platform.flushes, moves);
  ASSERT_EQ(recorder.moves.size(), static_cast<size_t>(2 * moves + 1));
  // Holds the x of the previous move, because the first notice of a move still shows the old left
  // edge. Before move 0 that is the centred position.
  int left = centred.left;
  for (int i = 0; i < moves; ++i) {
    SCOPED_TRACE(i);
    const int x = 95 + i % 11;
    const int y = 105 - i % 11;
    // The top moves first, then the left.
    EXPECT_EQ(recorder.moves[2 * i], (ui::Rect{left, y, centred.width, centred.height}));
    EXPECT_EQ(recorder.moves[2 * i + 1], (ui::Rect{x, y, centred.width, centred.height}));
    left = x;
  }
  EXPECT_EQ(recorder.moves.back(), centred);
  EXPECT_TRUE(recorder.lockedThroughout);

  EXPECT_FALSE(form().Input.readOnly());
  for (ui::MenuItem* menu : {&form().N1, &form().N5, &form().N11, &form().N25}) EXPECT_TRUE(menu->enabled());
  EXPECT_EQ(platform.cursors, (std::vector<ui::Cursor>{ui::Cursor::Busy, ui::Cursor::Default}));
  EXPECT_FALSE(form().T7.enabled());
  EXPECT_TRUE(form().T10.enabled());
}

// --- New dialogue and undo ------------------------------------------------------

TEST_F(DialogueTest, NewDialogueWithoutIntroClearsAndOffersAGreeting) {
  startAndSettle();
  displayLines({"Привет!", "Здравствуй!"});
  logLines({"USER:     Привет!", "CPU:     Здравствуй!"});
  type(form().Input, "Как дела");
  // Set by hand to a value that can be told from a reset, to show that a new dialogue leaves the
  // depth alone.
  form().dialogue.BranchDepth = 2;
  choose(form().N2);
  EXPECT_EQ(form().RE1.count(), 0);
  EXPECT_EQ(form().Log.count(), 0);
  EXPECT_EQ(form().Input.text(), "");
  EXPECT_TRUE(form().T10.enabled());
  EXPECT_TRUE(form().T7.enabled());
  EXPECT_EQ(form().dialogue.BranchDepth, 2);
  platform.advance(15 * 5);
  EXPECT_EQ(platform.flushes, 0);
  EXPECT_EQ(plays("MP4"), 0);
}

// Regression: undo right after a mode switch took the service line off the
// display and a real utterance, still on screen, out of the log.
TEST_F(DialogueTest, UndoRemovesALogLineOnlyWithTheDisplayLineOfTheSameUtterance) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Здравствуй!;"});
  startAndSettle();
  say("привет");
  // Switching the mode adds two lines to the display, the service line and an empty one, and none
  // to the log. From here on the two differ in length, and undo cannot simply drop the last line
  // of both.
  choose(form().CpuUser1);
  const std::vector<std::string> dialogue = {"USER:     Привет.", "CPU:     Здравствуй!"};
  ASSERT_EQ(log(), dialogue);
  ASSERT_EQ(display(), (std::vector<std::string>{"Привет.", "Здравствуй!",
                                                 "Сервис:   // Режим диалога Cpu\\User.", ""}));
  // The steps build on each other: each row holds what must be left after one more undo, so their
  // order matters. The last one undoes an empty dialogue, which must change nothing.
  static const struct Step {
    const char* name;
    std::vector<std::string> displayAfter;
    std::vector<std::string> logAfter;
  } steps[] = {
      {"the empty line after the service line",
       {"Привет.", "Здравствуй!", "Сервис:   // Режим диалога Cpu\\User."},
       dialogue},
      {"the service line", {"Привет.", "Здравствуй!"}, dialogue},
      {"the answer, with its log line", {"Привет."}, {"USER:     Привет."}},
      {"the phrase, with its log line", {}, {}},
      {"nothing left", {}, {}},
  };
  // Goes through the same steps twice, first with the button, for which the null pointer stands,
  // and then with the menu item.
  for (ui::MenuItem* viaShortcut : {static_cast<ui::MenuItem*>(nullptr), &form().N3}) {
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.name) + (viaShortcut ? " (Ctrl+Z)" : " (<)"));
      if (viaShortcut)
        choose(*viaShortcut);
      else
        click(form().Cancel);
      EXPECT_EQ(display(), step.displayAfter);
      EXPECT_EQ(log(), step.logAfter);
    }
    // Builds the same four display lines again for the second way, since the first has undone
    // everything.
    say("привет");
    choose(form().CpuUser1);
  }
  EXPECT_EQ(platform.flushes, 0);
}

// Only the display is emptied, so undo finds no line to remove and must not take one from the log
// instead.
TEST_F(DialogueTest, UndoKeepsTheLogOfLinesTheDisplayNoLongerShows) {
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Здравствуй!;"});
  startAndSettle();
  say("привет");
  form().RE1.clear();
  click(form().Cancel);
  EXPECT_EQ(log(), (std::vector<std::string>{"USER:     Привет.", "CPU:     Здравствуй!"}));
}

TEST_F(DialogueTest, UndoWithTheIntroOnRemovesOnlyTheLastLine) {
  platform.writeLines("Config.ini", configLines("Yes"));
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Здравствуй!;", "КАК ДЕЛА^Хорошо.;"});
  start();
  platform.advance(15);
  ASSERT_FALSE(form().T7.enabled());
  // The shake leaves T10 enabled. It is switched off here so that the last check can tell whether
  // undo turns it on again.
  form().T10.setEnabled(false);
  say("привет");
  say("как дела");
  // The opening shake has already flushed the screen, so the later check compares with this count
  // and not with zero.
  const int flushes = platform.flushes;

  click(form().Cancel);
  platform.advance(15 * 10);
  EXPECT_EQ(display(), (std::vector<std::string>{"Привет.", "Здравствуй!", "Как дела."}));
  EXPECT_EQ(log(),
            (std::vector<std::string>{"USER:     Привет.", "CPU:     Здравствуй!", "USER:     Как дела."}));
  choose(form().N3);
  platform.advance(15 * 10);
  EXPECT_EQ(display(), (std::vector<std::string>{"Привет.", "Здравствуй!"}));
  EXPECT_EQ(log(), (std::vector<std::string>{"USER:     Привет.", "CPU:     Здравствуй!"}));

  // No shake and no new greeting chance.
  EXPECT_EQ(platform.flushes, flushes);
  EXPECT_FALSE(form().T7.enabled());
  EXPECT_FALSE(form().T10.enabled());
}

// Regression: the poll keeps the keyboard in the input line, so nothing
// could scroll the dialogue from the keyboard.
TEST_F(DialogueTest, PageKeysAndControlHomeOrEndScrollTheDisplayFromTheInputLine) {
  using Scroll = ui::RichDisplay::Scroll;
  static const struct Case {
    const char* name;
    // The two flags after the key code are Shift and then Ctrl.
    ui::KeyPress key;
    std::optional<Scroll> scroll;  // nothing: the key goes on to the input line
  } cases[] = {
      {"PgUp", {ui::kVkPageUp}, Scroll::PageUp},
      {"PgDn", {ui::kVkPageDown}, Scroll::PageDown},
      {"Ctrl+Home", {ui::kVkHome, false, true}, Scroll::Top},
      {"Ctrl+End", {ui::kVkEnd, false, true}, Scroll::Bottom},
      {"Home", {ui::kVkHome}, std::nullopt},
      {"End", {ui::kVkEnd}, std::nullopt},
      {"Shift+PgUp", {ui::kVkPageUp, true}, std::nullopt},
      {"Ctrl+Shift+End", {ui::kVkEnd, true, true}, std::nullopt},
  };
  startAndSettle();
  type(form().Input, "привет");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves the display with a last scroll other than the expected one, so an ignored key cannot
    // pass. For Ctrl+End, whose result is Bottom, the next line therefore changes it to Top.
    form().RE1.scroll(Scroll::Bottom);
    if (c.scroll == Scroll::Bottom) form().RE1.scroll(Scroll::Top);
    const std::optional<Scroll> before = form().RE1.lastScroll();
    // True means the window has used the key itself. Keys with no scroll of their own must return
    // false and leave the last scroll as it was.
    EXPECT_EQ(form().keyBeforeControl(c.key), c.scroll.has_value());
    EXPECT_EQ(form().RE1.lastScroll(), c.scroll ? c.scroll : before);
    EXPECT_EQ(utf(form().Input.text()), "привет");
  }
}

// --- Statistics -----------------------------------------------------------

TEST_F(DialogueTest, StatisticsFillTheCaptionsOnceAfterOneSecond) {
  // One key gives 1 incoming. The outgoing count is its 2 answers plus 2 lines in each of the six
  // answer files, 2 + 12 = 14, which makes 15 in total.
  platform.writeLines("Base\\Words.Dat", {"header", "ПРИВЕТ^Привет!;Здравствуй!;"});
  for (const char* answers : {"BigString", "Pause", "Povtor", "W1", "W2", "X"})
    platform.writeLines(std::string("Base\\") + answers + ".Dat", {"один", "два"});
  start();
  platform.advance(999);
  EXPECT_EQ(utf(form().N18.caption()), "&Входящие выражения:");
  platform.advance(1);
  EXPECT_EQ(utf(form().N18.caption()), "&Входящие выражения: [1]");
  EXPECT_EQ(utf(form().N19.caption()), "&Исходящие выражения: [14]");
  EXPECT_EQ(utf(form().N20.caption()), "&Итого: [15]");
  EXPECT_FALSE(form().T8.enabled());
  EXPECT_EQ(utf(form().RE2.line(1)), "ПРИВЕТ^Привет!;Здравствуй!;");
  // Five more seconds would let a timer that is still running count again; the total must not
  // change.
  platform.advance(5000);
  EXPECT_EQ(utf(form().N20.caption()), "&Итого: [15]");
  EXPECT_TRUE(platform.errors.empty());
}

// The incoming count comes from the knowledge base and is shown before the missing file is
// reached. The other two captions depend on that file and keep their text without a number. The
// timer stops after the failure as well, so five seconds bring just one message.
TEST_F(DialogueTest, StatisticsStopAtAFileThatCannotBeReadAndReportItOnce) {
  std::filesystem::remove(platform.root() / "Base" / "Pause.Dat");
  start();
  platform.advance(5000);
  EXPECT_EQ(errorsWith("Не удаётся открыть файл Base/Pause.Dat: нет такого файла или папки."), 1);
  EXPECT_EQ(utf(form().N18.caption()), "&Входящие выражения: [0]");
  EXPECT_EQ(utf(form().N19.caption()), "&Исходящие выражения:");
  EXPECT_EQ(utf(form().N20.caption()), "&Итого:");
  EXPECT_FALSE(form().T8.enabled());
}

// --- Secondary windows ----------------------------------------------------

TEST_F(DialogueTest, SecondaryWindowsOpenCentredOverTheMainWindowWhereverItWasMoved) {
  startAndSettle();
  const struct Case {
    const char* name;
    ui::MenuItem& command;
    ui::Form& window;
  } cases[] = {
      {"about box", form().N12, about()},
      {"editor dialog", form().N38, editor()},
      {"on-screen keyboard", form().N22, keyboard()},
  };
  // Centred on the desktop with the main window, then where the user has
  // dragged the main window, even half off the screen.
  const std::pair<int, int> centred{form().bounds().left, form().bounds().top};
  for (const auto& [left, top] : {centred, std::pair{40, 500}, std::pair{-300, 20}}) {
    // Moves the window as a drag by the user would, so a centre remembered from the start would be
    // wrong here.
    form().movedByWindowSystem(left, top);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(left) + ", " + std::to_string(top));
      choose(c.command);
      ASSERT_TRUE(c.window.visible());
      // The tolerance of 1 in doubled coordinates is half a pixel, needed when one width is odd
      // and the other even. A window 101 wide over a main window 200 wide at 0 would belong at
      // 49.5; at 49 its doubled centre is 199 against 200.
      const ui::Rect& main = form().bounds();
      const ui::Rect& shown = c.window.bounds();
      // Doubled centres, which stay whole.
      EXPECT_LE(std::abs((2 * shown.left + shown.width) - (2 * main.left + main.width)), 1);
      EXPECT_LE(std::abs((2 * shown.top + shown.height) - (2 * main.top + main.height)), 1);
      // Closes the window through its own close event before the next one opens; the main window
      // must accept input again after that.
      app().handleEvent(c.window.onSystemClose);
      EXPECT_TRUE(form().enabled());
    }
  }
}

// --- Full screen ----------------------------------------------------------

chat::MainLayout layoutOf(const TForm1& form) {
  // The values are filled in by position, so their order must stay that of the expected numbers in
  // the full-screen test.
  return {form.TabControl1.bounds().width, form.TabControl1.bounds().height, form.RE1.bounds().width,
          form.RE1.bounds().height,        form.TabControl2.bounds().width,  form.TabControl2.bounds().top,
          form.Speak.bounds().left,        form.EnRus.bounds().left,         form.Cancel.bounds().left,
          form.Input.bounds().width};
}

TEST_F(DialogueTest, FullScreenFillsTheWorkAreaAndNormalGoesBack) {
  platform.area = {0, 0, 1280, 1024};
  startAndSettle();
  const ui::Rect normal = form().bounds();

  choose(form().N40);
  EXPECT_TRUE(form().N40.checked());
  // The caption names the state that the next choice leads to, not the present one.
  EXPECT_EQ(form().N40.caption(), "Normal");
  EXPECT_EQ(form().windowState(), ui::WindowState::Maximized);
  EXPECT_EQ(form().bounds(), platform.area);
  // The normal layout grown by the client area's 687 × 636 pixels more.
  EXPECT_EQ(layoutOf(form()), (chat::MainLayout{1275, 949, 1268, 941, 1272, 948, 1183, 1140, 1113, 1109}));
  // The status bar keeps its height of 19; its top goes from 342 to 342 + 636 = 978 and its width
  // from 587 to 587 + 687 = 1274.
  EXPECT_EQ(form().SB1.bounds(), (ui::Rect{0, 978, 1274, 19}));
  // The lower panel rests on the status bar, as in the normal layout.
  EXPECT_EQ(form().TabControl2.bounds().top + form().TabControl2.bounds().height, form().SB1.bounds().top);

  choose(form().N40);
  EXPECT_FALSE(form().N40.checked());
  EXPECT_EQ(form().N40.caption(), "Full Screen");
  EXPECT_EQ(form().windowState(), ui::WindowState::Normal);
  EXPECT_EQ(form().bounds(), normal);
  // The same figures as before growing by 687 and 636, so going to full screen and back must leave
  // no pixel of difference.
  EXPECT_EQ(layoutOf(form()), (chat::MainLayout{588, 313, 581, 305, 585, 312, 496, 453, 426, 422}));
  EXPECT_EQ(form().RE1.bounds(), (ui::Rect{3, 5, 581, 305}));
  EXPECT_EQ(form().SB1.bounds(), (ui::Rect{0, 342, 587, 19}));
  EXPECT_EQ(form().TabControl2.bounds(), (ui::Rect{0, 312, 585, 30}));
}

}  // namespace
}  // namespace lormika::test
