// The Qt layer over small forms: how model changes reach the widgets and how
// user input reaches the model, on the offscreen platform.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "base/failure.h"
#include "tests/support/legibility.h"
#include "tests/support/qt_support.h"
#include "tests/support/test_platform.h"
#include "tests/support/text.h"
#include "tests/support/throws_message.h"
#include "tests/support/wave_file.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/menu_item.h"
#include "ui/qt/conversions.h"
#include "ui/qt/font_chooser.h"
#include "ui/qt/qt_platform.h"
#include "ui/rich_display.h"
#include "ui/sound_player.h"

namespace lormika::test {
namespace {

// Initialised at namespace scope, so the call runs before the first test body; Qt requires an
// application object to exist before a widget is constructed, and the fixture below makes widgets
// in its constructor.
const bool qtApplication = useQtApplication("qt_toolkit_test");

// A form with one control of each kind the tests drive. The quoted names are the ones the
// fixture's `widget` looks up, so renaming a control here means renaming it in the tests too.
struct Sample : ui::Form {
  explicit Sample(ui::Application& application)
      : Form(application, "Sample", cp("Окно")),
        field(*this, "field"),
        spin(*this, "spin", nullptr, 1, 10),
        first(*this, "first", nullptr, "a"),
        second(*this, "second", nullptr, "b"),
        display(*this, "display"),
        ok(*this, "ok", nullptr, ui::Button::Kind::Push, "OK"),
        choice(*this, "choice", nullptr, {"User", "Cpu", "My String"}, "User"),
        N1(*this, "N1", nullptr, cp("&Система")),
        N2(*this, "N2", &N1, cp("&Новый")),
        N3(*this, "N3", &N1, "-", ui::Shortcut::F5),
        N4(*this, "N4", &N1, "-", ui::Shortcut::CtrlZ) {
    // The model's outer bounds come out 6 wider and 27 higher than the client: 300 by 200 at (40,
    // 30) gives {40, 30, 306, 227}, the figures the placement tests start from.
    setClientSize(300, 200);
    setLeft(40);
    setTop(30);
    field.setBounds({5, 5, 200, 21});
    spin.setBounds({5, 30, 80, 22});
    first.setBounds({5, 60, 100, 17});
    second.setBounds({5, 80, 100, 17});
    display.setBounds({110, 30, 180, 160});
    ok.setBounds({5, 170, 80, 25});
    choice.setBounds({5, 140, 100, 21});
    // Enter pressed anywhere in the window clicks this button while it is enabled; the Enter test
    // relies on it.
    ok.setDefault(true);
    // The mark changes only because this handler changes it in the model. The menu test uses that
    // to tell the model's mark from one Qt would flip by itself.
    N2.onClick = [this] { N2.setChecked(!N2.checked()); };
  }
  ui::Edit field;
  ui::SpinEdit spin;
  ui::RadioButton first;
  ui::RadioButton second;
  ui::RichDisplay display;
  ui::Button ok;
  ui::ComboBox choice;
  // Members are constructed in the order of their declaration, and N2, N3 and N4 take the address
  // of N1 as their parent, so N1 stays first among them.
  ui::MenuItem N1;
  ui::MenuItem N2;
  ui::MenuItem N3;
  ui::MenuItem N4;
};

// A form without a system menu, which shows as a window without a close button. The tests create
// it beside the main form to check the window flags and closing.
struct Dialog : ui::Form {
  explicit Dialog(ui::Application& application) : Form(application, "Dialog", "dialog") {
    hasSystemMenu = false;
    setClientSize(100, 50);
  }
};

// Each test gets its own platform, application and shown form. The members build on one another in
// order: the platform takes the root of `files`, the application takes the platform, and the form
// is made by the application. Reordering them would hand over objects not yet constructed.
class QtToolkitTest : public ::testing::Test {
 protected:
  // The members are ready by the time this body runs. Handling the pending events after `show`
  // lets Qt finish the layout and the first move and resize, so a test reads settled geometry.
  QtToolkitTest() {
    form.show();
    QCoreApplication::processEvents();
  }

