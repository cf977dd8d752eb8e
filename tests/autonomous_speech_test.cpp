/*
 * Checks what the chat program says without a typed phrase: idle phrases, a chance greeting, and
 * the Cpu\Cpu mode, in which it answers phrases found in an external file and writes its answers
 * back there. Tests move a simulated clock, and where chance matters they script the random draws
 * in the order the program uses them. The file's path and read mode are set in the editor dialog
 * and count only once confirmed; then either a timer or the Enter key sets off an exchange.
 * Results are read from the display, the log, the phrase file and platform.errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/chat_fixture.h"
#include "tests/support/legibility.h"
#include "tests/support/wave_file.h"

namespace lormika::test {
namespace {

// A knowledge base whose answers go round a circle of three phrases, so a
// conversation carries on by itself. A repetition is answered from the
// circle too, so a phrase heard twice in a row keeps it going.
void writeCircleOfPhrases(TestPlatform& on) {
  // The word before ^ is what a phrase is matched by, the text after it the answer: "Один." gets
  // "Два.", that gets "Три.", and that gets "Один." again. Tests below rely on these exact pairs.
  on.writeLines("Base\\Words.Dat", {"header", "ОДИН^Два.;", "ДВА^Три.;", "ТРИ^Один.;"});
  on.writeLines("Base\\Povtor.Dat", {"Один."});
  on.writeLines("Base\\AI.dat", {"-", "Кстати.", "Между прочим."});
}

// Binary mode keeps line ends untouched, so contents compare byte for byte. A file that cannot be
// opened reads as an empty string.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The log lines of the user's phrases, without the prefix.
std::vector<std::string> userPhrases(const std::vector<std::string>& log) {
  // The prefix is ten characters long, "USER:" and five blanks, which is why substr starts at 10.
  // Searching backwards from position 0 matches only at the start of a line, so a phrase that
  // contains the prefix further on is not mistaken for one.
  std::vector<std::string> phrases;
  for (const std::string& line : log)
    if (line.rfind("USER:     ", 0) == 0) phrases.push_back(line.substr(10));
  return phrases;
}

class AutonomousSpeechTest : public ChatFixture {
 protected:
  // Sets the external phrase file in the editor dialog as the user does;
  // with `seconds`, also timer mode with that interval. Closes the dialog
  // with `closeWith`.
  void setUpExternalFile(std::string_view path, const char* seconds,
                         ui::Button& (*closeWith)(chat::TForm2&)) {
    // Without seconds the read mode is not touched: a dialog already in timer mode stays in it.
    // The last click confirms or drops everything typed before it, so it has to come last.
    choose(form().N38);
    type(editor().Edit1, path);
    if (seconds != nullptr) {
      click(editor().RB2);
      type(editor().SpinEdit1, seconds);
      // Clicks and typing here do not by themselves tell the field that the focus has moved on, so
      // the event is sent by hand before the dialog is closed.
      app().handleEvent([this] { editor().SpinEdit1.focusLost(); });
    }
    click(closeWith(editor()));
  }
  // These two are passed as plain function pointers, so a static table of cases can name a button
  // before any dialog exists.
  static ui::Button& ok(chat::TForm2& dialog) { return dialog.Button1; }
  static ui::Button& cancel(chat::TForm2& dialog) { return dialog.Button2; }
};

TEST_F(AutonomousSpeechTest, IdlePhrasesComeSixtyToNinetySecondsApart) {
  platform.writeLines("Base\\Pause.Dat", {"Ау!", "Ты здесь?", "Скучно."});
  startAndSettle();
  form().ColorDialog1.color = ui::rgb(200, 10, 10);
  const ui::Font lastFont{"Arial", 14, {.italic = true}};
  form().RE1.setCurrentFont(lastFont);

  std::vector<std::int64_t> shownAt;
  // Three phrases take at most 3 × 90 = 270 seconds, so the limit of 400 ends the loop only when
  // phrases fail to come.
  while (shownAt.size() < 3 && platform.now() < 400000) {
    const int before = form().RE1.count();
    platform.advance(1000);
    if (form().RE1.count() == before) continue;
    ASSERT_EQ(form().RE1.count(), before + 1);
    shownAt.push_back(platform.now());
  }
  ASSERT_EQ(shownAt.size(), 3u);
  std::int64_t last = 0;
  for (std::int64_t at : shownAt) {
    // The bounds follow from a threshold of 60 idle seconds plus a draw of 0 to 30. The draws are
    // not scripted here, so the test asks for the range and not for exact times.
    EXPECT_GE(at - last, 60000);
    EXPECT_LE(at - last, 90000);
    last = at;
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ui::StyledLine& line = form().RE1.lines()[static_cast<size_t>(i)];
    EXPECT_TRUE(utf(line.text) == "Ау!" || utf(line.text) == "Ты здесь?" || utf(line.text) == "Скучно.")
        << utf(line.text);
    EXPECT_EQ(line.color, ui::rgb(200, 10, 10));
    EXPECT_EQ(line.font, lastFont);
    EXPECT_EQ(log()[static_cast<size_t>(i)], "CPU:     " + utf(line.text));
  }
  // An idle phrase becomes ReplyText but leaves PreviousReply empty. The latter is what the tests
  // further down find written to the phrase file, so the two must not be mixed up.
  EXPECT_EQ(form().dialogue.ReplyText, form().RE1.line(2));
  EXPECT_EQ(std::count(platform.sounds.begin(), platform.sounds.end(), "MP5"), 3);
  EXPECT_EQ(form().dialogue.PreviousReply, "");
  EXPECT_TRUE(platform.errors.empty());
}

// Regression: only a general colour equal to the display's background was
// mended, so a pale yellow on white or a grey on a nearly equal grey stayed
// unreadable.
TEST_F(AutonomousSpeechTest, IdlePhraseTakesTheGeneralColourDrawnLegiblyOnTheDisplay) {
  static const struct Case {
    const char* name;
    ui::Color display;  // in "Цвет фона поля вывода реплик"
    ui::Color general;  // then in "Цвет основного фона"
    bool drawnAsChosen;
  } cases[] = {
      {"navy on silver", ui::kSilver, ui::rgb(0, 0, 128), true},
      {"the display's own colour", ui::rgb(255, 255, 0), ui::rgb(255, 255, 0), false},
      {"pale yellow on white", ui::kWhite, ui::rgb(255, 255, 127), false},
      {"grey on a nearly equal grey", ui::rgb(192, 192, 192), ui::rgb(194, 194, 194), false},
      {"black on black", ui::kBlack, ui::kBlack, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.writeLines("Base\\Pause.Dat", {"Ау!"});
    // Each idle second uses one draw for the threshold. Fifty-nine zeros keep it at 60, and the
    // sixtieth second needs two draws: one for the threshold and one for the line, even though the
    // file has a single line.
    for (int i = 1; i < 60; ++i) platform.scripted().script({0});
    platform.scripted().script({0, 0});
    start();
    platform.colorAnswers = {c.display, c.general};
    // The answers are used in order, so N21 has to come first to take the display's colour and N6
    // second to take the general one.
    choose(form().N21);
    choose(form().N6);
    platform.advance(60000);
    ASSERT_EQ(display(), std::vector<std::string>{"Ау!"});
    // The line stores the colour as chosen; only shownColor may depart from it. Navy on silver is
    // drawn as it is, pale yellow on white is not.
    EXPECT_EQ(form().RE1.lines().back().color, c.general);
    const ui::Color shown = form().RE1.shownColor(0);
    EXPECT_EQ(shown == c.general, c.drawnAsChosen);
    EXPECT_TRUE(standsOut(shown, c.display));
  }
}

TEST_F(AutonomousSpeechTest, IdleThresholdIsDrawnAfreshOnEveryTick) {
  static const struct Case {
    const char* name;
    int drawBefore;  // threshold 60 + draw on the ticks before
    int drawAt;      // and on the tick that shows the phrase
    int tick;        // the idle second that shows it
  } cases[] = {
      {"threshold 60 throughout", 0, 0, 60},
      {"threshold 90 throughout", 30, 30, 90},
      {"90 until a draw of 60 at second 70", 30, 0, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.writeLines("Base\\Pause.Dat", {"Ау!", "Скучно."});
    // In the third case seconds 1 to 69 draw 30, a threshold of 90 that is not reached. Second 70
    // draws 0, so the threshold is 60 and the phrase comes at once. The extra draw of 1 picks the
    // file's second line.
    for (int i = 1; i < c.tick; ++i) platform.scripted().script({c.drawBefore});
    platform.scripted().script({c.drawAt, 1});
    start();  // a fresh program for each case
    platform.advance(static_cast<std::int64_t>(c.tick - 1) * 1000);
    EXPECT_EQ(form().RE1.count(), 0);
    EXPECT_EQ(form().IdleTicks, c.tick - 1);
    platform.advance(1000);
    EXPECT_EQ(display(), std::vector<std::string>{"Скучно."});
    EXPECT_EQ(form().IdleTicks, 0);
    // Proves that there was exactly one draw a second and one for the line: a skipped draw would
    // leave some of the script over.
    EXPECT_TRUE(platform.scripted().scriptUsedUp());
  }
}

TEST_F(AutonomousSpeechTest, MissingIdleFileIsReportedOncePerIdlePause) {
  startAndSettle();  // the statistics read the file once, at one second
  std::filesystem::remove(platform.root() / "Base" / "Pause.Dat");
  while (platform.errors.empty() && platform.now() < 100000) platform.advance(1000);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message,
            "Не удаётся открыть файл Base/Pause.Dat: нет такого файла или папки.");
  // The count starts again after a failure too. Without that, every further second would be past
  // the threshold and report the file again.
  EXPECT_EQ(form().IdleTicks, 0);
  // At 59 seconds even the lowest threshold, 60, is not reached, so a second report here would be
  // wrong whatever is drawn.
  platform.advance(59000);
  EXPECT_EQ(platform.errors.size(), 1u);

  platform.writeLines("Base\\Pause.Dat", {"Ау!"});
  // Together with the 59 seconds before, this makes 90, the highest threshold, so the phrase must
  // have come by now without a scripted draw.
  platform.advance(31000);
  EXPECT_EQ(display(), std::vector<std::string>{"Ау!"});
  EXPECT_EQ(platform.errors.size(), 1u);
}

TEST_F(AutonomousSpeechTest, GreetingComesWithOneChanceInThreeInTheProgramStyle) {
  static const struct Case {
    const char* name;
    int dayDraw;   // d = 1 + draw
    int lineDraw;  // line of Base\Begin.dat when d = 1
    std::vector<std::string> shown;
  } cases[] = {
      {"d = 1: line 2", 0, 2, {"Добрый день."}},
      {"d = 1: line 0", 0, 0, {"Привет!"}},
      {"d = 2: nothing", 1, -1, {}},
      {"d = 3: nothing", 2, -1, {}},
  };
  platform.writeLines("Base\\Begin.dat", {"Привет!", "Здравствуй.", "Добрый день."});
  startAndSettle();
  form().ColorDialog3.color = ui::rgb(0, 0, 200);
  form().FontDialog2.font = {"Courier New", 12, {.bold = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form().RE1.clear();
    form().Log.clear();
    platform.sounds.clear();
    platform.cursors.clear();
    // The first draw decides whether there is a greeting at all; only 0, which makes d = 1, leads
    // to a second draw for the line. The other cases script no line draw, as none is due.
    platform.scripted().script({c.dayDraw});
    if (c.lineDraw >= 0) platform.scripted().script({c.lineDraw});
    // The greeting's timer is switched on again by hand for each case. Fifteen milliseconds let it
    // fire once, after which it has to be off whether or not something was said.
    form().T10.setEnabled(true);
    platform.advance(15);
    EXPECT_TRUE(platform.scripted().scriptUsedUp());
    EXPECT_FALSE(form().T10.enabled());
    EXPECT_EQ(display(), c.shown);
    if (c.shown.empty()) {
      EXPECT_TRUE(log().empty());
      continue;
    }
    EXPECT_EQ(log(), std::vector<std::string>{"CPU:     " + c.shown[0]});
    EXPECT_EQ(utf(form().dialogue.ReplyText), c.shown[0]);
    EXPECT_EQ(form().RE1.lines()[0].color, ui::rgb(0, 0, 200));
    EXPECT_EQ(form().RE1.lines()[0].font, form().FontDialog2.font);
    EXPECT_EQ(platform.sounds, std::vector<std::string>{"MP5"});
    EXPECT_EQ(platform.cursors, (std::vector<ui::Cursor>{ui::Cursor::Busy, ui::Cursor::Default}));
  }
}

TEST_F(AutonomousSpeechTest, EveryGreetingIsALineOfTheFile) {
  const std::vector<std::string> greetings{"Привет!", "Здравствуй.", "Добрый день."};
  platform.writeLines("Base\\Begin.dat", greetings);
  startAndSettle();
  for (int round = 0; round < 60; ++round) {
    form().T10.setEnabled(true);
    platform.advance(15);
    ASSERT_FALSE(form().T10.enabled());
  }
  const std::vector<std::string> shown = display();
  // Sixty rounds at one chance in three give about 20 greetings. The bounds of 6 to 39 leave
  // chance plenty of room and still catch a greeting that comes every time or hardly at all.
  EXPECT_GT(shown.size(), 5u);
  EXPECT_LT(shown.size(), 40u);
  for (const std::string& line : shown)
    EXPECT_NE(std::find(greetings.begin(), greetings.end(), line), greetings.end()) << line;
}

TEST_F(AutonomousSpeechTest, EmptyGreetingFileGivesAnEmptyGreeting) {
  platform.writeBytes("Base\\Begin.dat", "");
  startAndSettle();
  platform.scripted().script({0});
  form().T10.setEnabled(true);
  platform.advance(15);
  // An empty file is no failure: it yields an empty phrase, which is shown and logged as any
  // other.
  EXPECT_EQ(display(), std::vector<std::string>{""});
  EXPECT_EQ(log(), std::vector<std::string>{"CPU:     "});
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(AutonomousSpeechTest, MissingGreetingFileFailsAndTheNextTickDrawsAgain) {
  startAndSettle();
  // Two ticks draw 0 and fail on the missing file, which leaves the timer on. The third draws 1,
  // so d = 2: no file is needed and the timer goes off.
  platform.scripted().script({0, 0, 1});
  form().T10.setEnabled(true);
  platform.advance(30);
  ASSERT_EQ(platform.errors.size(), 2u);
  EXPECT_EQ(platform.errors[0].message,
            "Не удаётся открыть файл Base/Begin.dat: нет такого файла или папки.");
  EXPECT_TRUE(form().T10.enabled());
  platform.advance(15);
  EXPECT_FALSE(form().T10.enabled());
  EXPECT_EQ(platform.errors.size(), 2u);
  EXPECT_TRUE(display().empty());
}

TEST_F(AutonomousSpeechTest, ModeSwitchShowsItsServiceLinesInTeal) {
  startAndSettle();
  const ui::Font lastFont{"Arial", 14, {.italic = true}};
  form().RE1.setCurrentFont(lastFont);
  type(form().Input, "привет");

  // Chosen twice on purpose: the second choice repeats the service line, while the mode and the
  // typed text stay as they are.
  choose(form().Cpu31);
  choose(form().Cpu31);
  EXPECT_EQ(display(), (std::vector<std::string>{"Сервис:   // Режим диалога Cpu\\Cpu.",
                                                 "Сервис:   // Режим диалога Cpu\\Cpu."}));
  EXPECT_EQ(utf(form().Input.text()), "привет");
  EXPECT_EQ(utf(form().SB1.panelText(2)), "Режим Cpu\\Cpu");
  EXPECT_TRUE(form().Cpu31.checked());
  EXPECT_FALSE(form().CpuUser1.checked());
  EXPECT_TRUE(form().cpuCpuMode());
  // T1 and T6 change places: this mode runs with T6 alone, and the way back below must restore T1.
  EXPECT_FALSE(form().T1.enabled());
  EXPECT_TRUE(form().T6.enabled());

  choose(form().CpuUser1);
  EXPECT_EQ(display(), (std::vector<std::string>{"Сервис:   // Режим диалога Cpu\\Cpu.",
                                                 "Сервис:   // Режим диалога Cpu\\Cpu.",
                                                 "Сервис:   // Режим диалога Cpu\\User.", ""}));
  // Only the return to Cpu\User clears the input line and adds an empty line to the display; the
  // way in left "привет" standing.
  EXPECT_EQ(form().Input.text(), "");
  EXPECT_EQ(utf(form().SB1.panelText(2)), "Режим Cpu\\User");
  EXPECT_TRUE(form().CpuUser1.checked());
  EXPECT_FALSE(form().Cpu31.checked());
  EXPECT_TRUE(form().T1.enabled());
  EXPECT_FALSE(form().T6.enabled());

  for (const ui::StyledLine& line : form().RE1.lines()) {
    EXPECT_EQ(line.color, ui::kTeal);
    EXPECT_EQ(line.font, lastFont);
  }
  // Service lines are shown but not logged, so they are not taken for phrases of either side.
  EXPECT_TRUE(log().empty());
}

TEST_F(AutonomousSpeechTest, ExternalPathIsFoundAsTheUserTypesIt) {
  static const struct Case {
    const char* name;
    std::string (*path)(const TestPlatform&);
  } cases[] = {
      {"a relative path", [](const TestPlatform&) { return std::string("D:\\Txt.Dat"); }},
      {"another letter case", [](const TestPlatform&) { return std::string("d:\\tXT.dAT"); }},
      {"forward slashes", [](const TestPlatform&) { return std::string("D:/Txt.Dat"); }},
      {"absolute", [](const TestPlatform& p) { return (p.root() / "D:" / "Txt.Dat").string(); }},
  };
  // On the test platform "D:" is an ordinary folder below the root, as the absolute case spells
  // out, so all four spellings have to lead to this one file.
  platform.writeLines("D:\\Txt.Dat", {"Один.", "Дальше не читается."});
  startAndSettle();
  choose(form().Cpu31);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setUpExternalFile(c.path(platform), nullptr, ok);
    platform.advance(15);
    EXPECT_EQ(utf(form().LoadtxtCpuCpu.line(0)), "Один.");
    // The whole file is loaded, though only its first line serves as the phrase.
    EXPECT_EQ(form().LoadtxtCpuCpu.count(), 2);
  }
  EXPECT_TRUE(platform.errors.empty());
}

// Regression: the initial path was a Windows drive's, so the mode's first
// switch-on always opened an error box.
TEST_F(AutonomousSpeechTest, InitialFileIsMadeInTheUsersDataFolderForEveryProgramThere) {
  namespace fs = std::filesystem;
  const fs::path folder = platform.userDataFolder() / "lormika-cpu";
  const fs::path file = folder / "Txt.Dat";
  writeCircleOfPhrases(platform);
  startAndSettle();
  EXPECT_EQ(editor().Edit1.text(), cp(file.string()));
  choose(form().Cpu31);
  platform.advance(15 * 20);
  EXPECT_TRUE(platform.errors.empty());
  ASSERT_TRUE(fs::is_regular_file(file));
  // The file is made empty, and an empty file counts as no phrase, so making it does not start a
  // conversation.
  EXPECT_EQ(fs::file_size(file), 0u);
  // The mask drops the special bits. What remains must be the owner's rights alone, so other users
  // can neither read the conversation nor put phrases into it.
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

  // Another program of the user's writes a phrase there; this one answers it.
  std::ofstream(file) << "\xCE\xE4\xE8\xED.\r\n";  // "Один."
  platform.advance(15);
  pressKey(form(), {ui::kVkReturn});
  EXPECT_EQ(userPhrases(log()), std::vector<std::string>{"Один."});
  EXPECT_EQ(platform.readLines(cp(file.string())), std::vector<std::string>{"Два."});
}

TEST_F(AutonomousSpeechTest, InitialFileIsNotMadeWhereOthersMayWrite) {
  namespace fs = std::filesystem;
  const fs::path folder = platform.userDataFolder() / "lormika-cpu";
  fs::create_directory(folder);
  // Everyone may write to the folder, so the program leaves it alone. What the user sees is the
  // usual report of a missing file.
  fs::permissions(folder, fs::perms::all);
  startAndSettle();
  choose(form().Cpu31);
  platform.advance(15 * 20);
  EXPECT_FALSE(fs::exists(folder / "Txt.Dat"));
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message,
            "Не удаётся открыть файл " + (folder / "Txt.Dat").string() + ": нет такого файла или папки.");
}

// Regression: with Base\Words.Dat as the phrase file, the first exchange
// replaced the knowledge base with one answer.
TEST_F(AutonomousSpeechTest, PhraseFileThatIsAFileOfTheProgramIsRefusedOnce) {
  namespace fs = std::filesystem;
  static const struct Case {
    const char* name;
    std::string (*path)(TestPlatform&);
  } cases[] = {
      {"the knowledge base", [](TestPlatform&) { return std::string("Base\\Words.Dat"); }},
      {"in another letter case, with forward slashes",
       [](TestPlatform&) { return std::string("base/words.dat"); }},
      {"Config.ini", [](TestPlatform&) { return std::string("Config.ini"); }},
      {"Service.ini", [](TestPlatform&) { return std::string("Service.ini"); }},
      {"the log, absolute", [](TestPlatform& p) { return (p.root() / "Base" / "Log.Tarvel").string(); }},
      {"a link elsewhere to an answer file",
       [](TestPlatform& p) {
         // The link has a name that belongs to no file of the program, so the refusal cannot go by
         // the name; it has to look at where the link leads.
         const fs::path link = p.userDataFolder() / "link.dat";
         fs::create_symlink(p.root() / "Base" / "W1.Dat", link);
         return link.string();
       }},
      {"a hard link elsewhere to the knowledge base",
       [](TestPlatform& p) {
         // A hard link has no target to follow: it is the same file under a second name, so only
         // comparing the files' identity gives it away.
         const fs::path link = p.userDataFolder() / "hard.dat";
         fs::create_hard_link(p.root() / "Base" / "Words.Dat", link);
         return link.string();
       }},
      {"a sound", [](TestPlatform&) { return std::string("Sound\\Close.wav"); }},
  };
  writeCircleOfPhrases(platform);
  platform.writeLines("Base\\Log.Tarvel", {"Один."});
  platform.writeLines("Service.ini", {"Один."});
  platform.writeLines("Base\\W1.Dat", {"Один."});
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.path(platform);
    // Taken after the path has been built, since two of the cases create a link while building it,
    // and before the mode starts, so that any write by the program shows in the comparison below.
    std::vector<std::pair<fs::path, std::string>> before;
    for (const auto& entry : fs::recursive_directory_iterator(platform.root()))
      if (entry.is_regular_file()) before.emplace_back(entry.path(), readFile(entry.path()));
    platform.errors.clear();
    form().Log.clear();
    setUpExternalFile(path, "1", ok);
    choose(form().Cpu31);
    // At one exchange a second there are several chances to read the refused file, yet a single
    // report is expected.
    platform.advance(5000);
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0].message, "Не удаётся открыть файл " + path + ": это файл самой программы.");
    EXPECT_TRUE(log().empty());
    for (const auto& [file, bytes] : before) EXPECT_EQ(readFile(file), bytes) << file;
    // Leaving the mode makes the next case begin with a fresh switch-on.
    choose(form().CpuUser1);
  }
}

TEST_F(AutonomousSpeechTest, UnreadableExternalFileIsReportedOnceAndNothingIsAnswered) {
  startAndSettle();
  setUpExternalFile("D:\\Txt.Dat", nullptr, ok);
  choose(form().Cpu31);
  // Three hundred milliseconds are twenty polls of 15. Each of them fails, and only the first may
  // open an error box.
  platform.advance(15 * 20);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Не удаётся открыть файл D:/Txt.Dat: нет такого файла или папки.");
  EXPECT_EQ(utf(form().SB1.panelText(2)), "Режим Cpu\\Cpu");

  // Enter after a failed read answers nothing and writes nothing.
  ASSERT_TRUE(form().Talk.enabled());
  pressKey(form(), {ui::kVkReturn});
  EXPECT_TRUE(userPhrases(log()).empty());
  EXPECT_FALSE(platform.exists("D:\\Txt.Dat"));

  // A new path is reported afresh, once.
  setUpExternalFile("talk.dat", nullptr, ok);
  platform.advance(15 * 20);
  ASSERT_EQ(platform.errors.size(), 2u);
  EXPECT_EQ(platform.errors[1].message, "Не удаётся открыть файл talk.dat: нет такого файла или папки.");

  // So is a failure after a success; the phrase read before is gone.
  platform.writeLines("talk.dat", {"Один."});
  // One successful read makes the next failure worth a report again, which is why the same path
  // brings the count to three below.
  platform.advance(15);
  std::filesystem::remove(platform.root() / "talk.dat");
  platform.advance(15 * 20);
  EXPECT_EQ(platform.errors.size(), 3u);
  pressKey(form(), {ui::kVkReturn});
  EXPECT_TRUE(userPhrases(log()).empty());
  EXPECT_FALSE(platform.exists("talk.dat"));
}

// Regression: a path paused on while typed named the file the next tick
// read and overwrote, and each prefix that named no file opened an error box
// that took the next keys.
TEST_F(AutonomousSpeechTest, PathAndReadModeTakeEffectOnlyOnHorosho) {
  static const struct Case {
    const char* name;
    ui::Button& (*closeWith)(chat::TForm2&);
    const char* fileAfter;  // the file in force once the dialog is closed
    bool timerAfter;
  } cases[] = {{"Отмена keeps talk.dat and Enter", cancel, "talk.dat", false},
               {"Хорошо puts the typed path and the timer in force", ok, "phrases.txt", true}};
  writeCircleOfPhrases(platform);
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.writeLines("talk.dat", {"Один."});
    // The user's own files, each named by a prefix of the path being typed.
    platform.writeLines("p", {"Своё."});
    platform.writeLines("phrases.txt", {"Два."});
    // The state that Отмена must bring back: talk.dat answered on Enter, confirmed before anything
    // else is typed.
    setUpExternalFile("talk.dat", nullptr, ok);
    choose(form().Cpu31);
    platform.advance(15);
    form().Log.clear();
    platform.errors.clear();

    choose(form().N38);
    click(editor().RB2);
    std::string typed;
    for (const char letter : std::string("phrases.txt")) {
      typed += letter;
      type(editor().Edit1, typed);
      // The dialog stays open for a second and a half at each of the eleven prefixes, long enough
      // for a running timer to read the file named so far. The first, "p", is a real file.
      platform.advance(1500);
    }
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(platform.errors.empty());
    EXPECT_EQ(platform.readLines("p"), std::vector<std::string>{"Своё."});
    EXPECT_EQ(platform.readLines("talk.dat"), std::vector<std::string>{"Один."});
    EXPECT_EQ(form().externalFileName(), "talk.dat");

    click(c.closeWith(editor()));
    EXPECT_EQ(form().externalFileName(), c.fileAfter);
    // Отмена has to restore the dialog's own fields too; otherwise the next Хорошо would confirm
    // what was dropped earlier.
    EXPECT_EQ(editor().Edit1.text(), c.fileAfter);
    EXPECT_EQ(editor().RB2.checked(), c.timerAfter);
    EXPECT_EQ(editor().SpinEdit1.enabled(), c.timerAfter);
    platform.advance(1000);
    EXPECT_EQ(userPhrases(log()).size(), c.timerAfter ? 1u : 0u);
    EXPECT_EQ(platform.readLines("p"), std::vector<std::string>{"Своё."});
    EXPECT_TRUE(platform.errors.empty());
    // Puts Cpu\User and the Enter mode back, so that the second case does not inherit the timer
    // the first may have confirmed.
    choose(form().CpuUser1);
    choose(form().N38);
    click(editor().RB1);
    type(editor().Edit1, "talk.dat");
    click(editor().Button1);
  }
}

// Regression: the failure of a path typed and confirmed was reported on
// every key, not once.
TEST_F(AutonomousSpeechTest, PathConfirmedWhileTheModeIsOnIsReportedOnce) {
  writeCircleOfPhrases(platform);
  platform.writeLines("talk.dat", {"Один."});
  startAndSettle();
  setUpExternalFile("talk.dat", nullptr, ok);
  choose(form().Cpu31);
  // The mode is already running on a readable file, so the error counted below can only come from
  // the newly confirmed path.
  platform.errors.clear();
  setUpExternalFile("Txt.Dat", nullptr, ok);
  platform.advance(15 * 20);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Не удаётся открыть файл Txt.Dat: нет такого файла или папки.");

  // Switching the mode on again reports the file again, once.
  choose(form().Cpu31);
  platform.advance(15 * 20);
  EXPECT_EQ(platform.errors.size(), 2u);
}

TEST_F(AutonomousSpeechTest, ReadableFileThatCannotBeWrittenIsReportedOnce) {
  // A file of the kernel's: anyone may read it, nobody may create a file
  // beside it.
  const char* readOnly = "/proc/self/comm";
  if (!std::filesystem::exists(readOnly)) GTEST_SKIP() << "no " << readOnly;
  writeCircleOfPhrases(platform);
  startAndSettle();
  setUpExternalFile(readOnly, "1", ok);
  choose(form().Cpu31);
  platform.advance(10000);
  // The answer cannot be written, so the file keeps its text and the same phrase is read and
  // answered every second. The conversation goes on; only the error is not repeated.
  EXPECT_GE(userPhrases(log()).size(), 10u);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message,
            std::string("Не удаётся создать файл ") + readOnly + ": нет такого файла или папки.");
}

TEST_F(AutonomousSpeechTest, FailedWriteBackIsReportedOnceUntilOneSucceeds) {
  start();
  setUpExternalFile("Out\\talk.dat", nullptr, ok);
  // The answer is put in place by hand and saved directly, so the count of errors depends on
  // neither timers nor replies.
  form().LoadtxtCpuCpu.assign({cp("Два.")});
  form().saveExternalFile();
  form().saveExternalFile();
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Не удаётся создать файл Out/talk.dat: нет такого файла или папки.");

  std::filesystem::create_directory(platform.root() / "Out");
  // The save that succeeds clears the memory of the failure, so the two failing saves after it add
  // one more report, two in all.
  form().saveExternalFile();
  EXPECT_EQ(platform.readLines("Out\\talk.dat"), std::vector<std::string>{"Два."});
  std::filesystem::remove_all(platform.root() / "Out");
  form().saveExternalFile();
  form().saveExternalFile();
  EXPECT_EQ(platform.errors.size(), 2u);
}

// The tests below need the reply engine's answers.

TEST_F(AutonomousSpeechTest, TimerModeAnswersTheFileEveryInterval) {
  static const struct Case {
    const char* name;
    const char* seconds;
    ui::Button& (*closeWith)(chat::TForm2&);
    int interval;  // of T6 after the first exchange, and between exchanges
  } cases[] = {
      {"2 with Хорошо: 2000 ms", "2", ok, 2000},
      {"5 with Отмена: the 2000 ms in force stay", "5", cancel, 2000},
      {"3 with Хорошо: 3000 ms", "3", ok, 3000},
  };
  writeCircleOfPhrases(platform);
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.writeLines("talk.dat", {"Один."});
    setUpExternalFile("talk.dat", c.seconds, c.closeWith);
    // The first exchange comes at the interval T6 has when the mode starts.
    const int firstWait = form().T6.firingInterval();
    choose(form().Cpu31);
    form().Log.clear();

    std::string expectedPhrase = "Один.";
    for (int exchange = 1; exchange <= 6; ++exchange) {
      SCOPED_TRACE(exchange);
      if (exchange == 4) {
        // Another program writes between two exchanges.
        platform.writeLines("talk.dat", {"Три."});
        // Left alone, the circle would bring "Один." at the fourth exchange, so "Три." proves that
        // the file is read anew each time.
        expectedPhrase = "Три.";
      }
      const int wait = exchange == 1 ? firstWait : c.interval;
      // Stopping one millisecond short pins the exchange to its time: with 2000 in force nothing
      // may have happened at 1999. The cancelled 5 must still give 2000.
      platform.advance(wait - 1);
      EXPECT_EQ(userPhrases(log()).size(), static_cast<size_t>(exchange - 1));
      platform.advance(1);
      ASSERT_EQ(userPhrases(log()).size(), static_cast<size_t>(exchange));
      EXPECT_EQ(userPhrases(log()).back(), expectedPhrase);
      EXPECT_EQ(form().T6.interval(), c.interval);
      EXPECT_FALSE(form().Talk.enabled());
      ASSERT_FALSE(form().dialogue.PreviousReply.empty());
      // The answer replaces the file's content and so becomes the next phrase: the first exchange
      // hears "Один." and leaves "Два." for the second.
      EXPECT_EQ(platform.readLines("talk.dat"), std::vector<std::string>{utf(form().dialogue.PreviousReply)});
      expectedPhrase = utf(form().dialogue.PreviousReply);
    }
    choose(form().CpuUser1);
  }
  EXPECT_TRUE(platform.errors.empty());
}

// Regression: opening the dialog set the interval to one millisecond, and
// "Отмена" left it there: the program answered itself flat out. While the
// dialog is open the conversation waits.
TEST_F(AutonomousSpeechTest, EditorOpenedMidConversationWaitsAndKeepsItsPace) {
  writeCircleOfPhrases(platform);
  platform.writeLines("talk.dat", {"Один."});
  startAndSettle();
  // The steps build on each other and cannot be reordered: each starts with the dialog and the
  // interval as the one before left them.
  const struct Step {
    const char* name;
    std::function<void()> action;
    std::size_t exchanges;  // in the ten seconds after it
  } steps[] = {
      {"timer mode, one second",
       [this] {
         setUpExternalFile("talk.dat", "1", ok);
         choose(form().Cpu31);
       },
       10},
      {"dialog opened", [this] { choose(form().N38); }, 0},
      {"interval typed", [this] { type(editor().SpinEdit1, "2"); }, 0},
      {"Отмена", [this] { click(editor().Button2); }, 10},
      {"opened again", [this] { choose(form().N38); }, 0},
      {"4 with Хорошо",
       [this] {
         // At four seconds apart, three exchanges fit into ten only if the first comes within two
         // seconds of closing the dialog, so the conversation must not wait out a full new
         // interval.
         type(editor().SpinEdit1, "4");
         click(editor().Button1);
       },
       3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.action();
    const std::size_t before = userPhrases(log()).size();
    platform.advance(10000);
    EXPECT_EQ(userPhrases(log()).size() - before, s.exchanges);
  }
  EXPECT_EQ(form().T6.interval(), 4000);
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(AutonomousSpeechTest, ExchangesWithinAMinuteKeepIdlePhrasesAway) {
  writeCircleOfPhrases(platform);
  platform.writeLines("Base\\Pause.Dat", {"Скучно."});
  platform.writeLines("talk.dat", {"Один."});
  startAndSettle();
  setUpExternalFile("talk.dat", "2", ok);
  choose(form().Cpu31);
  platform.advance(200000);
  const std::vector<std::string> lines = log();
  // Two hundred seconds at one exchange every two make 100. Left idle that long, the program would
  // have spoken at least twice, as the threshold is at most 90 seconds.
  EXPECT_EQ(userPhrases(lines).size(), 100u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "CPU:     Скучно."), 0);
}

TEST_F(AutonomousSpeechTest, EnterModeAnswersOnlyOnEnter) {
  writeCircleOfPhrases(platform);
  platform.writeLines("talk.dat", {"Один."});
  startAndSettle();
  setUpExternalFile("talk.dat", nullptr, ok);
  choose(form().Cpu31);
  form().Log.clear();
  // Forty polls read the file in this time, but reading alone must neither answer nor overwrite
  // it.
  platform.advance(15 * 40);
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(platform.readLines("talk.dat"), std::vector<std::string>{"Один."});
  ASSERT_TRUE(form().Talk.enabled());

  pressKey(form(), {ui::kVkReturn});
  EXPECT_EQ(userPhrases(log()), std::vector<std::string>{"Один."});
  EXPECT_EQ(platform.readLines("talk.dat"), std::vector<std::string>{"Два."});

  platform.writeLines("talk.dat", {"Три.", "второй абзац"});
  // The new text has to be picked up by a poll before Enter is pressed, as the key answers the
  // phrase that was read last.
  platform.advance(15);
  pressKey(form(), {ui::kVkReturn});
  EXPECT_EQ(userPhrases(log()), (std::vector<std::string>{"Один.", "Три."}));
  // Only the first line was the phrase, but the answer replaces the whole file, so the second
  // paragraph is gone.
  EXPECT_EQ(platform.readLines("talk.dat"), std::vector<std::string>{"Один."});
  EXPECT_TRUE(platform.errors.empty());
}

// Regression: once the editor had been closed, the poll ran beside T6 and
// disabled the default button on its own ticks, so presses were lost.
TEST_F(AutonomousSpeechTest, EnterModeAnswersEveryPressAfterTheEditorWasReopened) {
  writeCircleOfPhrases(platform);
  platform.writeLines("talk.dat", {"Один."});
  startAndSettle();
  setUpExternalFile("talk.dat", nullptr, ok);
  choose(form().Cpu31);
  setUpExternalFile("talk.dat", nullptr, ok);
  form().Log.clear();
  for (int press = 1; press <= 7; ++press) {
    SCOPED_TRACE(press);
    // The wait grows from 15 to 105 milliseconds, so the presses fall at different moments
    // relative to other ticks, and one that switches the button off would be caught.
    platform.advance(15 * press);
    pressKey(form(), {ui::kVkReturn});
    EXPECT_EQ(userPhrases(log()).size(), static_cast<std::size_t>(press));
  }
}

TEST_F(AutonomousSpeechTest, EmptyExternalFileIsNoPhrase) {
  writeCircleOfPhrases(platform);
  platform.writeBytes("talk.dat", "");
  startAndSettle();
  setUpExternalFile("talk.dat", "1", ok);
  choose(form().Cpu31);
  form().Log.clear();
  platform.advance(3000);
  // An empty first line means no phrase even when text follows, and the file must then be left as
  // it is.
  platform.writeLines("talk.dat", {"", "Один."});
  platform.advance(3000);
  EXPECT_TRUE(log().empty());
  EXPECT_EQ(platform.readLines("talk.dat"), (std::vector<std::string>{"", "Один."}));
  EXPECT_TRUE(platform.errors.empty());
}

// A second program beside the fixture's, in a working folder of its own.
struct OtherProgram {
  // The order of these members matters: the application is built on the platform and the program
  // on the application, and they are destroyed in reverse, so neither outlives what it uses.
  TestPlatform platform;
  std::unique_ptr<ui::Application> application;
  std::optional<chat::ChatProgram> program;

  OtherProgram() {
    // The files the program reads as it starts are supplied here, since the test that uses this
    // second program ends by demanding that it reported no error.
    for (const char* sound : {"KeyBoard", "Button3", "Button2", "Button1", "CpuSound", "Close"})
      platform.writeBytes(std::string("Sound\\") + sound + ".wav", waveFile());
    platform.writeLines("Config.ini", configLines());
    for (const char* answers : {"BigString", "Pause", "W1", "W2", "X"})
      platform.writeBytes(std::string("Base\\") + answers + ".Dat", "");
    platform.writeBytes("Images\\Inform.bmp", "BM");
    writeCircleOfPhrases(platform);
    application = std::make_unique<ui::Application>(platform, chat::applicationTitle());
    program.emplace(chat::createChatProgram(*application));
  }
  chat::TForm1& form() { return program->Form1; }
};

// Puts a program into Cpu\Cpu timer mode on `path`, one exchange a second.
void talkThrough(chat::TForm1& form, const std::string& path) {
  choose(form.N38);
  type(form.Form2->Edit1, path);
  click(form.Form2->RB2);
  click(form.Form2->Button1);
  // Switched on only after the dialog is confirmed, so the mode starts with the new path already
  // in force.
  choose(form.Cpu31);
  form.Log.clear();
}

TEST_F(AutonomousSpeechTest, TwoProgramsTalkThroughOneFile) {
  writeCircleOfPhrases(platform);
  startAndSettle();
  OtherProgram other;
  other.platform.advance(1000);
  const std::string shared = (platform.root() / "shared.dat").string();
  platform.writeLines("shared.dat", {"Один."});

  // Each program has a clock of its own, so moving one leaves the other standing still. That gives
  // strict turns without any waiting between the two.
  struct Speaker {
    chat::TForm1& form;
    TestPlatform& clock;
  } speakers[] = {{form(), platform}, {other.form(), other.platform}};
  std::vector<std::string> said{"Один."};
  for (int exchange = 0; exchange < 20; ++exchange) {
    SCOPED_TRACE(exchange);
    Speaker& speaker = speakers[exchange % 2];
    // The first turn of each program starts its mode, and the first exchange follows within 15
    // milliseconds; later ones take the full second.
    if (exchange < 2) {
      talkThrough(speaker.form, shared);
      speaker.clock.advance(15);
    } else {
      speaker.clock.advance(1000);
    }
    // Turns alternate, so exchange 5 is the second program's third phrase: 5 / 2 + 1 = 3.
    ASSERT_EQ(userPhrases(utf(speaker.form.Log.lines())).size(), static_cast<size_t>(exchange / 2 + 1));
    EXPECT_EQ(userPhrases(utf(speaker.form.Log.lines())).back(), said.back());
    const std::string answer = utf(speaker.form.dialogue.PreviousReply);
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(platform.readLines("shared.dat"), std::vector<std::string>{answer});
    said.push_back(answer);
  }
  // Each program heard exactly what the other said, in order.
  for (int who = 0; who < 2; ++who) {
    SCOPED_TRACE(who);
    std::vector<std::string> heard;
    // The first program heard entries 0, 2, 4 and so on, the second 1, 3, 5. The list ends with a
    // twenty-first entry, the last answer, which nobody has heard yet, hence the limit of 20.
    for (size_t i = static_cast<size_t>(who); i < 20; i += 2) heard.push_back(said[i]);
    EXPECT_EQ(userPhrases(utf(speakers[who].form.Log.lines())), heard);
  }
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(other.platform.errors.empty());
}

}  // namespace
}  // namespace lormika::test
