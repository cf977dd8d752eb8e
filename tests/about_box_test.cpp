/*
 * Drives the chat program's about box on a simulated platform and checks its picture, its history
 * text, its folding and the way it gives the main window back. A test starts the program, opens
 * the box by choosing N12, presses Button1 to fold the history out or in and closes with Button2.
 * The height carries the fold state from one step to the next: 179 is folded in, 327 folded out.
 * Errors collect in platform.errors, where the tests count them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/chat_fixture.h"

namespace lormika::test {
namespace {

class AboutBoxTest : public ChatFixture {
 protected:
  // Runs before the test body, so the history can be read from the first press on unless a test
  // removes or rewrites it.
  AboutBoxTest() { platform.writeLines("ReadMe.Txt", history); }

  std::vector<std::string> memo() { return utf(about().Memo1.lines()); }
  int height() { return about().bounds().height; }

  // Plain text: a line that looks like RTF stays a line.
  std::vector<std::string> history = {"История программы", "{\\rtf1 not a document}", "", "Конец"};
};

TEST_F(AboutBoxTest, CreatedHiddenFoldedInWithThePicture) {
  // The length 11 keeps the zero byte; built from the bare literal, the string would end after
  // "BM" and the later bytes would go unchecked.
  platform.writeBytes("Images\\Inform.bmp", std::string("BM\0\x01picture", 11));
  start();
  EXPECT_FALSE(about().visible());
  EXPECT_EQ(height(), 179);
  EXPECT_EQ(about().clientHeight(), 152);
  EXPECT_EQ(about().clientWidth(), 377);
  EXPECT_EQ(about().Inform.picture(), std::string("BM\0\x01picture", 11));
  EXPECT_EQ(utf(about().Label1.caption()), "ВЕРСИЯ: 2.4.5.");
  EXPECT_TRUE(about().Memo1.lines().empty());
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(AboutBoxTest, MissingPictureIsReportedOnceAndStartGoesOn) {
  std::filesystem::remove(platform.root() / "Images" / "Inform.bmp");
  startAndSettle();
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors.front().message,
            "Не удаётся открыть файл Images/Inform.bmp: нет такого файла или папки.");
  EXPECT_TRUE(about().Inform.picture().empty());
  // The main window's start ran on: the count and the statistics are shown.
  EXPECT_EQ(utf(form().SB1.panelText(1)), "Программе известно:   [главные фразы - 0   ветки - 0]");
  EXPECT_EQ(utf(form().N18.caption()), "&Входящие выражения: [0]");
}

TEST_F(AboutBoxTest, OpensFoldedInAndClosesGivingTheMainWindowBack) {
  startAndSettle();
  // Set while the box is hidden, so the 179 below proves that opening folds it in.
  about().setHeight(327);
  choose(form().N12);
  EXPECT_TRUE(about().visible());
  EXPECT_TRUE(about().enabled());
  EXPECT_EQ(height(), 179);
  EXPECT_FALSE(form().enabled());
  EXPECT_FALSE(form().T1.enabled());

  click(about().Button2);
  EXPECT_FALSE(about().visible());
  EXPECT_TRUE(form().enabled());
  EXPECT_TRUE(form().T1.enabled());
}

TEST_F(AboutBoxTest, ClosedByTheWindowSystemActsAsClose) {
  startAndSettle();
  choose(form().N12);
  app().handleEvent(about().onSystemClose);
  EXPECT_FALSE(about().visible());
  EXPECT_TRUE(form().enabled());
  EXPECT_TRUE(form().T1.enabled());
}

TEST_F(AboutBoxTest, HistoryFoldsOutAndInAndReloadsOnEveryPress) {
  startAndSettle();
  choose(form().N12);
  click(about().Button1);
  EXPECT_EQ(height(), 327);
  EXPECT_EQ(memo(), history);

  platform.writeLines("ReadMe.Txt", {"Новая история"});
  click(about().Button1);
  EXPECT_EQ(height(), 179);
  EXPECT_EQ(memo(), (std::vector<std::string>{"Новая история"}));

  click(about().Button1);
  click(about().Button2);
  platform.writeLines("ReadMe.Txt", {"Ещё новее"});
  // Opening reads no file: the memo keeps what the last press loaded, not the text written just
  // above.
  choose(form().N12);
  EXPECT_EQ(height(), 179);
  EXPECT_EQ(memo(), (std::vector<std::string>{"Новая история"}));
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(AboutBoxTest, OtherHeightsGrowByOnePixelPerPress) {
  // Only 179 and 327 switch to each other; another height gains one pixel, so 178 becomes 179 and
  // needs one more press to reach 327.
  static const struct Case {
    int before;
    int after;
  } cases[] = {{178, 179}, {179, 327}, {180, 181}, {326, 327}, {327, 179}, {400, 401}};
  startAndSettle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    about().setHeight(c.before);
    click(about().Button1);
    EXPECT_EQ(height(), c.after);
  }
}

TEST_F(AboutBoxTest, HistoryIsOutOfSightUntilFoldedOut) {
  startAndSettle();
  choose(form().N12);
  EXPECT_TRUE(about().TabControl2.outOfSight());
  click(about().Button1);
  EXPECT_FALSE(about().TabControl2.outOfSight());
  // Closed folded out, it opens folded in again, the history out of sight.
  click(about().Button2);
  choose(form().N12);
  EXPECT_TRUE(about().TabControl2.outOfSight());
}

TEST_F(AboutBoxTest, UnreadableHistoryLeavesHeightAndTextAsTheyWere) {
  startAndSettle();
  choose(form().N12);
  click(about().Button1);
  ASSERT_EQ(height(), 327);
  std::filesystem::remove(platform.root() / "ReadMe.Txt");
  // With a readable file this press would fold the box to 179; the read has to fail before the
  // height or the memo is touched.
  click(about().Button1);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors.front().message,
            "Не удаётся открыть файл ReadMe.Txt: нет такого файла или папки.");
  EXPECT_EQ(height(), 327);
  EXPECT_EQ(memo(), history);
}

}  // namespace
}  // namespace lormika::test