  // Finds the real widget by its object name, which is the model's control name. The result is
  // null if no child has that name and type, hence the null checks in the tests.
  template <class W>
  W* widget(const char* name) const {
    return window()->findChild<W*>(QString::fromUtf8(name));
  }
  QWidget* window() const { return platform.windowOf(form); }
  // A widget has no window handle until its native window is created; showing the form in the
  // constructor takes care of that.
  QWindow* handle() const { return window()->windowHandle(); }
  // Sends a press without a release to the window rather than to a widget, so that Qt routes it as
  // it does a key from the window system. The message hook, the shortcuts and the default button
  // are tested along that route.
  void press(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::sendKeyEvent(QTest::Press, handle(), key, text, modifiers);
  }
  // Typed at the line edit itself, one character at a time: QTest's own
  // string typing cannot send Cyrillic.
  static void typeInto(QWidget* target, const QString& text) {
    // Qt's code for a letter key is the character code of its capital, so ж (U+0436) goes out as
    // key 0x0416 with the text ж.
    for (const QChar c : text)
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
  }

  TestPlatform files;
  ui::qt::QtPlatform platform{files.root()};
  ui::Application application{platform, "Title"};
  Sample& form = application.createForm<Sample>();
};

// The frame of the real window has the centre of the model's outer bounds,
// to the pixel, whatever frame the window system draws.
void expectCentredAlike(const QRect& frame, const ui::Rect& outer) {
  // Twice the centre is compared, which keeps the sum in whole numbers. A model 306 wide at 40
  // gives 386; a frame 300 wide at 43 gives 386 too, and one 301 wide at 42 gives 385. The 1
  // allowed is that half pixel, which arises when the widths differ in parity.
  EXPECT_LE(std::abs(2 * frame.left() + frame.width() - (2 * outer.left + outer.width)), 1);
  EXPECT_LE(std::abs(2 * frame.top() + frame.height() - (2 * outer.top + outer.height)), 1);
}

TEST_F(QtToolkitTest, WindowTakesTheOuterPlaceAndTheClientSizeBelowItsMenu) {
  auto* bar = window()->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  // The real bar's height depends on style and font, so it is measured. The model's client size
  // leaves the bar out, and the window has to be higher by just this much.
  const int menuHeight = bar->height();
  expectCentredAlike(window()->frameGeometry(), form.bounds());
  EXPECT_EQ(window()->size(), QSize(300, 200 + menuHeight));
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("Окно"));

  // A later change of the model's bounds reaches the fixed-size window.
  form.setBounds({50, 60, 206, 127});
  expectCentredAlike(window()->frameGeometry(), form.bounds());
  // The same frame allowance taken off again: 206 - 6 = 200 and 127 - 27 = 100, plus the menu bar.
  EXPECT_EQ(window()->size(), QSize(200, 100 + menuHeight));
  // Equal limits are what make the window fixed in size. Both must follow the model, or the old
  // limits would hold the window at its former size.
  EXPECT_EQ(window()->minimumSize(), window()->maximumSize());

