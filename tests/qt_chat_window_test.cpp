// The chat program's real main window on the offscreen platform: its
// widgets, typing into the input line, Enter, and the dialogue display.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "chat/chat_program.h"
#include "chat/main_window.h"
#include "chat/program_files.h"
#include "chat/virtual_keyboard.h"
#include "tests/support/chat_fixture.h"
#include "tests/support/qt_support.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"
#include "tests/support/wave_file.h"
#include "ui/application.h"
#include "ui/qt/qt_platform.h"

namespace lormika::test {
namespace {

// Initialised before any fixture exists, because the fixture's members and windows need Qt's
// application object. Only the call matters, not the value.
const bool qtApplication = useQtApplication("qt_chat_window_test");

class QtChatWindowTest : public ::testing::Test {
 protected:
  // Sets things up in a fixed order: the files the program finds, then the guard against error
  // boxes, then the program itself. Starting the guard last would leave a box opened during
  // creation waiting for good.
  QtChatWindowTest() {
    for (const char* sound : {"KeyBoard", "Button3", "Button2", "Button1", "CpuSound", "Close"})
      files.writeBytes(std::string("Sound\\") + sound + ".wav", waveFile());
    files.writeLines("Config.ini", configLines("No"));
    files.writeLines("Base\\Words.Dat", {"header"});
    for (const std::string_view answers : chat::files::kAnswerFiles) files.writeBytes(answers, "");
    // Just the two-byte signature that opens a bitmap file, with no picture behind it.
    files.writeBytes("Images\\Inform.bmp", "BM");
    // An error box would wait for a click that never comes: report it and
    // close it. The guard runs inside the box's own event loop.
    modalGuard.callOnTimeout([] {
      // The cast gives null when no modal window is open or when it is not a message box, so other
      // modal windows are left alone.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ADD_FAILURE() << "error box: " << box->text().toStdString();
        box->close();
      }
    });
    // With an interval of 0 the timer fires whenever the event loop has handled its waiting
    // events, so it also runs in the loop a modal box starts.
    modalGuard.start(0);
    program.emplace(chat::createChatProgram(application));
    QCoreApplication::processEvents();
  }

  chat::TForm1& form() { return program->Form1; }
  QWidget* window() const { return platform.windowOf(program->Form1); }
  // Finds a widget by the name of its control in the model. Gives null if the name is missing or
  // the widget is not a W, so tests check the pointer where that is the point.
  template <class W>
  W* widget(const char* name) const {
    return window()->findChild<W*>(QString::fromUtf8(name));
  }
  // Sends a press and release for each character straight to the widget, whichever has the focus.
  // The key code comes from the upper-case letter and the text from the character as typed, so "в"
  // arrives as key В with text "в".
  static void typeInto(QWidget* target, const QString& text) {
    for (const QChar c : text)
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }
  // Sends Enter to the native window and not to a widget, so Qt passes it on as it would a real
  // key and a modal window can hold it back.
  void pressEnter() {
    QTest::sendKeyEvent(QTest::Click, window()->windowHandle(), Qt::Key_Return, QStringLiteral("\r"),
                        Qt::NoModifier);
  }
  // The status bar's panels as drawn, in order.
  QList<QLabel*> statusPanels() const {
    // Only direct children count as panels, so labels nested deeper would not shift the indexes.
    return widget<QFrame>("SB1")->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  }
  // What one tick of the control poll does.
  void poll() {
    // Fires the timer by hand, so a test need not wait for real time to pass before the buttons
    // follow the input.
    application.handleEvent([this] { form().T1.fire(); });
  }

