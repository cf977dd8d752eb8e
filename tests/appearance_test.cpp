/*
 * Checks how the chat program takes its colours and fonts from Config.ini at the start, from the
 * choosers while it runs and from the reset to the built-in look. Tests write the file before
 * starting the program, then queue the choosers' answers on the platform and pick menu items,
 * which use the answers up in order. A chosen colour is stored unchanged while the one drawn may
 * differ to stay legible, so the tests compare the two separately.
 */
#include <gtest/gtest.h>

#include "tests/support/chat_fixture.h"
#include "tests/support/legibility.h"

namespace lormika::test {
namespace {

using ui::Color;
using ui::Font;
using ui::FontStyle;

// The initialisers go by position, bold first and italic second, so a change in the order of
// FontStyle's fields would change what these constants mean.
constexpr FontStyle kRegular{};
constexpr FontStyle kBold{true, false, false, false};
constexpr FontStyle kItalic{false, true, false, false};
constexpr FontStyle kBoldItalic{true, true, false, false};

class AppearanceTest : public ChatFixture {
 protected:
  // The fixture's Config.ini with some rows replaced (row numbers from 1).
  void writeConfig(std::initializer_list<std::pair<int, std::string>> rows) {
    // Row 6 is lines[5]. The index is not checked, so a row must lie between 1 and the number of
    // lines; rows not named keep the fixture's text.
    auto lines = configLines();
    for (const auto& [row, line] : rows) lines[static_cast<size_t>(row - 1)] = line;
    platform.writeLines("Config.ini", lines);
  }
};

TEST_F(AppearanceTest, ConfigIsAppliedInFull) {
  // The values also cover the accepted spellings: plain decimal, $FF00 for 65280, a blank before
  // the number, x0A for 10, and style words in differing letter case.
  writeConfig({{6, "Colour main background=255"},
               {7, "Colour background fields output Strings=$FF00"},
               {8, "Colour background fields input Strings= 16711680"},
               {11, "Colour fonts push buttons on panels \"To speak\"=1"},
               {12, "Colour fonts push buttons on panels \"Cansel\"=2"},
               {13, "Colour fonts push buttons on panels \"En/Rus\"=3"},
               {14, "Colour Strings \"User\"=4"},
               {15, "Colour Strings \"Cpu\"=5"},
               {16, "Colour Strings \"My String\"=6"},
               {18, "Font 1=Arial"},
               {19, "Style 1=[fsbold]"},
               {20, "Size 1=12"},
               {22, "Font 2=Courier New"},
               {23, "Style 2=[FSBOLD,FSITALIC]"},
               {24, "Size 2=x0A"},
               {26, "Font 3=Verdana"},
               {27, "Style 3=[fsBold]"}});
  start();
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(form().color(), 255u);
  EXPECT_EQ(form().RE1.color(), 0xFF00u);
  EXPECT_EQ(form().Input.color(), 16711680u);
  // The numbers 1 to 6 all differ, so two rows applied to each other's target would show.
  EXPECT_EQ(form().Speak.textColor(), 1u);
  EXPECT_EQ(form().Cancel.textColor(), 2u);
  EXPECT_EQ(form().EnRus.textColor(), 3u);
  EXPECT_EQ(form().ColorDialog2.color, 4u);
  EXPECT_EQ(form().ColorDialog3.color, 5u);
  EXPECT_EQ(form().Input.textColor(), 6u);
  EXPECT_EQ(form().FontDialog1.font, (Font{"Arial", 12, kBold}));
  EXPECT_EQ(form().FontDialog2.font, (Font{"Courier New", 10, kBoldItalic}));
  EXPECT_EQ(form().FontDialog3.font, (Font{"Verdana", 8, kBold}));
  // The input line's font is not taken from the file.
  EXPECT_EQ(form().Input.font(), Font{});
  // The main background was read as 255, yet the general colour stays black: the file sets the one
  // without the other.
  EXPECT_EQ(form().ColorDialog1.color, ui::kBlack);
}

TEST_F(AppearanceTest, FirstFailingRowEndsTheStartUpStepWithItsMessage) {
  static const struct Case {
    const char* name;
    std::function<std::vector<std::string>()> config;
    const char* message;
    Color mainBackground;
    bool speakFromFile;
  } cases[] = {
      {"number with a trailing blank",
       [] {
         // Rows are applied in order. Row 6 has already given the main background 255 when the
         // blank after row 7's number fails, so the display and the buttons keep their starting
         // colours.
         auto lines = configLines();
         lines[6] = "Colour background fields output Strings=255 ";
         lines[5] = "Colour main background=255";
         return lines;
       },
       "Значение «255 » не является целым числом.", 255, false},
      {"missing row",
       [] {
         auto lines = configLines();
         lines[5] = "Colour main background=65280";
         // Twelve lines leave indices 0 to 11. Row 11 still colours Speak; row 13, at index 12, is
         // the first one missing, hence the 12 in the message.
         lines.resize(12);
         return lines;
       },
       "Индекс списка вне границ (12).", 65280, true},
      {"empty file", [] { return std::vector<std::string>{}; }, "Значение «» не является целым числом.",
       ui::kSilver, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.errors.clear();
    platform.writeLines("Config.ini", c.config());
    start();
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0].message, c.message);
    EXPECT_EQ(form().color(), c.mainBackground);
    EXPECT_EQ(form().RE1.color(), ui::kSilver);
    EXPECT_EQ(form().Speak.textColor(), c.speakFromFile ? ui::kBlack : platform.windowText);
  }
}

TEST_F(AppearanceTest, ButtonCaptionColoursTakeThreeChoosersWhateverEachAnswers) {
  start();
  form().Speak.setTextColor(7);
  form().Cancel.setTextColor(8);
  form().EnRus.setTextColor(9);
  // One answer for each chooser. Cancelling the first does not stop the others: Speak keeps its 7,
  // and the next two buttons take 255 and 65280.
  platform.colorAnswers = {std::nullopt, 255, 65280};
  choose(form().N9);
  EXPECT_EQ(form().Speak.textColor(), 7u);
  EXPECT_EQ(form().Cancel.textColor(), 255u);
  EXPECT_EQ(form().EnRus.textColor(), 65280u);
  // Each chooser opens on the general colour remembered at that moment.
  EXPECT_EQ(platform.colorRequests, (std::vector<Color>{ui::kBlack, ui::kBlack, 255}));
  EXPECT_FALSE(form().N13.checked());
}

TEST_F(AppearanceTest, UserColourChangeTouchesOnlyLaterLines) {
  start();
  form().showUserLine("before");
  platform.colorAnswers = {255};
  choose(form().User1);
  EXPECT_EQ(form().RE1.currentColor(), 255u);
  form().showUserLine("after");
  ASSERT_EQ(form().RE1.count(), 2);
  // A line keeps the colour it was added with; only the current colour has moved on to 255.
  EXPECT_EQ(form().RE1.lines()[0].color, ui::kBlack);
  EXPECT_EQ(form().RE1.lines()[1].color, 255u);
}

// Regression: a black main background hid the captions, a dark display
// background every line, and the white labels of the about box and the
// on-screen keyboard read at 1.8:1 on their silver.
TEST_F(AppearanceTest, ColoursThatWouldHideTextAreDrawnLegiblyAndKeptAsChosen) {
  constexpr Color navy = ui::rgb(0, 0, 128);
  startAndSettle();
  form().showUserLine("Привет.");
  form().showProgramLine("Здравствуй.");
  // N6 takes the first answer for the main background, N21 the second for the display, so the
  // order of the two calls below matters.
  platform.colorAnswers = {ui::kBlack, navy};
  choose(form().N6);
  choose(form().N21);
  form().showUserLine("Как дела?");
  for (const ui::Button* button : {&form().Speak, &form().Cancel, &form().EnRus}) {
    SCOPED_TRACE(button->name());
    EXPECT_TRUE(standsOut(button->shownTextColor(), ui::kBlack));
  }
  EXPECT_EQ(form().Cancel.textColor(), ui::kBlack);
  ASSERT_EQ(form().RE1.count(), 3);
  for (int line = 0; line < form().RE1.count(); ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(form().RE1.lines()[static_cast<size_t>(line)].color, ui::kBlack);
    // The first two lines were added before the background turned navy, so the drawn colour must
    // follow the present background and not the one at the time of adding.
    EXPECT_TRUE(standsOut(form().RE1.shownColor(line), navy));
  }

  // The input text in the input line's own background.
  platform.colorAnswers = {ui::kSilver};
  choose(form().Mystring2);
  EXPECT_EQ(form().Input.textColor(), ui::kSilver);
  EXPECT_TRUE(standsOut(form().Input.shownTextColor(), ui::kSilver));

  // The list's type is spelled out because the elements point to different control classes, from
  // which no common type would be deduced.
  for (const ui::Control* label : std::initializer_list<const ui::Control*>{
           &about().Label1, &keyboard().GroupBox1, &keyboard().GroupBox2}) {
    SCOPED_TRACE(label->name());
    EXPECT_EQ(label->textColor(), ui::kWhite);
    EXPECT_TRUE(standsOut(label->shownTextColor(), ui::kSilver));
  }
}

TEST_F(AppearanceTest, IdleColourIsTheGeneralColourLastConfirmed) {
  start();
  platform.colorAnswers = {65280};
  choose(form().N6);
  EXPECT_EQ(form().color(), 65280u);
  EXPECT_EQ(form().ColorDialog1.color, 65280u);
}

TEST_F(AppearanceTest, LineFontTakesSizeAndStyleEvenWhenCancelled) {
  writeConfig({{22, "Font 2=Arial"}, {23, "Style 2=[fsItalic]"}, {24, "Size 2=14"}});
  start();
  // No answer is queued, so the chooser is cancelled. Size 14 and italic still reach the display,
  // but the name Arial does not; only the confirmed font below brings its name along.
  choose(form().Cpu2);
  EXPECT_EQ(form().RE1.currentFont(), (Font{"MS Sans Serif", 14, kItalic}));
  platform.fontAnswers = {Font{"Verdana", 9, kBold}};
  choose(form().Cpu2);
  EXPECT_EQ(form().RE1.currentFont(), (Font{"Verdana", 9, kBold}));
  EXPECT_EQ(form().FontDialog2.font, (Font{"Verdana", 9, kBold}));
}

TEST_F(AppearanceTest, InputStyleComesFromItsChooserEvenWhenCancelled) {
  writeConfig({{27, "Style 3=[fsBold]"}});
  start();
  EXPECT_EQ(form().Input.font().style, kRegular);
  choose(form().Mystring1);
  EXPECT_EQ(form().Input.font().style, kBold);
  ASSERT_EQ(platform.fontRequests.size(), 1u);
  // Equal limits leave 8 as the only size to choose.
  EXPECT_EQ(platform.fontRequests[0].limits, (ui::FontLimits{8, 8}));
}

TEST_F(AppearanceTest, ResetRestoresTheBuiltInLookWithABoldInputAndSetsTheMark) {
  writeConfig({{6, "Colour main background=255"},
               {14, "Colour Strings \"User\"=255"},
               {18, "Font 1=Arial"},
               {26, "Font 3=Verdana"},
               {27, "Style 3=[fsItalic]"}});
  start();
  platform.colorAnswers = {65280};
  choose(form().N21);
  // A second thing for the reset to undo: it must restore the editor's path as well as the
  // colours.
  type(editor().Edit1, "/tmp/other.dat");
  ASSERT_FALSE(form().N13.checked());
  choose(form().N13);
  EXPECT_TRUE(form().N13.checked());
  EXPECT_EQ(form().color(), ui::kSilver);
  EXPECT_EQ(form().RE1.color(), ui::kSilver);
  EXPECT_EQ(form().Input.color(), ui::kSilver);
  EXPECT_EQ(form().Input.textColor(), ui::kBlack);
  EXPECT_EQ(form().Input.font().style, kBold);
  for (const ui::Button* button : {&form().Speak, &form().Cancel, &form().EnRus})
    EXPECT_EQ(button->textColor(), ui::kBlack);
  EXPECT_EQ(form().ColorDialog1.color, ui::kBlack);
  EXPECT_EQ(form().ColorDialog2.color, ui::kBlack);
  EXPECT_EQ(form().FontDialog1.font, Font{});
  EXPECT_EQ(form().FontDialog2.font, Font{});
  // The reset replaces the name Verdana but leaves the italic read from the file, although the
  // input line itself turns bold.
  EXPECT_EQ(form().FontDialog3.font, (Font{"MS Sans Serif", 8, kItalic}));
  EXPECT_EQ(editor().Edit1.text(), cp((platform.userDataFolder() / "lormika-cpu" / "Txt.Dat").string()));
  EXPECT_EQ(editor().SpinEdit1.value(), 1000);
}

}  // namespace
}  // namespace lormika::test