  EXPECT_TRUE(window()->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window()->windowFlags() & Qt::WindowMaximizeButtonHint);
  auto& dialog = application.createForm<Dialog>();
  EXPECT_FALSE(platform.windowOf(dialog)->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(QtToolkitTest, WindowMovedByTheWindowSystemTakesTheModelAlong) {
  // As the user drags it with a window manager: not asked for by the model.
  window()->move(window()->pos() + QPoint(70, 45));
  // The move reaches the model through Qt's events, so they have to be handled before the bounds
  // are read.
  QCoreApplication::processEvents();
  // The start at (40, 30) plus the move of (70, 45) gives (110, 75); the outer size stays as it
  // was.
  EXPECT_EQ(form.bounds(), (ui::Rect{110, 75, 306, 227}));
  expectCentredAlike(window()->frameGeometry(), form.bounds());

  // The model's own moves go on from there.
  form.setLeft(form.bounds().left - 100);
  QCoreApplication::processEvents();
  // 110 - 100 = 10. Events are handled before this check as well, so a move reported back by the
  // window must not shift the model a second time.
  EXPECT_EQ(form.bounds(), (ui::Rect{10, 75, 306, 227}));
  expectCentredAlike(window()->frameGeometry(), form.bounds());
}

TEST_F(QtToolkitTest, MaximisedWindowFillsTheWorkAreaAndItsClientIsTheModels) {
  const QRect area = window()->screen()->availableGeometry();
  form.setWindowState(ui::WindowState::Maximized);
  QCoreApplication::processEvents();
  EXPECT_EQ(window()->frameGeometry(), area);
  const auto* client = window()->findChild<QWidget*>(QStringLiteral("client"));
  ASSERT_NE(client, nullptr);
  // While maximised, the model's client size has to be the size of the real client widget, since
  // forms lay out their controls by it.
  EXPECT_EQ(client->size(), QSize(form.clientWidth(), form.clientHeight()));
  // `QRect::bottom` is the last row inside the rectangle, hence the 1: the client reaches down to
  // the window's lowest row with no gap.
  EXPECT_EQ(client->geometry().bottom(), window()->height() - 1);

  form.setWindowState(ui::WindowState::Normal);
  QCoreApplication::processEvents();
  expectCentredAlike(window()->frameGeometry(), form.bounds());
  EXPECT_EQ(client->size(), QSize(300, 200));
}

TEST_F(QtToolkitTest, MessageHookSeesEachKeyPressOnceWithItsVirtualKey) {
  // Qt names a letter key by the character it types, while the hook expects the Windows virtual
  // key, which belongs to the place on the keyboard. A Russian letter therefore has the code of
  // the Latin key it shares: ф lies on A and gives 65, ж on the semicolon key gives 186, ё on the
  // key left of 1 gives 192.
  static const struct Case {
    const char* name;
    Qt::Key key;
    const char16_t* text;
    int virtualKey;
  } cases[] = {
      {"up", Qt::Key_Up, u"", 38},
      {"down", Qt::Key_Down, u"", 40},
      {"left", Qt::Key_Left, u"", 37},
      {"right", Qt::Key_Right, u"", 39},
      {"return", Qt::Key_Return, u"\r", 13},
      {"backspace", Qt::Key_Backspace, u"\b", 8},
      {"shift", Qt::Key_Shift, u"", 16},
      {"home", Qt::Key_Home, u"", 36},
      {"end", Qt::Key_End, u"", 35},
      {"f5", Qt::Key_F5, u"", 116},
      {"letter", Qt::Key_A, u"a", 65},
      {"digit", Qt::Key_7, u"7", 55},
      {"russian letter on the A key", Qt::Key(0x0424), u"ф", 65},
      {"russian letter on a punctuation key", Qt::Key(0x0416), u"ж", 186},
      {"russian letter left of 1", Qt::Key(0x0401), u"ё", 192},
      {"punctuation", Qt::Key_BracketRight, u"]", 221},
  };
  std::vector<int> seen;
  // Other kinds of message are passed over, and the handled flag is left alone, so each key goes
  // on its usual way after it was seen.
  application.setMessageHook([&](const ui::Message& message, bool&) {
    if (message.number == ui::kKeyDownMessage) seen.push_back(message.virtualKey);
  });
  // F5 is the shortcut of N3; with the item disabled, the F5 row tests the hook without a menu
  // command taking part.
  form.N3.setEnabled(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen.clear();
    press(c.key, QString::fromUtf16(c.text));
    // Comparing the whole list also catches a press reported twice, for example once for the
    // window and again for the focused widget.
    EXPECT_EQ(seen, std::vector<int>{c.virtualKey});
  }
}

TEST_F(QtToolkitTest, ShortcutOfASeparatorWorksWhileItIsEnabled) {
  int refreshes = 0;
  int undos = 0;
  form.N3.onClick = [&] { ++refreshes; };
  form.N4.onClick = [&] { ++undos; };
  press(Qt::Key_F5);
  // Ctrl with the Russian letter on the Z key is still Ctrl+Z.
  press(Qt::Key(0x042F), QStringLiteral("я"), Qt::ControlModifier);
  // A disabled item gives up its shortcut, so the F5 that follows leaves the count at 1.
  form.N3.setEnabled(false);
  press(Qt::Key_F5);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(undos, 1);

  // A hook that consumes the key keeps it from the menu.
  form.N3.setEnabled(true);
  // The item is enabled again at this point, so only the handled flag can be what stops the key.
  application.setMessageHook([](const ui::Message&, bool& handled) { handled = true; });
  press(Qt::Key_F5);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(QtToolkitTest, MenuFollowsTheModelAndAClickRunsTheItem) {
  auto* bar = window()->findChild<QMenuBar*>();
  // N1 is the only item without a parent, and so the only entry on the bar; the other three are in
  // its menu.
  ASSERT_EQ(bar->actions().size(), 1);
  QAction* entry = bar->actions().front();
  EXPECT_EQ(entry->text(), QStringLiteral("&Система"));
  auto* item = window()->findChild<QAction*>(QStringLiteral("N2"));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isChecked());

  // The click runs the form's handler, which turns the model's mark over, and the action then
  // shows that mark.
  item->trigger();
  EXPECT_TRUE(form.N2.checked());
  EXPECT_TRUE(item->isChecked());
  item->trigger();
  EXPECT_FALSE(item->isChecked());

  // Qt would flip a checkable action on its own; the model's mark stands.
  form.N2.setChecked(true);
  // With a handler that does nothing the model's mark stays set. A checkable action would have
  // unchecked itself on this trigger, so the layer has to put the mark back.
  form.N2.onClick = [] {};
  item->trigger();
  EXPECT_TRUE(item->isChecked());

  form.N2.setCaption(cp("&Другой"));
  form.N1.setEnabled(false);
  EXPECT_EQ(item->text(), QStringLiteral("&Другой"));
  EXPECT_FALSE(entry->isEnabled());
  // A hint shows on a disabled item too; the menu shows only hints set.
  form.N2.setEnabled(false);
  form.N2.setHint(cp("Установите пакет"));
  EXPECT_EQ(item->toolTip(), QStringLiteral("Установите пакет"));
  EXPECT_TRUE(entry->menu()->toolTipsVisible());
  const auto separators = entry->menu()->actions();
  // N2, N3 and N4 in the order they were created; index 1 is N3, whose caption "-" makes it a
  // separator.
  ASSERT_EQ(separators.size(), 3);
  EXPECT_TRUE(separators[1]->isSeparator());
}

TEST_F(QtToolkitTest, TypingStopsAtTheLimitAndRefusesWhatTheCodePageLacks) {
  auto* line = widget<QLineEdit>("field");
  ASSERT_NE(line, nullptr);
  form.field.setMaxLength(5);
  // Of the eight characters, абв fill three places, 中 is not in code page 1251 and uses up none,
  // and g and d fill the fourth and fifth. The last two are over the limit.
  typeInto(line, QStringLiteral("абв中gdеж"));
  EXPECT_EQ(utf(form.field.text()), "абвgd");
  EXPECT_EQ(line->text(), QStringLiteral("абвgd"));

  // The program may write more; typing then only shrinks it.
  form.field.setText("0123456789");
  // The limit of 5 binds the user and not `setText`: all ten characters stand. An x is then
  // refused, while a backspace is let through and leaves nine.
  EXPECT_EQ(line->text(), QStringLiteral("0123456789"));
  typeInto(line, QStringLiteral("x"));
  EXPECT_EQ(form.field.text(), "0123456789");
  QTest::sendKeyEvent(QTest::Click, line, Qt::Key_Backspace, QString(), Qt::NoModifier);
  EXPECT_EQ(form.field.text(), "012345678");

  // A change the handler makes comes back to the widget.
  form.field.onChange = [this] {
    // The condition keeps the handler from answering its own change: once the text is "y", a
    // further call does nothing.
    if (form.field.text() == "x") form.field.setText("y");
  };
  line->clear();
  form.field.setText("");
  typeInto(line, QStringLiteral("x"));
  EXPECT_EQ(line->text(), QStringLiteral("y"));
}

TEST_F(QtToolkitTest, EnterClicksTheEnabledDefaultButtonOnly) {
  int clicks = 0;
  form.ok.onClick = [&] { ++clicks; };
  press(Qt::Key_Return, QStringLiteral("\r"));
  // A disabled default button ignores Enter, so the count stays at 1. Qt gives the main key and
  // the keypad key separate codes, Return and Enter.
  form.ok.setEnabled(false);
  press(Qt::Key_Enter, QStringLiteral("\r"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtToolkitTest, SpinEditStepsFromTheModelsValueAndLeavingBringsItIntoRange) {
  auto* spin = widget<QAbstractSpinBox>("spin");
  ASSERT_NE(spin, nullptr);
  // The model takes text that is no number and the widget shows it unchanged. Stepping from it
  // then counts from the lower limit: 1 + 1 = 2. The next step, 2 + 100, stops at the upper limit
  // 10.
  form.spin.setText("abc");
  EXPECT_EQ(spin->text(), QStringLiteral("abc"));
  spin->stepBy(1);
  EXPECT_EQ(form.spin.text(), "2");
  spin->stepBy(100);
  EXPECT_EQ(form.spin.text(), "10");

  // A value out of range may stand while the field is being edited; losing the focus is what
  // brings 50 down to 10, in the model and the widget alike.
  form.spin.setText("50");
  QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(spin, &leaving);
  EXPECT_EQ(form.spin.text(), "10");
  EXPECT_EQ(spin->text(), QStringLiteral("10"));
}

TEST_F(QtToolkitTest, ComboBoxKeepsTheTextAsTypedInItsLetterCase) {
  auto* box = widget<QComboBox>("choice");
  ASSERT_NE(box, nullptr);
  // An editable Qt box completes from its list without regard to case, which could turn "user"
  // into "User" or "Us" into a whole item. The rows differ from the items in case or length to
  // show that neither happens.
  for (const char* typed : {"user", "my string", "CPU", "Us"}) {
    SCOPED_TRACE(typed);
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), QString::fromLatin1(typed));
    // Leaving the box, and Enter in it.
    QFocusEvent leaving(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box->lineEdit(), &leaving);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(form.choice.text(), typed);
    EXPECT_EQ(box->currentText(), QString::fromLatin1(typed));
  }
}

TEST_F(QtToolkitTest, RadioButtonMarksAreTheModels) {
  auto* first = widget<QRadioButton>("first");
  auto* second = widget<QRadioButton>("second");
  int clicks = 0;
  form.first.onClick = [&] { ++clicks; };
  // The second click falls on a button already marked and must not run the handler again, so one
  // click is counted for two.
  first->click();
  first->click();
  EXPECT_TRUE(first->isChecked());
  EXPECT_EQ(clicks, 1);
  // The first button loses its mark through the model, where the two buttons of the form exclude
  // each other.
  second->click();
  EXPECT_FALSE(first->isChecked());
  EXPECT_TRUE(second->isChecked());
  EXPECT_TRUE(form.second.checked());
}

TEST_F(QtToolkitTest, DisplayKeepsOneStyledCentredParagraphPerLine) {
  auto* box = widget<QTextEdit>("display");
  ASSERT_NE(box, nullptr);
  // Reads the document paragraph by paragraph. A Qt document always has at least one block, so an
  // emptied display reads as one empty string and not as an empty list.
  auto texts = [box] {
    std::vector<std::string> lines;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
      lines.push_back(block.text().toStdString());
    return lines;
  };
  // The current colour and font go to lines appended afterwards. Changing them before the second
  // line must leave the first one red and bold.
  form.display.setCurrentColor(ui::rgb(200, 0, 0));
  form.display.setCurrentFont({"Serif", 14, {.bold = true}});
  form.display.append(cp("первая"));
  form.display.setCurrentColor(ui::rgb(0, 0, 200));
  form.display.setCurrentFont({"Sans", 9, {.italic = true}});
  form.display.append("second");
  form.display.append("third");

  const QTextBlock first = box->document()->begin();
  EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // The first fragment is the first run of equally formatted text in a block; each line here has a
  // single style, so it speaks for the whole line.
  const QTextCharFormat style = first.begin().fragment().charFormat();
  EXPECT_EQ(style.foreground().color(), QColor(200, 0, 0));
  EXPECT_EQ(style.font().pointSize(), 14);
  EXPECT_TRUE(style.font().bold());
  const QTextCharFormat secondStyle = first.next().begin().fragment().charFormat();
  EXPECT_EQ(secondStyle.foreground().color(), QColor(0, 0, 200));
  EXPECT_TRUE(secondStyle.font().italic());

  form.display.remove(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"первая", "third"}));
  // This time index 1 is the last paragraph. Removing it must take its paragraph break along, or
  // an empty line would be left at the end.
  form.display.remove(1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"первая"}));
  form.display.remove(0);
  // After the only line is removed, its empty block remains in the document. The next append has
  // to fill that block; starting a new one would show a blank line on top.
  form.display.append("again");
  EXPECT_EQ(texts(), (std::vector<std::string>{"again"}));
  form.display.clear();
  EXPECT_EQ(texts(), (std::vector<std::string>{""}));
}