  TestPlatform files;
  QTimer modalGuard;
  ui::qt::QtPlatform platform{files.root()};
  ui::Application application{platform, chat::applicationTitle()};
  // Declared last, so it is destroyed first, while the application, the platform and the files it
  // was built on still exist.
  std::optional<chat::ChatProgram> program;
};

TEST_F(QtChatWindowTest, MainWindowShowsItsControlsAndMenu) {
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("-=ЛОРМИКА=- [v2.45.]"));
  ASSERT_NE(widget<QTextEdit>("RE1"), nullptr);
  auto* input = widget<QLineEdit>("Input");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->geometry(), QRect(3, 5, 422, 21));
  auto* speak = widget<QToolButton>("Speak");
  ASSERT_NE(speak, nullptr);
  EXPECT_EQ(speak->text(), QStringLiteral("Сказать"));

  auto* bar = window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList entries;
  for (QAction* entry : bar->actions()) entries.push_back(entry->text());
  EXPECT_EQ(entries, (QStringList{QStringLiteral("&Система"), QStringLiteral("&Настройки"),
                                  QStringLiteral("Се&рвис"), QStringLiteral("С&правка")}));
  // The client area is measured apart from the menu bar, so its size is that of the form's model
  // and not of the whole window.
  const QWidget* client = input->window()->findChild<QWidget*>(QStringLiteral("client"));
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->size(), QSize(587, 361));

  // The secondary windows exist, hidden.
  for (ui::Form* secondary :
       {static_cast<ui::Form*>(&program->Form2), static_cast<ui::Form*>(&program->Form3),
        static_cast<ui::Form*>(&program->Form4)}) {
    ASSERT_NE(platform.windowOf(*secondary), nullptr);
    EXPECT_FALSE(platform.windowOf(*secondary)->isVisible());
  }
}

TEST_F(QtChatWindowTest, CyrillicTypedIntoTheInputLineReachesTheModel) {
  typeInto(widget<QLineEdit>("Input"), QStringLiteral("Привет, мир"));
  EXPECT_EQ(utf(form().Input.text()), "Привет, мир");
}

TEST_F(QtChatWindowTest, EnterClicksTalkOnlyWhileTheInputHoldsText) {
  int talks = 0;
  // Replaces the program's own handler: the test counts clicks and no answer is made, so the input
  // line keeps its text.
  form().Talk.onClick = [&] { ++talks; };
  poll();
  pressEnter();
  EXPECT_EQ(talks, 0);

  typeInto(widget<QLineEdit>("Input"), QStringLiteral("да"));
  // Without this tick Talk would still be disabled from the empty line and Enter would do nothing.
  poll();
  pressEnter();
  EXPECT_EQ(talks, 1);
}

