/*
 * Exercises the ui toolkit without a display, on TestPlatform. A test makes an application and a
 * form, drives the controls directly or through key presses and the virtual clock, then reads the
 * controls' state or the platform's records. Most tests run a table of named cases. Rows that
 * share the fixture's window first set the text or width they start from, while the sound and key
 * tables build a new platform for each row so that files and handlers cannot carry over.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"
#include "tests/support/legibility.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"
#include "tests/support/wave_file.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/contrast.h"
#include "ui/edit.h"
#include "ui/menu_item.h"
#include "ui/rich_display.h"
#include "ui/sound_player.h"
#include "ui/static_controls.h"
#include "ui/status_bar.h"
#include "ui/timer.h"

namespace lormika::test {
namespace {

// The form most tests share. Both radio buttons get the same parent, nullptr, which makes them
// siblings; both timers start switched off; the spin edit's range is 1 to 36000. The panel widths
// 130, 322 and 50 are the basis of the numbers in the status bar test.
struct Window : ui::Form {
  explicit Window(ui::Application& application)
      : Form(application, "Window", "caption"),
        field(*this, "field"),
        spin(*this, "spin", nullptr, 1, 36000),
        choice(*this, "choice", nullptr, {"User", "Cpu"}, "User"),
        first(*this, "first", nullptr, "a"),
        second(*this, "second", nullptr, "b"),
        fast(*this, "fast", 1, false),
        slow(*this, "slow", 1000, false),
        bar(*this, "bar", nullptr, {{"", 130, ""}, {"", 322, ""}, {"", 50, ""}}) {}
  ui::Edit field;
  ui::SpinEdit spin;
  ui::ComboBox choice;
  ui::RadioButton first;
  ui::RadioButton second;
  ui::Timer fast;
  ui::Timer slow;
  ui::StatusBar bar;
};

// Member order matters: the application is built on the platform, and the window is a form the
// application creates. GoogleTest makes a new fixture for each test, so changes to the window do
// not reach the next one.
class ToolkitTest : public ::testing::Test {
 protected:
  TestPlatform platform;
  ui::Application application{platform, "Title"};
  Window& window = application.createForm<Window>();
};

TEST_F(ToolkitTest, FailureInAnEventShowsOneErrorBoxWithAFullStop) {
  application.handleEvent([] { throw cannotOpenFile(cp("Base\\Words.Dat")); });
  // This message already ends in a full stop and must not get a second one, while the file message
  // above gains one.
  application.handleEvent([] { throw Failure("Already ends."); });
  application.handleEvent([] { throw std::bad_alloc(); });
  // ASSERT stops the test here if a box is missing, since the lines below index the list.
  ASSERT_EQ(platform.errors.size(), 3u);
  EXPECT_EQ(platform.errors[0].title, "Title");
  EXPECT_EQ(platform.errors[0].message, "Не удаётся открыть файл Base\\Words.Dat.");
  EXPECT_EQ(platform.errors[1].message, "Already ends.");
  EXPECT_EQ(platform.errors[2].message, "Недостаточно памяти.");
}

// The one rule for sound files, the real window's too: a readable file
// that starts as a wave file, found whatever the case of its name.
TEST_F(ToolkitTest, OnlyAReadableWaveFileOpens) {
  static const struct Case {
    const char* name;
    std::function<void(TestPlatform&)> make;  // makes Sound\Player.wav
    bool opens;
  } cases[] = {
      {"wave file", [](TestPlatform& p) { p.writeBytes("Sound\\Player.wav", waveFile()); }, true},
      {"name in another case", [](TestPlatform& p) { p.writeBytes("Sound\\PLAYER.WAV", waveFile()); }, true},
      {"missing", [](TestPlatform&) {}, false},
      {"RIFF alone", [](TestPlatform& p) { p.writeBytes("Sound\\Player.wav", "RIFF"); }, false},
      {"another RIFF file",
       [](TestPlatform& p) { p.writeBytes("Sound\\Player.wav", "RIFF\4\0\0\0AVI LIST"); }, false},
      {"text", [](TestPlatform& p) { p.writeBytes("Sound\\Player.wav", "not a sound at all"); }, false},
      {"folder", [](TestPlatform& p) { std::filesystem::create_directories(p.root() / "Sound/Player.wav"); },
       false},
      {"FIFO, never waited on",
       [](TestPlatform& p) {
         std::filesystem::create_directories(p.root() / "Sound");
         // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a
         // player that simply opened the path would hang the test. A failed ASSERT leaves only
         // this lambda, not the test.
         ASSERT_EQ(::mkfifo((p.root() / "Sound/Player.wav").c_str(), 0600), 0);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new working folder for each row, so a wave file written by one row cannot satisfy the
    // "missing" row.
    TestPlatform files;
    ui::Application program(files, "Title");
    Window& form = program.createForm<Window>();
    c.make(files);
    ui::SoundPlayer player(form, "player", "Sound\\Player.wav");
    if (c.opens) {
      EXPECT_NO_THROW(player.open());
    } else {
      // Caught by hand rather than with EXPECT_THROW so that the message can be checked as well;
      // reaching ADD_FAILURE means that open() accepted the file.
      try {
        player.open();
        ADD_FAILURE() << "opened";
      } catch (const Failure& failure) {
        // The player was given a backslash, but the message names the path with a forward slash.
        EXPECT_EQ(utf(failure.what()), "Не удаётся воспроизвести звуковой файл Sound/Player.wav");
      }
    }
  }
}

// How long a play lasts, from the header: the data chunk wherever it
// stands among the chunks, as far as the file holds it.
TEST_F(ToolkitTest, APlayLastsAsLongAsTheWaveFileHoldsSound) {
  // 4000 samples at 8000 a second last 500 ms.
  const std::string wave = waveFile(4000);  // 500 ms
  // The first 36 bytes are the 12-byte RIFF opening, the format chunk's 8-byte header and its
  // 16-byte body; the data chunk starts right after them.
  const std::string header = wave.substr(0, 36);
  const std::string data = wave.substr(36);
  static const struct Case {
    const char* name;
    // The inserted LIST chunk is 4 + 4 + 3 bytes and one pad byte, 12 in all; a reader that
    // ignored the pad would look for the data chunk one byte early. In the cut row the header
    // still claims 4000 samples but 2000 remain, hence 250 ms.
    std::string bytes;
    int length;
  } cases[] = {
      {"plain", wave, 500},
      {"a chunk of odd size before the data", header + std::string("LIST\3\0\0\0abc\0", 12) + data, 500},
      {"the data cut short", wave.substr(0, wave.size() - 2000), 250},
      {"no data chunk", header, 0},
      {"no format chunk", wave.substr(0, 12) + data, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform files;
    ui::Application program(files, "Title");
    Window& form = program.createForm<Window>();
    files.writeBytes("Sound\\Player.wav", c.bytes);
    ui::SoundPlayer player(form, "player", "Sound\\Player.wav");
    // The length is 0 until open() has read the file. The rows without a data or format chunk
    // still open, and keep a length of 0.
    EXPECT_EQ(player.length(), 0);
    player.open();
    EXPECT_EQ(player.length(), c.length);
  }
}

TEST_F(ToolkitTest, ChangeHandlerRunsOnlyWhenTheTextDiffers) {
  int changes = 0;
  // Of the three calls below, the first and the third change the text and the second repeats it,
  // so the handler runs twice.
  window.field.onChange = [&] { ++changes; };
  window.field.setText("a");
  window.field.setText("a");
  window.field.setText("");
  EXPECT_EQ(changes, 2);
}

// value() reads the text as it stands, even out of range; only losing the focus brings it into 1
// to 36000 and rewrites the text. So "40000" reads as 40000 first and becomes "36000" on leaving,
// while "abc" reads as 1 and is replaced by "1".
TEST_F(ToolkitTest, SpinEditReadsANonNumberAsOneAndClampsOnLeaving) {
  static const struct Case {
    const char* name;
    const char* text;
    int value;
    const char* afterLeaving;
  } cases[] = {
      {"number", "5", 5, "5"}, {"not a number", "abc", 1, "1"},
      {"empty", "", 1, "1"},   {"above", "40000", 40000, "36000"},
      {"below", "0", 0, "1"},  {"negative", "-3", -3, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.spin.setText(c.text);
    EXPECT_EQ(window.spin.value(), c.value);
    window.spin.focusLost();
    EXPECT_EQ(window.spin.text(), c.afterLeaving);
  }
}

// Repeats whole UTF-8 text: 255 times "в" is 510 bytes here but 255 bytes in Windows-1251, which
// shows that the limit does not count UTF-8 bytes.
std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Typed text is the whole new content of the field. "да" and 300 x's make 302 characters, of which
// 255 stay: "да" and 253 x's. Text that Windows-1251 cannot hold is refused entirely and the old
// text stays.
TEST_F(ToolkitTest, UserEditKeepsToTheLimitAndTheCodePage) {
  static const struct Case {
    const char* name;
    std::string before;  // written by the program
    std::string typed;   // UTF-8
    ui::UserEdit outcome;
    std::string after;  // UTF-8
  } cases[] = {
      {"up to the limit", "", repeated("в", 255), ui::UserEdit::Taken, repeated("в", 255)},
      {"one past it is cut to the limit", "", repeated("в", 256), ui::UserEdit::Cut, repeated("в", 255)},
      {"a paste past it keeps what fits", "да", "да" + repeated("x", 300), ui::UserEdit::Cut,
       "да" + repeated("x", 253)},
      {"a character Windows-1251 lacks", "да", "да中", ui::UserEdit::Refused, "да"},
      {"not UTF-8", "да", "да\xFF", ui::UserEdit::Refused, "да"},
      {"the program wrote more: typing adds nothing", repeated("a", 300), repeated("a", 301),
       ui::UserEdit::Cut, repeated("a", 300)},
      {"the program wrote more: deleting shrinks it", repeated("a", 300), repeated("a", 299),
       ui::UserEdit::Taken, repeated("a", 299)},
  };
  window.field.setMaxLength(255);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // setText is not bound by the limit, so a row can start with 300 characters. Typing may then
    // not lengthen the text, but 299 is taken although it is still over 255.
    window.field.setText(cp(c.before));
    EXPECT_EQ(window.field.userEdit(c.typed), c.outcome);
    EXPECT_EQ(utf(window.field.text()), c.after);
  }
}

TEST_F(ToolkitTest, SpinEditAndComboBoxTakeAnyTextTheCodePageHolds) {
  EXPECT_EQ(window.spin.userEdit("12a"), ui::UserEdit::Taken);
  EXPECT_EQ(window.spin.userEdit("1中"), ui::UserEdit::Refused);
  // The refused edit left the earlier text alone; "12a" was taken although it is no number, since
  // typing is not checked for digits.
  EXPECT_EQ(window.spin.text(), "12a");
  EXPECT_EQ(window.choice.userEdit("Мой"), ui::UserEdit::Taken);
  EXPECT_EQ(window.choice.userEdit("中"), ui::UserEdit::Refused);
  EXPECT_EQ(utf(window.choice.text()), "Мой");
}

TEST_F(ToolkitTest, ReadOnlyOrDisabledFieldsRefuseUserEdits) {
  int changes = 0;
  window.field.onChange = [&] { ++changes; };
  window.spin.onChange = [&] { ++changes; };
  window.field.setReadOnly(true);
  EXPECT_EQ(window.field.userEdit("x"), ui::UserEdit::Refused);
  // Made writable again before it is disabled, so that each refusal has a single cause.
  window.field.setReadOnly(false);
  window.field.setEnabled(false);
  EXPECT_EQ(window.field.userEdit("x"), ui::UserEdit::Refused);
  window.spin.setEnabled(false);
  EXPECT_EQ(window.spin.userEdit("5"), ui::UserEdit::Refused);
  window.choice.setEnabled(false);
  // "Cpu" is one of the box's own choices and is refused all the same.
  EXPECT_EQ(window.choice.userEdit("Cpu"), ui::UserEdit::Refused);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(window.choice.text(), "User");
}

// What goes past the limit of 5 is removed just before the cursor. "abXYZcd" is 7 long with the
// cursor at 5, so the 2 characters before it, "YZ", go, leaving "abXcd" and the cursor at 3. With
// the cursor at 0 nothing stands before it to cut, so the edit is refused.
TEST_F(ToolkitTest, EditCutsWhatWentPastTheLimitBackFromTheCursor) {
  static const struct Case {
    const char* name;
    std::string before;
    std::string edited;  // the whole text after the edit
    std::size_t cursor;
    // Empty when the edit is refused; cursorAfter is then not checked.
    std::optional<std::string> fitted;
    std::size_t cursorAfter;
  } cases[] = {
      {"within the limit", "abc", "abXc", 3, "abXc", 3},
      {"a paste in the middle", "abcd", "abXYZcd", 5, "abXcd", 3},
      {"at the front", "abcde", "Xabcde", 1, "abcde", 0},
      {"more to cut than stands before the cursor", "abcde", "Xabcde", 0, std::nullopt, 0},
      {"a character Windows-1251 lacks", "abc", "ab中c", 3, std::nullopt, 3},
  };
  window.field.setMaxLength(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.field.setText(c.before);
    // fitUserText moves the cursor it is given, so each row passes a copy.
    std::size_t cursor = c.cursor;
    EXPECT_EQ(window.field.fitUserText(c.edited, cursor), c.fitted);
    if (c.fitted) {
      EXPECT_EQ(cursor, c.cursorAfter);
    }
  }
}

// The step is added to the value as read, and only the sum is clamped: 40000 - 1 gives 36000,
// where clamping first would give 35999, and -3 + 1 gives 1, not 2. Stepping up from 2147483647
// must also end at 36000, although that sum does not fit in a 32-bit int.
TEST_F(ToolkitTest, SpinStepsFromTheValueTheTextReadsAsWithinTheRange) {
  static const struct Case {
    const char* name;
    const char* text;
    int steps;
    const char* after;
  } cases[] = {
      {"up", "5", 1, "6"},
      {"down", "5", -1, "4"},
      {"not a number reads as 1", "abc", 1, "2"},
      {"at the top", "36000", 1, "36000"},
      {"at the bottom", "1", -1, "1"},
      {"a page past the top", "35995", 10, "36000"},
      {"from above the range", "40000", -1, "36000"},
      {"from below the range", "-3", 1, "1"},
      {"from the largest whole number", "2147483647", 1, "36000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.spin.setText(c.text);
    window.spin.step(c.steps);
    EXPECT_EQ(window.spin.text(), c.after);
  }
  // The text is still "36000" from the last row; an enabled control would step down to 35999.
  window.spin.setEnabled(false);
  window.spin.step(-1);
  EXPECT_EQ(window.spin.text(), "36000");
}

TEST_F(ToolkitTest, CheckingARadioButtonUnchecksItsSibling) {
  // Checked first so that the sibling has something to lose; otherwise its unchecked state below
  // would prove nothing.
  window.first.setChecked(true);
  window.second.setChecked(true);
  EXPECT_FALSE(window.first.checked());
  EXPECT_TRUE(window.second.checked());
}

// The fast timer asks for 1 ms but fires every 15, the clock's resolution. The slow one fires at
// 1000, between the fast ticks at 990 and 1005, so its interval is not rounded to a multiple of
// 15.
TEST_F(ToolkitTest, TimersFireInTimeOrderAtTheResolution) {
  std::vector<std::string> fired;
  window.fast.onTimer = [&] { fired.push_back("fast@" + std::to_string(platform.now())); };
  window.slow.onTimer = [&] {
    fired.push_back("slow@" + std::to_string(platform.now()));
    // A timer may switch itself off from within its own handler.
    window.slow.setEnabled(false);
  };
  window.slow.setEnabled(true);
  window.fast.setEnabled(true);
  platform.advance(30);
  EXPECT_EQ(fired, (std::vector<std::string>{"fast@15", "fast@30"}));
  fired.clear();
  platform.advance(985);
  // The clock goes from 30 to 1015: the fast timer fires at 45, 60 and so on to 1005, which is 65
  // times, and the slow one once, 66 together.
  EXPECT_EQ(fired.size(), 66u);
  EXPECT_EQ(std::count(fired.begin(), fired.end(), "slow@1000"), 1);
}

TEST_F(ToolkitTest, SwitchingATimerOnStartsItsCountAfresh) {
  int ticks = 0;
  window.slow.onTimer = [&] { ++ticks; };
  window.slow.setEnabled(true);
  platform.advance(900);
  // The 900 ms already counted are dropped here. Another 900 bring no tick although 1800 have
  // passed in all; the tick comes 1000 ms after the restart.
  window.slow.setEnabled(false);
  window.slow.setEnabled(true);
  platform.advance(900);
  EXPECT_EQ(ticks, 0);
  platform.advance(100);
  EXPECT_EQ(ticks, 1);
}

TEST_F(ToolkitTest, MessageHookSeesEachKeyAndClosingTheMainWindowEndsTheProgram) {
  std::vector<int> keys;
  // The hook leaves its bool alone, so it only watches the keys and claims none.
  application.setMessageHook([&](const ui::Message& message, bool&) { keys.push_back(message.virtualKey); });
  application.keyDown(ui::kVkUp);
  application.keyDown(ui::kVkDown);
  EXPECT_EQ(keys, (std::vector<int>{38, 40}));
  window.close();
  EXPECT_TRUE(platform.quitRequested);
}

// A window with a default button and shortcut keys on separators, as the
// chat window has; each event it runs leaves its name in `ran`.
struct KeyWindow : ui::Form {
  // Both separators take N1 as their parent, so N1 is declared, and thus built, before them.
  explicit KeyWindow(ui::Application& application)
      : Form(application, "KeyWindow", "keys"),
        ok(*this, "ok", nullptr, ui::Button::Kind::Push, "OK"),
        N1(*this, "N1", nullptr, "&File"),
        N2(*this, "N2", &N1, "-", ui::Shortcut::F5),
        N3(*this, "N3", &N1, "-", ui::Shortcut::CtrlZ) {
    ok.setDefault(true);
    ok.onClick = [this] { ran += "ok "; };
    N2.onClick = [this] { ran += "F5 "; };
    N3.onClick = [this] { ran += "undo "; };
    application.setMessageHook([this](const ui::Message& message, bool& handled) {
      ran += "hook ";
      // "hook" is recorded before this decision, so it shows in `ran` whether or not the key is
      // taken.
      handled = hookConsumes && message.number == ui::kKeyDownMessage;
    });
  }
  ui::Button ok;
  ui::MenuItem N1;
  ui::MenuItem N2;
  ui::MenuItem N3;
  std::string ran;
  // Read at each message, so a row can still set it after the window is built.
  bool hookConsumes = false;
};

// A disabled window takes the key before even the hook sees it. Otherwise the hook comes first,
// then an enabled item's shortcut, whose modifiers must match exactly, then the default button for
// Enter. Enter counts as taken even when that button is disabled or hidden, and then nothing is
// clicked.
TEST_F(ToolkitTest, KeyGoesToTheHookThenAnEnabledShortcutThenEnterToAnEnabledDefaultButton) {
  constexpr ui::KeyPress enter{ui::kVkReturn};
  constexpr ui::KeyPress f5{ui::kVkF5};
  static const struct Case {
    const char* name;
    std::function<void(KeyWindow&)> setUp;
    ui::KeyPress key;
    // The names in the order they ran, each followed by a space, so a wrong order fails as well as
    // a missing step.
    const char* ran;
    // What keyPress returns: true keeps the key from the focused control, false lets it go on.
    bool taken;
  } cases[] = {
      {"Enter clicks the default button", nullptr, enter, "hook ok ", true},
      {"Enter with Shift clicks it too",
       nullptr,
       {.virtualKey = ui::kVkReturn, .shift = true},
       "hook ok ",
       true},
      {"Enter while the default button is disabled", [](KeyWindow& w) { w.ok.setEnabled(false); }, enter,
       "hook ", true},
      {"Enter while the default button is hidden", [](KeyWindow& w) { w.ok.setVisible(false); }, enter,
       "hook ", true},
      {"F5 runs the separator that carries it", nullptr, f5, "hook F5 ", true},
      {"Ctrl+Z", nullptr, {.virtualKey = 'Z', .control = true}, "hook undo ", true},
      {"the shortcut of a disabled item goes on to the control", [](KeyWindow& w) { w.N2.setEnabled(false); },
       f5, "hook ", false},
      {"Ctrl+Shift+Z is no shortcut",
       nullptr,
       {.virtualKey = 'Z', .shift = true, .control = true},
       "hook ",
       false},
      {"Shift+F5 is no shortcut", nullptr, {.virtualKey = ui::kVkF5, .shift = true}, "hook ", false},
      {"a hook that takes the key keeps it from the menu", [](KeyWindow& w) { w.hookConsumes = true; }, f5,
       "hook ", true},
      {"and from the default button", [](KeyWindow& w) { w.hookConsumes = true; }, enter, "hook ", true},
      {"a disabled window takes every key and runs nothing", [](KeyWindow& w) { w.setEnabled(false); }, enter,
       "", true},
      {"other keys go on to the control", nullptr, {ui::kVkDown}, "hook ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestPlatform keyPlatform;
    ui::Application keyApplication(keyPlatform, "Title");
    auto& keys = keyApplication.createForm<KeyWindow>();
    if (c.setUp) c.setUp(keys);
    EXPECT_EQ(keys.keyPress(c.key), c.taken);
    EXPECT_EQ(keys.ran, c.ran);
  }
}

// At 587 the last panel gets 587 - 130 - 322 = 135. If its text needs 95, 40 are spare: a first
// text of 160 takes 30, leaving 105, while one of 200 wants 70 and gets only the 40, ending at
// 170. A last text of 140 leaves nothing to lend. In a bar of 400 the last panel keeps its own 50.
TEST_F(ToolkitTest, LastStatusPanelRunsToTheRightEdgeAndLendsRoomToALongText) {
  static const struct Case {
    const char* name;
    int barWidth;
    // Widths the three texts need, in panel order; `shown` has the widths the panels should get.
    std::vector<int> needed;
    std::vector<int> shown;
  } cases[] = {
      {"the last panel reaches the edge", 587, {40, 300, 95}, {130, 322, 135}},
      {"a bar narrower than the panels", 400, {40, 300, 30}, {130, 322, 50}},
      {"a long first text takes the room the last text leaves", 587, {160, 300, 95}, {160, 322, 105}},
      {"as far as that room goes", 587, {200, 300, 95}, {170, 322, 95}},
      {"no room left", 587, {200, 300, 140}, {130, 322, 135}},
      {"a wide bar", 1024, {200, 300, 95}, {200, 322, 502}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.bar.setBounds({0, 0, c.barWidth, 19});
    EXPECT_EQ(window.bar.shownWidths(c.needed), c.shown);
  }
}

// A colour that already reaches the least contrast must come back unchanged, and others must come
// back different. In both cases the result has to meet the limit, so a row fails if the shade
// moves too little or moves without need.
TEST(ContrastRule, TextThatWouldNotStandOutTakesTheNearestShadeThatDoes) {
  static const struct Case {
    const char* name;
    ui::Color wanted;
    ui::Color background;
    bool kept;
  } cases[] = {
      {"black on white", ui::kBlack, ui::kWhite, true},
      {"teal on white", ui::kTeal, ui::kWhite, true},
      {"navy on silver", ui::rgb(0, 0, 128), ui::kSilver, true},
      {"white on black", ui::kWhite, ui::kBlack, true},
      {"black on black", ui::kBlack, ui::kBlack, false},
      {"black on navy", ui::kBlack, ui::rgb(0, 0, 128), false},
      {"white on silver", ui::kWhite, ui::kSilver, false},
      {"pale yellow on white", ui::rgb(255, 255, 127), ui::kWhite, false},
      {"grey on a nearly equal grey", ui::rgb(194, 194, 194), ui::kSilver, false},
      {"teal on silver, 2.6:1", ui::kTeal, ui::kSilver, false},
      {"mid grey on mid grey", ui::rgb(119, 119, 119), ui::rgb(119, 119, 119), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ui::Color shown = ui::legibleOn(c.wanted, c.background);
    EXPECT_EQ(shown == c.wanted, c.kept);
    EXPECT_GE(ui::contrastRatio(shown, c.background), ui::kLeastTextContrast);
  }
  // A shade keeps the hue: teal darkened, not turned black.
  const ui::Color tealShade = ui::legibleOn(ui::kTeal, ui::kSilver);
  EXPECT_EQ(ui::redOf(tealShade), 0);
  // Black would pass the contrast check too; this lower bound and the equal green and blue rule it
  // out.
  EXPECT_GT(ui::greenOf(tealShade), 64);
  EXPECT_EQ(ui::greenOf(tealShade), ui::blueOf(tealShade));
  // The two ends of the scale: black and white give the largest ratio, a colour on itself the
  // smallest.
  EXPECT_DOUBLE_EQ(ui::contrastRatio(ui::kBlack, ui::kWhite), 21.0);
  EXPECT_DOUBLE_EQ(ui::contrastRatio(ui::kTeal, ui::kTeal), 1.0);
}

// Nested so that backgrounds must be looked up through parents: the label lies in the group, the
// group in the panel, the panel on the form. Parents are declared before the controls that take
// their address.
struct Layers : ui::Form {
  explicit Layers(ui::Application& application)
      : Form(application, "Layers", "caption"),
        panel(*this, "panel"),
        flat(*this, "flat", &panel, ui::Button::Kind::Flat, "<"),
        push(*this, "push", &panel, ui::Button::Kind::Push, "OK"),
        group(*this, "group", &panel, "group"),
        label(*this, "label", &group, "label"),
        field(*this, "field", &panel),
        display(*this, "display") {}
  ui::Panel panel;
  ui::Button flat;
  ui::Button push;
  ui::GroupBox group;
  ui::Label label;
  ui::Edit field;
  ui::RichDisplay display;
};

TEST(ContrastRule, TextIsDrawnAgainstWhatLiesBehindItAndKeepsItsColour) {
  TestPlatform platform;
  ui::Application application{platform, "Title"};
  Layers& form = application.createForm<Layers>();
  // Neither the panel nor the group is given a colour, so the form's black has to show through
  // both.
  form.setColor(ui::kBlack);
  form.field.setColor(ui::kWhite);
  form.push.setColor(ui::kSilver);
  // On the form's black: the flat button's caption, the group's and the
  // label's, through the panel and the group; not the push button's or the
  // field's, which paint their own.
  for (ui::Control* control : std::initializer_list<ui::Control*>{&form.flat, &form.group, &form.label}) {
    SCOPED_TRACE(control->name());
    EXPECT_EQ(control->backdrop(), ui::kBlack);
    // The colour that was set stays black; only the colour shown is adapted to the backdrop.
    EXPECT_EQ(control->textColor(), ui::kBlack);
    EXPECT_TRUE(standsOut(control->shownTextColor(), ui::kBlack));
  }
  EXPECT_EQ(form.push.shownTextColor(), ui::kBlack);
  EXPECT_EQ(form.field.shownTextColor(), ui::kBlack);
  form.field.setTextColor(ui::kWhite);
  EXPECT_TRUE(standsOut(form.field.shownTextColor(), ui::kWhite));
  // White on white is shown in another shade, yet the field still reports the white it was given.
  EXPECT_EQ(form.field.textColor(), ui::kWhite);

  // Lines shown before the background changed are drawn against the new one.
  form.display.append("black");
  // Applies to lines appended from now on; the first line stays black.
  form.display.setCurrentColor(ui::kWhite);
  form.display.append("white");
  EXPECT_EQ(form.display.shownColor(0), ui::kBlack);
  EXPECT_TRUE(standsOut(form.display.shownColor(1), ui::kSilver));
  form.display.setColor(ui::kBlack);
  EXPECT_TRUE(standsOut(form.display.shownColor(0), ui::kBlack));
  // White is back exactly, so the shown colour is worked out from the line's own colour and not
  // from the shade shown on silver.
  EXPECT_EQ(form.display.shownColor(1), ui::kWhite);
  // The stored colours are unchanged by either background, which is what lets a later change be
  // worked out afresh.
  EXPECT_EQ(form.display.lines()[0].color, ui::kBlack);
  EXPECT_EQ(form.display.lines()[1].color, ui::kWhite);
}

}  // namespace
}  // namespace lormika::test