TEST_F(QtToolkitTest, DisplayShowsItsEndAfterAnAppend) {
  auto* box = widget<QTextEdit>("display");
  for (int i = 0; i < 50; ++i) form.display.append("line " + std::to_string(i));
  QCoreApplication::processEvents();
  QScrollBar* bar = box->verticalScrollBar();
  // Makes sure the lines overflow the box. With a maximum of 0 the check after it would hold
  // without any scrolling.
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());

  // Stands for a user who has scrolled up to read: the next append still brings the end into view.
  bar->setValue(0);
  form.display.append("last");
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(QtToolkitTest, DisplayScrollsAPageOrToEitherEnd) {
  using Scroll = ui::RichDisplay::Scroll;
  for (int i = 0; i < 80; ++i) form.display.append("line " + std::to_string(i));
  QCoreApplication::processEvents();
  QScrollBar* bar = widget<QTextEdit>("display")->verticalScrollBar();
  // With more than two pages of travel, neither a page up from the end nor a page down from the
  // top runs into the other end, so each moves by exactly one page step.
  ASSERT_GT(bar->maximum(), 2 * bar->pageStep());
  const int end = bar->maximum();
  form.display.scroll(Scroll::PageUp);
  EXPECT_EQ(bar->value(), end - bar->pageStep());
  form.display.scroll(Scroll::Top);
  EXPECT_EQ(bar->value(), 0);
  form.display.scroll(Scroll::PageDown);
  EXPECT_EQ(bar->value(), bar->pageStep());
  form.display.scroll(Scroll::Bottom);
  EXPECT_EQ(bar->value(), end);
}