TEST_F(QtChatWindowTest, LineAppendedToTheDisplayShowsInItsColourAndFont) {
  // Colour and font are set before the append, since they apply to text added afterwards.
  form().RE1.setCurrentColor(ui::rgb(0, 0, 255));
  form().RE1.setCurrentFont({"Courier New", 12, {.bold = true, .italic = true}});
  form().RE1.append(cp("Здравствуй"));
  auto* display = widget<QTextEdit>("RE1");
  const QTextBlock last = display->document()->lastBlock();
  EXPECT_EQ(last.text(), QStringLiteral("Здравствуй"));
  const QTextCharFormat style = last.begin().fragment().charFormat();
  EXPECT_EQ(style.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(style.font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(style.font().pointSize(), 12);
  EXPECT_TRUE(style.font().bold());
  EXPECT_TRUE(style.font().italic());
  // The display has no extra empty paragraph after the last line, or the two counts would differ
  // by one.
  EXPECT_EQ(display->document()->blockCount(), form().RE1.count());
}

TEST_F(QtChatWindowTest, ProgramMayWriteMoreThanTheUserMayType) {
  auto* input = widget<QLineEdit>("Input");
  // The limit of 255 binds the user, not the program. With 300 characters in the line, a typed
  // letter is refused and nothing already there is cut.
  form().Input.setText(std::string(300, 'a'));
  EXPECT_EQ(input->text().size(), 300);
  typeInto(input, QStringLiteral("b"));
  EXPECT_EQ(form().Input.text(), std::string(300, 'a'));

  form().Input.setText("");
  // Typed one at a time from an empty line: the first 255 are taken and the last 5 refused.
  typeInto(input, QString(260, u'в'));
  EXPECT_EQ(Cp1251(form().Input.text()), Cp1251(std::string(255, cp("в")[0])));
  EXPECT_EQ(input->text().size(), 255);
}

TEST_F(QtChatWindowTest, PasteLongerThanTheLineSaysItWasCut) {
  auto* input = widget<QLineEdit>("Input");
  // Cleared first, so the message found below can only have come after the paste. 255 of the 300
  // characters stay.
  form().SB1.setPanelText(0, "");
  QApplication::clipboard()->setText(QString(300, u'д'));
  input->paste();
  EXPECT_EQ(input->text().size(), 255);
  EXPECT_EQ(Cp1251(form().Input.text()), Cp1251(std::string(255, cp("д")[0])));
  EXPECT_EQ(utf(form().SB1.panelText(0)), "Обрезано до 255 знаков");
}

TEST_F(QtChatWindowTest, SecondaryWindowTakesInputWhileTheMainWindowWaitsForIt) {
  int talks = 0;
  form().Talk.onClick = [&] { ++talks; };
  typeInto(widget<QLineEdit>("Input"), QStringLiteral("да"));
  // Enables Talk before the about box opens. Enter then fails below because of the box and not
  // because of a disabled button.
  poll();
  application.handleEvent([this] { form().N12.click(); });
  QWidget* about = platform.windowOf(program->Form3);
  EXPECT_TRUE(about->isVisible());
  EXPECT_TRUE(about->isEnabled());
  EXPECT_EQ(about->windowHandle()->transientParent(), window()->windowHandle());
  pressEnter();
  EXPECT_EQ(talks, 0);

  // Closed by the window system, it gives the main window back.
  about->close();
  EXPECT_FALSE(about->isVisible());
  // The same key now works with no poll in between, which shows that only the open box was holding
  // it back.
  pressEnter();
  EXPECT_EQ(talks, 1);
}

TEST_F(QtChatWindowTest, PollLeavesTheFocusWhereTabPutItUntilTheUserClicks) {
  window()->activateWindow();
  // The test reads the application's focus widget, which is set only while one of its windows is
  // active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  auto* input = widget<QLineEdit>("Input");
  typeInto(input, QStringLiteral("да"));
  poll();
  ASSERT_TRUE(input->hasFocus());
  // Never to the default button kept out of sight.
  EXPECT_FALSE(widget<QWidget>("Talk")->isVisible());

  QTest::keyClick(input, Qt::Key_Tab);
  QWidget* tabbed = QApplication::focusWidget();
  // Tab must really have moved the focus, or the next check would pass without testing anything.
  ASSERT_NE(tabbed, input);
  poll();
  EXPECT_EQ(QApplication::focusWidget(), tabbed);

  // A click takes the focus elsewhere: the poll brings it home.
  widget<QTextEdit>("RE1")->setFocus(Qt::MouseFocusReason);
  poll();
  EXPECT_TRUE(input->hasFocus());

  // A control the user tabbed to and the program disables hands the focus
  // on, and the poll brings it home too.
  while (QApplication::focusWidget() != widget<QWidget>("Speak"))
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  // The poll disables Speak once the line is empty. Qt then moves the focus off the disabled
  // button by itself, and the poll has to return it to the input.
  application.handleEvent([this] { form().Input.setText(""); });
  poll();
  EXPECT_TRUE(input->hasFocus());
}

// Tab reads the on-screen keyboard as it is drawn, from the key the window
// opens on: the character keys row by row, left to right, then the keys
// beside and below them, and round again.
TEST_F(QtChatWindowTest, TabGoesThroughTheOnScreenKeyboardRowByRow) {
  const chat::TForm4& keyboard = program->Form4;
  // A key's bounds are relative to its group, so the group's offset is added to compare keys of
  // different groups. The tuple orders by top, then left: a key at 5 in a group at 10 sorts as 15.
  auto place = [](const ui::Control& key) {
    const ui::Rect& group = key.parent()->bounds();
    return std::tuple(group.top + key.bounds().top, group.left + key.bounds().left);
  };
  std::vector<const ui::Button*> keys;
  keys.reserve(keyboard.characterKeys().size());
  for (const auto& key : keyboard.characterKeys()) keys.push_back(key.get());
  std::stable_sort(keys.begin(), keys.end(), [&](auto* a, auto* b) { return place(*a) < place(*b); });
  std::vector<std::string> expected;
  expected.reserve(keys.size() + 5);
  for (const ui::Button* key : keys) expected.push_back(key->name());
  for (const char* other : {"SB62", "SB66", "SB23", "SB63"}) expected.emplace_back(other);
  // The first key again at the end, to check that Tab comes round.
  expected.push_back(expected.front());

  application.handleEvent([this] { form().N22.click(); });
  QWidget* window = platform.windowOf(keyboard);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // The keyboard opens on its first key, once the window system's events
  // still queued for the main window have passed.
  const auto focused = [] {
    const QWidget* widget = QApplication::focusWidget();
    return widget != nullptr ? widget->objectName().toStdString() : std::string();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == expected.front(); })) << focused();
  std::vector<std::string> walked{focused()};
  // Starts at 1 because the focused key is already recorded: n expected names take n - 1 presses.
  for (std::size_t press = 1; press < expected.size(); ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked.push_back(focused());
  }
  EXPECT_EQ(walked, expected);
}

