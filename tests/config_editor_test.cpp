/*
 * Drives the configuration editor's window with simulated clicks and choices on a test platform,
 * then compares Config.ini with the expected text. The platform outlives the editor: each start()
 * builds a new editor on it, so the file, the prepared dialog answers and the recorded errors
 * carry over until a test resets them. Window and file text is in code page 1251, and helpers
 * convert it so that expectations can stand here as UTF-8. Because a save ends lines with CR LF, a
 * fixture written with LF shows whether a save took place. The last test starts the chat program
 * on the same platform to see that it picks up the editor's changes.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "config_editor/editor_program.h"
#include "config_editor/main_window.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/drive.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"

namespace lormika::test {
namespace {

using config_editor::TForm1;
using Lines = std::vector<std::string>;

// The editor on a platform, as its program entry makes it.
struct EditorProgram {
  // Members are initialised in the order of their declaration, so application is complete before
  // createConfigEditor receives it. Swapping the two fields would hand over an object that is not
  // built yet.
  explicit EditorProgram(TestPlatform& platform)
      : application(platform, config_editor::applicationTitle()),
        form(config_editor::createConfigEditor(application)) {}
  ui::Application application;
  // Held by reference, so this struct does not delete the window that createConfigEditor made.
  TForm1& form;
};

// The user's click on a check box.
void toggle(ui::CheckBox& box) {
  // The state is read inside the event, so each call turns the current state over: a checked box
  // becomes unchecked, and a second call checks it again.
  box.application().handleEvent([&box] { box.setChecked(!box.checked()); });
}

// The user picks or types a selector text (UTF-8).
void select(ui::ComboBox& box, std::string_view utf8) {
  std::string text = cp(utf8);
  // The lambda holds text by reference, so this relies on handleEvent running it before it
  // returns.
  box.application().handleEvent([&box, &text] { box.setText(text); });
}

// UTF-8 lines as the editor writes them.
std::string crlf(const Lines& lines) {
  // The last line gets its line end too: {"a", "b"} gives "a\r\nb\r\n", and an empty list gives an
  // empty string.
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Makes every file write of this process fail while it lives, as a full disk
// or a read-only file would; it works for root, whom permissions do not stop.
class WritesFail {
 public:
  // Sets the file size limit of the process to zero, so that writing even one byte to a file goes
  // past it.
  WritesFail() {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Must come before the limit is lowered. By default SIGXFSZ ends the process; once it is
    // ignored, the write returns an error that the code under test can report.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    // Just the soft limit changes. The hard limit stays as it was, so the destructor can raise the
    // soft one again without special rights.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  // Undoes the constructor in reverse: the limit goes back up before the signal regains its old
  // handling, so no write can meet the low limit with the signal active.
  ~WritesFail() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  // A copy's destructor would lift the limit while the original is still meant to block writes.
  WritesFail(const WritesFail&) = delete;
  WritesFail& operator=(const WritesFail&) = delete;

 private:
  // Holds both the soft and the hard limit as they were found, for the destructor to put back.
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// Nothing runs until start() is called, which lets a test prepare Config.ini and the dialog
// answers first. editor() and app() need a start() before them, since program_ is empty until
// then.
class ConfigEditorTest : public ::testing::Test {
 protected:
  // emplace destroys the previous program before it builds the next, so a table test can start
  // once per case. References taken from editor() or app() earlier are invalid afterwards.
  void start() { program_.emplace(platform); }
  TForm1& editor() { return program_->form; }
  ui::Application& app() { return program_->application; }

  // Config.ini as UTF-8: a fixture is written as given, line ends included.
  void writeConfig(std::string_view utf8) { platform.writeBytes("Config.ini", cp(utf8)); }
  std::string config() const {
    const auto bytes = readWholeFile(platform.root() / "Config.ini");
    // A missing file gets a text of its own, so that a test can tell it from an existing empty
    // file, which gives "".
    return bytes ? utf(*bytes) : "<no file>";
  }

  // The full layout with LF line ends, so that any save shows as CR LF.
  void writeLayoutWithLf(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    writeConfig(text);
  }

  // Declared before program_ and therefore destroyed after it: the editor refers to this platform
  // for as long as it exists.
  TestPlatform platform;

 private:
  std::optional<EditorProgram> program_;
};

// With both effects set to Yes the start has nothing to correct, so the window is seen in its
// initial state and the list of errors must stay empty.
TEST_F(ConfigEditorTest, WindowHasItsControlsAtTheirPlaces) {
  platform.writeLines("Config.ini", configLines("Yes"));
  start();
  ASSERT_EQ(app().forms().size(), 1u);
  EXPECT_EQ(utf(editor().caption()), "-=ЛОРМИКА=-   Конфигурация программы   [v1.00]");
  EXPECT_TRUE(editor().visible());
  EXPECT_EQ(editor().clientWidth(), 593);
  EXPECT_EQ(editor().clientHeight(), 154);
  // Centring goes by the outer bounds, not by the client size checked above. Integer division
  // drops the odd pixel.
  EXPECT_EQ(editor().bounds().left, (platform.area.width - editor().bounds().width) / 2);
  EXPECT_EQ(editor().bounds().top, (platform.area.height - editor().bounds().height) / 2);
  ASSERT_EQ(editor().menu().size(), 1u);
  EXPECT_EQ(utf(editor().N1.caption()), "&Система");
  ASSERT_EQ(editor().N1.items().size(), 1u);
  EXPECT_EQ(utf(editor().N1.items()[0]->caption()), "В&ыход");

  // Bounds are left, top, width and height within the parent. In GroupBox2, for example, SB4 ends
  // at 8 + 177 = 185 and ComboBox1 begins at 192. A null parent is compared as an empty name.
  static const struct Placement {
    const char* name;
    const char* parent;
    const char* caption;
    ui::Rect bounds;
  } placements[] = {
      {"Panel1", nullptr, "", {0, 0, 593, 154}},
      {"CheckBox1", "Panel1", "Визуальные эффекты", {11, 8, 134, 17}},
      {"CheckBox2", "Panel1", "Звуковые эффекты", {264, 8, 129, 17}},
      {"GroupBox1", "Panel1", "Настройки фона:", {8, 32, 281, 113}},
      {"SB1", "GroupBox1", "Цвет основного фона", {8, 32, 265, 22}},
      {"SB2", "GroupBox1", "Цвет фона поля вывода реплик", {8, 56, 265, 22}},
      {"SB3", "GroupBox1", "Цвет фона поля ввода реплик", {8, 80, 265, 22}},
      {"GroupBox2", "Panel1", "Настройки шрифта: ", {304, 32, 281, 113}},
      {"SB4", "GroupBox2", "Цвет шрифтов кнопок", {8, 32, 177, 22}},
      {"ComboBox1", "GroupBox2", "", {192, 32, 81, 21}},
      {"SB5", "GroupBox2", "Цвет реплик", {8, 56, 177, 22}},
      {"ComboBox2", "GroupBox2", "", {192, 56, 81, 21}},
      {"SB6", "GroupBox2", "Параметры шрифта", {8, 80, 113, 22}},
      {"ComboBox3", "GroupBox2", "", {128, 80, 81, 21}},
      {"ComboBox4", "GroupBox2", "", {216, 80, 57, 21}},
  };
  // Returns null both for an unknown name and for a component that is no control, such as one
  // without a place on the window; the assertion in the loop catches either.
  auto control = [&](std::string_view name) -> ui::Control* {
    for (ui::Component* component : editor().components())
      if (component->name() == name) return dynamic_cast<ui::Control*>(component);
    return nullptr;
  };
  // The caption is read through the concrete type. Panels and combo boxes fall through to "",
  // which is what their rows in the table expect.
  auto captionOf = [](ui::Control* c) -> std::string {
    if (auto* button = dynamic_cast<ui::Button*>(c)) return button->caption();
    if (auto* box = dynamic_cast<ui::CheckBox*>(c)) return box->caption();
    if (auto* group = dynamic_cast<ui::GroupBox*>(c)) return group->caption();
    return "";
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.name);
    ui::Control* c = control(p.name);
    // An assertion rather than an expectation, because the lines below dereference the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent() ? c->parent()->name() : "", p.parent ? p.parent : "");
    EXPECT_EQ(utf(captionOf(c)), p.caption);
    EXPECT_EQ(c->bounds(), p.bounds);
    if (auto* button = dynamic_cast<ui::Button*>(c)) {
      EXPECT_EQ(button->kind(), ui::Button::Kind::Flat);
    }
  }
  EXPECT_TRUE(editor().GroupBox1.font().style.bold);
  EXPECT_TRUE(editor().GroupBox2.font().style.bold);
  // SB1 stands inside the bold GroupBox1, so this shows that the bold style does not pass down to
  // the controls in the group.
  EXPECT_FALSE(editor().SB1.font().style.bold);

  // These texts matter beyond the display: the selected one decides which key a button writes, so
  // "Cansel" leads to the line whose key contains "Cansel" in the same spelling.
  EXPECT_EQ(editor().ComboBox1.items(), (Lines{"To speak", "Cansel", "En/Rus"}));
  EXPECT_EQ(editor().ComboBox1.text(), "To speak");
  EXPECT_EQ(editor().ComboBox2.items(), (Lines{"User", "Cpu", "My String"}));
  EXPECT_EQ(editor().ComboBox2.text(), "User");
  EXPECT_EQ(editor().ComboBox3.items(), (Lines{"User", "Cpu", "My String"}));
  EXPECT_EQ(editor().ComboBox3.text(), "User");
  EXPECT_EQ(editor().ComboBox4.items(), (Lines{"Font", "Style", "Size"}));
  EXPECT_EQ(editor().ComboBox4.text(), "Font");
  EXPECT_TRUE(platform.errors.empty());
}

// The start reads the visual flag from row 2 and the sound flag from row 3. Yes in any case ticks
// the box; any other value clears it and stores No, and that change is what causes a save.
TEST_F(ConfigEditorTest, StartSetsTheBoxesAndRewritesOnlyFlagsThatAreNotYes) {
  // In the last case "Sound effect" has no equals sign. Its whole text is read as the value, which
  // is not Yes, but the line has no key to replace, so "Sound effect=No" is appended and the old
  // line stays.
  static const struct Case {
    const char* name;
    const char* file;
    bool visual;
    bool sound;
    const char* saved;  // nullptr: the file is not written
  } cases[] = {
      {"yes in any case leaves the file alone, line ends included",
       "[Эффекты]\nVisual effect=YES\rSound effect=yes\r\nColour main background=255\n", true, true, nullptr},
      {"lower-case no becomes No, every line end CR LF",
       "[Эффекты]\nVisual effect=no\rSound effect=Yes\r\nColour main background=255\n", false, true,
       "[Эффекты]\r\nVisual effect=No\r\nSound effect=Yes\r\nColour main background=255\r\n"},
      {"any other sound value becomes No", "[Эффекты]\r\nVisual effect=Yes\r\nSound effect=Off\r\n", true,
       false, "[Эффекты]\r\nVisual effect=Yes\r\nSound effect=No\r\n"},
      {"an empty value and a line without = are off", "[Эффекты]\r\nVisual effect=\r\nSound effect\r\n",
       false, false, "[Эффекты]\r\nVisual effect=No\r\nSound effect\r\nSound effect=No\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeConfig(c.file);
    start();
    EXPECT_EQ(editor().CheckBox1.checked(), c.visual);
    EXPECT_EQ(editor().CheckBox2.checked(), c.sound);
    // Where no save is expected the file must match its input exactly, a lone CR between two lines
    // included. One needless save would turn it into CR LF.
    EXPECT_EQ(config(), c.saved ? c.saved : c.file);
    EXPECT_TRUE(platform.errors.empty());
  }
}

// Both boxes begin ticked and the rows are read in order, so a failure leaves the boxes not yet
// reached ticked. The number in a message is the row minus one: row 2 missing reports 1, row 3
// missing reports 2.
TEST_F(ConfigEditorTest, StartFailuresEndTheStartAndKeepTheLaterTicks) {
  // For the empty file, row 2 of an empty list reads as "", so the visual box is cleared and
  // "Visual effect=No" is added and saved. The list now has one line, so reading row 3 fails with
  // index 2.
  static const struct Case {
    const char* name;
    std::optional<std::string> file;
    const char* message;
    bool visual;
    bool sound;
    // nullopt means that there must be no file afterwards: a failed load does not create one.
    std::optional<std::string> saved;
  } cases[] = {
      {"missing file", std::nullopt, "Не удаётся открыть файл Config.ini: нет такого файла или папки.", true,
       true, std::nullopt},
      {"empty file: row 2 reads as empty, row 3 is missing", "", "Индекс списка вне границ (2).", false, true,
       "Visual effect=No\r\n"},
      {"one line", "[Эффекты]\n", "Индекс списка вне границ (1).", true, true, "[Эффекты]\n"},
      {"two lines", "[Эффекты]\nVisual effect=Off\n", "Индекс списка вне границ (2).", false, true,
       "[Эффекты]\r\nVisual effect=No\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The platform is shared by all cases, so the previous file and errors have to go; otherwise
    // the count of one error below would include those of earlier cases.
    std::filesystem::remove(platform.root() / "Config.ini");
    platform.errors.clear();
    if (c.file) writeConfig(*c.file);
    start();
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0].title, "Лормика");
    EXPECT_EQ(platform.errors[0].message, c.message);
    EXPECT_EQ(editor().CheckBox1.checked(), c.visual);
    EXPECT_EQ(editor().CheckBox2.checked(), c.sound);
    EXPECT_EQ(config(), c.saved ? *c.saved : "<no file>");
    // A failed start still leaves a usable window on the screen.
    EXPECT_TRUE(editor().visible());
  }
}

// With no file the list in memory is empty, so a key is appended at its first change and replaced
// in place after that.
TEST_F(ConfigEditorTest, AfterAMissingFileEachChangeAppendsItsKeyInOrder) {
  start();
  ASSERT_EQ(platform.errors.size(), 1u);
  toggle(editor().CheckBox2);
  EXPECT_EQ(config(), "Sound effect=No\r\n");
  platform.colorAnswers = {255};
  click(editor().SB1);
  toggle(editor().CheckBox2);
  // The sound line was added first and keeps its place when the second toggle changes it to Yes,
  // so it still stands before the colour.
  EXPECT_EQ(config(), crlf({"Sound effect=Yes", "Colour main background=255"}));
  // The one error is that of the start; the later changes and saves add none.
  EXPECT_EQ(platform.errors.size(), 1u);
}

// The start sets the visual flag to No in memory and fails to save it. It ends there, before the
// sound row is read, so CheckBox2 stays ticked although the file says Off.
TEST_F(ConfigEditorTest, FailedSaveAtStartEndsItAndTheChangeIsWrittenLater) {
  const std::string file = "[Эффекты]\nVisual effect=Off\nSound effect=Off\n";
  writeConfig(file);
  {
    // The inner scope ends the blocking straight after the start. The fixture is written before it
    // and the later save comes after it, so both can write.
    WritesFail blocked;
    start();
  }
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Не удаётся создать файл Config.ini: файл слишком велик.");
  EXPECT_FALSE(editor().CheckBox1.checked());
  EXPECT_TRUE(editor().CheckBox2.checked());
  EXPECT_EQ(config(), file);

  // Cancelling the colour chooser sets no value, but the click still saves. That writes the visual
  // flag left over from the start, and the sound line keeps the Off that was loaded.
  platform.colorAnswers = {std::nullopt};
  click(editor().SB1);
  EXPECT_EQ(config(), "[Эффекты]\r\nVisual effect=No\r\nSound effect=Off\r\n");
}

TEST_F(ConfigEditorTest, FailedSaveKeepsTheChangeForTheNextSaveThatSucceeds) {
  platform.writeLines("Config.ini", configLines("Yes"));
  start();
  // A folder in the file's place cannot be replaced, whoever runs the test.
  const auto path = platform.root() / "Config.ini";
  // The file has to go first, since a folder cannot be created under a name that a file holds. The
  // entry inside keeps the folder from being empty, so it cannot simply be swapped for a file.
  std::filesystem::remove(path);
  std::filesystem::create_directories(path / "held");
  platform.colorAnswers = {255};
  click(editor().SB1);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Не удаётся создать файл Config.ini: это папка.");
  EXPECT_TRUE(std::filesystem::is_directory(path));

  // Needs remove_all because the folder has contents. The name is then free and the next save can
  // succeed.
  std::filesystem::remove_all(path);
  toggle(editor().CheckBox2);
  // Indexes are rows minus one: 5 is row 6, the main background, and 2 is row 3, the sound flag.
  // Finding both shows that the list in memory kept the colour and was not read again from disk.
  Lines expected = configLines("Yes");
  expected[5] = "Colour main background=255";
  expected[2] = "Sound effect=No";
  EXPECT_EQ(config(), crlf(expected));
  EXPECT_EQ(platform.errors.size(), 1u);
}

// A Config.ini the user made read-only is not replaced, root or not.
TEST_F(ConfigEditorTest, ReadOnlyFileIsReportedAndKept) {
  platform.writeLines("Config.ini", configLines("Yes"));
  const auto path = platform.root() / "Config.ini";
  const std::string before = config();
  // Set after the fixture is written and read, and with no write bit for owner, group or others.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  // Both flags are Yes, so the start writes nothing and adds no error; the single error counted
  // below comes from the colour click.
  start();
  platform.colorAnswers = {255};
  click(editor().SB1);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0].message, "Не удаётся создать файл Config.ini: нет доступа.");
  EXPECT_EQ(config(), before);
}

// SB1 to SB3 write a fixed key, while SB4 and SB5 build theirs from the selector's text, which has
// to match an item exactly: "to speak" and "User " with its trailing space set nothing. The save
// follows in each case, so the LF fixture comes back with CR LF.
TEST_F(ConfigEditorTest, ColourButtonsWriteTheKeyOfTheirSelectorText) {
  static const struct Case {
    const char* name;
    // Pointers to members, because each case builds a new editor and a plain reference would point
    // into the old one. A null selector marks a button whose key does not depend on any text.
    ui::Button TForm1::*button;
    ui::ComboBox TForm1::*selector;
    const char* text;
    std::optional<ui::Color> answer;
    int row;  // 0: nothing set, though the file is saved
    const char* line;
  } cases[] = {
      {"the colour offered first is black", &TForm1::SB1, nullptr, "", ui::kBlack, 6,
       "Colour main background=0"},
      {"output background", &TForm1::SB2, nullptr, "", 255, 7, "Colour background fields output Strings=255"},
      {"input background", &TForm1::SB3, nullptr, "", 16711680, 8,
       "Colour background fields input Strings=16711680"},
      {"To speak", &TForm1::SB4, &TForm1::ComboBox1, "To speak", 65280, 11,
       "Colour fonts push buttons on panels \"To speak\"=65280"},
      {"Cansel", &TForm1::SB4, &TForm1::ComboBox1, "Cansel", 65280, 12,
       "Colour fonts push buttons on panels \"Cansel\"=65280"},
      {"En/Rus", &TForm1::SB4, &TForm1::ComboBox1, "En/Rus", 65280, 13,
       "Colour fonts push buttons on panels \"En/Rus\"=65280"},
      {"button text in another case", &TForm1::SB4, &TForm1::ComboBox1, "to speak", 65280, 0, ""},
      {"User", &TForm1::SB5, &TForm1::ComboBox2, "User", 16777215, 14, "Colour Strings \"User\"=16777215"},
      {"Cpu", &TForm1::SB5, &TForm1::ComboBox2, "Cpu", 16777215, 15, "Colour Strings \"Cpu\"=16777215"},
      {"My String", &TForm1::SB5, &TForm1::ComboBox2, "My String", 16777215, 16,
       "Colour Strings \"My String\"=16777215"},
      {"line kind in lower case", &TForm1::SB5, &TForm1::ComboBox2, "user", 16777215, 0, ""},
      {"typed text that is no item", &TForm1::SB5, &TForm1::ComboBox2, "User ", 16777215, 0, ""},
      {"cancelled", &TForm1::SB1, nullptr, "", std::nullopt, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeLayoutWithLf(configLines("Yes"));
    // The answer has to be in place before the click, which opens the chooser and takes it at
    // once.
    platform.colorAnswers = {c.answer};
    start();
    if (c.selector) select(editor().*c.selector, c.text);
    click(editor().*c.button);
    Lines expected = configLines("Yes");
    // Rows count from 1 and the vector from 0, so row 6 is expected[5]. Row 0 leaves the fixture's
    // lines as they are.
    if (c.row > 0) expected[c.row - 1] = c.line;
    EXPECT_EQ(config(), crlf(expected));
    EXPECT_TRUE(platform.errors.empty());
  }
}

// One remembered colour serves all the buttons. The first request offers black, confirming 255
// makes the second offer 255, and confirming 65280 makes the third offer 65280. The third is
// cancelled, so the fourth offers 65280 again.
TEST_F(ConfigEditorTest, ColourChooserRemembersOnlyConfirmedColours) {
  platform.writeLines("Config.ini", configLines("Yes"));
  start();
  // A colour confirmed for a selector text that picks nothing is still kept.
  platform.colorAnswers = {255, 65280, std::nullopt};
  click(editor().SB1);
  select(editor().ComboBox2, "user");
  click(editor().SB5);
  click(editor().SB2);
  click(editor().SB3);
  EXPECT_EQ(platform.colorRequests, (std::vector<ui::Color>{ui::kBlack, 255, 65280, 65280}));
}

// ComboBox3 picks the number in the key (User 1, Cpu 2, My String 3) and ComboBox4 the word before
// it, so Cpu with Style writes "Style 2" at row 23. Both texts are compared with their case, and
// the file is saved even if they match nothing.
TEST_F(ConfigEditorTest, FontButtonWritesTheSettingOfBothSelectors) {
  const ui::Font regular{"Arial", 10, {}};
  // Changes the style alone, so that the name Arial and size 10 stay the same in the cases that
  // use it.
  auto styled = [&](ui::FontStyle style) {
    ui::Font font = regular;
    font.style = style;
    return font;
  };
  // Bold and bold italic have a text for the file. Bold with underline has none, so confirming it
  // leaves the style line unchanged.
  static const ui::FontStyle bold{.bold = true}, boldItalic{.bold = true, .italic = true},
      boldUnderline{.bold = true, .underline = true};
  const struct Case {
    const char* name;
    const char* line;
    const char* what;
    std::optional<ui::Font> answer;
    bool withoutSize3;
    int row;  // 0: nothing set; past the file: appended
    const char* written;
  } cases[] = {
      {"user font name", "User", "Font", ui::Font{"Таймс", 8, {}}, false, 18, "Font 1=Таймс"},
      {"user size", "User", "Size", styled(bold), false, 20, "Size 1=10"},
      {"cpu bold italic", "Cpu", "Style", styled(boldItalic), false, 23, "Style 2=[fsBold,fsItalic]"},
      {"cpu bold", "Cpu", "Style", styled(bold), false, 23, "Style 2=[fsBold]"},
      {"bold underline has no text", "Cpu", "Style", styled(boldUnderline), false, 0, ""},
      {"input line font name", "My String", "Font", regular, false, 26, "Font 3=Arial"},
      {"input line size", "My String", "Size", ui::Font{"Arial", 12, {}}, false, 28, "Size 3=12"},
      {"input line size appended when missing", "My String", "Size", ui::Font{"Arial", 12, {}}, true, 28,
       "Size 3=12"},
      {"line kind in lower case", "cpu", "Style", styled(bold), false, 0, ""},
      {"setting in lower case", "Cpu", "style", styled(bold), false, 0, ""},
      {"cancelled", "Cpu", "Style", std::nullopt, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines fixture = configLines("Yes");
    // Size 3 is the last line of the layout, so dropping it leaves 27 lines and the key has to be
    // appended.
    if (c.withoutSize3) fixture.pop_back();
    writeLayoutWithLf(fixture);
    // The table holds names in UTF-8 while the program works in code page 1251, so the name is
    // converted before the chooser hands it over.
    platform.fontAnswers = {c.answer
                                ? std::optional(ui::Font{cp(c.answer->name), c.answer->size, c.answer->style})
                                : std::nullopt};
    start();
    select(editor().ComboBox3, c.line);
    select(editor().ComboBox4, c.what);
    click(editor().SB6);
    Lines expected = fixture;
    // With Size 3 removed, row 28 lies past the 27 lines and the new line is added at the end.
    // With it present, row 28 is expected[27] and is replaced.
    if (c.row > static_cast<int>(expected.size())) {
      expected.push_back(c.written);
    } else if (c.row > 0) {
      expected[c.row - 1] = c.written;
    }
    EXPECT_EQ(config(), crlf(expected));
    EXPECT_TRUE(platform.errors.empty());
  }
}

// The first request starts at the window's own font. The first answer confirms another, which the
// second request offers; that one is cancelled, so the third request still shows the confirmed
// font.
TEST_F(ConfigEditorTest, FontChooserStartsAtTheWindowFontAndRemembersConfirmedFonts) {
  platform.writeLines("Config.ini", configLines("Yes"));
  start();
  const ui::Font chosen{"Arial", 14, {.italic = true}};
  platform.fontAnswers = {chosen, std::nullopt};
  click(editor().SB6);
  click(editor().SB6);
  click(editor().SB6);
  ASSERT_EQ(platform.fontRequests.size(), 3u);
  EXPECT_EQ(platform.fontRequests[0].initial, (ui::Font{"MS Sans Serif", 8, {}}));
  EXPECT_EQ(platform.fontRequests[0].limits, (ui::FontLimits{0, 0}));
  EXPECT_EQ(platform.fontRequests[1].initial, chosen);
  EXPECT_EQ(platform.fontRequests[2].initial, chosen);
}

// The fixture has LF line ends, so a save on the way out would show as CR LF even if no value had
// changed.
TEST_F(ConfigEditorTest, ExitAndCloseBoxEndTheProgramWithoutSaving) {
  writeLayoutWithLf(configLines("Yes"));
  const std::string file = config();
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox ? "close box" : "Выход");
    // The flag lives on the platform and would still be true from the first pass. The program
    // itself is new each time, because an application that has terminated cannot show a second
    // exit.
    platform.quitRequested = false;
    start();
    if (closeBox) {
      app().handleEvent(editor().onSystemClose);
    } else {
      choose(editor().N2);
    }
    EXPECT_FALSE(editor().visible());
    EXPECT_TRUE(app().terminated());
    EXPECT_TRUE(platform.quitRequested);
    EXPECT_EQ(config(), file);
  }
}

// The chat program's start-up applies what the editor wrote.
class EditorAndChatTest : public ChatFixture {};

// Checks that both programs agree on the keys and on how values are written: each value is chosen
// in one and read back from a form of the other.
TEST_F(EditorAndChatTest, ChatProgramStartsWithTheEditorsChanges) {
  {
    // The inner scope destroys the editor before the chat program starts on the same platform, so
    // what passes between them goes through Config.ini.
    EditorProgram cfg(platform);
    TForm1& editor = cfg.form;
    platform.colorAnswers = {255, 65280};
    click(editor.SB1);
    select(editor.ComboBox1, "En/Rus");
    click(editor.SB4);
    const ui::Font chosen{cp("Таймс"), 14, {.bold = true, .italic = true}};
    // The same font three times: each click opens the chooser again and stores just the one
    // setting that ComboBox4 names.
    platform.fontAnswers = {chosen, chosen, chosen};
    select(editor.ComboBox3, "Cpu");
    for (const char* what : {"Font", "Style", "Size"}) {
      select(editor.ComboBox4, what);
      click(editor.SB6);
    }
    ASSERT_TRUE(platform.errors.empty());
  }
  start();
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(form().color(), 255u);
  EXPECT_EQ(form().EnRus.textColor(), 65280u);
  // The settings chosen for Cpu, stored under the keys ending in 2, arrive in FontDialog2.
  EXPECT_EQ(utf(form().FontDialog2.font.name), "Таймс");
  EXPECT_EQ(form().FontDialog2.font.style, (ui::FontStyle{.bold = true, .italic = true}));
  EXPECT_EQ(form().FontDialog2.font.size, 14);
}

}  // namespace
}  // namespace lormika::test