TEST_F(QtToolkitTest, CurrentAttributesApplyToTheUsersSelection) {
  auto* box = widget<QTextEdit>("display");
  form.display.append("selected");
  // A new cursor starts at the beginning of the document; moving it to the end with the anchor
  // kept selects all the text. Setting the current colour must then recolour it, though it was
  // appended before.
  QTextCursor selection(box->document());
  selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  box->setTextCursor(selection);
  form.display.setCurrentColor(ui::rgb(0, 0, 128));
  EXPECT_EQ(box->document()->begin().begin().fragment().charFormat().foreground().color(), QColor(0, 0, 128));
}

TEST_F(QtToolkitTest, TextIsDrawnLegiblyOnEveryBackgroundItLiesOn) {
  const auto drawn = [](const QColor& color) { return ui::rgb(color.red(), color.green(), color.blue()); };
  auto* box = widget<QTextEdit>("display");
  form.display.append("black");
  form.display.setCurrentColor(ui::kWhite);
  form.display.append("white");
  // Reads the colour actually stored in the document, which may differ from the colour chosen for
  // the line when that would not stand out.
  const auto lineColor = [&](int line) {
    return drawn(
        box->document()->findBlockByNumber(line).begin().fragment().charFormat().foreground().color());
  };
  static const struct Case {
    const char* name;
    ui::Color background;
  } cases[] = {
      {"black", ui::kBlack}, {"navy", ui::rgb(0, 0, 128)}, {"white", ui::kWhite}, {"silver", ui::kSilver}};
  // Between them the two lines clash with the dark and the light backgrounds: the black one on
  // black, the white one on white. Both must be readable on each, and the model has to report the
  // same colour as the widget draws.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.setColor(c.background);
    form.display.setColor(c.background);
    form.field.setColor(c.background);
    EXPECT_TRUE(
        standsOut(drawn(widget<QRadioButton>("first")->palette().color(QPalette::WindowText)), c.background));
    EXPECT_TRUE(standsOut(drawn(widget<QLineEdit>("field")->palette().color(QPalette::Text)), c.background));
    for (int line = 0; line < 2; ++line) {
      SCOPED_TRACE(line);
      EXPECT_TRUE(standsOut(lineColor(line), c.background));
      EXPECT_EQ(lineColor(line), form.display.shownColor(line));
    }
  }
  // Where the chosen colours stand out again, they are drawn as chosen.
  form.display.setColor(ui::rgb(128, 128, 128));
  // The line was redrawn for several backgrounds by now. Black coming back shows that the chosen
  // colour is kept apart from the drawn one and is not lost to an adjustment.
  form.display.setColor(ui::rgb(255, 255, 224));
  EXPECT_EQ(lineColor(0), ui::kBlack);
}