TEST_F(QtChatWindowTest, StatusPanelsShowTheirWholeTextsAndTheLastRunsToTheEdge) {
  static const struct Case {
    const char* name;
    int panel;
    const char* text;
  } cases[] = {
      {"Cpu\\User mode", 2, "Режим Cpu\\User"},
      {"Cpu\\Cpu mode", 2, "Режим Cpu\\Cpu"},
      {"a long completion", 0, "достопримечательность"},
  };
  auto* bar = widget<QFrame>("SB1");
  // The normal window has to come first, since full screen is switched on once and stays on for
  // the second round.
  for (const bool fullScreen : {false, true}) {
    if (fullScreen) application.handleEvent([this] { form().N40.click(); });
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fullScreen ? ", full screen" : ""));
      form().SB1.setPanelText(c.panel, cp(c.text));
      // Fetched again after each change of text, so the check does not depend on the labels
      // outliving it.
      const QList<QLabel*> panels = statusPanels();
      ASSERT_EQ(panels.size(), 3);
      EXPECT_EQ(panels[c.panel]->text(), QString::fromUtf8(c.text));
      for (const QLabel* panel : panels)
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
      // The right edge of a QRect is its last pixel, one less than left plus width. A panel flush
      // with the bar therefore gives 1, and the limit of 3 allows two pixels of border.
      EXPECT_LE(bar->width() - panels.back()->geometry().right(), 3);
    }
    // The bar runs to the window's right and bottom edges, also where the
    // window manager makes a maximised window larger than the model counts
    // (it takes off the side borders), and its last panel with it.
    for (const int larger : fullScreen ? std::vector{0, 4} : std::vector{0}) {
      SCOPED_TRACE(std::string(fullScreen ? "full screen" : "normal") + " " + std::to_string(larger) +
                   " px larger");
      if (larger > 0) {
        // The offscreen platform keeps a maximised window at the screen's size.
        window()->setWindowState(Qt::WindowNoState);
        window()->resize(window()->size() + QSize(larger, larger));
        QCoreApplication::processEvents();
      }
      // Maps the bar's lower right corner into the window, where it must meet the window's own
      // corner exactly.
      EXPECT_EQ(bar->mapTo(window(), QPoint(bar->width(), bar->height())),
                QPoint(window()->width(), window()->height()));
      EXPECT_LE(bar->width() - statusPanels().back()->geometry().right(), 3);
    }
  }
}

TEST_F(QtChatWindowTest, StatusBarKeepsItsOwnColoursOnABlackMainBackground) {
  form().setColor(ui::kBlack);
  auto* bar = widget<QFrame>("SB1");
  const QImage shot = window()->grab().toImage();
  // Ten pixels in from the right edge, meant to hit bare background and not a letter. A bar that
  // took over the form's colour would be black here, and its black text could not be read.
  const QPoint besideTheModeText = bar->mapTo(window(), QPoint(bar->width() - 10, bar->height() / 2));
  EXPECT_EQ(shot.pixelColor(besideTheModeText), QColor(192, 192, 192));
  EXPECT_EQ(bar->palette().color(QPalette::WindowText), QColor(Qt::black));
}

}  // namespace
}  // namespace lormika::test