TEST_F(QtToolkitTest, ClosingByTheWindowSystemGoesThroughTheModel) {
  auto& dialog = application.createForm<Dialog>();
  dialog.show();
  int systemCloses = 0;
  // With a handler set, the close request only runs the handler, and the window stays until the
  // program hides it.
  dialog.onSystemClose = [&] { ++systemCloses; };
  platform.windowOf(dialog)->close();
  EXPECT_EQ(systemCloses, 1);
  EXPECT_TRUE(platform.windowOf(dialog)->isVisible());

  // Without a handler the same request hides the form, in the model as well as on the screen.
  dialog.onSystemClose = nullptr;
  platform.windowOf(dialog)->close();
  EXPECT_FALSE(dialog.visible());
  EXPECT_FALSE(platform.windowOf(dialog)->isVisible());

  // A disabled form refuses to close, as a main window does under a modal one. Enabled again, the
  // main form ends the application when it closes.
  form.setEnabled(false);
  window()->close();
  EXPECT_FALSE(application.terminated());
  form.setEnabled(true);
  window()->close();
  EXPECT_TRUE(application.terminated());
  EXPECT_FALSE(window()->isVisible());
}

// A message quotes values of the user's files: whatever markup they hold is
// shown as the characters it is. As rich text, the image row would wait for
// ever on the FIFO it names.
TEST_F(QtToolkitTest, ErrorBoxShowsItsMessageAsPlainText) {
  const std::string fifo = (files.root() / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string rows[] = {
      "'<b>255</b>' is not a valid integer value",
      "'<font color=red>1</font>' is not a valid integer value",
      "'<a href=\"file:///etc\">x</a>' is not a valid integer value",
      "'<img src=\"" + fifo + "\">' is not a valid integer value",
      "'&lt;&amp;&gt; &#1051;' is not a valid integer value",
  };
  for (const std::string& message : rows) {
    SCOPED_TRACE(message);
    // Starts out empty because `Qt::PlainText` has the value 0: a plain variable set to zero would
    // pass even if the label was never found.
    std::optional<Qt::TextFormat> format;
    QString shown;
    // Queued before the box opens, because `showError` returns only once the box is closed. The
    // timer fires inside the box's own event loop, reads the label and closes the box.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      // The object name Qt itself gives to the text label of a message box.
      if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        format = label->textFormat();
        shown = label->text();
      }
      box->close();
    });
    application.showError(message);
    EXPECT_EQ(format, Qt::PlainText);
    // The box adds a full stop to the message; everything before it arrives unaltered, markup and
    // entities included.
    EXPECT_EQ(shown.toStdString(), message + ".");
  }
}

TEST_F(QtToolkitTest, OnlyAReadableWaveFileOpens) {
  files.writeBytes("Sound\\Good.wav", waveFile());
  // Four bytes, too few for a wave header; "Missing" below is never written. Both fail with the
  // same message, which shows the path with a forward slash.
  files.writeBytes("Sound\\Short.wav", "RIFF");
  // The name differs in letter case from the file written above and uses a backslash, and it still
  // has to find the file.
  ui::SoundPlayer good(form, "good", "Sound\\good.WAV");
  EXPECT_NO_THROW(good.open());
  for (const char* name : {"Short", "Missing"}) {
    SCOPED_TRACE(name);
    ui::SoundPlayer player(form, "player", std::string("Sound\\") + name + ".wav");
    EXPECT_THROW_MESSAGE(player.open(), Failure,
                         cp(std::string("Не удаётся воспроизвести звуковой файл Sound/") + name + ".wav"));
  }
}

TEST(FontChooser, OffersTheSizesTheLimitsAllow) {
  // A limit of 0 means no limit on that side. With both limits set each size between them is
  // offered, 13 included; otherwise the sizes come from a fixed list that skips from 12 to 14, and
  // an upper limit of 11 cuts it after 11.
  static const struct Case {
    const char* name;
    ui::FontLimits limits;
    std::vector<int> sizes;
  } cases[] = {
      {"one size", {8, 8}, {8}},
      {"a range", {10, 13}, {10, 11, 12, 13}},
      {"any", {0, 0}, {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}},
      {"any up to", {0, 11}, {6, 7, 8, 9, 10, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ui::qt::offeredSizes(c.limits), c.sizes);
  }
}

// Answers the chooser that opens next as a user does: types `typed` over its
// size, unless empty, and clicks OK.
std::optional<ui::Font> chooseFontTyping(const ui::Font& initial, const ui::FontLimits& limits,
                                         const QString& typed) {
  // Queued first, since the chooser blocks in its own event loop until it is answered.
  QTimer::singleShot(0, [typed] {
    auto* chooser = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (chooser == nullptr) return ADD_FAILURE() << "no chooser open";
    auto* size = chooser->findChild<QSpinBox*>();
    if (size == nullptr) {
      // Closes the chooser before reporting the failure; left open, it would keep the test
      // waiting.
      chooser->reject();
      return ADD_FAILURE() << "the chooser has no size field to type into";
    }
    if (!typed.isEmpty()) {
      // Selecting the old size makes the typed digits replace it instead of being added to it.
      size->selectAll();
      QTest::keyClicks(size, typed);
    }
    chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  return ui::qt::chooseFontModal(nullptr, initial, limits);
}

TEST(FontChooser, TakesAnySizeTypedWithinTheLimits) {
  static const struct Case {
    const char* name;
    int initial;
    ui::FontLimits limits;
    const char* typed;
    int chosen;
  } cases[] = {
      {"a size the list lacks opens as itself", 13, {0, 0}, "", 13},
      {"a size the list lacks, typed", 8, {0, 0}, "13", 13},
      {"a size beyond the list, typed", 8, {0, 0}, "100", 100},
      {"the one size the limits allow", 8, {8, 8}, "13", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ui::Font> font =
        chooseFontTyping({"Arial", c.initial, {}}, c.limits, QString::fromUtf8(c.typed));
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->size, c.chosen);
  }
}

}  // namespace
}  // namespace lormika::test
